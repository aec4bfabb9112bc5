// Elements that show texts: the text area, which writes what the user types into its string variable, and
// the label.
#pragma once

#include "QElement.h"

class QLabel;
class QPlainTextEdit;

namespace qarven {

class TQvsText : public TQElement {
public:
    TQvsText(QWidget* parent, TQvsForm* owner);
    void Activate() override;
    void Refresh() override;
    // Scroll bars: with wrapping a vertical one, without both; none when scrolling is off.
    void SetScrolling(bool on);
    void SetWordWrap(bool on);
    QPlainTextEdit* Memo() const;

    uint8_t Updating = 0;  // the program replaces the text: nothing is written back

private:
    void MemoChange();
    void showScrollBars();

    bool scrolling_ = true;
};

class TQvsLabel : public TQElement {
public:
    TQvsLabel(QWidget* parent, TQvsForm* owner);
    void Activate() override;
    void Refresh() override;
    // A label takes no input: the busy transitions leave it alone.
    void SetEnabled(bool) override {}
    QLabel* Label() const;
};

}  // namespace qarven
