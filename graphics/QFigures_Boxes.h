// Figures in a box given by its centre, width and height: ellipses, rectangles and rounded rectangles.
#pragma once

#include "QFigures_Base.h"

namespace qarven {

class TGEllipse : public TGFig {
public:
    std::string GetKindName() const override { return "Ellipse"; }
    long double GetX() const override { return X; }
    long double GetY() const override { return Y; }
    void Layout(const TPlotArea& area) override;
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;
    // Inside, or with a clear brush on the outline only.
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

    long double X = 0, Y = 0, W = 0, H = 0;
    int32_t PL = 0, PT = 0, PR = 0, PB = 0;  // the box's pixels, both edges included

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGEllipse>(); }
    void CopyFrom(const TGObject& source) override;
};

// An ellipse turned about a pivot.
class TGRotatedEllipse : public TGEllipse {
public:
    void Layout(const TPlotArea& area) override;
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

    long double Angle = 0;  // degrees
    long double PivX = 0, PivY = 0;
    int32_t CentreX = 0, CentreY = 0, RadiusX = 0, RadiusY = 0, PivotX = 0, PivotY = 0;  // pixels

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGRotatedEllipse>(); }
    void CopyFrom(const TGObject& source) override;
};

class TGRectangle : public TGEllipse {
public:
    std::string GetKindName() const override { return "Rectangle"; }
    void Paint(const TPlotArea& area) override;
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGRectangle>(); }
};

class TGRoundRect : public TGRectangle {
public:
    std::string GetKindName() const override { return "RoundRect"; }
    void Layout(const TPlotArea& area) override;
    void Paint(const TPlotArea& area) override;

    long double Corner = 0;  // width and height of the rounding, world units
    int32_t CornerWidth = 0, CornerHeight = 0;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGRoundRect>(); }
    void CopyFrom(const TGObject& source) override;
};

}  // namespace qarven
