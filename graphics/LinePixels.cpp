/*
 * Turns a line into pixels in integer arithmetic. The range of steps visible along the longer axis
 * is worked out first, so a long line that is mostly outside costs little; the other coordinate is
 * then computed and checked for each step.
 */
#include "LinePixels.h"

#include <algorithm>
#include <cstdlib>

namespace qarven {

namespace {

// Wide enough for the products of two 33-bit differences.
using Wide = __int128;

// Division truncates toward zero, so an inexact negative quotient is lowered by one: -1 / 2 gives
// -1, not 0.
int64_t floorDiv(Wide a, Wide b) { return static_cast<int64_t>(a / b - ((a % b != 0) && ((a < 0) != (b < 0)))); }

// The steps i in [0, n) for which start + sign * i lies in [low, high).
void visibleSteps(int64_t start, int64_t sign, int64_t n, int64_t low, int64_t high, int64_t& first, int64_t& last)
{
    if (sign > 0) {
        first = std::max<int64_t>(0, low - start);
        last = std::min<int64_t>(n, high - start);
    } else {
        first = std::max<int64_t>(0, start - high + 1);
        last = std::min<int64_t>(n, start - low + 1);
    }
}

}  // namespace

void AppendLinePixels(TPoint from, TPoint to, const TRect& visible, bool dotted, std::vector<TPoint>& pixels)
{
    const int64_t dx = static_cast<int64_t>(to.X) - from.X;
    const int64_t dy = static_cast<int64_t>(to.Y) - from.Y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    const int64_t n = std::llabs(major);
    // Coinciding ends give no pixels, and n is a divisor below.
    if (n == 0)
        return;
    const int64_t sign = major > 0 ? 1 : -1;
    const int64_t majorStart = xMajor ? from.X : from.Y;
    const int64_t minorStart = xMajor ? from.Y : from.X;
    int64_t first = 0, last = 0;
    if (xMajor)
        visibleSteps(majorStart, sign, n, visible.Left, visible.Right, first, last);
    else
        visibleSteps(majorStart, sign, n, visible.Top, visible.Bottom, first, last);
    for (int64_t i = first; i < last; ++i) {
        // i counts from the line's start, not from first, so clipping never shifts the dots.
        if (dotted && i % 6 >= 3)
            continue;
        const int64_t m = majorStart + sign * i;
        // Rounds i * minor / n half up. From (0,0) to (4,2), step 1 gives (4 + 4) / 8 = 1.
        const int64_t k = minorStart + floorDiv(Wide{2} * i * minor + n, Wide{2} * n);
        const int64_t x = xMajor ? m : k;
        const int64_t y = xMajor ? k : m;
        if (x >= visible.Left && x < visible.Right && y >= visible.Top && y < visible.Bottom)
            pixels.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    }
}

}  // namespace qarven
