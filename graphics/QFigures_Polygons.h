// Figures through a list of points: polygons, polylines and rotated arcs.
#pragma once

#include "QFigures_Base.h"
#include "QFigures_Geometry.h"

#include <vector>

namespace qarven {

class TGPolygon : public TGFig {
public:
    std::string GetKindName() const override { return "Polygon"; }
    long double GetX() const override { return Points.empty() ? 0 : Points.front().X; }
    long double GetY() const override { return Points.empty() ? 0 : Points.front().Y; }
    void Layout(const TPlotArea& area) override;
    // Filled with a solid brush; with any other brush the outline through the points.
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;
    // With a solid brush inside by the even-odd rule, else near a drawn edge.
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

    int32_t N() const { return static_cast<int32_t>(Points.size()); }

    std::vector<TRealPoint> Points;
    std::vector<TPoint> Pixels;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGPolygon>(); }
    void CopyFrom(const TGObject& source) override;
    bool nearEdge(const TPlotArea& area, long double x, long double y) const;
};

class TGPolyLine : public TGPolygon {
public:
    std::string GetKindName() const override { return "PolyLine"; }
    void Paint(const TPlotArea& area) override;
    // A polyline is never filled, so only its edges are hit.
    bool HitTest(const TPlotArea& area, long double x, long double y) override { return nearEdge(area, x, y); }

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGPolyLine>(); }
};

// The points of a turned arc, made by RotatedArcPoints.
class TGRotatedArc : public TGPolyLine {
public:
    std::string GetKindName() const override { return "Arc"; }

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGRotatedArc>(); }
};

}  // namespace qarven
