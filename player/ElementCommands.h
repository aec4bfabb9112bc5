// How element events run their commands. The run loop lives above the windows, in the player; it installs
// itself here, so that the windows reach it without depending on it.
#pragma once

#include <cstdint>
#include <string>

namespace qarven {

class Modl;
class TQElement;

class FormsRunLoop {
public:
    virtual ~FormsRunLoop() = default;
    // The number of commands running on behalf of the player and its windows.
    virtual int32_t BusyCount() const = 0;
    // Counter + 1 or - 1, with the busy transitions at 0 and 1.
    virtual void ChangeBusy(bool up) = 0;
    // Runs text in module outside any call frame, raising the busy counter when busy is set; shows its errors.
    virtual bool RunCommandIn(Modl* module, const std::string& text, bool busy) = 0;
    // Asks the player's main window to close.
    virtual void ClosePlayer() = 0;
};

// The run loop in force: without the player, texts run in their module and nothing counts as busy.
FormsRunLoop& FormsRun();
FormsRunLoop* SetFormsRun(FormsRunLoop* run);

// The busy counter of the run loop in force.
inline int32_t FormsBusy() { return FormsRun().BusyCount(); }

// Runs an element's command in the module of its window: "stop" requests the stop; a quit closes the window
// and stays pending, as does an input pause; any other error is shown and cleared. True unless an error was
// shown; the open windows are refreshed after a command that ran through. Without busy the busy counter stays
// as it is (no busy transition).
bool RunElementCommand(TQElement* element, const std::string& text, bool busy = true);

// Runs an event handler of a control: no C++ exception crosses the Qt frame that delivers the event (the
// commands it runs show their own errors).
template <class F>
void RunGuarded(F&& work)
{
    try {
        work();
    } catch (...) {
    }
}

}  // namespace qarven
