/*
 * Turns one laid-out sample into a line, marker, column or 3D column on the canvas and records the
 * covered pixels in BoundsRect. SetupCanvas has to run first: it resolves the marker size, sets
 * pen and brush and finds the baseline row of the columns. PaintAt then chooses the paint method
 * by style, and those methods read this prepared state. BoundsRect is overwritten by each painted
 * sample, so a caller that paints several must join the rectangles itself to get the whole extent.
 */
#include "QGraph_Plot2d.h"

#include "MathHelpers.h"
#include "PixelMath.h"
#include "QGraph_Markers.h"

#include <algorithm>
#include <array>

namespace qarven {

namespace {

constexpr int32_t BandHeight = 3;

// Measures the whole canvas and not the data rectangle, so plot margins do not change relative
// marker sizes.
int32_t smallerSide(const TPlotArea& area) { return std::min(area.Width, area.Height); }

// The rows of a column from the baseline to the value, cut to the data rectangle, and which ends were cut.
struct ColumnRows {
    int32_t Top, Bottom;
    bool CutTop, CutBottom;
};

ColumnRows columnRows(const TPlotArea& area, int32_t baseline, int32_t y)
{
    // Taking minimum and maximum lets the rectangle be given with Top and Bottom in either order.
    // With data rows 50 to 200, a baseline at 200 and a value at row 20, the column covers rows 50
    // to 200 and CutTop is set.
    const int32_t dataTop = std::min(area.Top, area.Bottom), dataBottom = std::max(area.Top, area.Bottom);
    ColumnRows rows{std::min(baseline, y), std::max(baseline, y), false, false};
    if (rows.Top < dataTop) {
        rows.Top = dataTop;
        rows.CutTop = true;
    }
    if (rows.Bottom > dataBottom) {
        rows.Bottom = dataBottom;
        rows.CutBottom = true;
    }
    return rows;
}

void fillBox(TCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const std::array<TPoint, 4> corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    canvas.Polygon(corners);
}

void fillIn(TCanvas& canvas, TColor colour, std::span<const TPoint> points)
{
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Polygon(points);
}

// A red band marks a column cut at the top of the data rectangle, a blue one a column cut at its bottom.
void cutBands(TCanvas& canvas, const ColumnRows& rows, int32_t left, int32_t right)
{
    // fillIn changes the pen and brush colours, while SetupCanvas sets them before painting
    // starts; without the restore the next sample would be drawn in the band's colour.
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    if (rows.CutTop) {
        const std::array<TPoint, 4> band{{{left, rows.Top}, {right, rows.Top}, {right, rows.Top + BandHeight - 1}, {left, rows.Top + BandHeight - 1}}};
        fillIn(canvas, Colors::Red, band);
    }
    if (rows.CutBottom) {
        const std::array<TPoint, 4> band{{{left, rows.Bottom - BandHeight + 1}, {right, rows.Bottom - BandHeight + 1}, {right, rows.Bottom}, {left, rows.Bottom}}};
        fillIn(canvas, Colors::Blue, band);
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
}

}  // namespace

void TPlot2dObject::MarkerSize(const TPlotArea& area)
{
    if (PlotStyle.SizeSetting < 0)
        SizePx = RoundPixel(PlotStyle.SizePercent / 100 * smallerSide(area));
    else if (PlotStyle.SizeSetting == 0)
        SizePx = PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Line) ? 1 : RoundPixel(0.02L * smallerSide(area));
    else
        SizePx = PlotStyle.SizeSetting;
}

void TPlot2dObject::SetupCanvas(const TPlotArea& area)
{
    MarkerSize(area);
    TCanvas& canvas = *area.Canvas;
    canvas.Pen = {PlotStyle.Colour, 1, TPenStyle::Solid};
    canvas.Brush = {PlotStyle.Colour, TBrushStyle::Solid};
    // The clear brush leaves circles and squares hollow; paintMarker handles the other unfilled
    // shapes by drawing only their outline.
    if (PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Markers) && !PlotStyle.MarkerFill)
        canvas.Brush.Style = TBrushStyle::Clear;
    if (PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Line))
        canvas.Pen.Width = std::max(1, SizePx);
    // Columns stand on 0 when the range holds it, else on the lower limit.
    BaselinePy = Sign(area.YMin) != Sign(area.YMax) ? area.YToPixel(0) : area.YToPixel(std::min(area.YMin, area.YMax));
}

TMarkerMargins TPlot2dObject::MarkerMargins(const TPlotArea& area)
{
    // Margins may be asked for before SetupCanvas has run, so the size is resolved here too.
    MarkerSize(area);
    const int32_t h = SizePx / 2;
    switch (static_cast<TPlotKind>(PlotStyle.Style)) {
    case TPlotKind::Line:
    case TPlotKind::Markers: return {h, h, h, h};
    case TPlotKind::Columns: return {h, h, 0, 0};
    // Matches the reach of paintColumn3D: for SizePx = 20 its depth is 5, so the column extends 5
    // pixels to the left, 10 to the right and 5 above the value.
    case TPlotKind::Columns3D: return {h / 2, h, h / 2, 0};
    }
    return {};
}

void TPlot2dObject::PaintAt(const TPlotArea& area, int32_t prevX, int32_t prevY, int32_t x, int32_t y)
{
    if (x == NoPixel)
        return;
    TCanvas& canvas = *area.Canvas;
    switch (static_cast<TPlotKind>(PlotStyle.Style)) {
    case TPlotKind::Line: paintLine(canvas, prevX, prevY, x, y); break;
    case TPlotKind::Markers: paintMarker(canvas, x, y); break;
    case TPlotKind::Columns: paintColumn(area, prevX, x, y); break;
    case TPlotKind::Columns3D: paintColumn3D(area, x, y); break;
    }
}

void TPlot2dObject::paintLine(TCanvas& canvas, int32_t prevX, int32_t prevY, int32_t x, int32_t y)
{
    const int32_t w = canvas.Pen.Width / 2 + 1;
    // The first sample has nothing to join, so a short diagonal stroke makes it visible.
    if (prevX == NoPixel) {
        canvas.Line({x - 1, y - 1}, {x, y});
        BoundsRect = {x - w, y - w, x + w, y + w};
        return;
    }
    canvas.Line({prevX, prevY}, {x, y});
    BoundsRect = {std::min(prevX, x) - w, std::min(prevY, y) - w, std::max(prevX, x) + w, std::max(prevY, y) + w};
}

void TPlot2dObject::paintMarker(TCanvas& canvas, int32_t x, int32_t y)
{
    // Below two pixels a shape has no room for its outline, so a single pixel in the pen colour
    // stands for it.
    if (SizePx < 2) {
        canvas.SetPixel(x, y, canvas.Pen.Color);
        BoundsRect = {x - 1, y - 1, x + 1, y + 1};
        return;
    }
    const int32_t left = x - SizePx / 2, top = y - SizePx / 2;
    const TMarkerOutline outline = MarkerOutline(PlotStyle.MarkerShape, SizePx);
    // The adjusted size can exceed SizePx, as for a cross of 10 that becomes 12, so both the box
    // and the bounds use it.
    const int32_t a = outline.Size;
    if (PlotStyle.MarkerShape == static_cast<uint8_t>(TMarkerShape::Circle))
        canvas.Ellipse({left, top, left + a, top + a});
    else if (PlotStyle.MarkerShape == static_cast<uint8_t>(TMarkerShape::Square))
        canvas.Rectangle({left, top, left + a, top + a});
    else if (!outline.Vertices.empty()) {
        std::vector<TPoint> points;
        for (const TPoint& v : outline.Vertices)
            points.push_back({left + v.X, top + v.Y});
        if (PlotStyle.MarkerFill)
            canvas.Polygon(points);
        else {
            // A polyline does not close itself, so the first corner is repeated at the end.
            points.push_back(points.front());
            canvas.Polyline(points);
        }
    }
    const int32_t w = canvas.Pen.Width / 2 + 1;
    BoundsRect = {left - w, top - w, left + a + w, top + a + w};
}

void TPlot2dObject::paintColumn(const TPlotArea& area, int32_t prevX, int32_t x, int32_t y)
{
    TCanvas& canvas = *area.Canvas;
    const int32_t half = std::max(1, SizePx / 2);
    const int32_t right = x + half - 1;
    // A column widens leftwards to its predecessor, leaving a gap of one pixel. With half = 5,
    // prevX = 100 and x = 120, the earlier column ends at 104 and this one covers 106 to 124.
    const int32_t left = prevX == NoPixel ? x - half + 1 : prevX + half + 1;
    const ColumnRows rows = columnRows(area, BaselinePy, y);
    fillBox(canvas, left, rows.Top, right, rows.Bottom);
    cutBands(canvas, rows, left, right);
    BoundsRect = {left - 1, rows.Top - 1, right + 1, rows.Bottom + 1};
}

// Draws the front face in the prepared colour, then the top and side faces in shade. The mask on
// the shade removes the bit that the shift carries over from the neighbouring byte: 0x00FF8040
// becomes 0x007F4020.
void TPlot2dObject::paintColumn3D(const TPlotArea& area, int32_t x, int32_t y)
{
    TCanvas& canvas = *area.Canvas;
    const int32_t d = std::max(1, SizePx / 4);
    const ColumnRows rows = columnRows(area, BaselinePy, y);
    fillBox(canvas, x - d, rows.Top, x + d, rows.Bottom);
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    // The faces in shadow: every byte of the colour halved.
    const TColor shade = static_cast<TColor>((static_cast<uint32_t>(PlotStyle.Colour) >> 1) & 0x7F7F7F7FU);
    const std::array<TPoint, 4> topFace{{{x - d, rows.Top - 1}, {x, rows.Top - d}, {x + 2 * d, rows.Top - d}, {x + d, rows.Top - 1}}};
    const std::array<TPoint, 4> sideFace{{{x + 2 * d, rows.Top - d}, {x + d, rows.Top}, {x + d, rows.Bottom}, {x + 2 * d, rows.Bottom - d}}};
    fillIn(canvas, shade, topFace);
    fillIn(canvas, shade, sideFace);
    canvas.Pen = pen;
    canvas.Brush = brush;
    // The bands come last so that they lie on top of the front face.
    cutBands(canvas, rows, x - d, x + d);
    BoundsRect = {x - d - 1, rows.Top - d - 1, x + 2 * d + 1, rows.Bottom + 1};
}

// SizePx and BaselinePy stay behind because they depend on the area; SetupCanvas computes them
// again.
void TPlot2dObject::CopyFrom(const TGObject& source)
{
    TFigure::CopyFrom(source);
    PlotStyle = static_cast<const TPlot2dObject&>(source).PlotStyle;
}

}  // namespace qarven
