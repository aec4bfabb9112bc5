// A linear axis with three tick levels, numeric labels with a common power-of-ten exponent, and the dotted
// grid lines that its ticks call for.
#pragma once

#include "QGraph_PlotArea.h"

#include <string>
#include <vector>

namespace qarven {

struct TGridSegment {
    int32_t X1, Y1, X2, Y2;
    friend bool operator==(const TGridSegment&, const TGridSegment&) = default;
};

// Where the labels go: left of a vertical axis, above a horizontal one, right of a vertical one, below a
// horizontal one.
enum class TAxisSide : uint8_t { Left = 0, Above = 1, Right = 2, Below = 3 };

class TAxis : public TGObject {
public:
    // The pixel of a value along the axis line; no clamping.
    int32_t ValueToX(long double v) const;
    int32_t ValueToY(long double v) const;
    long double XToValue(int32_t px) const;
    long double YToValue(int32_t py) const;

    // Sets the exponent (when automatic) and the tick lengths from the canvas font.
    void MeasureText(const TCanvas& canvas);
    // Chooses the steps of ticks and labels; true when there is nothing to draw (Max not above Min).
    bool ChooseTicks(const TCanvas& canvas);
    // The line, its ticks and labels; collects the grid lines that the ticks call for.
    void Draw(const TPlotArea& area) override;
    // The box of the line grown by its ticks and labels.
    TRect GetExtent(const TPlotArea& area);
    // The collected grid lines, moved by (dx, dy), dotted.
    void DrawGrid(TCanvas& canvas, int32_t dx, int32_t dy) const;

    int32_t MajorLen = 0, MiddleLen = 0, MinorLen = 0;
    int32_t MajorEvery = 1, MiddleEvery = 1;  // minor steps per major and per middle tick
    int32_t MajorPhase = 0, MiddlePhase = 0, LabelPhase = 0;  // minor steps to the next tick of the kind
    int32_t Decimals = 0, LabelChars = 0, LabelWidth = 0, TextHeight = 0, LabelEvery = 1;
    long double Step = 0;   // the minor step
    long double First = 0;  // the first tick's value
    long double Value = 0;  // the value of the tick being drawn
    uint8_t Empty = 0;
    std::vector<TGridSegment> Grid;
    long double Min = 0, Max = 0;
    int32_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // the axis line, in any direction
    int32_t Exponent = 0;
    uint8_t AutoExponent = 1;
    uint8_t Inward = 0;  // ticks towards the plot
    uint8_t Side = 0;    // a TAxisSide
    TColor Colour = Colors::Black;
    const TPlotArea* GridArea = nullptr;  // bounds the grid lines; none: no grid
    uint8_t GridLevel = 0;  // 1: the zero line, 2: labelled ticks, 3: middle ticks too
    int32_t LabelWidthSetting = 0;  // field width of a label; 0: as many characters as the values need

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TAxis>(); }
    void CopyFrom(const TGObject& source) override;

private:
    bool vertical() const { return Side == static_cast<uint8_t>(TAxisSide::Left) || Side == static_cast<uint8_t>(TAxisSide::Right); }
    // Sets Decimals, LabelChars and LabelWidth for the step and tells the pixels per step along x and y and how
    // many steps one label needs.
    int32_t fitStep(const TCanvas& canvas, long double step, int32_t dash, int32_t& fx, int32_t& fy);
    std::string label(long double value, bool zeroTick) const;
};

}  // namespace qarven
