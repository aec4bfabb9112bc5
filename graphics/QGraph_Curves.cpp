/*
 * Lays out and paints a single plot point and a curve of many points in the styles line, markers
 * and columns. Layout filters or clips the data against the visible range and fills the pixel
 * lists; Paint reads those lists with the grouping that the same style gave them. The style must
 * therefore not change between the two calls, and Layout must follow each change to the data.
 */
#include "QGraph_Curves.h"

#include "MathHelpers.h"
#include "PixelMath.h"
#include "QFigures_Geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qarven {

void TPoint2d::Layout(const TPlotArea& area)
{
    PX0 = area.XToPixel(X0);
    PY0 = area.YToPixel(Y0);
    PX1 = area.XToPixel(X1);
    PY1 = area.YToPixel(Y1);
}

void TPoint2d::Paint(const TPlotArea& area) { PaintAt(area, PX0, PY0, PX1, PY1); }

void TPoint2d::MoveBy(long double dx, long double dy)
{
    X0 += dx;
    Y0 += dy;
    X1 += dx;
    Y1 += dy;
}

void TPoint2d::CopyFrom(const TGObject& source)
{
    TPlot2dObject::CopyFrom(source);
    const auto& point = static_cast<const TPoint2d&>(source);
    X0 = point.X0;
    Y0 = point.Y0;
    X1 = point.X1;
    Y1 = point.Y1;
}

TCurve2d::TCurve2d(std::vector<long double> x, std::vector<long double> y) : X(std::move(x)), Y(std::move(y))
{
    // Layout indexes Y with the positions of X, so lists of unequal length are refused here.
    if (X.size() != Y.size())
        throw std::invalid_argument("a curve needs as many y values as x values");
}

bool TCurve2d::isColumns() const
{
    return PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Columns) || PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Columns3D);
}

void TCurve2d::MarkerSize(const TPlotArea& area)
{
    // Without points no column reaches anywhere.
    if (isColumns())
        SizePx = N() == 0 ? 0 : static_cast<int32_t>(std::llabs(Floor((static_cast<long double>(area.Right) - area.Left) / N())));
    else
        TPlot2dObject::MarkerSize(area);
}

std::optional<TDataBounds> TCurve2d::GetDataBounds() const
{
    // Minimum and maximum do not exist for an empty list, so a curve without points reports no
    // bounds.
    if (X.empty())
        return std::nullopt;
    const auto [xMin, xMax] = std::minmax_element(X.begin(), X.end());
    const auto [yMin, yMax] = std::minmax_element(Y.begin(), Y.end());
    return TDataBounds{*xMin, *xMax, *yMin, *yMax};
}

void TCurve2d::append(const TPlotArea& area, long double x, long double y)
{
    PX.push_back(area.XToPixel(x));
    PY.push_back(area.YToPixel(y));
}

void TCurve2d::Layout(const TPlotArea& area)
{
    // Cleared before the style is looked at, so a style with no branch below leaves nothing to
    // paint.
    PX.clear();
    PY.clear();
    const int32_t n = N();
    if (PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Line)) {
        for (int32_t i = 1; i < n; ++i) {
            long double x1, y1, x2, y2;
            // Each visible segment adds two entries, even where neighbours share a point, because
            // clipping may move either end. Three points in full view give four entries.
            if (ClipSegment(x1, y1, x2, y2, X[i - 1], Y[i - 1], X[i], Y[i], area.XMin, area.YMin, area.XMax, area.YMax)) {
                append(area, x1, y1);
                append(area, x2, y2);
            }
        }
    } else if (PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Markers)) {
        // Markers are kept or dropped whole, by their centre.
        for (int32_t i = 0; i < n; ++i)
            if (Between(area.XMin, area.XMax, X[i]) && Between(area.YMin, area.YMax, Y[i]))
                append(area, X[i], Y[i]);
    } else if (isColumns()) {
        // Columns as wide as the distance of the first two points allows.
        std::optional<int32_t> width;
        if (n >= 2) {
            try {
                // One pixel less than the distance leaves a gap between columns: points at pixels
                // 100 and 120 give a width of 19. If the mapping raises EMathError, width stays
                // unset and MarkerSize decides.
                width = std::abs(area.XToPixel(X[1]) - area.XToPixel(X[0])) - 1;
            } catch (const EMathError&) {
            }
        }
        if (width)
            SizePx = *width;
        else
            MarkerSize(area);
        // Only x is tested, so a column whose value lies above or below the range is still drawn.
        for (int32_t i = 0; i < n; ++i)
            if (Between(area.XMin, area.XMax, X[i]))
                append(area, X[i], Y[i]);
    }
}

void TCurve2d::Paint(const TPlotArea& area)
{
    const auto count = static_cast<int32_t>(PX.size());
    if (PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Line)) {
        // Steps by two, as Layout stored the segments in pairs of ends.
        for (int32_t i = 0; i + 1 < count; i += 2)
            PaintAt(area, PX[i], PY[i], PX[i + 1], PY[i + 1]);
    } else if (PlotStyle.Style == static_cast<uint8_t>(TPlotKind::Columns) && count == N()) {
        // Each column is also given its predecessor's pixel, with NoPixel for the first. This
        // needs all points present: if Layout dropped some, the branch below paints each column on
        // its own.
        for (int32_t i = 0; i < count; ++i)
            PaintAt(area, i == 0 ? NoPixel : PX[i - 1], i == 0 ? 0 : PY[i - 1], PX[i], PY[i]);
    } else {
        for (int32_t i = 0; i < count; ++i)
            PaintAt(area, NoPixel, 0, PX[i], PY[i]);
    }
    BoundsRect.Right = WholeBoundsRight;
}

void TCurve2d::MoveBy(long double dx, long double dy)
{
    for (long double& x : X)
        x += dx;
    for (long double& y : Y)
        y += dy;
}

void TCurve2d::CopyFrom(const TGObject& source)
{
    TPlot2dObject::CopyFrom(source);
    const auto& curve = static_cast<const TCurve2d&>(source);
    // Only the data is copied here, not the pixel lists, so the copy needs its own Layout before
    // it is painted.
    X = curve.X;
    Y = curve.Y;
}

}  // namespace qarven
