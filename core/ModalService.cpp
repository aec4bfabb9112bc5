#include "ModalService.h"

#include <cstdio>

namespace qarven {

namespace {

class ConsoleModal final : public ModalService {
public:
    void MessageBox(const std::string& text, const std::string& caption) override
    {
        std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    }
};

ConsoleModal console;
ModalService* current = &console;

}  // namespace

ModalService& Modal() { return *current; }

ModalService* SetModal(ModalService* service)
{
    ModalService* previous = current == &console ? nullptr : current;
    current = service ? service : &console;
    return previous;
}

}  // namespace qarven
