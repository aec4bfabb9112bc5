// Plotted data: a single point joined to its predecessor, and a data set of n points.
#pragma once

#include "QGraph_Plot2d.h"

#include <vector>

namespace qarven {

class TPoint2d : public TPlot2dObject {
public:
    std::string GetKindName() const override { return "Point"; }
    std::optional<TDataBounds> GetDataBounds() const override { return TDataBounds{X1, X1, Y1, Y1}; }
    void Layout(const TPlotArea& area) override;
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;

    long double X0 = 0, Y0 = 0;  // the predecessor
    long double X1 = 0, Y1 = 0;
    int32_t PX0 = 0, PY0 = 0, PX1 = 0, PY1 = 0;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TPoint2d>(); }
    void CopyFrom(const TGObject& source) override;
};

class TCurve2d : public TPlot2dObject {
public:
    TCurve2d() = default;
    TCurve2d(std::vector<long double> x, std::vector<long double> y);

    std::string GetKindName() const override { return "Curve"; }
    void MarkerSize(const TPlotArea& area) override;
    std::optional<TDataBounds> GetDataBounds() const override;
    void Layout(const TPlotArea& area) override;
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;

    int32_t N() const { return static_cast<int32_t>(X.size()); }

    std::vector<long double> X, Y;
    // The laid-out pixels: pairs of segment ends for lines, one entry per shown point otherwise.
    std::vector<int32_t> PX, PY;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TCurve2d>(); }
    void CopyFrom(const TGObject& source) override;

private:
    bool isColumns() const;
    void append(const TPlotArea& area, long double x, long double y);
};

}  // namespace qarven
