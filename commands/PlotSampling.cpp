/*
 * Turns ranges and sweeps given by the user into grid indexes and point counts that the plot
 * statements can loop over. Bounds are read from nodes with a range check, mapped to 1-based
 * positions on the axis and widened to whole points. UpwardBlock then copies such a window out of
 * a block, reversing the arguments that run downward.
 */
#include "PlotSampling.h"

#include "FloatPolicy.h"
#include "QNodes.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace qarven {

void CheckPlotPoints(int64_t count)
{
    if (count > MaxPlotPoints)
        throw std::bad_alloc();
}

TIndexWindow WindowOf(const TGridAxis& axis, long double b1, long double b2)
{
    // On a grid 0 to 10 of 11 points, bounds 2.5 and 4.2 give positions 3.5 and 5.2, so the window
    // is 3..6. On a downward grid both differences change sign, and min and max restore the order.
    const auto position = [&](long double b) { return (b - axis.First) / (axis.Last - axis.First) * (axis.Count - 1) + 1; };
    const long double p1 = std::min(position(b1), position(b2));
    const long double p2 = std::max(position(b1), position(b2));
    // Clamped as reals, so that only indexes of the grid are converted (a NaN raises).
    const long double first = std::min(std::max(std::floor(p1), 1.0L), static_cast<long double>(axis.Count - 1));
    // Stopping first at Count - 1 and last at 2 leaves two points at either end: both bounds at 10
    // give 10..11.
    const long double last = std::max(std::min(std::ceil(p2), static_cast<long double>(axis.Count)), 2.0L);
    return {static_cast<int32_t>(TruncToInt64(first)), static_cast<int32_t>(TruncToInt64(last))};
}

TIndexWindow ReadWindow(const TGridAxis& axis, TNode* bound1, TNode* bound2)
{
    // The step is negative on a downward grid, hence fabs.
    const long double halfStep = std::fabs(axis.Step()) / 2;
    const long double lo = std::min(axis.First, axis.Last) - halfStep;
    const long double hi = std::max(axis.First, axis.Last) + halfStep;
    const long double b1 = GetRealInRange(bound1, lo, hi);
    const long double b2 = GetRealInRange(bound2, lo, hi);
    return WindowOf(axis, b1, b2);
}

TSweep ReadSweep(TNode* from, TNode* to, TNode* points)
{
    TSweep sweep;
    sweep.From = from->GetReal();
    sweep.To = to->GetReal();
    // The minimum of 2 keeps Sweep's division by Count - 1 away from zero.
    sweep.Count = RoundToInt32(GetRealInRange(points, 2, 2147483647));
    return sweep;
}

std::vector<long double> UpwardBlock(const std::vector<long double>& block, int32_t nx, TIndexWindow x, bool xDown,
                                     TIndexWindow y, bool yDown)
{
    std::vector<long double> result;
    result.reserve(static_cast<size_t>(x.Count()) * static_cast<size_t>(y.Count()));
    for (int32_t jj = 0; jj < y.Count(); ++jj) {
        const int32_t j = yDown ? y.Last - jj : y.First + jj;
        for (int32_t ii = 0; ii < x.Count(); ++ii) {
            const int32_t i = xDown ? x.Last - ii : x.First + ii;
            // Indexes are 1-based: with nx = 4, point i = 2, j = 3 is element 1 + 4 * 2 = 9.
            result.push_back(block[static_cast<size_t>(i - 1) + static_cast<size_t>(nx) * static_cast<size_t>(j - 1)]);
        }
    }
    return result;
}

}  // namespace qarven
