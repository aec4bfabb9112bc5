/*
 * Sets up pen and brush for figures and supplies the hit tolerance and the turning back of points
 * for rotated figures. Pen widths are kept in world units and converted at each SetupCanvas.
 */
#include "QFigures_Base.h"

#include "MathHelpers.h"
#include "PixelMath.h"
#include "Rotate.h"

#include <algorithm>

namespace qarven {

TRealPoint UnrotatedPoint(const TPlotArea& area, TRealPoint p, TRealPoint pivot, long double angle)
{
    const long double sx = CheckedDivide(static_cast<long double>(area.Right) - area.Left, area.XMax - area.XMin);
    const long double sy = CheckedDivide(static_cast<long double>(area.Top) - area.Bottom, area.YMax - area.YMin);
    // The turn is done in pixels, because with unequal x and y scales the same turn in world units
    // would look different; the minus undoes the drawn turn.
    const TRealPoint onCanvas = RotateAbout({(p.X - pivot.X) * sx, (p.Y - pivot.Y) * sy}, {0, 0}, -DegToRad(angle));
    return {pivot.X + CheckedDivide(onCanvas.X, sx), pivot.Y + CheckedDivide(onCanvas.Y, sy)};
}

void TGFig::SetupCanvas(const TPlotArea& area)
{
    TCanvas& canvas = *area.Canvas;
    canvas.Pen = {Settings.PenColor, area.XLengthToPixels(Settings.PenWidth), TPenStyle::Solid};
    canvas.Brush = {Settings.BrushColor, BrushStyleFromByte(Settings.BrushStyle)};
}

// At least 3 pixels, so that thin lines can still be hit.
long double TGFig::Tolerance(const TPlotArea& area) const { return std::max(area.PixelsToXLength(3), Settings.PenWidth); }

void TGFig::CopyFrom(const TGObject& source)
{
    TFigure::CopyFrom(source);
    Settings = static_cast<const TGFig&>(source).Settings;
}

}  // namespace qarven
