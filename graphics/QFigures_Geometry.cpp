/*
 * Does the plane geometry behind the figures' hit tests: points on ellipses, nearness to segments
 * and comparison of angles. Angles are brought into one turn from 0 before they are compared.
 */
#include "QFigures_Geometry.h"

#include "MathHelpers.h"

#include <cmath>
#include <numbers>

namespace qarven {

namespace {

constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;

long double reduced(long double angle)
{
    const long double r = std::fmod(angle, TwoPi);
    return r < 0 ? r + TwoPi : r;
}

}  // namespace

TRealPoint EllipsePoint(long double angle, long double b, long double a, long double cy, long double cx)
{
    // The angle is the real direction from the centre, as PointAngle measures it, not the
    // ellipse's parameter: half-axes a = 2, b = 1 at 45° give about (0.89, 0.89).
    const long double c = std::cos(angle), s = std::sin(angle);
    const long double h = std::sqrt((b * c) * (b * c) + (a * s) * (a * s));
    if (h == 0)
        return {cx, cy};
    return {cx + a * b * c / h, cy + b * a * s / h};
}

bool InEllipse(long double rx, long double ry, long double cx, long double cy, long double x, long double y)
{
    if (!(rx > 0 && ry > 0))
        return false;
    const long double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1;
}

bool NearSegment(long double tol, const TRealSegment& s, long double x, long double y)
{
    const long double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1;
    const long double length2 = dx * dx + dy * dy;
    if (length2 == 0)
        return InEllipse(tol, tol, s.X1, s.Y1, x, y);
    // t places the foot of the perpendicular, 0 at the first end and 1 at the second. Beside the
    // segment tol / 2 is allowed, around its ends the full tol.
    const long double t = ((x - s.X1) * dx + (y - s.Y1) * dy) / length2;
    if (t >= 0 && t <= 1 && std::fabs((x - s.X1) * dy - (y - s.Y1) * dx) / std::sqrt(length2) <= tol / 2)
        return true;
    return Hypot(x - s.X1, y - s.Y1) <= tol || Hypot(x - s.X2, y - s.Y2) <= tol;
}

long double PointAngle(long double x, long double y, long double cx, long double cy)
{
    if (x == cx && y == cy)
        return 0;
    return reduced(ArcTan2(y - cy, x - cx));
}

bool AngleBetween(long double angle, long double start, long double end)
{
    // Tested before reducing, which would shrink 0 to 2π to the single angle 0.
    if (end - start >= TwoPi)
        return true;
    const long double a = reduced(angle), s = reduced(start), e = reduced(end);
    // With start at 350° and end at 10° the range passes 0, so 355° matches by the first half of
    // the second test and 5° by the other.
    return s <= e ? a >= s && a <= e : a >= s || a <= e;
}

bool Between(long double a, long double b, long double v) { return (a <= v && v <= b) || (b <= v && v <= a); }

}  // namespace qarven
