/*
 * Fills list controls from an array and writes the chosen text back to a string variable. TQvsList
 * holds the shared steps and reaches the widget through small virtual functions, which the two
 * subclasses map to QComboBox and QListWidget. Refresh brings rows and selection up to date, and
 * Choose stores a choice, runs the command and refreshes the open forms. Updating keeps changes
 * made by Refresh from being taken for choices.
 */
#include "QElements_Lists.h"

#include "ElementCommands.h"
#include "ElementObjects.h"
#include "OpenForms.h"
#include "ScopedValue.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>

namespace qarven {

namespace {

// An item shows a real as text, a string as it is; an empty text shows a blank (complex arrays: nothing).
QString itemOf(const Arrr& items, int32_t position)
{
    const std::string text = ArrayItemText(&items, position, 0);
    return ToWidgetText(text.empty() && items.Kind != Arrr::ComplexKind ? " " : text);
}

}  // namespace

void TQvsList::Refresh()
{
    ResolveElementObject(*this, ItemsArray, ItemsName);
    ResolveElementObject(*this, SelectionVar, ValueName);
    // Covers the early return below as well. Clearing a QListWidget or setting its row emits
    // currentRowChanged, which would otherwise reach Choose and overwrite the variable.
    TScopedValue<uint8_t> updating(Updating, 1);
    const Arrr* items = ItemsArray.Get();
    // A missing array, or one that is not one-dimensional, leaves the list empty.
    if (!items || items->Dims() != 1) {
        setItemCount(0);
        return;
    }
    const auto count = static_cast<int32_t>(items->ElementCount());
    // setItemCount clears the list and with it the selection, so it runs only when the count
    // differs; below, only rows whose text changed are written.
    if (itemCount() != count)
        setItemCount(count);
    for (int32_t i = 0; i < count; ++i) {
        // Array positions start at 1, widget rows at 0.
        const QString text = itemOf(*items, i + 1);
        if (itemText(i) != text)
            setItemText(i, text);
    }
    if (!isOpen()) {
        // Without a selection variable the first row is selected. With one, the first row of equal
        // text wins: for items a, b, b and value b that is row 1, and no match gives -1, no
        // selection.
        int32_t selected = 0;
        if (SelectionVar) {
            selected = -1;
            const QString value = ToWidgetText(SelectionVar->Value);
            for (int32_t i = 0; i < count && selected < 0; ++i)
                if (itemText(i) == value)
                    selected = i;
        }
        select(selected);
    }
    Control()->update();
}

void TQvsList::Choose(int32_t index)
{
    // A list widget reports row -1 when it has no current row.
    if (Updating || index < 0)
        return;
    ResolveElementObject(*this, SelectionVar, ValueName);
    if (!SelectionVar)
        return;
    // Stored before the command runs, so the command can read the new choice.
    SelectionVar->Value = FromWidgetText(itemText(index));
    RunElementCommand(this, Command);
    RefreshOpenForms();
}

TQvsFallingList::TQvsFallingList(QWidget* parent, TQvsForm* owner) : TQvsList(owner)
{
    SetControl(new QComboBox(parent));
    SetHeight(2.2L);
    SetWidth(15);
}

QComboBox* TQvsFallingList::ComboBox() const { return static_cast<QComboBox*>(Control()); }

void TQvsFallingList::Activate()
{
    BindPopup();
    // Qt emits activated for the user's choices only, also when the item already shown is picked
    // again, so the command then runs once more.
    QObject::connect(ComboBox(), &QComboBox::activated, ComboBox(), [this](int index) {
        RunGuarded([&] {
            Choose(index);
            ComboBox()->setFocus();
        });
    });
}

int32_t TQvsFallingList::itemCount() const { return ComboBox()->count(); }
QString TQvsFallingList::itemText(int32_t index) const { return ComboBox()->itemText(index); }
void TQvsFallingList::setItemText(int32_t index, const QString& text) { ComboBox()->setItemText(index, text); }
void TQvsFallingList::select(int32_t index) { ComboBox()->setCurrentIndex(index); }
bool TQvsFallingList::isOpen() const { return ComboBox()->view()->isVisible(); }

void TQvsFallingList::setItemCount(int32_t count)
{
    // The blank rows are placeholders that give setItemText something to write to; Refresh fills
    // them in.
    ComboBox()->clear();
    for (int32_t i = 0; i < count; ++i)
        ComboBox()->addItem(QStringLiteral(" "));
}

TQvsScrollingList::TQvsScrollingList(QWidget* parent, TQvsForm* owner) : TQvsList(owner)
{
    SetControl(new QListWidget(parent));
    SetHeight(10);
    SetWidth(15);
}

QListWidget* TQvsScrollingList::ListBox() const { return static_cast<QListWidget*>(Control()); }

void TQvsScrollingList::Activate()
{
    BindMouse();
    BindPopup();
    // Unlike the drop-down's signal, this one also fires for changes made by the program, which is
    // why Choose tests Updating. Clicking the row that is already current does not fire it.
    QObject::connect(ListBox(), &QListWidget::currentRowChanged, ListBox(),
                     [this](int row) { RunGuarded([&] { Choose(row); }); });
}

int32_t TQvsScrollingList::itemCount() const { return ListBox()->count(); }
// item() returns null outside the range, so the index must lie below itemCount().
QString TQvsScrollingList::itemText(int32_t index) const { return ListBox()->item(index)->text(); }
void TQvsScrollingList::setItemText(int32_t index, const QString& text) { ListBox()->item(index)->setText(text); }
void TQvsScrollingList::select(int32_t index) { ListBox()->setCurrentRow(index); }

void TQvsScrollingList::setItemCount(int32_t count)
{
    ListBox()->clear();
    for (int32_t i = 0; i < count; ++i)
        ListBox()->addItem(QStringLiteral(" "));
}

}  // namespace qarven
