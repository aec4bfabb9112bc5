/*
 * Lays out, draws, moves and hit-tests figures given by centre, width and height. Layout converts
 * world units to pixels and Paint draws from those pixels, so Layout must follow a change of
 * position, size or scale; MoveBy touches world values alone. Hit tests compare in world units.
 * CopyFrom copies the world values, not the pixels, and expects a source of its own class or one
 * derived from it.
 */
#include "QFigures_Boxes.h"

#include "MathHelpers.h"
#include "PixelMath.h"
#include "QFigures_Geometry.h"
#include "Rotate.h"

#include <algorithm>
#include <cmath>

namespace qarven {

void TGEllipse::Layout(const TPlotArea& area)
{
    const int32_t x1 = area.XToPixel(X - W / 2), x2 = area.XToPixel(X + W / 2);
    const int32_t y1 = area.YToPixel(Y + H / 2), y2 = area.YToPixel(Y - H / 2);
    // Sorted, so that PL does not exceed PR even with a negative size or a flipped axis.
    PL = std::min(x1, x2);
    PR = std::max(x1, x2);
    PT = std::min(y1, y2);
    PB = std::max(y1, y2);
    // penMargin reads the pen now on the canvas, so the margin fits only once SetupCanvas has run
    // for this figure.
    const int32_t w = penMargin(area);
    BoundsRect = {PL - w, PT - w, PR + w, PB + w};
}

// PR and PB belong to the box, so the edges handed over lie one pixel beyond: pixels 10 to 19 are
// passed as 10 and 20.
void TGEllipse::Paint(const TPlotArea& area) { area.Canvas->Ellipse({PL, PT, PR + 1, PB + 1}); }

void TGEllipse::MoveBy(long double dx, long double dy)
{
    X += dx;
    Y += dy;
}

// A box given with a negative width or height is drawn as the positive one, and is hit as drawn.
bool TGEllipse::HitTest(const TPlotArea& area, long double x, long double y)
{
    const long double tol = Tolerance(area), w = std::fabs(W), h = std::fabs(H);
    if (!InEllipse((w + tol) / 2, (h + tol) / 2, X, Y, x, y))
        return false;
    return !clearBrush() || !InEllipse((w - tol) / 2, (h - tol) / 2, X, Y, x, y);
}

void TGEllipse::CopyFrom(const TGObject& source)
{
    TGFig::CopyFrom(source);
    const auto& box = static_cast<const TGEllipse&>(source);
    X = box.X;
    Y = box.Y;
    W = box.W;
    H = box.H;
}

void TGRotatedEllipse::Layout(const TPlotArea& area)
{
    CentreX = area.XToPixel(X);
    CentreY = area.YToPixel(Y);
    PivotX = area.XToPixel(PivX);
    PivotY = area.YToPixel(PivY);
    RadiusX = area.XLengthToPixels(W / 2);
    RadiusY = area.YLengthToPixels(H / 2);
    // The square around the centre where the rotation puts it, so that the bounds hold what is drawn.
    const TRealPoint centre = RotateAbout({static_cast<long double>(CentreX), static_cast<long double>(CentreY)},
                                          {static_cast<long double>(PivotX), static_cast<long double>(PivotY)}, DegToRad(Angle));
    const int32_t cx = RoundPixel(centre.X), cy = RoundPixel(centre.Y);
    // No point of the ellipse is farther from its centre than the larger radius, so this square
    // fits at any angle.
    const int32_t half = std::max(RadiusX, RadiusY) + penMargin(area);
    BoundsRect = {cx - half, cy - half, cx + half, cy + half};
}

void TGRotatedEllipse::Paint(const TPlotArea& area)
{
    DrawRotatedEllipse(*area.Canvas, CentreX, CentreY, RadiusX, RadiusY, PivotX, PivotY, Angle);
}

void TGRotatedEllipse::MoveBy(long double dx, long double dy)
{
    TGEllipse::MoveBy(dx, dy);
    // The pivot moves along; otherwise the turn would carry the figure off in another direction.
    PivX += dx;
    PivY += dy;
}

bool TGRotatedEllipse::HitTest(const TPlotArea& area, long double x, long double y)
{
    const TRealPoint p = UnrotatedPoint(area, {x, y}, {PivX, PivY}, Angle);
    return TGEllipse::HitTest(area, p.X, p.Y);
}

void TGRotatedEllipse::CopyFrom(const TGObject& source)
{
    TGEllipse::CopyFrom(source);
    const auto& ellipse = static_cast<const TGRotatedEllipse&>(source);
    Angle = ellipse.Angle;
    PivX = ellipse.PivX;
    PivY = ellipse.PivY;
}

void TGRectangle::Paint(const TPlotArea& area) { area.Canvas->Rectangle({PL, PT, PR + 1, PB + 1}); }

bool TGRectangle::HitTest(const TPlotArea& area, long double x, long double y)
{
    const long double tol = Tolerance(area), w = std::fabs(W), h = std::fabs(H);
    const long double dx = std::fabs(x - X), dy = std::fabs(y - Y);
    if (!(dx < (w + tol) / 2 && dy < (h + tol) / 2))
        return false;
    // With a clear brush, W = 10 and tol = 1, a point at mid-height of a tall box hits from 4.5 up
    // to just under 5.5 from the centre.
    return !clearBrush() || !(dx < (w - tol) / 2 && dy < (h - tol) / 2);
}

void TGRoundRect::Layout(const TPlotArea& area)
{
    TGRectangle::Layout(area);
    // One world length, scaled by each axis, so the corner may be oval in pixels.
    CornerWidth = area.XLengthToPixels(Corner);
    CornerHeight = area.YLengthToPixels(Corner);
}

void TGRoundRect::Paint(const TPlotArea& area) { area.Canvas->RoundRect({PL, PT, PR + 1, PB + 1}, {CornerWidth, CornerHeight}); }

void TGRoundRect::CopyFrom(const TGObject& source)
{
    TGRectangle::CopyFrom(source);
    Corner = static_cast<const TGRoundRect&>(source).Corner;
}

}  // namespace qarven
