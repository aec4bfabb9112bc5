// Arcs of an ellipse between two angles, and the pies and chords that close them.
#pragma once

#include "QFigures_Boxes.h"

namespace qarven {

class TGArc : public TGEllipse {
public:
    std::string GetKindName() const override { return "Arc"; }
    void Layout(const TPlotArea& area) override;
    // The arc, then its end pixel, which the arc leaves out.
    void Paint(const TPlotArea& area) override;
    // On the outline within the angles.
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

    long double Start = 0, End = 0;  // radians, counter-clockwise from the positive x axis
    TPoint StartRay, EndRay, EndPoint;  // pixels

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGArc>(); }
    void CopyFrom(const TGObject& source) override;
    bool onArc(const TPlotArea& area, long double x, long double y) const;
    // Inside the ellipse within the angles.
    bool inSector(long double x, long double y) const;
    TRealPoint arcPoint(long double angle) const;
};

class TGPie : public TGArc {
public:
    std::string GetKindName() const override { return "Pie"; }
    void Paint(const TPlotArea& area) override;
    // On the arc or either radius, or (filled) inside.
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGPie>(); }
};

class TGChord : public TGArc {
public:
    std::string GetKindName() const override { return "Chord"; }
    void Paint(const TPlotArea& area) override;
    // On the arc or the chord, or (filled) inside.
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGChord>(); }
};

}  // namespace qarven
