// Every modal interaction of the interpreter (message boxes, and later the error windows and the common
// dialogs) goes through this one interface: the player answers it with real windows, tests with recorders.
#pragma once

#include <string>

namespace qarven {

class ModalService {
public:
    virtual ~ModalService() = default;
    // text and caption are Windows-1251 texts of the language.
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
};

// The service in force; without a window it writes to standard error.
ModalService& Modal();
// Installs a service (none restores the default) and gives back the previous one.
ModalService* SetModal(ModalService* service);

}  // namespace qarven
