// The application packer: writes the modules of the running application as an application file, and tells
// what an application file holds. File names are names of the language (Windows-1251).
#pragma once

#include <string>

namespace qarven::packer {

struct PackOptions {
    bool banner = true;    // the file starts with the banner
    bool compress = true;  // the body is a zlib stream
};

// An application file around the body.
std::string ApplicationFileBytes(const std::string& body, const PackOptions& options);

// Source texts keep the line ends of the system the applications come from, CR LF ("//" comments end only
// there): a lone LF becomes CR LF.
std::string WithCrLf(const std::string& text);

// Declares the text in "main", as the player's start-up would with the syntax file loaded: false, with the
// error pending, when a declaration fails.
bool DeclareModules(const std::string& text);

// Writes every module of the running application to file; the writer's EInOutError when that fails.
void PackModules(const std::string& file, const PackOptions& options);

// Loads the file as the application and gives its modules, each on a line, each followed by the display texts
// of its members, one a line, indented by two blanks. The reader's EInOutError when it cannot be read.
std::string ListApplicationFile(const std::string& file);

}  // namespace qarven::packer
