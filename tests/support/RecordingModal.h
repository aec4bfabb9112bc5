// A modal service that answers at once and remembers what it was asked to show.
#pragma once

#include "ModalService.h"

#include <string>
#include <vector>

namespace qarven::test {

class RecordingModal : public ModalService {
public:
    RecordingModal() : previous_(SetModal(this)) {}
    ~RecordingModal() override { SetModal(previous_); }

    void MessageBox(const std::string& text, const std::string& caption) override
    {
        messages.push_back(text);
        captions.push_back(caption);
    }
    void ShowExpected(const ExpectedWindowContent& content) override { expected.push_back(content); }
    void ShowFError(const ErrorWindowContent& content) override { errors.push_back(content); }

    std::vector<std::string> messages;
    std::vector<std::string> captions;
    std::vector<ExpectedWindowContent> expected;
    std::vector<ErrorWindowContent> errors;

private:
    ModalService* previous_;
};

}  // namespace qarven::test
