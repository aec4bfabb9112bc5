// The window's hidden line editors, which text fields and text-table cells open over themselves to edit a
// value: the keys they share, the input history of the run, and storing the edited text in a variable.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace qarven {

// One history for the whole run, shared by every editor, newest first.
std::vector<std::string>& InputHistory();

class TInPlaceEditor : public QObject {
public:
    explicit TInPlaceEditor(QLineEdit* edit);

    // Opens the editor over control (which loses its place in the tab order meanwhile) with text in the
    // control's font in black; caret: where clicked (a point of control), else after the text.
    void Open(QWidget* control, const QRect& bounds, const QString& text, const QPoint* click = nullptr);
    // Hides it and gives the control back its tab order and, when focus is set, the focus.
    void Close(bool focus);
    bool IsOpen() const;
    // Commits through the open element's handler; fromEditor: Enter or a double click in the editor.
    void Commit(bool fromEditor);

    // Stores the edited text: a number is evaluated (nothing for an empty text) into *real, other text goes
    // to *string (either may be missing). An invalid number is shown; the editor then stays open with the
    // caret before the error and false is given.
    bool Store(bool number, long double* real, std::string* string);
    // The edited text, which also goes to the history when it is not empty.
    std::string TakeText();

    // What the element owner does on a commit (none: the editor just hides).
    void SetTarget(const void* owner, std::function<void(bool fromEditor)> commit);
    // An element that goes away takes its commit with it.
    void Forget(const void* owner);

    QLineEdit* const Edit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepHistory(int32_t step);

    std::function<void(bool fromEditor)> onCommit_;
    const void* owner_ = nullptr;
    QWidget* control_ = nullptr;
    Qt::FocusPolicy controlPolicy_ = Qt::StrongFocus;
    bool committing_ = false;
};

}  // namespace qarven
