// qarven-time: declares a text of modules as the packer does and runs one of its commands, printing the
// seconds the run took (declaring and compiling not counted). Used by bench/compare-languages.sh.
//   qarven-time SOURCE COMMAND
#include "Packer.h"

#include "Cp1251.h"
#include "Errors.h"
#include "FileHelpers.h"
#include "FilePaths.h"
#include "FloatPolicy.h"
#include "FrontDoor.h"
#include "QArg_Module.h"
#include "RegisterActions.h"
#include "ShowError.h"
#include "Startup.h"

#include <chrono>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: qarven-time SOURCE COMMAND\n";
        return 2;
    }
    const std::string source = argv[1];
    qarven::InitFloatEnvironment();
    qarven::InitModules();
    if (!qarven::StartupRegistration(source, qarven::GetProgramFolder(), qarven::RegisterAllActions))
        return 1;
    const std::string text =
        qarven::packer::WithCrLf(qarven::Utf8ToCp1251(qarven::ReadFileToString(qarven::Utf8ToCp1251(source))));
    if (!qarven::packer::DeclareModules(text)) {
        qarven::ShowError(qarven::ErrorState().errorCode);
        return 1;
    }
    // The time includes compiling the command on its first call: microseconds beside the run.
    const std::string command = argv[2];
    const auto start = std::chrono::steady_clock::now();
    const bool ok = qarven::ExecuteText(command);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!ok) {
        qarven::ShowError(qarven::ErrorState().errorCode);
        return 1;
    }
    std::printf("%.3f\n", took.count());
    qarven::FreeModules();
    return 0;
}
