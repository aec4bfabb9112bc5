// The text table: a grid that shows a one- or two-dimensional array, with column and row titles from two
// more arrays, and edits its cells in the window's cell editor.
#pragma once

#include "QArg_Values.h"
#include "QElement.h"

#include <QTableWidget>

#include <functional>
#include <vector>

namespace qarven {

// The column and row of the last text-table event, for the language's functions.
struct GridCellState {
    int32_t col = 0, row = 0;
};
GridCellState& LastGridCell();

// The table's control: its first row and column may be fixed (titles); the element handles the left button
// and typed keys itself.
class TQStringGrid : public QTableWidget {
public:
    explicit TQStringGrid(QWidget* parent);
    int32_t FixedCols = 1, FixedRows = 1;
    // True when the press was used.
    std::function<bool(QMouseEvent*)> OnLeftDown;
    std::function<bool(QKeyEvent*)> OnKey;
    // The rectangle of a cell in the grid's coordinates.
    QRect CellRect(int32_t row, int32_t col) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TQvsArray : public TQElement {
public:
    TQvsArray(QWidget* parent, TQvsForm* owner);
    ~TQvsArray() override;
    void Activate() override;
    // Shows the arrays; under the grid-refresh statement the selection goes to the first cell.
    void Refresh() override;
    // Sizes the grid after its arrays and fills the cells.
    void Repaint();
    TQStringGrid* Grid() const;

    std::string ValuesName, ColTitlesName, RowTitlesName;
    std::string TitleClickCommand, SelectCommand;
    TQarvRef<Arrr> ValuesArray, ColTitlesArray, RowTitlesArray;
    // Widths of columns 1 to n in grid units (none: from the table's own width).
    std::vector<long double> ColWidths;
    long double ColWidth = 0;  // of every column but the fixed one; 0 = automatic
    long double TitleColWidth = 0;
    uint8_t ReadOnly = 0;

private:
    void setColumnWidths(int32_t columns);
    QString cellText(int32_t row, int32_t col) const;
    QString colTitle(int32_t col, int32_t digits) const;
    QString rowTitle(int32_t row, int32_t digits) const;
    // The value element under a cell, by position (none outside the array).
    void* valueAt(int32_t row, int32_t col) const;
    bool StringAxesMouseDown(QMouseEvent* event);
    bool StringsKeyPressed(QKeyEvent* key);
    // A null text: the cell's value.
    void openEditor(const QString& text, const QPoint* click);
    void Commit(bool fromEditor);
    void StringGridSelectCell(int32_t row, int32_t col);
    void StringGridDblClick();

    uint8_t updating_ = 0;  // the program sizes the grid or moves its selection
};

}  // namespace qarven
