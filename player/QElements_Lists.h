// The drop-down and the scrolling list: they show the elements of a one-dimensional array and write the
// chosen item into a string variable.
#pragma once

#include "QArg_Values.h"
#include "QElement.h"

class QComboBox;
class QListWidget;

namespace qarven {

class TQvsList : public TQElement {
public:
    // Items from ItemsName, selection from ValueName (the string variable).
    void Refresh() override;

    std::string ItemsName;
    TQarvRef<Arrr> ItemsArray;
    TQarvRef<Strn> SelectionVar;

protected:
    using TQElement::TQElement;
    // The user chose item index: the variable gets its text, then the command runs.
    void Choose(int32_t index);

    uint8_t Updating = 0;  // the program changes items or selection: no choice

private:
    virtual int32_t itemCount() const = 0;
    virtual QString itemText(int32_t index) const = 0;
    virtual void setItemText(int32_t index, const QString& text) = 0;
    virtual void setItemCount(int32_t count) = 0;
    virtual void select(int32_t index) = 0;
    // A drop-down list that is open keeps the user's selection.
    virtual bool isOpen() const { return false; }
};

class TQvsFallingList : public TQvsList {
public:
    TQvsFallingList(QWidget* parent, TQvsForm* owner);
    void Activate() override;
    QComboBox* ComboBox() const;

private:
    int32_t itemCount() const override;
    QString itemText(int32_t index) const override;
    void setItemText(int32_t index, const QString& text) override;
    void setItemCount(int32_t count) override;
    void select(int32_t index) override;
    bool isOpen() const override;
};

class TQvsScrollingList : public TQvsList {
public:
    TQvsScrollingList(QWidget* parent, TQvsForm* owner);
    void Activate() override;
    QListWidget* ListBox() const;

private:
    int32_t itemCount() const override;
    QString itemText(int32_t index) const override;
    void setItemText(int32_t index, const QString& text) override;
    void setItemCount(int32_t count) override;
    void select(int32_t index) override;
};

}  // namespace qarven
