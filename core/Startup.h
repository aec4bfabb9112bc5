// The start-up registration: every grammar name, the start folders, and the syntax file beside the program.
#pragma once

#include <functional>
#include <string>

namespace qarven {

inline constexpr const char* SyntaxFileName = "Qarven.syn";

// Registers the grammar objects and, through registerActions, every subsystem's actions; fixes the
// application and current folders from command-line argument 1; loads the syntax file from syntaxFolder.
// False when the program must end: the reason has been shown through the modal service.
bool StartupRegistration(const std::string& argument1, const std::string& syntaxFolder,
                         const std::function<void()>& registerActions);

}  // namespace qarven
