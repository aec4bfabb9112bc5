/*
 * Computes rotated points in long double and rounds them to pixels only when drawing, so errors do
 * not build up from step to step. The ellipse and text functions take degrees and convert them,
 * while the Rotate functions and RotatedArcPoints work in radians. Rotation goes through RotateX
 * and RotateY, so the direction of turn is decided there. With y growing downwards, a positive
 * angle turns counterclockwise on the screen.
 */
#include "Rotate.h"

#include "MathHelpers.h"
#include "PixelMath.h"
#include "QGraph_PlotArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qarven {

namespace {

constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;

TPoint rounded(TRealPoint p) { return {RoundPixel(p.X), RoundPixel(p.Y)}; }

// fmod keeps the sign of its argument, so a negative remainder is moved up by one turn: -π/2
// becomes 3π/2.
long double reduced(long double angle)
{
    const long double r = std::fmod(angle, TwoPi);
    return r < 0 ? r + TwoPi : r;
}

long double circularDistance(long double a, long double b)
{
    const long double d = std::fabs(a - b);
    // Takes the shorter way round: 0.1 and 6.2 differ by 6.1 but lie only about 0.18 apart.
    return std::min(d, TwoPi - d);
}

}  // namespace

long double RotateX(long double x, long double y, long double a) { return x * std::cos(a) + y * std::sin(a); }

long double RotateY(long double x, long double y, long double a) { return y * std::cos(a) - x * std::sin(a); }

// With pivot (10, 10), the point (15, 10) turned by 90 degrees lands on (10, 5).
TRealPoint RotateAbout(TRealPoint point, TRealPoint pivot, long double a)
{
    const long double x = point.X - pivot.X, y = point.Y - pivot.Y;
    return {pivot.X + RotateX(x, y, a), pivot.Y + RotateY(x, y, a)};
}

void DrawRotatedEllipse(TCanvas& canvas, int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t pivX, int32_t pivY,
                        long double angle)
{
    // Radii beyond the pixel limit lie far outside anyway; the limit keeps the vertex count bounded.
    rx = std::min(rx, PixelLimit);
    ry = std::min(ry, PixelLimit);
    // A radius of 0 or less would give no vertices, and rx is a divisor below.
    if (rx <= 0)
        return;
    const long double a = DegToRad(angle);
    const TRealPoint pivot{static_cast<long double>(pivX), static_cast<long double>(pivY)};
    std::vector<TPoint> upper, lower;
    upper.reserve(2 * static_cast<size_t>(rx));
    lower.reserve(2 * static_cast<size_t>(rx));
    // Each half leaves out its last end because the other half starts there. With rx = 2 the
    // offsets are 2, 1, 0, -1 and then -2, -1, 0, 1, so no vertex is repeated.
    for (int32_t h = 0; h < 2 * rx; ++h) {
        const long double u = static_cast<long double>(rx - h) / rx;
        const long double v = ry * std::sqrt(std::max(0.0L, 1 - u * u));
        upper.push_back(rounded(RotateAbout({static_cast<long double>(cx) + (rx - h), cy + v}, pivot, a)));
        lower.push_back(rounded(RotateAbout({static_cast<long double>(cx) + (h - rx), cy - v}, pivot, a)));
    }
    upper.insert(upper.end(), lower.begin(), lower.end());
    canvas.Polygon(upper);
}

void DrawRotatedText(TCanvas& canvas, std::string_view text, int32_t x, int32_t y, int32_t pivX, int32_t pivY, int32_t angle)
{
    const TPoint at = rounded(RotateAbout({static_cast<long double>(x), static_cast<long double>(y)},
                                          {static_cast<long double>(pivX), static_cast<long double>(pivY)}, DegToRad(angle)));
    const TFont font = canvas.Font;
    // Escapement counts tenths of a degree, so 45 becomes 450. The product is taken in 64 bits and
    // clamped, since ten times a large angle does not fit in 32.
    canvas.Font.Escapement = static_cast<int32_t>(std::clamp<int64_t>(10 * static_cast<int64_t>(angle), INT32_MIN, INT32_MAX));
    canvas.TextOut(at.X, at.Y, text);
    // The caller's font comes back, so the escapement does not leak into later texts.
    canvas.Font = font;
}

// Samples each half of the ellipse at n points and returns those from start to end, in order of
// growing angle. Angles are those of the points seen from the centre.
std::vector<TRealPoint> RotatedArcPoints(int32_t n, long double start, long double end, long double height, long double width)
{
    if (n <= 0)
        return {};
    // The ring: the upper half from angle 0 to nearly π, then the lower half mirrored.
    std::vector<TRealPoint> ring;
    std::vector<long double> angles;
    for (int32_t half = 0; half < 2; ++half)
        for (int32_t k = 0; k < n; ++k) {
            const long double x = (half == 0 ? 1 : -1) * (width / 2 - k * width / n);
            // A width of 0 would divide by zero; q = 0 then puts the points at half the height.
            const long double q = width == 0 ? 0 : 2 * x / width;
            const long double y = (half == 0 ? 1 : -1) * std::sqrt(std::max(0.0L, 1 - q * q)) * height / 2;
            const long double r = std::sqrt(x * x + y * y);
            const long double polar = r == 0 ? 0 : std::acos(std::clamp(x / r, -1.0L, 1.0L));
            ring.push_back({x, y});
            // acos covers only 0 to π, so angles in the lower half are mirrored.
            angles.push_back(half == 0 ? polar : TwoPi - polar);
        }
    const auto size = static_cast<int32_t>(ring.size());
    if (end - start >= TwoPi) {
        // A full turn repeats the first point to close the outline, giving 2n + 1 points that
        // begin at angle 0, whatever start is.
        ring.push_back(ring.front());
        return ring;
    }
    const auto nearest = [&](long double angle) {
        const long double a = reduced(angle);
        int32_t best = 0;
        for (int32_t i = 1; i < size; ++i)
            if (circularDistance(angles[i], a) < circularDistance(angles[best], a))
                best = i;
        return best;
    };
    const int32_t first = nearest(start), last = nearest(end);
    std::vector<TRealPoint> arc;
    // The index wraps, so an arc may cross angle 0: with n = 4 and equal width and height, 3π/2 to
    // 5π/2 visits 6, 7, 0, 1, 2. If both ends pick the same sample, one point results.
    for (int32_t i = first;; i = (i + 1) % size) {
        arc.push_back(ring[i]);
        if (i == last)
            break;
    }
    return arc;
}

void DrawArrow(TCanvas& canvas, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    const int32_t length = RoundPixel(Hypot(dx, dy));
    if (length == 0) {
        canvas.SetPixel(x, y, canvas.Pen.Color);
        return;
    }
    // The head is 25 pixels for lengths above 40, half the length from 6 to 40, and 3 below that.
    const int32_t head = length > 40 ? 25 : length >= 6 ? length / 2 : 3;
    const TPoint tip{x + dx, y + dy};
    const long double norm = std::max(1e-5L, Hypot(dx, dy));
    // This unit vector points from the tip back to the tail, the way the barbs run.
    const long double ux = -dx / norm, uy = -dy / norm;
    // For dx = 20 and dy = 0 the head is 10, and the barbs end 9 pixels behind the tip, 2 above
    // and 2 below it.
    const TPoint barb1{tip.X + TruncPixel(head * (0.96L * ux - 0.26L * uy)), tip.Y + TruncPixel(head * (0.96L * uy + 0.26L * ux))};
    const TPoint barb2{tip.X + TruncPixel(head * (0.96L * ux + 0.26L * uy)), tip.Y + TruncPixel(head * (0.96L * uy - 0.26L * ux))};
    canvas.Line(tip, barb1);
    canvas.Line(tip, barb2);
    canvas.Line(tip, {x, y});
}

}  // namespace qarven

