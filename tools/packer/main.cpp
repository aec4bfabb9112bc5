// qarven-pack: packs a text of module declarations into an application file, or lists what one holds.
//   qarven-pack [--no-banner] [--no-compress] [--cp1251] [--syntax FOLDER] -o OUT.qvx SOURCE
//   qarven-pack --list FILE.qvx
// The source is UTF-8 unless --cp1251 says it is already in the language's code page. The syntax file is
// looked for in FOLDER, by default beside the packer.
#include "Packer.h"

#include "Cp1251.h"
#include "Errors.h"
#include "FileHelpers.h"
#include "FilePaths.h"
#include "FloatPolicy.h"
#include "QArg_Module.h"
#include "RegisterActions.h"
#include "ShowError.h"
#include "Startup.h"

#include <QApplication>

#include <iostream>

namespace {

int usage()
{
    std::cerr << "usage: qarven-pack [--no-banner] [--no-compress] [--cp1251] [--syntax FOLDER] -o OUT.qvx SOURCE\n"
                 "       qarven-pack --list FILE.qvx\n";
    return 2;
}

int pack(const std::string& source, const std::string& output, const qarven::packer::PackOptions& options,
         bool sourceInCp1251, const std::string& syntaxFolder)
{
    if (!qarven::StartupRegistration(source, syntaxFolder, qarven::RegisterAllActions))
        return 1;
    const std::string bytes = qarven::ReadFileToString(qarven::Utf8ToCp1251(source));
    const std::string text = qarven::packer::WithCrLf(sourceInCp1251 ? bytes : qarven::Utf8ToCp1251(bytes));
    if (!qarven::packer::DeclareModules(text)) {
        qarven::ShowError(qarven::ErrorState().errorCode);
        return 1;
    }
    qarven::packer::PackModules(qarven::Utf8ToCp1251(output), options);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qarven::packer::PackOptions options;
    bool sourceInCp1251 = false;
    std::string output, listed, source, syntaxFolder = qarven::GetProgramFolder();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-banner")
            options.banner = false;
        else if (arg == "--no-compress")
            options.compress = false;
        else if (arg == "--cp1251")
            sourceInCp1251 = true;
        else if (arg == "--syntax" && i + 1 < argc)
            syntaxFolder = std::string(argv[++i]) + "/";
        else if (arg == "-o" && i + 1 < argc)
            output = argv[++i];
        else if (arg == "--list" && i + 1 < argc)
            listed = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && source.empty())
            source = arg;
        else
            return usage();
    }
    if (listed.empty() == (source.empty() || output.empty()))
        return usage();

    // Form declarations build their windows as they are read: those need an application, shown nowhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qarven::InitFloatEnvironment();
    qarven::InitModules();
    int result = 1;
    try {
        if (!listed.empty()) {
            std::cout << qarven::Cp1251ToUtf8(qarven::packer::ListApplicationFile(qarven::Utf8ToCp1251(listed)));
            result = 0;
        } else {
            result = pack(source, output, options, sourceInCp1251, syntaxFolder);
        }
    } catch (const qarven::EInOutError& e) {
        // The messages of file errors name their file; the reader's "Input error" does not.
        std::cerr << (listed.empty() ? "" : listed + ": ") << qarven::Cp1251ToUtf8(e.what()) << '\n';
    }
    qarven::FreeModules();
    return result;
}
