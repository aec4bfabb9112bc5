// Texts placed by their top-left corner, upright or turned about a pivot.
#pragma once

#include "QFigures_Base.h"

namespace qarven {

class TGText : public TGFig {
public:
    std::string GetKindName() const override { return "Text"; }
    long double GetX() const override { return X; }
    long double GetY() const override { return Y; }
    // The figure's pen and brush, then its font: FontName when set, FontSize when above 0, bold when the pen
    // width is above 0, in the pen colour.
    void SetupCanvas(const TPlotArea& area) override;
    void Layout(const TPlotArea& area) override;
    // On a clear brush.
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;
    // Inside the text's box, edges included; lays the text out again first.
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

    long double X = 0, Y = 0;
    std::string Text;  // Windows-1251
    int32_t PX = 0, PY = 0, TextWidth = 0, TextHeight = 0;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGText>(); }
    void CopyFrom(const TGObject& source) override;
};

class TGRotatedText : public TGText {
public:
    void Layout(const TPlotArea& area) override;
    void Paint(const TPlotArea& area) override;
    void MoveBy(long double dx, long double dy) override;
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

    int32_t Angle = 0;  // degrees
    long double PivX = 0, PivY = 0;
    int32_t PivotX = 0, PivotY = 0;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGRotatedText>(); }
    void CopyFrom(const TGObject& source) override;
};

}  // namespace qarven
