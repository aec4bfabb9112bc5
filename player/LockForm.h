// The window that offers to interrupt an application still running after its last window closed.
#pragma once

#include <QDialog>

class QPushButton;

namespace qarven {

class TLock : public QDialog {
public:
    explicit TLock(QWidget* parent = nullptr);
    // Requests the stop (code 36 at position 1) and closes.
    void Button1Click();
    QPushButton* Button1;
};

// The lock window in force (the player makes one at start-up; without it nothing is shown).
TLock* LockWindow();
TLock* SetLockWindow(TLock* lock);
void ShowLockWindow();
void HideLockWindow();

}  // namespace qarven
