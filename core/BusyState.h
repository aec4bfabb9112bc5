// The player's busy state: raised while the interpreter works for a longer stretch outside the run loop (an
// application file being read), so that the player can disable the application window and show the busy
// cursor. Until the player installs its own, raising and lowering do nothing.
#pragma once

namespace qarven {

class BusyState {
public:
    virtual ~BusyState() = default;
    // up raises the busy counter by one, otherwise it goes down by one; raising and lowering come in pairs.
    virtual void SetBusy(bool up) {}
};

// The busy state in force.
BusyState& Busy();
// Installs a busy state (none restores the default) and gives back the previous one.
BusyState* SetBusyState(BusyState* state);

// Busy for the lifetime of the scope, also when an exception leaves it.
class TBusyScope {
public:
    TBusyScope() { Busy().SetBusy(true); }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;
    ~TBusyScope() { Busy().SetBusy(false); }
};

}  // namespace qarven
