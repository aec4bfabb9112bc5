/*
 * Hands the commands of window elements to the run loop in force and turns the error state left
 * behind into a result. RunElementCommand reaches the loop through FormsRun, which answers with a
 * built-in one until SetFormsRun installs another.
 */
#include "ElementCommands.h"

#include "Errors.h"
#include "FrontDoor.h"
#include "OpenForms.h"
#include "QArg_Module.h"
#include "QUForm.h"
#include "QvsForm.h"

namespace qarven {

namespace {

// Without the player: the text runs in its module, nothing is busy and there is no player to close.
class StandaloneRun final : public FormsRunLoop {
public:
    int32_t BusyCount() const override { return 0; }
    void ChangeBusy(bool) override {}
    bool RunCommandIn(Modl* module, const std::string& text, bool) override
    {
        TModuleScope scope(module);
        return ExecuteTextReport(text);
    }
    void ClosePlayer() override {}
};

StandaloneRun standalone;
FormsRunLoop* installed = &standalone;

}  // namespace

FormsRunLoop& FormsRun() { return *installed; }

FormsRunLoop* SetFormsRun(FormsRunLoop* run)
{
    // Null stands for the built-in loop both ways, so the returned value can be passed back later
    // to restore the earlier state.
    FormsRunLoop* previous = installed == &standalone ? nullptr : installed;
    installed = run ? run : &standalone;
    return previous;
}

bool RunElementCommand(TQElement* element, const std::string& text, bool busy)
{
    if (text.empty())
        return true;
    if (text == "stop") {
        SetError("", 1, Code::Stop);
        return true;
    }
    TQvForm* window = element->Window();
    FormsRun().RunCommandIn(window->FormElement->Module(), text, busy);
    // Quit and input pause return ahead of ClearError, which keeps them pending for the callers
    // further up.
    if (ErrorPending() && ErrorState().errorCode == Code::Quit) {
        window->close();
        return true;
    }
    if (ErrorPending() && ErrorState().errorCode == Code::InputPause)
        return true;
    // Taken before ClearError, after which a failed command would look like a successful one.
    const bool ranThrough = !ErrorPending();
    ClearError();
    RefreshOpenForms();
    return ranThrough;
}

}  // namespace qarven
