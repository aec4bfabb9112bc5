// The application windows that the player shows, as far as the interpreter deals with them: the list of open
// windows and a way to ask one to close. The player installs its windows; without them no window is open.
#pragma once

#include "Lists.h"

namespace qarven {

class ApplicationWindows {
public:
    virtual ~ApplicationWindows() = default;
    // The open-forms list: one TCard per shown window, the first shown at the head.
    virtual const TCollect& OpenForms() const = 0;
    // Asks the window to close. A window that closes leaves the list; one that refuses stays in it.
    virtual void Close(TQvForm* form) = 0;
};

// The windows in force, or none.
ApplicationWindows* AppWindows();
// Installs the windows (none: no windows) and gives back the previous ones.
ApplicationWindows* SetAppWindows(ApplicationWindows* windows);

// Asks every open window to close, first shown first, each one once: a window that refuses to close stays
// open and the loop goes on with the next, so that quitting always ends. Windows that the closing opens are
// asked too.
void CloseOpenForms();

}  // namespace qarven
