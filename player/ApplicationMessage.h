// The application-wide keyboard handling of application windows: while a command runs, the active window's
// key commands get the keys; arrow keys move the focus between its controls; Escape and F1 close a window
// or ask for help.
#pragma once

#include <QObject>

#include <cstdint>

class QKeyEvent;

namespace qarven {

// The virtual-key code of the last key handed to a key command (0 before any).
int32_t& LastKeyCode();
// The Windows virtual-key code of a key, as applications know it (0 for keys without one).
int32_t VirtualKeyOf(const QKeyEvent& event);

// True when the key event was handled for the active application window.
bool ApplicationMessage(QKeyEvent& event);

// Installed on the application: hands every key event of a widget to ApplicationMessage first.
class TApplicationMessage : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qarven
