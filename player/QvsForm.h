// The form element: the element that stands for a whole application window and keeps the list of its
// elements, and Boxx, the language object that carries it.
#pragma once

#include "QArg.h"
#include "QElement.h"

#include <memory>

namespace qarven {

class Boxx;
class Modl;

class TQvsForm : public TQElement {
public:
    explicit TQvsForm(Boxx* boxx);
    ~TQvsForm() override;  // frees every element, then the window

    void Activate() override;
    // Every element, in list order.
    void Refresh() override;

    TQvForm* Form() const;
    // The module that owns the form's Boxx (main for a form that belongs to none).
    Modl* Module() const;

    Boxx* OwnerBoxx;
    TCollect Elements;
    std::string KeyDownCommand, KeyUpCommand;
    uint8_t Sizeable = 0;

private:
    bool activated_ = false;  // elements made later are activated on their own
};

class Boxx : public TQarvObj {
public:
    // The object and its form element with a hidden window.
    Boxx();
    ~Boxx() override;

    TQarvObj* CreateSameClass() const override { return new Boxx; }
    // A copy of the window with its menu and every element, made through the form record.
    Boxx* Clone(TQarvList* list) const override;
    // The name and the window's caption.
    std::string GetText() const override;
    // The form record: the window, its menu and its elements (FormRecord.cpp).
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    std::unique_ptr<TQvsForm> Form;
};

// Makes the form record ('b') known to the application-file reader.
void RegisterFormRecord();

// The element whose control is named name on the window (the first in its list), or none.
QWidget* FindElementControl(TQvForm* form, const std::string& name);

}  // namespace qarven
