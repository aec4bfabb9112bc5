/*
 * Keeps figures as lists of world points, which Layout turns into a parallel list of pixels for
 * Paint. Moving and copying touch the world points alone, so Layout must follow them before the
 * next Paint. Hit tests read the world points directly.
 */
#include "QFigures_Polygons.h"

#include <algorithm>

namespace qarven {

void TGPolygon::Layout(const TPlotArea& area)
{
    Pixels.clear();
    for (const TRealPoint& p : Points)
        Pixels.push_back({area.XToPixel(p.X), area.YToPixel(p.Y)});
    // Without points the iterators below would be end iterators and must not be dereferenced.
    if (Pixels.empty()) {
        BoundsRect = EmptyBounds;
        return;
    }
    const auto [left, right] = std::minmax_element(Pixels.begin(), Pixels.end(), [](TPoint a, TPoint b) { return a.X < b.X; });
    const auto [top, bottom] = std::minmax_element(Pixels.begin(), Pixels.end(), [](TPoint a, TPoint b) { return a.Y < b.Y; });
    const int32_t w = penMargin(area);
    BoundsRect = {left->X - w, top->Y - w, right->X + w, bottom->Y + w};
}

void TGPolygon::Paint(const TPlotArea& area)
{
    if (BrushStyleFromByte(Settings.BrushStyle) == TBrushStyle::Solid)
        area.Canvas->Polygon(Pixels);
    else
        area.Canvas->Polyline(Pixels);
}

void TGPolygon::MoveBy(long double dx, long double dy)
{
    for (TRealPoint& p : Points) {
        p.X += dx;
        p.Y += dy;
    }
}

bool TGPolygon::nearEdge(const TPlotArea& area, long double x, long double y) const
{
    const long double tol = Tolerance(area);
    // Starts at 1 because each edge joins a point to the one before it. Fewer than two points give
    // no edge, and none is tested from the last point back to the first.
    for (size_t i = 1; i < Points.size(); ++i)
        if (NearSegment(tol, {Points[i - 1].X, Points[i - 1].Y, Points[i].X, Points[i].Y}, x, y))
            return true;
    return false;
}

bool TGPolygon::HitTest(const TPlotArea& area, long double x, long double y)
{
    if (BrushStyleFromByte(Settings.BrushStyle) != TBrushStyle::Solid)
        return nearEdge(area, x, y);
    // Even-odd rule: a ray to the right crosses the outline an odd number of times.
    bool inside = false;
    // j trails i by one and starts at the last point, which closes the outline. With no points the
    // loop body never runs, so the wrapped start value of j is not used.
    for (size_t i = 0, j = Points.size() - 1; i < Points.size(); j = i++) {
        const TRealPoint& a = Points[i];
        const TRealPoint& b = Points[j];
        // The first test takes edges with ends on different sides of the height y, so the division
        // is never by zero. For the square (0,0), (4,0), (4,4), (0,4) and the point (1,2), the
        // left edge gives 1 < 0 and the right one 1 < 4: one crossing, so inside.
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X)
            inside = !inside;
    }
    return inside;
}

void TGPolygon::CopyFrom(const TGObject& source)
{
    TGFig::CopyFrom(source);
    Points = static_cast<const TGPolygon&>(source).Points;
}

void TGPolyLine::Paint(const TPlotArea& area) { area.Canvas->Polyline(Pixels); }

}  // namespace qarven
