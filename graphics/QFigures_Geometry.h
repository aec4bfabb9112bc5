// World-unit geometry of the figures' hit tests.
#pragma once

namespace qarven {

struct TRealPoint {
    long double X = 0;
    long double Y = 0;
};

struct TRealSegment {
    long double X1, Y1, X2, Y2;
};

// Where the ray from (cx, cy) at the angle (radians) meets the ellipse of semi-axes a (along x) and b (along y).
TRealPoint EllipsePoint(long double angle, long double b, long double a, long double cy, long double cx);
// False unless both radii are above 0.
bool InEllipse(long double rx, long double ry, long double cx, long double cy, long double x, long double y);
// Within tol/2 of the segment with the perpendicular foot on it, or within tol of either end.
bool NearSegment(long double tol, const TRealSegment& segment, long double x, long double y);
// The angle of the point seen from the centre, in 0..2π; 0 for the centre itself.
long double PointAngle(long double x, long double y, long double cx, long double cy);
// Whether the angle lies on the arc from start counter-clockwise to end, wrapping at 2π; an arc of a whole turn
// or more holds every angle.
bool AngleBetween(long double angle, long double start, long double end);
// v lies between a and b, in either order, ends included.
bool Between(long double a, long double b, long double v);

}  // namespace qarven
