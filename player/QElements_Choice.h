// Elements that set their bound variable when clicked: the check box and the radio button. A real variable
// gets 1 or 0, a string "X" or " ".
#pragma once

#include "QElement.h"

class QAbstractButton;

namespace qarven {

class TQvsChoice : public TQElement {
public:
    void Activate() override;
    QAbstractButton* Button() const;

    uint8_t Updating = 0;  // the program sets the state: no click
    uint8_t Clicking = 0;  // a click is being handled

protected:
    using TQElement::TQElement;
    // The bound variable says "checked": its text without blanks is neither empty nor "0".
    bool ValueChecked();
    // Sets the state on the control without it counting as a click.
    void ShowChecked(bool checked);
    // Writes the state into the bound variable: 1 or "X" when checked, else 0 or " ".
    void StoreChecked(bool checked);

private:
    virtual void Clicked() = 0;
};

class TQvsCheckBox : public TQvsChoice {
public:
    TQvsCheckBox(QWidget* parent, TQvsForm* owner);
    void Refresh() override;

private:
    void Clicked() override;
};

class TQvsRadioButton : public TQvsChoice {
public:
    TQvsRadioButton(QWidget* parent, TQvsForm* owner);
    // Only checks: unchecking is the business of the button that becomes checked.
    void Refresh() override;

private:
    void Clicked() override;
};

}  // namespace qarven
