// The window of a syntax error: what was found, where, and the list of what was expected there.
#pragma once

#include "ModalService.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace qarven {

class TExpectedForm : public QDialog {
    Q_OBJECT

public:
    explicit TExpectedForm(QWidget* parent = nullptr);

    // Fills the window, fits its height to the list (at most half the screen) and centres it on the screen.
    void SetContent(const ExpectedWindowContent& content);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void BitBtn1Click();
    void fitHeight(int entryLines);

    QLabel* heading_;
    QTextEdit* excerptBox_;
    QLabel* listCaption_;
    QTextEdit* listBox_;
    QPushButton* okButton_;
};

}  // namespace qarven
