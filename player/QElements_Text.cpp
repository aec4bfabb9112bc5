/*
 * Provides an editable text area and a plain label, both showing their caption through
 * RefreshCaption. The text area also works backwards: each change of its text goes through
 * MemoChange into the string variable, and then the open forms are refreshed. Updating separates
 * the two directions, so text set by Refresh is not stored as if the user had typed it.
 */
#include "QElements_Text.h"

#include "ElementCommands.h"
#include "Errors.h"
#include "FrontDoor.h"
#include "OpenForms.h"
#include "QArg_Module.h"
#include "QvsForm.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace qarven {

TQvsText::TQvsText(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    auto* memo = new QPlainTextEdit(QStringLiteral("Text area"), parent);
    memo->setFrameStyle(QFrame::NoFrame);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, Qt::white);
    memo->setPalette(palette);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetControl(memo);
    // Must follow SetControl, since it works through Memo().
    showScrollBars();
    SetHeight(5);
    SetWidth(10);
}

QPlainTextEdit* TQvsText::Memo() const { return static_cast<QPlainTextEdit*>(Control()); }

void TQvsText::Activate()
{
    BindMouse();
    QObject::connect(Memo(), &QPlainTextEdit::textChanged, Memo(), [this] { RunGuarded([this] { MemoChange(); }); });
}

void TQvsText::Refresh()
{
    RefreshCaption(Memo()->toPlainText(), [this](const QString& text) {
        // setPlainText emits textChanged before it returns; without the flag MemoChange would
        // store the text and start another refresh from within this one.
        Updating = 1;
        Memo()->setPlainText(text);
        Updating = 0;
    });
}

void TQvsText::MemoChange()
{
    if (Updating)
        return;
    {
        TModuleScope scope(OwnerForm()->Module());
        // If the name gives no string variable, the typed text stays in the control only and the
        // lookup's error is cleared.
        if (std::string* value = GetStringVarRef(ValueName))
            *value = FromWidgetText(Memo()->toPlainText());
        ClearError();
    }
    RefreshOpenForms();
}

void TQvsText::SetScrolling(bool on)
{
    scrolling_ = on;
    showScrollBars();
}

void TQvsText::SetWordWrap(bool on)
{
    Memo()->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    showScrollBars();
}

void TQvsText::showScrollBars()
{
    // Both setters end here because the bars depend on both settings. Scrolling off hides both;
    // scrolling on shows both, or only the vertical one when lines wrap, as wrapped lines need no
    // sideways scrolling.
    const bool wraps = Memo()->lineWrapMode() != QPlainTextEdit::NoWrap;
    Memo()->setVerticalScrollBarPolicy(scrolling_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Memo()->setHorizontalScrollBarPolicy(scrolling_ && !wraps ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

TQvsLabel::TQvsLabel(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    SetControl(new QLabel(QStringLiteral("TextLabel"), parent));
    SetHeight(2);
    SetWidth(10);
}

QLabel* TQvsLabel::Label() const { return static_cast<QLabel*>(Control()); }

void TQvsLabel::Activate() { BindPopup(); }

void TQvsLabel::Refresh()
{
    RefreshCaption(Label()->text(), [this](const QString& text) { Label()->setText(text); });
}

}  // namespace qarven
