// The drawing style of 2D data: lines, markers, columns and 3D columns, sized in pixels or as a share of
// the canvas.
#pragma once

#include "QGraph_Figure.h"

#include <optional>

namespace qarven {

enum class TPlotKind : uint8_t { Line = 0, Markers = 1, Columns = 2, Columns3D = 3 };

// The style record that every new curve or point copies from the graph area.
struct TPlotStyle {
    long double SizePercent = 0;  // share of the smaller canvas side, in percent
    int32_t SizeSetting = 0;      // below 0: use SizePercent; 0: the default size; above 0: pixels
    TColor Colour = Colors::Green;
    uint8_t Style = 0;  // a TPlotKind
    uint8_t MarkerShape = 0;  // a TMarkerShape
    uint8_t MarkerFill = 1;
};

struct TDataBounds {
    long double XMin, XMax, YMin, YMax;
};

// Pixels that a sample can reach beyond its data point.
struct TMarkerMargins {
    int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
    friend bool operator==(const TMarkerMargins&, const TMarkerMargins&) = default;
};

// Marks "no pixel" for PaintAt.
constexpr int32_t NoPixel = 2147483647;

class TPlot2dObject : public TFigure {
public:
    virtual void MarkerSize(const TPlotArea& area);
    // None when there is no data.
    virtual std::optional<TDataBounds> GetDataBounds() const = 0;
    void SetupCanvas(const TPlotArea& area) override;
    TMarkerMargins MarkerMargins(const TPlotArea& area);
    // One sample at (x, y) joined to (prevX, prevY); prevX = NoPixel: no predecessor; x = NoPixel: nothing.
    void PaintAt(const TPlotArea& area, int32_t prevX, int32_t prevY, int32_t x, int32_t y);

    int32_t SizePx = 0;
    int32_t BaselinePy = 0;
    TPlotStyle PlotStyle;

protected:
    void CopyFrom(const TGObject& source) override;

private:
    void paintLine(TCanvas& canvas, int32_t prevX, int32_t prevY, int32_t x, int32_t y);
    void paintMarker(TCanvas& canvas, int32_t x, int32_t y);
    void paintColumn(const TPlotArea& area, int32_t prevX, int32_t x, int32_t y);
    void paintColumn3D(const TPlotArea& area, int32_t x, int32_t y);
};

}  // namespace qarven
