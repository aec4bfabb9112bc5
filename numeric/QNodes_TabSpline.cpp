#include "QNodes_TabSpline.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "MathHelpers.h"
#include "QArg_Values.h"
#include "QSplines.h"

#include <algorithm>
#include <span>
#include <vector>

namespace qarven {

namespace {

const Tabl& tableOf(const TNode& node, int32_t child) { return *static_cast<Tabl*>(node.Child(child)->GetRef()); }

[[noreturn]] void raiseAt(const TNode& node, int32_t child, int32_t code)
{
    RaiseError(*node.Text, node.Child(child)->Pos, code);
}

// The first count values of a table, whatever its dimension.
std::span<const long double> valuesOf(const Tabl& table, int32_t count) { return {table.Data.data(), static_cast<size_t>(count)}; }

// The table of a child that must have one argument (error 37), and at least `atLeast` points (error 101).
const Tabl& oneArgumentTable(const TNode& node, int32_t child, int32_t atLeast)
{
    const Tabl& table = tableOf(node, child);
    if (table.M != 0)
        raiseAt(node, child, 37);
    if (table.N < atLeast)
        raiseAt(node, child, 101);
    return table;
}

// The table of a child that must have one argument (37) and as many points as the first table (101).
const Tabl& matchingTable(const TNode& node, int32_t child, int32_t points)
{
    const Tabl& table = oneArgumentTable(node, child, 0);
    if (table.N != points)
        raiseAt(node, child, 101);
    return table;
}

}  // namespace

void TBuildSplineTbl::EvaluateInto(Tabl& target)
{
    const Tabl& first = tableOf(*this, 0);
    if (first.M != 0 || first.N < 3)
        raiseAt(*this, 0, 101);
    const bool onAbscissae = Kind.value == 1;
    const Tabl& values = onAbscissae ? tableOf(*this, 1) : first;
    if (onAbscissae && (values.N != first.N || values.X0 != first.X0 || values.X1 != first.X1))
        raiseAt(*this, 1, 101);

    // The target may be one of the tables read: the derivatives are complete before it changes. A fault
    // (equal abscissae) leaves it with the first table's grid and non-finite values.
    CheckedFloat([&] {
        std::vector<long double> secondDerivatives =
            onAbscissae ? NaturalSplineSecondDerivatives(valuesOf(first, first.N), valuesOf(values, first.N))
                        : NaturalSplineSecondDerivatives((first.X1 - first.X0) / (first.N - 1), valuesOf(first, first.N));
        target.Data = std::move(secondDerivatives);
        target.XFirst = first.XFirst;
        target.N = first.N;
        target.X0 = first.X0;
        target.X1 = first.X1;
        target.DX = first.DX;
        target.M = 0;
    });
}

long double TCalcSplineFnc::GetReal()
{
    const bool onAbscissae = Kind.value == 3;
    const Tabl& first = oneArgumentTable(*this, 0, 2);
    const Tabl& values = onAbscissae ? matchingTable(*this, 1, first.N) : first;
    const Tabl& second = matchingTable(*this, onAbscissae ? 2 : 1, first.N);
    const long double x = Child(onAbscissae ? 3 : 2)->GetReal();

    const int32_t n = first.N - 1;
    const auto y = valuesOf(values, first.N);
    const auto m = valuesOf(second, first.N);
    return CheckedFloat([&] {
        size_t i = 0;
        long double a = 0, b = 0, h = 0;
        if (onAbscissae) {
            const auto xs = valuesOf(first, first.N);
            i = SplinePieceOf(xs, x);
            h = xs[i + 1] - xs[i];
            a = xs[i + 1] - x;
            b = x - xs[i];
        } else {
            const long double width = values.X1 - values.X0;
            h = width / n;
            const long double u = std::clamp<long double>(n * (x - values.X0) / width, 0, n - 1);
            i = static_cast<size_t>(Floor(u));
            a = values.X0 + width * static_cast<long double>(i + 1) / n - x;
            b = h - a;
        }
        return SplineOnPiece(y[i], y[i + 1], m[i], m[i + 1], a, b, h);
    });
}

long double TCalcBSplineFnc::GetReal()
{
    const bool followValues = Kind.value != 1;
    // The following coefficients read four values at each end.
    const Tabl& table = oneArgumentTable(*this, 0, followValues ? 4 : 2);
    const long double x = Child(1)->GetReal();
    return CheckedFloat([&] { return BSplineValue(valuesOf(table, table.N), table.X0, table.X1, x, followValues); });
}

// The spline nodes stand at the parser's position itself.
#define QARVEN_SPLINE_ACTION(name, NodeClass)                                                        \
    TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) \
    {                                                                                                \
        return new NodeClass(text, pos, args, count, data);                                         \
    }

QARVEN_SPLINE_ACTION(BuildSplineTbl, TBuildSplineTbl)
QARVEN_SPLINE_ACTION(CalcSplineFnc, TCalcSplineFnc)
QARVEN_SPLINE_ACTION(CalcBSplineFnc, TCalcBSplineFnc)

}  // namespace qarven
