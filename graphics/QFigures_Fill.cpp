/*
 * Keeps a seed point in world units, turns it into a pixel in Layout and flood-fills from there in
 * Paint.
 */
#include "QFigures_Fill.h"

namespace qarven {

void TGFillArea::Layout(const TPlotArea& area)
{
    PX = area.XToPixel(X);
    PY = area.YToPixel(Y);
    BoundsRect.Right = WholeBoundsRight;
}

void TGFillArea::Paint(const TPlotArea& area)
{
    TCanvas& canvas = *area.Canvas;
    // The seed's colour is read at paint time, so what was drawn earlier decides the region.
    canvas.FloodFill(PX, PY, canvas.GetPixel(PX, PY), TFillStyle::Surface);
}

void TGFillArea::MoveBy(long double dx, long double dy)
{
    X += dx;
    Y += dy;
}

void TGFillArea::CopyFrom(const TGObject& source)
{
    TGFig::CopyFrom(source);
    const auto& fill = static_cast<const TGFillArea&>(source);
    X = fill.X;
    Y = fill.Y;
}

}  // namespace qarven
