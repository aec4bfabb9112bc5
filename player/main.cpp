// qarvenr: the player.
#include "FilePaths.h"
#include "FloatPolicy.h"
#include "ModalService.h"
#include "QArg_Module.h"
#include "QtModalService.h"
#include "RegisterActions.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qarven::InitFloatEnvironment();
    qarven::QtModalService modal;
    qarven::SetModal(&modal);
    qarven::InitModules();

    const std::string argument1 = argc > 1 ? argv[1] : "";
    const bool started = qarven::StartupRegistration(argument1, qarven::GetProgramFolder(), qarven::RegisterAllActions);
    qarven::FreeModules();
    return started ? 0 : 1;
}
