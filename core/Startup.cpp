/*
 * Fills the name registry, sets the folders and loads the syntax file, in that order. Loading
 * looks names up in the registry, so it comes after registration; once the graph stands, the
 * registry is emptied again.
 */
#include "Startup.h"

#include "FilePaths.h"
#include "ModalService.h"
#include "NameRegistry.h"
#include "SyntaxGraph.h"

#include <filesystem>

namespace qarven {

bool StartupRegistration(const std::string& argument1, const std::string& syntaxFolder,
                         const std::function<void()>& registerActions)
{
    ClearRegistry();
    RegisterGrammarObjects();
    if (registerActions)
        registerActions();

    ApplicationFolder() = argument1.empty() ? GetProgramFolder() : SplitFileName(argument1).folder;
    if (ApplicationFolder().empty())  // a bare file name lies in the working folder
        ApplicationFolder() = std::filesystem::current_path().string() + "/";
    CurrentFolder() = ApplicationFolder();

    // The two parts are joined as they are, so a non-empty syntaxFolder has to end with a
    // separator.
    if (LoadSyntaxFile(syntaxFolder + SyntaxFileName) < 0) {
        Modal().MessageBox(
            "There are two possible reasons for this error.\n\n"
            "1.You are trying to run QARVEN file from archive.\n"
            " You must extract all files from archive before it!\n\n"
            "2. You have no file \"Qarven.syn\" in the QARVEN folder.\n"
            " Copy \"Qarven.syn\" to the QARVEN folder!",
            "");
        return false;
    }
    ClearRegistry();
    return true;
}

}  // namespace qarven
