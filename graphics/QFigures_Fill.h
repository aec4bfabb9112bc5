// A flood fill from a seed point.
#pragma once

#include "QFigures_Base.h"

namespace qarven {

class TGFillArea : public TGFig {
public:
    std::string GetKindName() const override { return "FloodFill"; }
    long double GetX() const override { return X; }
    long double GetY() const override { return Y; }
    void Layout(const TPlotArea& area) override;
    // Fills with the brush the region that has the colour found at the seed.
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;

    long double X = 0, Y = 0;
    int32_t PX = 0, PY = 0;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGFillArea>(); }
    void CopyFrom(const TGObject& source) override;
};

}  // namespace qarven
