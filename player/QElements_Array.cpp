/*
 * Shows an array in a Qt table and lets single cells be edited. Repaint resolves the arrays by
 * name, sizes the grid, sets the column widths and then fills the cells; titles are ordinary cells
 * in the fixed first row and column. Mouse and key handlers open the window's cell editor over the
 * current cell, and Commit stores the typed value, runs the element's command and refreshes the
 * open windows. While the program itself resizes the grid or moves its selection, a guard flag
 * keeps the select command from running.
 */
#include "QElements_Array.h"

#include "ElementCommands.h"
#include "ElementObjects.h"
#include "Errors.h"
#include "EventPump.h"
#include "GridUnits.h"
#include "InPlaceEditor.h"
#include "OpenForms.h"
#include "QArg_Module.h"
#include "QUForm.h"
#include "QvsForm.h"
#include "ScopedValue.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace qarven {

namespace {

// The grid's frame and scroll bar, which the automatic column widths leave free.
constexpr int32_t GridMargin = 25;
constexpr int32_t EditorDigits = 20;

int32_t dimSize(const Arrr& array, int32_t dim) { return array.Upper[dim] - array.Lower[dim] + 1; }

int32_t charsPixels(const TQElement& element, int32_t n) { return ToPixelsX(element.CharsWidth(n)); }

QString positionText(const TQarvRef<Arrr>& titles, int32_t position, int32_t digits)
{
    return ToWidgetText(ArrayItemText(titles.Get(), position, digits));
}

}  // namespace

GridCellState& LastGridCell()
{
    static GridCellState cell;
    return cell;
}

TQStringGrid::TQStringGrid(QWidget* parent) : QTableWidget(5, 5, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Qt's own cell editing is off; values are typed into the window's cell editor instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

QRect TQStringGrid::CellRect(int32_t row, int32_t col) const
{
    return visualRect(model()->index(row, col)).translated(viewport()->pos());
}

void TQStringGrid::mousePressEvent(QMouseEvent* event)
{
    bool used = false;
    if (OnLeftDown && event->button() == Qt::LeftButton)
        RunGuarded([&] { used = OnLeftDown(event); });
    if (!used)
        QTableWidget::mousePressEvent(event);
}

void TQStringGrid::keyPressEvent(QKeyEvent* event)
{
    bool used = false;
    if (OnKey)
        RunGuarded([&] { used = OnKey(event); });
    if (!used)
        QTableWidget::keyPressEvent(event);
}

TQvsArray::TQvsArray(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    SetControl(new TQStringGrid(parent));
    SetHeight(20);
    SetWidth(30);
    Grid()->verticalHeader()->setDefaultSectionSize(ToPixelsY(GetFontSize() + 0.5L));
}

TQvsArray::~TQvsArray()
{
    // The editor may still hold this element as its target, with a callback that captures it. The
    // two grid handlers capture it too, and the grid itself is freed later, in the base
    // destructor.
    Window()->Edit2->Forget(this);
    Grid()->OnLeftDown = nullptr;
    Grid()->OnKey = nullptr;
}

TQStringGrid* TQvsArray::Grid() const { return static_cast<TQStringGrid*>(Control()); }

void TQvsArray::Activate()
{
    BindMouse();
    BindPopup();
    TQStringGrid* grid = Grid();
    grid->OnLeftDown = [this](QMouseEvent* event) { return StringAxesMouseDown(event); };
    grid->OnKey = [this](QKeyEvent* key) { return StringsKeyPressed(key); };
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid,
                     [this](int row, int col) { RunGuarded([&] { StringGridSelectCell(row, col); }); });
    QObject::connect(grid, &QTableWidget::cellDoubleClicked, grid, [this] { RunGuarded([&] { StringGridDblClick(); }); });
}

void TQvsArray::Refresh()
{
    Repaint();
    if (GridReset()) {
        // Repaint's own guard has ended by now, so moving the selection needs a new one to keep
        // StringGridSelectCell quiet.
        TScopedValue<uint8_t> updating(updating_, 1);
        Grid()->setCurrentCell(Grid()->FixedRows, Grid()->FixedCols);
    }
}

void TQvsArray::Repaint()
{
    ResolveElementObject(*this, ValuesArray, ValuesName);
    ResolveElementObject(*this, ColTitlesArray, ColTitlesName);
    ResolveElementObject(*this, RowTitlesArray, RowTitlesName);
    // Changing the row and column counts can move the current cell, and that signal would
    // otherwise run the select command.
    TScopedValue<uint8_t> updating(updating_, 1);
    TQStringGrid* grid = Grid();
    int32_t columns = 5, rows = 5;
    // One dimension runs down a single column: 7 elements with a fixed row and column make 8 rows
    // by 2 columns. In two dimensions the first index gives the rows, the second the columns;
    // without such an array the grid is 5 by 5.
    if (const Arrr* values = ValuesArray.Get(); values && values->Dims() == 1) {
        columns = grid->FixedCols + 1;
        rows = static_cast<int32_t>(values->ElementCount()) + grid->FixedRows;
    } else if (values && values->Dims() == 2) {
        columns = dimSize(*values, 1) + grid->FixedCols;
        rows = dimSize(*values, 0) + grid->FixedRows;
    }
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    // Widths are set before the cells are filled, because cellText fits its digits to the column
    // width.
    setColumnWidths(columns);
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t col = 0; col < columns; ++col) {
            const QString text = cellText(row, col);
            QTableWidgetItem* item = grid->item(row, col);
            if (!item) {
                item = new QTableWidgetItem;
                // Title cells are enabled but neither selectable nor editable. This is decided
                // when the item is made; later repaints reuse the item and change just its text.
                if (row < grid->FixedRows || col < grid->FixedCols) {
                    item->setFlags(Qt::ItemIsEnabled);
                    item->setBackground(grid->palette().button());
                }
                grid->setItem(row, col, item);
            }
            if (item->text() != text)
                item->setText(text);
        }
    }
    grid->viewport()->update();
}

void TQvsArray::setColumnWidths(int32_t columns)
{
    TQStringGrid* grid = Grid();
    if (!ColWidths.empty()) {
        // The list starts at column 1, so ColWidths[0] belongs to column 1; columns past its end
        // keep the width they had.
        for (int32_t col = 1; col < columns && col <= static_cast<int32_t>(ColWidths.size()); ++col)
            grid->setColumnWidth(col, ToPixelsX(ColWidths[col - 1]));
    } else if (ColWidth > 0) {
        for (int32_t col = grid->FixedCols; col < columns; ++col)
            grid->setColumnWidth(col, ToPixelsX(ColWidth));
    } else {
        const int32_t four = charsPixels(*this, 4), ten = charsPixels(*this, 10);
        const int32_t width = ToPixelsX(Width);
        // The width is shared out, with four characters as the least. A title column wider than
        // ten characters is cut to ten and the rest shared again: 625 pixels, 5 columns and ten
        // characters of 80 pixels give 600 / 5 = 120, so column 0 gets 80 and the others (625 - 80
        // - 25) / 4 = 130.
        int32_t each = std::max((width - GridMargin) / columns, four);
        int32_t first = each;
        if (grid->FixedCols == 1 && columns > 1 && each > ten) {
            first = ten;
            each = std::max((width - ten - GridMargin) / (columns - 1), four);
        }
        grid->setColumnWidth(0, first);
        for (int32_t col = 1; col < columns; ++col)
            grid->setColumnWidth(col, each);
    }
    if (TitleColWidth > 0)
        grid->setColumnWidth(0, ToPixelsX(TitleColWidth));
}

QString TQvsArray::colTitle(int32_t col, int32_t digits) const
{
    const bool fixedCol = Grid()->FixedCols == 1;
    // Positions count from 1. With a fixed column, titles indexed from 0 put their first element
    // in the corner and the second over column 1; titles with another lower bound put the first
    // over column 1.
    if (ColTitlesArray && ColTitlesArray->Dims() == 1)
        return positionText(ColTitlesArray, ColTitlesArray->Lower[0] != 0 && fixedCol ? col : col + 1, digits);
    if (!fixedCol)
        return QString::number(col + 1);
    return col > 0 ? QString::number(col) : QString();
}

QString TQvsArray::rowTitle(int32_t row, int32_t digits) const
{
    const bool fixedRow = Grid()->FixedRows == 1;
    if (row == 0 && fixedRow)
        return colTitle(0, digits);
    if (RowTitlesArray && RowTitlesArray->Dims() == 1)
        return positionText(RowTitlesArray, RowTitlesArray->Lower[0] == 0 || !fixedRow ? row + 1 : row, digits);
    if (!fixedRow)
        return QString::number(row + 1);
    return row <= 0 ? colTitle(0, digits) : QString::number(row);
}

QString TQvsArray::cellText(int32_t row, int32_t col) const
{
    const TQStringGrid* grid = Grid();
    const int32_t digits = CharsFitting(ToGridX(grid->columnWidth(col)));
    if (col == 0 && grid->FixedCols == 1)
        return rowTitle(row, digits);
    if (row == 0 && grid->FixedRows == 1)
        return colTitle(col, digits);
    const Arrr* values = ValuesArray.Get();
    const int32_t i = row - grid->FixedRows + 1, j = col - grid->FixedCols + 1;
    if (values && values->Dims() == 1)
        return ToWidgetText(ArrayItemText(values, i, digits));
    if (values && values->Dims() == 2)
        return ToWidgetText(ArrayItemText2D(values, i, j, digits));
    return QString();
}

void* TQvsArray::valueAt(int32_t row, int32_t col) const
{
    Arrr* values = ValuesArray.Get();
    const int32_t i = row - Grid()->FixedRows + 1, j = col - Grid()->FixedCols + 1;
    // Title cells, and the -1 that Qt reports when there is no current cell, come out below 1 and
    // have no value.
    if (!values || i < 1 || j < 1)
        return nullptr;
    if (values->Dims() == 1)
        return j == 1 ? values->ItemAddr(i) : nullptr;
    return values->Dims() == 2 ? values->ItemAddr2D(i, j) : nullptr;
}

bool TQvsArray::StringAxesMouseDown(QMouseEvent* event)
{
    TQStringGrid* grid = Grid();
    const QModelIndex at = grid->indexAt(event->position().toPoint());
    if (Responsive() && !TitleClickCommand.empty() && at.isValid() && (at.row() == 0 || at.column() == 0)) {
        Window()->CurrentElement = this;
        RunElementCommand(this, TitleClickCommand);
        return true;
    }
    // Editing needs a press on the cell that is already current in a focused grid; a first press
    // returns false and lets Qt select the cell.
    if (!grid->hasFocus() || !at.isValid() || at.row() != grid->currentRow() || at.column() != grid->currentColumn())
        return false;
    if (ReadOnly || !valueAt(at.row(), at.column()))
        return false;
    const QPoint click = grid->viewport()->mapTo(grid, event->position().toPoint());
    openEditor(QString(), &click);
    return true;
}

bool TQvsArray::StringsKeyPressed(QKeyEvent* key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (ReadOnly) {
        if (enter)
            StringGridDblClick();
        // A read-only table swallows keys that carry text; arrow keys carry none and still move
        // the selection.
        return !key->text().isEmpty();
    }
    if (key->key() == Qt::Key_Escape || !valueAt(Grid()->currentRow(), Grid()->currentColumn()))
        return false;
    if (enter) {
        openEditor(QString(), nullptr);
        return true;
    }
    // A printable character opens the editor with that character in place of the value; other keys
    // are left to the table.
    if (key->text().isEmpty() || !key->text().at(0).isPrint())
        return false;
    openEditor(key->text(), nullptr);
    return true;
}

void TQvsArray::openEditor(const QString& text, const QPoint* click)
{
    TQStringGrid* grid = Grid();
    const int32_t row = grid->currentRow(), col = grid->currentColumn();
    const Arrr* values = ValuesArray.Get();
    const QString shown = text.isNull() ? ToWidgetText(values->Dims() == 1
                                                           ? ArrayItemText(values, row - grid->FixedRows + 1, EditorDigits)
                                                           : ArrayItemText2D(values, row - grid->FixedRows + 1,
                                                                             col - grid->FixedCols + 1, EditorDigits))
                                        : text;
    TInPlaceEditor* editor = Window()->Edit2;
    editor->SetTarget(this, [this](bool fromEditor) { Commit(fromEditor); });
    const QRect cell = grid->CellRect(row, col);
    const QRect bounds(grid->mapTo(Window(), cell.topLeft() + QPoint(1, 1)), cell.size() + QSize(1, 1));
    editor->Open(grid, bounds, shown, click);
}

void TQvsArray::Commit(bool fromEditor)
{
    TQvForm* window = Window();
    TInPlaceEditor* editor = window->Edit2;
    TQStringGrid* grid = Grid();
    const int32_t row = grid->currentRow(), col = grid->currentColumn();
    Arrr* values = ValuesArray.Get();
    void* place = valueAt(row, col);
    // The array may have changed since the editor opened; a cell without a value closes it with
    // nothing stored.
    if (!values || !place) {
        editor->Close(false);
        return;
    }
    {
        auto* module = dynamic_cast<Modl*>(values->Owner());
        // The array's owner may be a module other than the window's, so the value is stored with
        // the owner's module in scope. The block ends that scope before the command runs.
        TModuleScope scope(module ? module : OwnerForm()->Module());
        // The array indices of the cell (a one-dimensional table shows its elements down one column).
        LastGridCell().row = values->Lower[0] + row - grid->FixedRows;
        // With a lower bound of -2 and one fixed column, table column 3 is index -2 + 3 - 1 = 0.
        LastGridCell().col = values->Dims() == 1 ? col : values->Lower[1] + col - grid->FixedCols;
        const bool number = values->Kind == Arrr::RealKind;
        // At most one pointer is non-null, chosen by the array's kind to match the type behind
        // place. If Store returns false, Commit stops here: no command, no refresh.
        if (!editor->Store(number, number ? static_cast<long double*>(place) : nullptr,
                           values->Kind == Arrr::StringKind ? static_cast<std::string*>(place) : nullptr))
            return;
    }
    window->CommitOk = RunElementCommand(this, Command);
    editor->Close(fromEditor || !window->CommitOk);
    RefreshOpenForms();
}

void TQvsArray::StringGridSelectCell(int32_t row, int32_t col)
{
    if (updating_ || !Responsive())
        return;
    LastGridCell() = {col, row};
    if (!SelectCommand.empty())
        RunElementCommand(this, SelectCommand);
}

void TQvsArray::StringGridDblClick()
{
    // An editable table runs Command from Commit instead, once a value is stored.
    if (!ReadOnly || !Responsive())
        return;
    LastGridCell() = {Grid()->currentColumn(), Grid()->currentRow()};
    RunElementCommand(this, Command);
}

}  // namespace qarven
