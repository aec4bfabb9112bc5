// Every modal interaction of the interpreter (message boxes, the two error windows, and later the common
// dialogs) goes through this one interface: the player answers it with real windows, tests with recorders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qarven {

// A piece of source text with the offending character selected; the selection counts from 0 in the piece.
struct TextExcerpt {
    std::string text;
    int32_t selectionStart = 0;
    int32_t selectionLength = 0;
};

// What the window of a syntax error shows: a heading, the caption over the list of what was expected, the list
// (sorted, no duplicates; a single entry stands centred) and the place of the error.
struct ExpectedWindowContent {
    std::string heading;
    std::string listCaption;
    std::vector<std::string> entries;
    bool centred = false;
    TextExcerpt excerpt;
};

// What the window of every other error shows.
struct ErrorWindowContent {
    std::string caption;
    TextExcerpt excerpt;
    std::string message;
};

// The Open and Save dialogs. The filter is "description|patterns|description|patterns..." with patterns
// separated by ";"; the index is 1-based.
struct FileDialogRequest {
    std::string filter;
    std::string title;
    int32_t filterIndex = 1;
    std::string folder;       // where the dialog starts
    std::string initialName;  // the name it proposes
    bool save = false;
};

struct FileDialogAnswer {
    std::string fileName;  // the chosen file, with its folder
    int32_t filterIndex = 1;
};

// The print dialog: the printer chosen, or a PDF file that stands for one.
struct PrintDialogRequest {
    std::string title;
};

struct PrintDialogAnswer {
    std::string printerName;  // empty: the default printer
    std::string outputFile;   // not empty: the pages go to this PDF file instead of a printer
    int32_t copies = 1;
    bool landscape = false;
};

// All texts are Windows-1251 texts of the language.
class ModalService {
public:
    virtual ~ModalService() = default;
    virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
    // The error windows return when closed. A service that does not show them writes them to standard error.
    virtual void ShowExpected(const ExpectedWindowContent& content);
    virtual void ShowFError(const ErrorWindowContent& content);
    // The dialogs give none when the user cancels; a service without windows always cancels.
    virtual std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& request);
    // The chosen folder, ending in "/".
    virtual std::optional<std::string> FolderDialog(const std::string& startFolder);
    virtual std::optional<PrintDialogAnswer> PrintDialog(const PrintDialogRequest& request);
};

// The service in force; without a window it writes to standard error.
ModalService& Modal();
// Installs a service (none restores the default) and gives back the previous one.
ModalService* SetModal(ModalService* service);

}  // namespace qarven
