/*
 * Fills a table with the values of an expression over a uniform grid. Execute reads the grids,
 * walks the variables through them while it collects values in a local vector, and moves the
 * vector and the grid description into the table at the end. The expression sees the grid point
 * only through the variables, which are written in place through references.
 */
#include "QNodes_TabCmd.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "QArg_Values.h"
#include "SavedReal.h"

#include <algorithm>
#include <vector>

namespace qarven {

namespace {

constexpr long double MaxIndex = 2147483647;

// The first index stays 1 when a grid is given by its number of points. The step is negative when
// to is below from.
struct Grid {
    long double from = 0, to = 0, step = 0;
    int32_t first = 1, count = 0;
};

Grid readGrid(TNode& node)
{
    Grid grid;
    grid.from = node.Child(0)->GetReal();
    grid.to = node.Child(1)->GetReal();
    // Equal ends would give a step of 0.
    if (grid.from == grid.to)
        RaiseError(*node.Text, node.Child(1)->Pos, 82);
    if (node.Kind.value == 1) {
        grid.first = RoundToInt32(GetRealInRange(node.Child(2), -MaxIndex, MaxIndex));
        // The last index is bounded so that the number of points fits the table's count as well.
        const long double lastLimit = std::min(MaxIndex, grid.first + (MaxIndex - 1));
        // The last index must exceed the first, so there are at least two points and the step's
        // divisor is at least 1. With first = 0 the last index may reach 2147483646, which makes
        // 2147483647 points.
        const int32_t last = RoundToInt32(GetRealInRange(node.Child(3), grid.first + 1.0L, lastLimit));
        grid.count = last - grid.first + 1;
    } else {
        grid.count = RoundToInt32(GetRealInRange(node.Child(2), 2, MaxIndex));
    }
    // From 0 to 1 with 5 points the step is 1 / 4 = 0.25.
    grid.step = CheckedFloat([&] { return (grid.to - grid.from) / (grid.count - 1); });
    return grid;
}

// Sets the variable to each point of the grid in turn and calls atPoint: the steps accumulate, and the last
// point is the grid's end exactly.
template <class F>
void walkGrid(long double& variable, const Grid& grid, F&& atPoint)
{
    variable = grid.from;
    // This covers all points but the last: for the grid 0 to 1 with 5 points it visits 0, 0.25,
    // 0.5 and 0.75.
    for (int32_t k = 1; k < grid.count; ++k) {
        atPoint();
        variable = variable + grid.step;
    }
    variable = grid.to;
    atPoint();
}

long double& realAt(TNode* reference) { return *static_cast<long double*>(reference->GetRef()); }

}  // namespace

void TTableCmd::Execute()
{
    Tabl& table = *static_cast<Tabl*>(Child(0)->GetRef());
    TNode& expression = *Child(1);
    long double& x = realAt(Child(2));
    // Both grids are read before any variable is changed, so their limits may depend on the
    // variables' present values.
    const Grid xGrid = readGrid(*Child(3));
    const bool twoArguments = Kind.value == 2;
    long double* y = twoArguments ? &realAt(Child(4)) : nullptr;
    const Grid yGrid = twoArguments ? readGrid(*Child(5)) : Grid{};

    std::vector<long double> values;
    values.reserve(static_cast<size_t>(xGrid.count) * static_cast<size_t>(twoArguments ? yGrid.count : 1));
    {
        // The saved values live only in this block, so the variables are restored before the table
        // is touched.
        const TSavedReal keptX(x);
        // x runs fastest: with 3 points in x, the values of the second y point start at position 3
        // of the vector.
        auto row = [&] { walkGrid(x, xGrid, [&] { values.push_back(expression.GetReal()); }); };
        if (twoArguments) {
            const TSavedReal keptY(*y);
            walkGrid(*y, yGrid, row);
        } else {
            row();
        }
    }

    // No expression is evaluated from here on, so values, counts and bounds change together and
    // the number of values stays N, or N · M for two arguments.
    table.Data = std::move(values);
    table.XFirst = xGrid.first;
    table.N = xGrid.count;
    table.X0 = xGrid.from;
    table.X1 = xGrid.to;
    table.DX = xGrid.step;
    if (twoArguments) {
        table.YFirst = yGrid.first;
        table.M = yGrid.count;
        table.Y0 = yGrid.from;
        table.Y1 = yGrid.to;
        table.DY = yGrid.step;
    } else {
        // M = 0 is what marks the table as one of a single argument; the other y fields are left
        // as they were.
        table.M = 0;
    }
}

TNode* TableCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TTableCmd(text, pos, args, count, data);
}

}  // namespace qarven
