#include "QNodes_TabRoots.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "QArg_Values.h"
#include "QNodes_StFncBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qarven {

namespace {

// The range node's reading: the constant, and the ends as arguments (the whole range when not given).
struct TableRange {
    long double constant = 0;
    bool whole = false;
    TNode* a = nullptr;
    TNode* b = nullptr;
};

TableRange rangeOf(const TNode& node)
{
    TableRange range;
    const int32_t kind = node.Kind.value;
    if (kind == 2 || kind == 3)
        range.constant = node.Child(0)->GetReal();
    range.whole = kind >= 3;
    if (!range.whole) {
        range.a = node.Child(node.Count() - 2);
        range.b = node.Child(node.Count() - 1);
    }
    return range;
}

// An end of the range: within half a step beyond the table's first and last argument.
long double endOf(const Tabl& table, TNode* node)
{
    return GetRealBetween(node, table.X0 - table.DX / 2, table.X1 + table.DX / 2);
}

const Tabl& oneArgumentTable(const TNode& node)
{
    const Tabl& table = *static_cast<Tabl*>(node.Child(0)->GetRef());
    if (table.M != 0)
        RaiseError(*node.Text, node.Pos, 37);
    return table;
}

// Calls found(index) for each fractional index at which the interpolated table meets level, scanning the
// segments between the points around the indices from and to in the direction from -> to, until found
// returns false. A segment that ends on the level reports it, and so does its neighbour; a flat segment on
// the level reports its midpoint.
template <class F>
void forEachCrossing(const Tabl& table, long double level, long double from, long double to, F&& found)
{
    const long double low = std::min(from, to), high = std::max(from, to);
    const long double firstPoint = table.XFirst, lastPoint = static_cast<long double>(table.XFirst) + table.N - 1;
    const auto lowest = static_cast<int64_t>(std::max(std::floor(low), firstPoint));
    const auto highest = static_cast<int64_t>(std::min(std::ceil(high), lastPoint));
    const bool upward = from <= to;
    for (int64_t k = 0; k < highest - lowest; ++k) {
        const int64_t p = upward ? lowest + k : highest - 1 - k;
        const long double u = table.Data[static_cast<size_t>(p - table.XFirst)];
        const long double w = table.Data[static_cast<size_t>(p + 1 - table.XFirst)];
        if (!((u <= level && level <= w) || (u >= level && level >= w)))
            continue;
        const long double index = u == w ? p + 0.5L : (p + 1) - (w - level) / (w - u);
        if (index < low || index > high)
            continue;
        if (!found(index))
            return;
    }
}

}  // namespace

long double TRootNode::GetReal()
{
    const Tabl& table = oneArgumentTable(*this);
    const TableRange range = rangeOf(*Child(1));
    const long double a = range.whole ? table.X0 : endOf(table, range.a);
    const long double b = range.whole ? table.X1 : endOf(table, range.b);
    const int64_t wanted = Kind.value == 2 ? RoundToInt32(GetRealInRange(Child(2), 1, 2147483647)) : 1;

    int64_t crossings = 0;
    long double index = 0;
    forEachCrossing(table, -range.constant, TablXToIndex(table, a), TablXToIndex(table, b), [&](long double at) {
        index = at;
        return ++crossings < wanted || Kind.value == 3;
    });
    if (Kind.value == 3)
        return static_cast<long double>(crossings);
    if (crossings < wanted)
        RaiseError(*Text, Pos, 43);
    return TablIndexToX(table, index);
}

long double TIntegralNode::GetReal()
{
    const Tabl& table = oneArgumentTable(*this);
    const TableRange range = rangeOf(*Child(1));
    if (range.whole)
        return TablIntegral(table, range.constant);
    const long double b = endOf(table, range.b);
    const long double a = endOf(table, range.a);
    return TablIntegralBetween(table, range.constant, a, b);
}

QARVEN_FUNCTION_ACTION(TablRootFnc, TRootNode)
QARVEN_FUNCTION_ACTION(TablIntegralFnc, TIntegralNode)

}  // namespace qarven
