/*
 * Answers queries about a table's grid and lets some answers be assigned. Each query on an axis
 * starts with selectAxis, which decodes the kind, checks that the axis exists and returns
 * references to that axis's fields, so the rest of the code is the same for x and y. Assignments
 * go through the same references and change the numbering or the arguments of the points, never
 * their values.
 */
#include "QNodes_TabQuery.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "QArg_Values.h"
#include "QNodes_StFncBase.h"

#include <algorithm>
#include <cmath>

namespace qarven {

namespace {

constexpr long double MaxIndex = 2147483647;

// One axis of a table: its fields, and the conversions between indices and arguments on it.
struct TableAxis {
    // These references are the table's own fields, so writing through an axis, even a const one,
    // changes the table.
    Tabl& table;
    bool second;
    int32_t& first;
    int32_t& count;
    long double& bound0;
    long double& bound1;
    long double& step;

    // Converted to long double before adding, so the sum cannot overflow int32_t. With first = 0
    // and count = 5 the last index is 4.
    long double last() const { return static_cast<long double>(first) + count - 1; }
    long double indexOf(long double x) const { return second ? TablYToIndex(table, x) : TablXToIndex(table, x); }
    long double argumentOf(long double i) const { return second ? TablIndexToY(table, i) : TablIndexToX(table, i); }
};

// The axis a query acts on, the operation, and the child that follows the table and the axis.
struct AxisQuery {
    TableAxis axis;
    int32_t op;
    int32_t nextChild;
};

// Kind 13 is operation 3 on a table of one argument, with further children from 1 on; kind 3 is
// the same operation with the axis as child 1 and further children from 2 on. The short form
// raises error 37 on a table of two arguments, and asking for the second axis of a table of one
// raises error 38.
AxisQuery selectAxis(const TNode& node)
{
    Tabl& table = *static_cast<Tabl*>(node.Child(0)->GetRef());
    bool second = false;
    int32_t op = node.Kind.value;
    int32_t nextChild = 2;
    if (op > 10) {
        if (table.M != 0)
            RaiseError(*node.Text, node.Child(0)->Pos, 37);
        op -= 10;
        nextChild = 1;
    } else {
        second = RoundToInt32(GetRealInRange(node.Child(1), 1, 2)) == 2;
        if (second && table.M == 0)
            RaiseError(*node.Text, node.Child(0)->Pos, 38);
    }
    const TableAxis axis = second ? TableAxis{table, true, table.YFirst, table.M, table.Y0, table.Y1, table.DY}
                                  : TableAxis{table, false, table.XFirst, table.N, table.X0, table.X1, table.DX};
    return {axis, op, nextChild};
}

// An argument of the axis, which must lie between its bounds.
long double argumentOn(const TableAxis& axis, TNode* node) { return GetRealBetween(node, axis.bound0, axis.bound1); }

// Whole indices; last = first - 1 stands for a range without points.
struct IndexRange {
    long double first, last;
};

// The indices of the points inside an interval node's [a, b] (Kind 1), or of all points (Kind 2).
IndexRange pointsInside(const TableAxis& axis, const TNode& interval)
{
    if (interval.Kind.value == 2)
        return {static_cast<long double>(axis.first), axis.last()};
    // The ends may come in either order, and on a falling axis larger arguments have smaller
    // indices, hence the minimum and maximum below.
    const long double a = axis.indexOf(argumentOn(axis, interval.Child(0)));
    const long double b = axis.indexOf(argumentOn(axis, interval.Child(1)));
    // Rounds inward. With first index 1 at argument 0 and step 0.5, the interval [0.7, 1.6] has
    // the indices 2.4 and 4.2 and so holds points 3 to 4. Indices 2.2 and 2.8 give 3 and 2, which
    // counts as 0 points.
    return {std::ceil(std::min(a, b)), std::floor(std::max(a, b))};
}

}  // namespace

long double TIndFncNode::GetReal()
{
    const AxisQuery query = selectAxis(*this);
    const TableAxis& axis = query.axis;
    // These operations return before the interval is looked up, because their nodes need not have
    // that child.
    switch (query.op) {
    case 1: return axis.count;
    case 3: return axis.first;
    case 5: return axis.last();
    default: break;
    }
    const IndexRange inside = pointsInside(axis, *Child(query.nextChild));
    switch (query.op) {
    case 2: return inside.last - inside.first + 1;
    case 4: return inside.first;
    default: return inside.last;
    }
}

void TIndFncNode::AssignReal(long double value)
{
    const AxisQuery query = selectAxis(*this);
    const TableAxis& axis = query.axis;
    if (query.op == 3) {
        // The upper limit leaves room for the points that follow: with 5 points first may be at
        // most 2147483642, so the last index still fits int32_t.
        CheckRange(value, -MaxIndex, MaxIndex - axis.count);
        axis.first = RoundToInt32(value);
    } else if (query.op == 5) {
        CheckRange(value, axis.count - MaxIndex, MaxIndex);
        // Last index 10 with 5 points gives first index 10 - 5 + 1 = 6. The lower limit above
        // keeps this subtraction within int32_t.
        axis.first = RoundToInt32(value) - axis.count + 1;
    }
}

long double TArgFncNode::GetReal()
{
    const AxisQuery query = selectAxis(*this);
    const TableAxis& axis = query.axis;
    TNode* given = Child(query.nextChild);
    switch (query.op) {
    case 1: return axis.indexOf(argumentOn(axis, given));
    // The index need not be whole: on an axis with index 1 at 0 and step 0.5, index 2.5 gives the
    // argument 0.75.
    case 2: return axis.argumentOf(GetRealInRange(given, axis.first, axis.last()));
    default: return 0;
    }
}

long double TBndFncNode::GetReal()
{
    const AxisQuery query = selectAxis(*this);
    return query.op == 1 ? query.axis.bound0 : query.axis.bound1;
}

void TBndFncNode::AssignReal(long double value)
{
    const AxisQuery query = selectAxis(*this);
    const TableAxis& axis = query.axis;
    long double& bound = query.op == 1 ? axis.bound0 : axis.bound1;
    const long double other = query.op == 1 ? axis.bound1 : axis.bound0;
    // Equal bounds would make the step 0, so they are refused before anything is changed.
    if (value == other)
        RaiseError(*Text, Pos, 82);
    // Changing only the bound stretches the table: 5 points on [0, 1] with the last bound set to 2
    // keep their values, and the step goes from 0.25 to 0.5.
    bound = value;
    // An axis of one point has no step to derive; it keeps the one it has.
    if (axis.count > 1)
        axis.step = (axis.bound1 - axis.bound0) / (axis.count - 1);
}

long double TDimNode::GetReal()
{
    const Tabl& table = *static_cast<Tabl*>(Child(0)->GetRef());
    return table.M != 0 ? 2 : 1;
}

QARVEN_FUNCTION_ACTION(TblIndFnc, TIndFncNode)
QARVEN_FUNCTION_ACTION(TblArgFnc, TArgFncNode)
QARVEN_FUNCTION_ACTION(TblBndFnc, TBndFncNode)
QARVEN_FUNCTION_ACTION(TDimFnc, TDimNode)

}  // namespace qarven
