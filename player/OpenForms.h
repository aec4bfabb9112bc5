// The open-forms list: the application windows in the order in which they were first shown (the head is
// the main application window, the tail the most recently shown one).
#pragma once

#include "AppWindows.h"
#include "Lists.h"

class QMenuBar;

namespace qarven {

class TQvForm;

TCollect& OpenFormsList();
// Adds a window shown for the first time; removes a window that closed.
void NoteFormShown(TQvForm* form);
void NoteFormClosed(TQvForm* form);

TQvForm* TailForm();
// The tail's window when it is active; else, from the tail, the first active window marked active while
// running; else the tail's window; none without windows.
TQvForm* ActiveAppForm();
// Every open window shows its elements' current values, head first.
void RefreshOpenForms();
// On the busy transitions: the window's menu, elements and pop-up items follow, unless it stays usable while
// commands run.
void SetFormBusy(TQvForm* form, bool busy);
// Every top-level item of a main menu (none: nothing).
void EnableMenuItems(QMenuBar* menu, bool flag);

// The open-forms list as the interpreter sees it (quit closes every window).
class PlayerWindows final : public ApplicationWindows {
public:
    const TCollect& OpenForms() const override { return OpenFormsList(); }
    void Close(TQvForm* form) override;
};

}  // namespace qarven
