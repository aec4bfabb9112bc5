/*
 * Carries out the statements that act on application windows and their elements. Window statements
 * get their window from formWindow or ActiveAppForm and skip a missing one, while element
 * statements go through FindFormElement, which uses FormPlace and raises error 84 when window or
 * control is not found. Kind decides how the children are read: with Kind 1 child 0 is the element
 * name, otherwise child 0 names the form and child 1 the element.
 */
#include "QNodes_StCom_Window.h"

#include "EventPump.h"
#include "FloatPolicy.h"
#include "QNodes_Decl.h"
#include "QUForm.h"
#include "QarvenGraph.h"
#include "ScopedValue.h"

#include <QTableWidget>

namespace qarven {

namespace {

// The active window (Kind 1) or the window of the form that child 0 names.
TQvForm* formWindow(const TNode& node)
{
    if (node.Kind.value == 1)
        return ActiveAppForm();
    // A null reference or an object that is not a Boxx gives null here, which callers take as no
    // window.
    auto* box = dynamic_cast<Boxx*>(static_cast<TQarvObj*>(node.Child(0)->GetRef()));
    return box ? box->Form->Form() : nullptr;
}

}  // namespace

TFormPlace FormPlace(const TNode& node)
{
    if (node.Kind.value == 1)
        return {ActiveAppForm(), node.Child(0)};
    return {formWindow(node), node.Child(1)};
}

void TShowItemsNode::Execute()
{
    TQvForm* window = formWindow(*this);
    if (window && window->isVisible())
        window->FormElement->Refresh();
}

void TGridRefreshCmd::Execute()
{
    TQvForm* window = ActiveAppForm();
    if (!window || !window->isVisible())
        return;
    // Both guards are named locals, so they last until Refresh has returned.
    TScopedValue<bool> silent(Responsive(), false);
    TScopedValue<bool> reset(GridReset(), true);
    window->FormElement->Refresh();
}

void TCloseNode::Execute()
{
    TQvForm* window = formWindow(*this);
    // The active window is closed even while hidden; a form named by child 0 must be visible.
    if (window && (Kind.value == 1 || window->isVisible()))
        window->close();
}

long double TTextCell::GetReal()
{
    // FindFormElement raises an error instead of returning null, so the grid needs no check. Qt
    // counts from 0 and gives -1 when there is no current cell.
    const QTableWidget* grid = FindFormElement<QTableWidget>(*this);
    return Row ? grid->currentRow() : grid->currentColumn();
}

void TTextCell::AssignReal(long double value)
{
    QTableWidget* grid = FindFormElement<QTableWidget>(*this);
    const int32_t at = RoundToInt32(value);
    // The other coordinate is kept: with the current cell at row 2, column 5, assigning 4 to the
    // row selects row 4, column 5.
    if (Row)
        grid->setCurrentCell(at, grid->currentColumn());
    else
        grid->setCurrentCell(grid->currentRow(), at);
}

void TOutputNode::Execute()
{
    // The lookup runs before the guard is built, so a failing one leaves CurrentGraph unchanged.
    TScopedValue<TQarvenGraph*> target(CurrentGraph, FindFormElement<TQarvenGraph>(*this));
    // The body is addressed from the end because the number of children before it depends on Kind.
    Child(Count() - 1)->Execute();
}

void TElSetFocus::Execute()
{
    QWidget* control = FindFormElement<QWidget>(*this);
    control->setFocus();
    if (control->hasFocus())
        return;
    // Not focusable now (its window is hidden, for instance): it takes the focus when the window is shown.
    TQElement* chosen = ElementOf(control);
    // Clearing comes before marking, so that one element at most stays marked in the form.
    for (TMember* m = chosen->OwnerForm()->Elements.Head; m; m = m->Next)
        static_cast<TQElement*>(m)->WasFocused = 0;
    chosen->WasFocused = 1;
}

void TDirNode::Execute()
{
    RefuseInDefinition(*this);
    switch (Kind.value) {
    case 10:
        MinimizeApplication();
        break;
    case 11:
        RestoreApplication();
        break;
    case 12:
        // RaiseError throws and does not return, so this case needs no break; the quit travels up
        // as an EQarvenError with Code::Quit.
        RaiseError(*Text, 3, Code::Quit);
    default:
        break;
    }
}

TNode* TextCellRow(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // pos is read but not advanced; the last argument selects the row, and TextCellCol passes
    // false for the column.
    return new TTextCell(text, pos + 1, args, count, data, true);
}

TNode* TextCellCol(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TTextCell(text, pos + 1, args, count, data, false);
}

}  // namespace qarven
