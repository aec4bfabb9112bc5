/*
 * Runs a hidden line edit that is laid over a control while its value is edited. Keys, double
 * clicks and loss of focus reach eventFilter, which turns them into history steps, Close or
 * Commit; Commit calls the handler given to SetTarget. Commit, Close and Forget set committing_,
 * so that a focus change they cause does not commit again.
 */
#include "InPlaceEditor.h"

#include "ElementCommands.h"
#include "Errors.h"
#include "EventPump.h"
#include "FileHelpers.h"
#include "FrontDoor.h"
#include "ScopedValue.h"
#include "ShowError.h"
#include "WidgetText.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace qarven {

namespace {

// Where Up and Down stand in the history: 0 is the text being typed.
int32_t historyCursor = 0;

constexpr char DeleteBeforeCaret = '\x7f';

}  // namespace

std::vector<std::string>& InputHistory()
{
    static std::vector<std::string> history;
    return history;
}

// The line edit is made the parent, so this object is deleted with it.
TInPlaceEditor::TInPlaceEditor(QLineEdit* edit) : QObject(edit), Edit(edit)
{
    edit->hide();
    edit->installEventFilter(this);
}

// isHidden() tells the editor's own state; isVisible() would also be false while just its window
// is hidden.
bool TInPlaceEditor::IsOpen() const { return !Edit->isHidden(); }

void TInPlaceEditor::Open(QWidget* control, const QRect& bounds, const QString& text, const QPoint* click)
{
    control_ = control;
    Edit->setGeometry(bounds);
    Edit->setText(text);
    QFont font = control->font();
    Edit->setFont(font);
    QPalette palette = Edit->palette();
    palette.setColor(QPalette::Text, Qt::black);
    Edit->setPalette(palette);
    Edit->show();
    Edit->raise();
    controlPolicy_ = control->focusPolicy();
    control->setFocusPolicy(Qt::NoFocus);
    Edit->setFocus();
    // Comes after the geometry, text and font are set, because cursorPositionAt depends on them.
    Edit->setCursorPosition(click ? Edit->cursorPositionAt(Edit->mapFrom(control, *click)) : Edit->text().size());
}

void TInPlaceEditor::Close(bool focus)
{
    TScopedValue<bool> closing(committing_, true);  // hiding moves the focus away: that is no commit
    Edit->hide();
    if (!control_)
        return;
    control_->setFocusPolicy(controlPolicy_);
    if (focus)
        control_->setFocus();
}

void TInPlaceEditor::SetTarget(const void* owner, std::function<void(bool fromEditor)> commit)
{
    owner_ = owner;
    onCommit_ = std::move(commit);
}

// An owner that SetTarget has since replaced changes nothing here. The focus policy of control_ is
// not restored, and Close then touches no control until the next Open.
void TInPlaceEditor::Forget(const void* owner)
{
    if (owner != owner_)
        return;
    TScopedValue<bool> closing(committing_, true);
    onCommit_ = nullptr;
    owner_ = nullptr;
    control_ = nullptr;
    Edit->hide();
}

// When a handler is set, hiding the editor is left to it.
void TInPlaceEditor::Commit(bool fromEditor)
{
    if (committing_)
        return;
    TScopedValue<bool> committing(committing_, true);
    RunGuarded([&] {
        if (onCommit_)
            onCommit_(fromEditor);
        else
            Edit->hide();
    });
}

std::string TInPlaceEditor::TakeText()
{
    std::string text = FromWidgetText(Edit->text());
    if (!text.empty())
        AddRecent(text, InputHistory());
    return text;
}

// The text enters the history before it is evaluated, so an invalid number is kept there too. An
// empty number leaves *real as it was.
bool TInPlaceEditor::Store(bool number, long double* real, std::string* string)
{
    const std::string text = TakeText();
    if (!number) {
        if (string)
            *string = text;
        return true;
    }
    if (text.empty())
        return true;
    long double value = 0;
    {
        TScopedValue<bool> quiet(Responsive(), false);
        value = EvaluateText(text);
    }
    if (!ErrorPending()) {
        if (real)
            *real = value;
        return true;
    }
    // Read before ClearError. Position 5 puts the caret at 4, before the fifth character; 0 stays
    // 0.
    const int32_t at = ErrorState().errorPos;
    ShowError(ErrorState().errorCode);
    ClearError();
    Edit->setText(ToWidgetText(text));
    Edit->setCursorPosition(std::max(at - 1, 0));
    Edit->setFocus();
    return false;
}

// The typed text joins the history before Up leaves position 0, so that Down can return to it.
// Empty entries are passed over except at 0: from 1 with entry 2 empty, Up shows entry 3. When no
// entry is left that way, text and cursor stay.
void TInPlaceEditor::stepHistory(int32_t step)
{
    std::vector<std::string>& history = InputHistory();
    if (step > 0 && historyCursor == 0) {
        AddRecent(FromWidgetText(Edit->text()), history);
        historyCursor = 0;
    }
    for (int32_t at = historyCursor + step; at >= 0 && at < static_cast<int32_t>(history.size()); at += step) {
        if (at == 0 || !history[at].empty()) {
            historyCursor = at;
            Edit->setText(ToWidgetText(history[at]));
            return;
        }
    }
}

bool TInPlaceEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Edit)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Commit(true);
            return true;
        case Qt::Key_Escape:
            // With "12" typed, the first Escape clears the text and the second closes without a
            // commit.
            historyCursor = 0;
            if (Edit->text().isEmpty())
                Close(true);
            else
                Edit->clear();
            return true;
        case Qt::Key_Up:
            stepHistory(1);
            return true;
        case Qt::Key_Down:
            stepHistory(-1);
            return true;
        default:
            if (key->text() == QString(QChar(DeleteBeforeCaret))) {
                // Drops all text before the caret: "abcdef" with the caret at 2 becomes "cdef".
                Edit->setText(Edit->text().mid(Edit->cursorPosition()));
                Edit->setCursorPosition(0);
                return true;
            }
            return false;
        }
    }
    case QEvent::MouseButtonDblClick:
        Commit(true);
        return true;
    case QEvent::FocusOut:
        if (IsOpen())
            Commit(false);
        // False lets the line edit handle its focus loss as well.
        return false;
    default:
        return false;
    }
}

}  // namespace qarven
