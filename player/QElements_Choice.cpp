/*
 * Carries a checked state both ways between a check box or radio button and its bound variable. A
 * click passes the handler set in Activate and reaches Clicked, which stores the state first and
 * then runs the command. Refresh goes the other way, reading with ValueChecked and showing with
 * ShowChecked. The flags Updating and Clicking make the handler ignore clicks that arrive while
 * either is set.
 */
#include "QElements_Choice.h"

#include "ElementCommands.h"
#include "Errors.h"
#include "FrontDoor.h"
#include "QArg_Module.h"
#include "QvsForm.h"
#include "TextUtils.h"

#include <QCheckBox>
#include <QRadioButton>

namespace qarven {

QAbstractButton* TQvsChoice::Button() const { return static_cast<QAbstractButton*>(Control()); }

void TQvsChoice::Activate()
{
    BindPopup();
    QObject::connect(Button(), &QAbstractButton::clicked, Button(), [this] {
        RunGuarded([this] {
            if (Updating || Clicking)
                return;
            // The destructor clears the flag on every way out, exceptions included; a flag left at
            // 1 would make the element ignore all later clicks.
            struct Hold {
                uint8_t& flag;
                ~Hold() { flag = 0; }
            } hold{Clicking};
            Clicking = 1;
            Clicked();
        });
    });
}

bool TQvsChoice::ValueChecked()
{
    // "1" and "X" count as checked, " " and "0" do not.
    const std::string value = StripBlanks(GetValueText(false));
    return !value.empty() && value != "0";
}

void TQvsChoice::ShowChecked(bool checked)
{
    Updating = 1;
    Button()->setChecked(checked);
    Updating = 0;
}

void TQvsChoice::StoreChecked(bool checked)
{
    TModuleScope scope(OwnerForm()->Module());
    // The number is tried first and the string form only if that fails: for a variable a, a:=1 and
    // then a:='X'. ClearError then drops the error of a failed attempt.
    if (!ExecuteText(ValueName + (checked ? ":=1" : ":=0")))
        ExecuteText(ValueName + (checked ? ":='X'" : ":=' '"));
    ClearError();
}

TQvsCheckBox::TQvsCheckBox(QWidget* parent, TQvsForm* owner) : TQvsChoice(owner)
{
    SetControl(new QCheckBox(QStringLiteral("Check box"), parent));
    SetHeight(2);
    SetWidth(12);
}

void TQvsCheckBox::Refresh()
{
    if (ValueName.empty()) {
        TQElement::Refresh();  // no variable says otherwise: the user's choice stays
        return;
    }
    const bool checked = ValueChecked();
    if (Button()->isChecked() != checked)
        ShowChecked(checked);
}

void TQvsCheckBox::Clicked()
{
    StoreChecked(Button()->isChecked());
    RunElementCommand(this, Command);
}

TQvsRadioButton::TQvsRadioButton(QWidget* parent, TQvsForm* owner) : TQvsChoice(owner)
{
    SetControl(new QRadioButton(QStringLiteral("Radio button"), parent));
    SetHeight(2);
    SetWidth(15);
}

void TQvsRadioButton::Refresh()
{
    if (ValueName.empty())
        TQElement::Refresh();
    else if (ValueChecked())
        ShowChecked(true);
}

void TQvsRadioButton::Clicked()
{
    // Radio buttons form a group by sharing a parent widget, so those in another panel keep their
    // variables. The whole group is stored before the command runs, which therefore sees the new
    // state.
    for (TMember* m = OwnerForm()->Elements.Head; m; m = m->Next) {
        auto* other = dynamic_cast<TQvsRadioButton*>(static_cast<TQElement*>(m));
        if (other && other->Control()->parentWidget() == Control()->parentWidget())
            other->StoreChecked(other == this);
    }
    RunElementCommand(this, Command);
}

}  // namespace qarven
