// What the plot commands share: the window of a table's grid that a range covers, the running sums that give
// argument values, the sweep of a variable, and the grid block in upward order that the pane takes.
#pragma once

#include "Node.h"
#include "SavedReal.h"

#include <cstdint>
#include <vector>

namespace qarven {

// The most points one plot command hands over: its arrays, and the pane's copies of them, stay bounded.
inline constexpr int64_t MaxPlotPoints = int64_t{1} << 24;

// Throws std::bad_alloc for more than MaxPlotPoints points, before anything is allocated.
void CheckPlotPoints(int64_t count);

// The argument of a uniform grid: Count points from First to Last.
struct TGridAxis {
    long double First = 0, Last = 0;
    int32_t Count = 0;

    long double Step() const { return (Last - First) / (Count - 1); }
    // Point i (1-based), computed directly rather than summed; the last point is Last exactly.
    long double At(int32_t i) const { return i == Count ? Last : First + (Last - First) * (i - 1) / (Count - 1); }
};

// Grid points i1..i2 (1-based) of one argument.
struct TIndexWindow {
    int32_t First = 1, Last = 1;
    int32_t Count() const { return Last - First + 1; }
};

// The grid points that bounds b1 and b2 (either order) reach, widened outward to whole points; at least two
// points unless both bounds fall on the same interior point.
TIndexWindow WindowOf(const TGridAxis& axis, long double b1, long double b2);
// Reads the bounds from their nodes in order; each must lie within half a step of the grid (error 18).
TIndexWindow ReadWindow(const TGridAxis& axis, TNode* bound1, TNode* bound2);

// Calls atPoint(value) count times: start, then adding step, with the last value end exactly so that the
// sum's drift never shows at the end.
template <class F>
void ForEachRunning(long double start, long double step, int32_t count, long double end, F&& atPoint)
{
    long double value = start;
    for (int32_t k = 1; k < count; ++k) {
        atPoint(value);
        value = value + step;
    }
    atPoint(end);
}

// The argument values of a window of the grid.
template <class F>
void ForEachInWindow(const TGridAxis& axis, const TIndexWindow& window, F&& atPoint)
{
    ForEachRunning(axis.At(window.First), axis.Step(), window.Count(), axis.At(window.Last), atPoint);
}

// A swept variable: from, to and a number of points of 2 to 2147483647 (error 18 outside).
struct TSweep {
    long double From = 0, To = 0;
    int32_t Count = 0;
};
TSweep ReadSweep(TNode* from, TNode* to, TNode* points);

// Sets the variable to each sweep value in turn and calls atPoint with it.
template <class F>
void Sweep(long double& variable, const TSweep& sweep, F&& atPoint)
{
    const long double step = (sweep.To - sweep.From) / (sweep.Count - 1);
    ForEachRunning(sweep.From, step, sweep.Count, sweep.To, [&](long double value) {
        variable = value;
        atPoint(value);
    });
}

// The points i1..i2 by j1..j2 of a block of nx columns (first index fastest), taken so that each argument
// runs upward: reversed along an argument whose grid runs downward.
std::vector<long double> UpwardBlock(const std::vector<long double>& block, int32_t nx, TIndexWindow x, bool xDown,
                                     TIndexWindow y, bool yDown);

}  // namespace qarven
