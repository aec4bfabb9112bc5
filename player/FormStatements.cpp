#include "FormStatements.h"

#include "ElementCommands.h"
#include "Errors.h"
#include "FrontDoor.h"
#include "OpenForms.h"
#include "QArg_Module.h"
#include "QCommands.h"
#include "QUForm.h"
#include "QvsForm.h"
#include "ShowError.h"

#include <QApplication>

namespace qarven {

namespace {

constexpr int32_t AlreadyOpen = 85;
constexpr int32_t HelpWindow = 2;

// The busy counter goes to 0 for the wait (the windows' elements become usable) and back to its count after.
class TIdleWhileShown {
public:
    TIdleWhileShown() : saved_(FormsBusy())
    {
        if (saved_ <= 0) {
            FormsRun().ChangeBusy(true);
            FormsRun().ChangeBusy(false);
        }
        for (int32_t i = 0; i < saved_; ++i)
            FormsRun().ChangeBusy(false);
    }
    ~TIdleWhileShown()
    {
        for (int32_t i = 0; i < saved_; ++i)
            FormsRun().ChangeBusy(true);
    }
    TIdleWhileShown(const TIdleWhileShown&) = delete;
    TIdleWhileShown& operator=(const TIdleWhileShown&) = delete;

private:
    const int32_t saved_;
};

class TBusyWhile {
public:
    TBusyWhile() { FormsRun().ChangeBusy(true); }
    ~TBusyWhile() { FormsRun().ChangeBusy(false); }
    TBusyWhile(const TBusyWhile&) = delete;
    TBusyWhile& operator=(const TBusyWhile&) = delete;
};

// A quit or an input pause ends the statement at once, the code still pending.
bool endsAtOnce() { return ErrorPending() && (ErrorState().errorCode == Code::Quit || ErrorState().errorCode == Code::InputPause); }

// An error of the body: a stop goes to the module's stop handler when it has one, anything else is shown.
void reportBodyError()
{
    const int32_t code = ErrorState().errorCode;
    if (code == Code::Stop && dynamic_cast<Cmd*>(FindObject(CurrentModule->Members, "onBreak"))) {
        ClearError();
        ExecuteText("onBreak");
    } else {
        ShowError(code);
    }
    ClearError();
}

void showWindow(TQvForm& window, bool help)
{
    Qt::WindowFlags flags = window.windowFlags();
    if (OpenFormsList().Count == 0) {
        window.IsMainAppWindow = 1;
        flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
        flags &= ~Qt::WindowStaysOnTopHint;
    } else {
        flags |= Qt::WindowStaysOnTopHint;
    }
    window.setWindowFlags(flags);
    if (help)
        HelpRequest() = true;  // taken by the window as it is shown
    window.show();
    window.raise();
    window.activateWindow();
}

// Lets the windows work until this one is hidden, the application ends or a stop (or another signal) is
// pending; the loop sleeps until the next event.
void waitWhileShown(TQvForm& window)
{
    if (window.isVisible())
        window.FormElement->Refresh();
    while (window.isVisible() && !ErrorPending() && !QCoreApplication::closingDown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

void TFormNode::Execute()
{
    // Held while the window is shown: a command that deletes the form meanwhile does not free it under us.
    const TQarvRef<Boxx> held(static_cast<Boxx*>(static_cast<TQarvObj*>(Child(0)->GetRef())));
    Boxx* box = held.Get();
    TQvForm* window = box->Form->Form();
    if (window->isVisible() && !box->Form->ActiveWhileRunning)
        RaiseError(*Text, Child(0)->Pos, AlreadyOpen);
    TModuleScope scope(box->Form->Module());
    struct CloseAtTheEnd {
        TQvForm* window;
        ~CloseAtTheEnd() { window->close(); }
    } closeAtTheEnd{window};

    box->Form->Activate();
    showWindow(*window, Kind.value == HelpWindow);
    {
        TIdleWhileShown idle;
        if (Count() > 1) {
            try {
                TBusyWhile busy;
                Child(1)->Execute();
            } catch (const EQarvenError&) {
            }
            if (ErrorPending() && !endsAtOnce())
                reportBodyError();
        }
        if (!endsAtOnce()) {
            RunElementCommand(box->Form.get(), box->Form->Command);
            waitWhileShown(*window);
        }
    }
    if (ErrorPending())
        throw EQarvenError();
}

TNode* FormCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TFormNode(text, pos - 1, args, count, data);
}

TNode* FormEditCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TFormEditNode(text, pos - 1, args, count, data);
}

}  // namespace qarven
