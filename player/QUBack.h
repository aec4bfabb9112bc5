// The run loop of the player: running an application file and the files it chains to, running a statement
// text in a module with the busy state raised, the busy counter, the time-out timer and the file dialog.
#pragma once

#include "BusyState.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <string>

namespace qarven {

class Modl;

// What the run loop asks of the player's main window.
class PlayerShell {
public:
    virtual ~PlayerShell() = default;
    virtual void ShowPlayer() = 0;
    virtual void HidePlayer() = 0;
    // Closes the player (through its close request, which open application windows may refuse).
    virtual void ClosePlayer() = 0;
    // The File menu is enabled exactly while nothing runs and no application window is open.
    virtual void SetFileMenuEnabled(bool enabled) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    // The caption of an unloaded player.
    virtual void ClearCaption() = 0;
};

// The shell in force (none: the run loop runs without a window, as in tests of the interpreter).
PlayerShell* Shell();
PlayerShell* SetShell(PlayerShell* shell);

// The file that the application asked to run next (the file command's run form).
std::string& NextFileName();

// The number of commands running on behalf of the player and its application windows.
int32_t BusyCount();
// Counter + 1 (up) or - 1; the transitions 0 to 1 and 1 to 0 switch the application window's elements, the
// File menu and the cursor.
void ChangeBusy(bool up);

// The busy state the interpreter reaches through BusyState (loading application files).
class PlayerBusy final : public BusyState {
public:
    void SetBusy(bool up) override { ChangeBusy(up); }
};

// Runs text in module with no call frame, raising the busy counter when busy is set; shows its errors.
bool RunCommandIn(Modl* module, const std::string& text, bool busy);

// Runs an application file and every file it chains to; the player is hidden while "onProgramStart" runs
// and shown again when the chain ends. A file that cannot be read shows "Input error".
void RunApplicationFile(std::string file);
// Unloads the application: every module cleared, an empty caption.
void UnloadApplication();

// The Open or Save dialog: the chosen file, with the extension of the chosen filter appended when it has
// none; empty when cancelled.
std::string FileDialog(const std::string& filter, const std::string& title, int32_t filterIndex,
                       const std::string& initialName, bool save);

// The query of the name the running application was opened with.
const std::string& GetUrlQuery();

// Seconds since the player started, with millisecond resolution.
long double TimeSeconds();

// The hidden service object: the time-out timer.
class TQBack : public QObject {
public:
    TQBack();
    // Arms the time-out (seconds from now); a negative limit disarms it.
    void SetTimeOut(long double seconds);
    void StopTimeOut();
    bool TimeOutArmed() const { return Timer1.isActive(); }

    QTimer Timer1;

private:
    void Timer1Timer();
    long double limit_ = 0;
    long double start_ = 0;
};

TQBack& Back();

}  // namespace qarven
