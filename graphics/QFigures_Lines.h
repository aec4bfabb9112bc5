// Figures on a segment: lines and arrows.
#pragma once

#include "QFigures_Base.h"

namespace qarven {

class TGLine : public TGFig {
public:
    std::string GetKindName() const override { return "Line"; }
    long double GetX() const override { return X1; }
    long double GetY() const override { return Y1; }
    void Layout(const TPlotArea& area) override;
    // The line, then its end pixel, which the line leaves out.
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

    long double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t PX1 = 0, PY1 = 0, PX2 = 0, PY2 = 0;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGLine>(); }
    void CopyFrom(const TGObject& source) override;
};

class TGArrow : public TGLine {
public:
    std::string GetKindName() const override { return "Arrow"; }
    // From the first point to the tip at the second.
    void Paint(const TPlotArea& area) override;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGArrow>(); }
};

}  // namespace qarven
