// Completing the file names that applications give: relative names lie in the application folder.
#pragma once

#include <string>

namespace qarven {

// Puts the application folder in front of a relative name. Names that already say where they are stay as they
// are: a Linux absolute path ("/..."), a network path (two leading "/" or "\"), and a name holding ":" (a drive
// path such as "C:\..." or an address). A single leading "\" goes first. An empty name stays empty.
void MakeAbsolutePath(std::string& name);

// Makes the folder of fileName the process's current folder and the application folder, and returns the file's
// full name in that folder (a language name, like fileName). A folder that cannot be entered raises EInOutError.
std::string EnterFileFolder(const std::string& fileName);

}  // namespace qarven
