// Everything in the graph area's list of plot objects and figures: the drawing protocol, a name and a kind word.
#pragma once

#include "QGraph_PlotArea.h"

#include <string>

namespace qarven {

class TFigure : public TGObject {
public:
    // SetupCanvas, Layout, Paint; then the figure counts as drawn.
    void Draw(const TPlotArea& area) override;
    // Paints again with the current layout.
    void Repaint(const TPlotArea& area);

    virtual std::string GetKindName() const = 0;
    // The anchor of the figure in world units.
    virtual long double GetX() const { return 0; }
    virtual long double GetY() const { return 0; }
    virtual void SetupCanvas(const TPlotArea& area) {}
    virtual void Layout(const TPlotArea& area) {}
    virtual void Paint(const TPlotArea& area) {}
    virtual void MoveBy(long double dx, long double dy) {}
    virtual bool HitTest(const TPlotArea& area, long double x, long double y) { return false; }

    uint8_t Drawn = 0;
    std::string Name;

protected:
    void CopyFrom(const TGObject& source) override;
};

}  // namespace qarven
