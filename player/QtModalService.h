// The modal service answered with real Qt windows.
#pragma once

#include "ModalService.h"

#include <memory>

namespace qarven {

class TExpectedForm;

class QtModalService final : public ModalService {
public:
    QtModalService();
    ~QtModalService() override;

    void MessageBox(const std::string& text, const std::string& caption) override;
    void ShowExpected(const ExpectedWindowContent& content) override;
    void ShowFError(const ErrorWindowContent& content) override;
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> FolderDialog(const std::string& startFolder) override;
    std::optional<PrintDialogAnswer> PrintDialog(const PrintDialogRequest& request) override;

private:
    // The expected-list window lives as long as the service; error windows come and go one at a time.
    std::unique_ptr<TExpectedForm> expectedForm_;
};

}  // namespace qarven
