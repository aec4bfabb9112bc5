// qarvenr: the player.
#include "FilePaths.h"
#include "ModalService.h"
#include "QtModalService.h"
#include "RegisterActions.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qarven::QtModalService modal;
    qarven::SetModal(&modal);

    const std::string argument1 = argc > 1 ? argv[1] : "";
    if (!qarven::StartupRegistration(argument1, qarven::GetProgramFolder(), qarven::RegisterAllActions))
        return 1;
    return 0;
}
