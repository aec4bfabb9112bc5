// The window of a run-time error: the place of the error in its text and the error's message.
#pragma once

#include "ModalService.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace qarven {

class TFError : public QDialog {
    Q_OBJECT

public:
    explicit TFError(QWidget* parent = nullptr);

    // Fills the window and sizes it to the excerpt's lines and the message.
    void SetContent(const ErrorWindowContent& content);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void BitBtn1Click();

    QTextEdit* excerptBox_;
    QLabel* message_;
    QPushButton* okButton_;
};

}  // namespace qarven
