// Folders and paths of the player: the program, application and current folders, and path splitting.
#pragma once

#include <string>

namespace qarven {

struct SplitName {
    std::string folder;     // up to and including the last "/", ":" or "\"
    std::string name;       // without the extension
    std::string extension;  // from the name's first "." on, the point included
};

SplitName SplitFileName(const std::string& path);

// The folder of the running program, with its trailing "/".
std::string GetProgramFolder();

// The folder of the application being run, with its trailing separator.
std::string& ApplicationFolder();
// The start folder of file dialogs and relative names, with its trailing separator.
std::string& CurrentFolder();

}  // namespace qarven
