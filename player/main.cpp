// qarvenr: the player.
#include "AppWindows.h"
#include "BusyState.h"
#include "EventPump.h"
#include "FilePaths.h"
#include "FloatPolicy.h"
#include "LockForm.h"
#include "ModalService.h"
#include "OpenForms.h"
#include "PlayerFormsRun.h"
#include "PlayerShellLinks.h"
#include "QArg_Module.h"
#include "QUBack.h"
#include "QU_player.h"
#include "QtEventPump.h"
#include "QtModalService.h"
#include "RegisterActions.h"
#include "Startup.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // the pane's browser needs it before the application
    QApplication app(argc, argv);
    qarven::InitFloatEnvironment();
    qarven::QtModalService modal;
    qarven::SetModal(&modal);
    // The pane's web engine cannot sandbox its pages for root and would end the program; it runs without the
    // sandbox only when the user asks for that.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        modal.MessageBox("The player cannot run as root with the web engine's sandbox. Run it as another user, "
                         "or set QTWEBENGINE_DISABLE_SANDBOX=1 to run it without the sandbox.",
                         "Qarven player");
        return 1;
    }
    qarven::InitModules();

    const std::string argument1 = argc > 1 ? argv[1] : "";
    if (!qarven::StartupRegistration(argument1, qarven::GetProgramFolder(), qarven::RegisterAllActions)) {
        qarven::FreeModules();
        return 1;
    }

    qarven::PlayerBusy busy;
    qarven::SetBusyState(&busy);
    qarven::QtEventPump pump;
    qarven::SetEventPump(&pump);
    qarven::PlayerWindows windows;
    qarven::SetAppWindows(&windows);
    qarven::PlayerFormsRun formsRun;
    qarven::SetFormsRun(&formsRun);
    qarven::PlayerShellLinks links;
    qarven::SetShellLinks(&links);

    int result;
    {
        qarven::TQ_player player(argument1);
        qarven::TLock lock;
        qarven::SetLockWindow(&lock);
        qarven::Back();  // the hidden service object, made after the windows
        player.show();
        result = app.exec();
        qarven::SetLockWindow(nullptr);
    }
    qarven::SetShellLinks(nullptr);
    qarven::SetFormsRun(nullptr);
    qarven::SetAppWindows(nullptr);
    qarven::SetEventPump(nullptr);
    qarven::SetBusyState(nullptr);
    qarven::FreeModules();
    return result;
}
