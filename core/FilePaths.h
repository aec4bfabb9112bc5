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

// These folders are native paths (UTF-8) with a trailing "/", like the ones above.
// The current folder; when it does not exist it becomes the application folder when that exists, else both
// become the program folder.
std::string GetCurrentFolder();
// The temporary folder: TMPDIR when it names a folder, else /tmp.
std::string GetTempFolder();
// Stand-ins for the folders of the other system: the Windows folder is /etc/ (the system-wide settings), the
// system folder /usr/lib/ (the system's libraries).
std::string GetWindowsFolder();
std::string GetSystemFolder();

}  // namespace qarven
