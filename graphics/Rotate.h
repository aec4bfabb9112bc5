// Pixel geometry of rotated shapes, rotated text and arrows. Angles turn counter-clockwise as seen on the canvas.
#pragma once

#include "Canvas.h"
#include "QFigures_Geometry.h"

#include <string_view>
#include <vector>

namespace qarven {

long double RotateX(long double x, long double y, long double a);
long double RotateY(long double x, long double y, long double a);
// The point turned about the pivot by a radians.
TRealPoint RotateAbout(TRealPoint point, TRealPoint pivot, long double a);

// The ellipse of radii rx, ry around (cx, cy), turned about the pivot by angle degrees, as a polygon of 4·rx
// vertices with the current pen and brush.
void DrawRotatedEllipse(TCanvas& canvas, int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t pivX, int32_t pivY,
                        long double angle);
// The text with its top-left corner at (x, y), turned about the pivot by angle degrees.
void DrawRotatedText(TCanvas& canvas, std::string_view text, int32_t x, int32_t y, int32_t pivX, int32_t pivY, int32_t angle);
// The vertices of the arc from start counter-clockwise to end (radians) of the ellipse of the given width and
// height around (0, 0), out of a ring of 2n vertices.
std::vector<TRealPoint> RotatedArcPoints(int32_t n, long double start, long double end, long double height, long double width);
// An arrow from (x, y) to its tip at (x + dx, y + dy) with two barbs at the tip.
void DrawArrow(TCanvas& canvas, int32_t x, int32_t y, int32_t dx, int32_t dy);

}  // namespace qarven
