/*
 * Supplies the default modal service, which writes messages to standard error and answers each
 * dialog as cancelled, and holds the pointer to the service in force. Modal reads that pointer and
 * SetModal changes it, falling back to the console service so that it is never null.
 */
#include "ModalService.h"

#include <cstdio>

namespace qarven {

namespace {

void writeLine(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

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

void ModalService::ShowExpected(const ExpectedWindowContent& content)
{
    writeLine(content.heading);
    writeLine(content.excerpt.text);
    writeLine(content.listCaption);
    for (const std::string& entry : content.entries)
        writeLine("  " + entry);
}

void ModalService::ShowFError(const ErrorWindowContent& content)
{
    if (!content.caption.empty())
        writeLine(content.caption);
    writeLine(content.excerpt.text);
    writeLine(content.message);
}

std::optional<FileDialogAnswer> ModalService::FileDialog(const FileDialogRequest&) { return std::nullopt; }

std::optional<std::string> ModalService::FolderDialog(const std::string&) { return std::nullopt; }

std::optional<PrintDialogAnswer> ModalService::PrintDialog(const PrintDialogRequest&) { return std::nullopt; }

ModalService& Modal() { return *current; }

// The console default is reported as none, and passing none restores it, so a caller can later
// hand the returned pointer back. Only the pointer is stored: the installed service must outlive
// its use.
ModalService* SetModal(ModalService* service)
{
    ModalService* previous = current == &console ? nullptr : current;
    current = service ? service : &console;
    return previous;
}

}  // namespace qarven
