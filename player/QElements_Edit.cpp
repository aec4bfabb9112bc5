/*
 * Shows a variable's text in a focusable label and borrows the window's editor, Edit1, to change
 * it. Enter, a printable key or a press on the focused field leads to openEditor, which registers
 * Commit as the editor's callback. Commit stores the text, closes the editor, runs the command and
 * refreshes the open forms. Since the fields of a window share Edit1, a press on an unfocused
 * field first commits an edit that is still open.
 */
#include "QElements_Edit.h"

#include "ElementCommands.h"
#include "Errors.h"
#include "FrontDoor.h"
#include "InPlaceEditor.h"
#include "OpenForms.h"
#include "QArg_Module.h"
#include "QUForm.h"
#include "QvsForm.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace qarven {

void TQPanel::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown && event->button() == Qt::LeftButton)
        RunGuarded([&] { OnMouseDown(event->position().toPoint()); });
    QLabel::mousePressEvent(event);
}

void TQPanel::keyPressEvent(QKeyEvent* event)
{
    // Stays false unless a handler is set and reports the key as used, so other keys reach the
    // base class.
    bool used = false;
    if (OnKey)
        RunGuarded([&] { used = OnKey(event); });
    if (!used)
        QLabel::keyPressEvent(event);
}

void TQPanel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    if (OnFocus)
        OnFocus(true);
}

void TQPanel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    if (OnFocus)
        OnFocus(false);
}

TQvsEdit::TQvsEdit(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    auto* panel = new TQPanel(QStringLiteral("TextField"), parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->setAutoFillBackground(true);
    SetControl(panel);
    // Needs the control in place, because the colours are applied through Panel() at once.
    SetColors(Qt::white, panel->palette().color(QPalette::WindowText));
    SetHeight(2.2L);
    SetWidth(15);
}

TQvsEdit::~TQvsEdit()
{
    // The editor may still hold the callback that openEditor gave it, which captures this element.
    Window()->Edit1->Forget(this);
    // Freeing the panel moves the focus: that no longer concerns this element.
    Panel()->OnFocus = nullptr;
    Panel()->OnMouseDown = nullptr;
    Panel()->OnKey = nullptr;
}

TQPanel* TQvsEdit::Panel() const { return static_cast<TQPanel*>(Control()); }

void TQvsEdit::SetColors(const QColor& color, const QColor& fontColor)
{
    NormalColor = color;
    NormalFontColor = fontColor;
    // While the field has the focus the highlight colours stay; the new ones appear when the focus
    // leaves.
    QEditEnter(Panel()->hasFocus());
}

void TQvsEdit::showColor(const QColor& color, bool)
{
    SetColors(color, NormalFontColor);
}

void TQvsEdit::Activate()
{
    BindPopup();
    Panel()->OnFocus = [this](bool focused) { QEditEnter(focused); };
    Panel()->OnMouseDown = [this](QPoint at) { QEditMouseDown(at); };
    Panel()->OnKey = [this](QKeyEvent* key) { return EditKeyPressed(key); };
}

void TQvsEdit::Refresh()
{
    RefreshCaption(Panel()->text(), [this](const QString& text) { Panel()->setText(text); });
}

void TQvsEdit::QEditEnter(bool focused)
{
    QPalette palette = Panel()->palette();
    palette.setColor(QPalette::Window, focused ? palette.color(QPalette::Highlight) : NormalColor);
    palette.setColor(QPalette::WindowText, focused ? palette.color(QPalette::HighlightedText) : NormalFontColor);
    Panel()->setPalette(palette);
    Panel()->setCursor(focused ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TQvsEdit::QEditMouseDown(QPoint at)
{
    TQvForm* window = Window();
    window->CurrentElement = this;
    if (Panel()->hasFocus()) {
        // The click position is passed for x above 0 only. It points to this handler's parameter,
        // so it is good only until the handler returns.
        openEditor(ToWidgetText(GetValueText(true)), at.x() > 0 ? &at : nullptr);
        return;
    }
    if (window->Edit1->IsOpen()) {
        window->Edit1->Commit(false);
        // If CommitOk is 0 after the commit, this field does not take the focus.
        if (!window->CommitOk)
            return;
    }
    Panel()->setFocus();
}

bool TQvsEdit::EditKeyPressed(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Escape:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openEditor(ToWidgetText(GetValueText(true)), nullptr);
        return true;
    default:
        // Keys without printable text are left to the base class. Typing "7" opens the editor with
        // "7" in place of the old value, while Enter opens it with the present value.
        if (key->text().isEmpty() || !key->text().at(0).isPrint())
            return false;
        openEditor(key->text(), nullptr);
        return true;
    }
}

void TQvsEdit::openEditor(const QString& text, const QPoint* click)
{
    TInPlaceEditor* editor = Window()->Edit1;
    editor->SetTarget(this, [this](bool fromEditor) { Commit(fromEditor); });
    // The field may lie inside a panel, so its corner is mapped to the window: (5, 5) in a panel
    // at (100, 40) becomes (105, 45).
    const QRect bounds(Panel()->mapTo(Window(), QPoint(0, 0)), Panel()->size());
    editor->Open(Panel(), bounds, text, click);
}

void TQvsEdit::Commit(bool fromEditor)
{
    TQvForm* window = Window();
    TInPlaceEditor* editor = window->Edit1;
    window->CommitOk = 1;
    WasFocused = 1;
    {
        // The block ends the module scope before the command runs. At most one of the two pointers
        // is set, chosen by ShowsNumber, and an error from the lookup is cleared before Store sees
        // them.
        TModuleScope scope(OwnerForm()->Module());
        long double* real = ShowsNumber ? GetRealVarRef(ValueName) : nullptr;
        std::string* string = ShowsNumber ? nullptr : GetStringVarRef(ValueName);
        ClearError();
        // When Store refuses the text, the editor is not closed here and no command runs.
        if (!editor->Store(ShowsNumber, real, string))
            return;
    }
    editor->Close(false);
    // The command runs without a busy transition, and a command that runs meanwhile keeps its count.
    window->CommitOk = RunElementCommand(this, Command, false);
    // If the commit did not come from the editor and the command succeeded, the focus stays where
    // it is now.
    if (fromEditor || !window->CommitOk)
        Panel()->setFocus();
    RefreshOpenForms();
}

}  // namespace qarven
