/*
 * Holds a segment by its world ends, turns them into pixels in Layout and draws from those stored
 * pixels in Paint, so Layout has to run again after a move or a change of scale. Hit tests compare
 * world coordinates and need no layout. The arrow differs from the line just in its painting.
 */
#include "QFigures_Lines.h"

#include "QFigures_Geometry.h"
#include "Rotate.h"

#include <algorithm>

namespace qarven {

void TGLine::Layout(const TPlotArea& area)
{
    PX1 = area.XToPixel(X1);
    PY1 = area.YToPixel(Y1);
    PX2 = area.XToPixel(X2);
    PY2 = area.YToPixel(Y2);
    const int32_t w = penMargin(area);
    BoundsRect = {std::min(PX1, PX2) - w, std::min(PY1, PY2) - w, std::max(PX1, PX2) + w, std::max(PY1, PY2) + w};
}

void TGLine::Paint(const TPlotArea& area)
{
    TCanvas& canvas = *area.Canvas;
    canvas.Line({PX1, PY1}, {PX2, PY2});
    canvas.SetPixel(PX2, PY2, canvas.Pen.Color);
}

void TGLine::MoveBy(long double dx, long double dy)
{
    X1 += dx;
    Y1 += dy;
    X2 += dx;
    Y2 += dy;
}

bool TGLine::HitTest(const TPlotArea& area, long double x, long double y)
{
    return NearSegment(Tolerance(area), {X1, Y1, X2, Y2}, x, y);
}

void TGLine::CopyFrom(const TGObject& source)
{
    TGFig::CopyFrom(source);
    const auto& line = static_cast<const TGLine&>(source);
    X1 = line.X1;
    Y1 = line.Y1;
    X2 = line.X2;
    Y2 = line.Y2;
}

// DrawArrow is given the start and the offset to the tip, not the tip itself.
void TGArrow::Paint(const TPlotArea& area) { DrawArrow(*area.Canvas, PX1, PY1, PX2 - PX1, PY2 - PY1); }

}  // namespace qarven
