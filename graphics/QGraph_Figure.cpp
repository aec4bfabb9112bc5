/*
 * Runs a figure through canvas setup, layout and painting, while a repaint skips layout and reuses
 * the pixel positions already computed.
 */
#include "QGraph_Figure.h"

namespace qarven {

void TFigure::Draw(const TPlotArea& area)
{
    SetupCanvas(area);
    Layout(area);
    Paint(area);
    Drawn = 1;
}

void TFigure::Repaint(const TPlotArea& area)
{
    SetupCanvas(area);
    Paint(area);
}

void TFigure::CopyFrom(const TGObject& source)
{
    TGObject::CopyFrom(source);
    Name = static_cast<const TFigure&>(source).Name;
}

}  // namespace qarven
