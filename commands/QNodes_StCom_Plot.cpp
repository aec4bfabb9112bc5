/*
 * Samples tables and expressions into arrays and hands them to the current graph pane as a curve
 * or a grid. The action functions at the end build the nodes, and some first check that the
 * variables named in a command agree. On Execute a node resolves its tables and variables through
 * GetRef, reads its window or sweep, fills its arrays and calls addCurve or addGrid. Expressions
 * are sampled by writing the live variable and evaluating the child node, so a TSavedReal is set
 * up before the first write.
 */
#include "QNodes_StCom_Plot.h"

#include "Errors.h"
#include "PlotSampling.h"
#include "QArg_Values.h"
#include "QarvenGraph.h"

#include <vector>

namespace qarven {

namespace {

// Without a pane the statements still sample (and fail) as usual; there is just nowhere to draw.
void addCurve(const long double* x, const long double* y, int32_t n)
{
    if (CurrentGraph)
        CurrentGraph->AddCurve(x, y, n);
}

void addGrid(const std::vector<long double>& z, int32_t nx, int32_t ny, long double x0, long double x1, long double y0,
             long double y1)
{
    if (CurrentGraph)
        CurrentGraph->AddGrid(z.data(), nx, x0, x1, y0, y1, ny);
}

// Gives the variable's own storage, so that writing through the reference changes what the
// expression nodes read.
long double& realAt(TNode* reference) { return *static_cast<long double*>(reference->GetRef()); }

// M is the point count of the second argument, and 0 marks a table of one argument. A mismatch is
// reported at the table's reference: 37 where one argument is needed, 38 where two are.
const Tabl& tableWithArguments(const TNode& node, int32_t child, int32_t arguments)
{
    TNode* reference = node.Child(child);
    const Tabl& table = *static_cast<Tabl*>(reference->GetRef());
    if (arguments == 1 && table.M != 0)
        RaiseError(*node.Text, reference->Pos, 37);
    if (arguments == 2 && table.M == 0)
        RaiseError(*node.Text, reference->Pos, 38);
    return table;
}

TGridAxis firstAxis(const Tabl& table) { return {table.X0, table.X1, table.N}; }
TGridAxis secondAxis(const Tabl& table) { return {table.Y0, table.Y1, table.M}; }

// The window is 1-based and includes both ends: 3..5 copies elements 2, 3 and 4.
std::vector<long double> valuesIn(const Tabl& table, const TIndexWindow& window)
{
    return {table.Data.begin() + (window.First - 1), table.Data.begin() + window.Last};
}

// The table's points in the windows, each argument running upward.
std::vector<long double> upwardWindow(const Tabl& table, const TIndexWindow& x, const TIndexWindow& y)
{
    return UpwardBlock(table.Data, table.N, x, table.X0 > table.X1, y, table.Y0 > table.Y1);
}


// The position is taken by value, so a caller can pass either pos or pos - 1.
template <class T>
TNode* create(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData data)
{
    return new T(text, pos, args, count, data);
}

}  // namespace

void TClearNode::Execute()
{
    if (CurrentGraph)
        CurrentGraph->Clear();
}

void TReplotNode::Execute()
{
    if (CurrentGraph)
        CurrentGraph->Repaint();
}

void TPlotCom1::Execute()
{
    const Tabl& table = tableWithArguments(*this, 0, 1);
    const TGridAxis axis = firstAxis(table);
    // Children 3 and 4 are the bounds; 1 and 2 are the names that PlotCom1 has already compared.
    const TIndexWindow window = ReadWindow(axis, Child(3), Child(4));
    std::vector<long double> x;
    x.reserve(static_cast<size_t>(window.Count()));
    ForEachInWindow(axis, window, [&](long double value) { x.push_back(value); });
    // The vector from valuesIn is a temporary that lives until addCurve returns, so its pointer is
    // valid only during the call.
    addCurve(x.data(), valuesIn(table, window).data(), window.Count());
}

void TPlotCom2a::Execute()
{
    const Tabl& table = tableWithArguments(*this, 0, 1);
    std::vector<long double> x;
    x.reserve(static_cast<size_t>(table.N));
    ForEachInWindow(firstAxis(table), {1, table.N}, [&](long double value) { x.push_back(value); });
    addCurve(x.data(), table.Data.data(), table.N);
}

void TPlotCom2b::Execute()
{
    const Tabl& table = tableWithArguments(*this, 0, 2);
    const auto add = [&](const std::vector<long double>& grid) {
        addGrid(grid, table.N, table.M, table.X0, table.X1, table.Y0, table.Y1);
    };
    // A table that already runs upward is passed without copying. Otherwise the block is
    // reordered, while the limits are still passed as the table stores them.
    if (table.X0 <= table.X1 && table.Y0 <= table.Y1)
        add(table.Data);
    else
        add(upwardWindow(table, {1, table.N}, {1, table.M}));
}

void TPlotCom3::Execute()
{
    const Tabl& x = tableWithArguments(*this, 0, 1);
    const Tabl& y = tableWithArguments(*this, 1, 1);
    // Points are paired by index, so both tables need the same count and exactly equal limits;
    // then point i has the same argument in both.
    if (x.N != y.N || x.X0 != y.X0 || x.X1 != y.X1)
        RaiseError(*Text, Child(1)->Pos, 57);
    addCurve(x.Data.data(), y.Data.data(), x.N);
}

void TPlotCom4::Execute()
{
    const Tabl& table = tableWithArguments(*this, 0, 1);
    long double& variable = realAt(Child(1));
    // Constructed while the variable still holds its value from before the plot, ahead of the
    // assignments in the loop.
    const TSavedReal kept(variable);
    const TGridAxis axis = firstAxis(table);
    const TIndexWindow window = ReadWindow(axis, Child(4), Child(5));
    std::vector<long double> y;
    y.reserve(static_cast<size_t>(window.Count()));
    ForEachInWindow(axis, window, [&](long double value) {
        // The assignment must come first, because the expression in child 2 may read the variable.
        variable = value;
        y.push_back(Child(2)->GetReal());
    });
    // The table supplies the horizontal values and the expression the vertical ones.
    addCurve(valuesIn(table, window).data(), y.data(), window.Count());
}

void TPlotCom5::Execute()
{
    const Tabl& table = tableWithArguments(*this, 0, 1);
    long double& variable = realAt(Child(1));
    const TSavedReal kept(variable);
    std::vector<long double> y;
    y.reserve(static_cast<size_t>(table.N));
    ForEachInWindow(firstAxis(table), {1, table.N}, [&](long double value) {
        variable = value;
        y.push_back(Child(2)->GetReal());
    });
    // The whole table is used, so its data needs no window copy.
    addCurve(table.Data.data(), y.data(), table.N);
}

void TPlotCom6::Execute()
{
    const Tabl& table = tableWithArguments(*this, 0, 2);
    const TGridAxis xAxis = firstAxis(table), yAxis = secondAxis(table);
    // Children 3 and 6 are the repeated names checked by PlotCom6, so the bounds are 4 and 5 for
    // the first argument, 7 and 8 for the second.
    const TIndexWindow x = ReadWindow(xAxis, Child(4), Child(5));
    const TIndexWindow y = ReadWindow(yAxis, Child(7), Child(8));
    // The limits are those of the widened windows, not the bounds as typed, so they match the
    // points in the block.
    addGrid(upwardWindow(table, x, y), x.Count(), y.Count(), xAxis.At(x.First), xAxis.At(x.Last), yAxis.At(y.First),
            yAxis.At(y.Last));
}

void TPlotCom7::Execute()
{
    long double& variable = realAt(Child(1));
    const TSavedReal kept(variable);
    const TSweep sweep = ReadSweep(Child(2), Child(3), Child(4));
    // Must come before the reserves: ReadSweep alone lets through counts up to 2147483647.
    CheckPlotPoints(sweep.Count);
    std::vector<long double> x, y;
    x.reserve(static_cast<size_t>(sweep.Count));
    y.reserve(static_cast<size_t>(sweep.Count));
    Sweep(variable, sweep, [&](long double value) {
        x.push_back(value);
        y.push_back(Child(0)->GetReal());
    });
    addCurve(x.data(), y.data(), sweep.Count);
}

void TPlotCom8::Execute()
{
    long double& first = realAt(Child(1));
    const TSweep xSweep = ReadSweep(Child(2), Child(3), Child(4));
    long double& second = realAt(Child(5));
    const TSavedReal keptFirst(first);
    const TSavedReal keptSecond(second);
    // Both sweeps are read before either variable is changed, so a bound that uses one of them
    // sees its value from before the plot.
    const TSweep ySweep = ReadSweep(Child(6), Child(7), Child(8));
    // Multiplied in 64 bits, since 65536 by 65536 wouldn't fit in 32. 4096 by 4096 is exactly the
    // limit and passes; 5000 by 5000 is refused.
    CheckPlotPoints(int64_t{xSweep.Count} * ySweep.Count);
    std::vector<long double> block;
    block.reserve(static_cast<size_t>(xSweep.Count) * static_cast<size_t>(ySweep.Count));
    // The second variable is the outer loop, so the first index runs fastest, as UpwardBlock and
    // the pane's grid need. Two by three points come as (1,1), (2,1), (1,2) and so on.
    Sweep(second, ySweep, [&](long double) {
        Sweep(first, xSweep, [&](long double) { block.push_back(Child(0)->GetReal()); });
    });
    const bool xDown = xSweep.From > xSweep.To, yDown = ySweep.From > ySweep.To;
    // Evaluation follows the direction the user gave; only the stored values are reversed
    // afterwards.
    if (xDown || yDown)
        block = UpwardBlock(block, xSweep.Count, {1, xSweep.Count}, xDown, {1, ySweep.Count}, yDown);
    addGrid(block, xSweep.Count, ySweep.Count, xSweep.From, xSweep.To, ySweep.From, ySweep.To);
}

void TPlotCom9::Execute()
{
    long double& parameter = realAt(Child(2));
    const TSavedReal kept(parameter);
    const TSweep sweep = ReadSweep(Child(3), Child(4), Child(5));
    CheckPlotPoints(sweep.Count);
    std::vector<long double> x, y;
    x.reserve(static_cast<size_t>(sweep.Count));
    y.reserve(static_cast<size_t>(sweep.Count));
    // Both coordinates are evaluated at the same parameter value, x before y, which gives a
    // parametric curve.
    Sweep(parameter, sweep, [&](long double) {
        x.push_back(Child(0)->GetReal());
        y.push_back(Child(1)->GetReal());
    });
    addCurve(x.data(), y.data(), sweep.Count);
}

TNode* ClearCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TClearNode>(text, pos - 1, args, count, data);
}

TNode* ReplotCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TReplotNode>(text, pos - 1, args, count, data);
}

TNode* PlotCom1(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // The name in the range must repeat the table's argument; a difference is reported at the
    // second name.
    if (StringOf(args[1]) != StringOf(args[2]))
        RaiseError(*text, args[2]->Pos, 10);
    return create<TPlotCom1>(text, pos, args, count, data);
}

TNode* PlotCom2a(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TPlotCom2a>(text, pos, args, count, data);
}

TNode* PlotCom2b(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TPlotCom2b>(text, pos, args, count, data);
}

TNode* PlotCom3(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TPlotCom3>(text, pos, args, count, data);
}

TNode* PlotCom4(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // Compares the storage the two nodes refer to, not their spelling, so both must be the same
    // variable.
    if (args[1]->GetRef() != args[3]->GetRef())
        RaiseError(*text, args[3]->Pos, 10);
    return create<TPlotCom4>(text, pos, args, count, data);
}

TNode* PlotCom5(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TPlotCom5>(text, pos, args, count, data);
}

TNode* PlotCom6(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // The two arguments need different names, and the ranges must follow in the same order: after
    // x, y the ranges must be for x and then y, and y before x is refused at args[3].
    if (StringOf(args[1]) == StringOf(args[2]))
        RaiseError(*text, args[2]->Pos, 10);
    if (StringOf(args[3]) != StringOf(args[1]))
        RaiseError(*text, args[3]->Pos, 10);
    if (StringOf(args[6]) != StringOf(args[2]))
        RaiseError(*text, args[6]->Pos, 10);
    return create<TPlotCom6>(text, pos, args, count, data);
}

TNode* PlotCom7(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TPlotCom7>(text, pos, args, count, data);
}

TNode* PlotCom8(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TPlotCom8>(text, pos, args, count, data);
}

TNode* PlotCom9(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return create<TPlotCom9>(text, pos, args, count, data);
}

}  // namespace qarven
