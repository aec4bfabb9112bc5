// Figures: the drawing primitives of the language, kept in world units so that they follow zoom and rescaling.
#pragma once

#include "QFigures_Geometry.h"
#include "QGraph_Figure.h"

#include <string>

namespace qarven {

// The pen, brush and font with which a figure draws; sizes in world units.
struct TCanvasSettings {
    long double PenWidth = 0;  // x units
    long double FontSize = 0;  // y units
    TColor PenColor = 0;
    TColor BrushColor = 0;
    uint8_t BrushStyle = 0;  // a TBrushStyle value
    std::string FontName;
};

// The world point that a turn by angle degrees about the pivot, done on the area's pixels as rotated figures are
// drawn, carries onto p: hit tests of rotated figures test it against the figure unrotated.
TRealPoint UnrotatedPoint(const TPlotArea& area, TRealPoint p, TRealPoint pivot, long double angle);

class TGFig : public TFigure {
public:
    void SetupCanvas(const TPlotArea& area) override;
    // How far (world x units) a hit may lie from the drawn outline.
    long double Tolerance(const TPlotArea& area) const;

    TCanvasSettings Settings;

protected:
    void CopyFrom(const TGObject& source) override;
    bool clearBrush() const { return BrushStyleFromByte(Settings.BrushStyle) == TBrushStyle::Clear; }
    // What a figure's bounds grow by around its pixels.
    static int32_t penMargin(const TPlotArea& area) { return area.Canvas->Pen.Width / 2 + 1; }
};

}  // namespace qarven
