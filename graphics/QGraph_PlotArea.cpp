/*
 * Converts between world coordinates and canvas pixels by linear interpolation, clips segments to
 * a world box and provides the shared behaviour of drawables. Positions pass through ClampPixel,
 * so points far outside the view still give bounded pixel values. The y mappings measure from
 * Bottom towards Top, since rows grow downwards while values grow upwards. Clone creates an empty
 * object through the virtual Create and fills it with CopyFrom, which lets TGCollect copy a list
 * of mixed drawables.
 */
#include "QGraph_PlotArea.h"

#include "MathHelpers.h"
#include "PixelMath.h"

#include <cmath>
#include <utility>

namespace qarven {

namespace {

// Converting before subtracting keeps the difference from overflowing int32_t.
long double span(int32_t from, int32_t to) { return static_cast<long double>(to) - from; }

int32_t lengthToPixels(long double length, long double worldSpan, long double pixelSpan)
{
    const long double pixels = std::fabs(std::nearbyintl(CheckedDivide(length, worldSpan) * pixelSpan));
    return std::max(1, RoundPixel(pixels));
}

// Moves the point a (of the pair ordered by the coordinate u) onto u = edge, interpolating v.
void moveTo(long double edge, long double& au, long double& av, long double bu, long double bv)
{
    // v must change before u, because the formula needs the old au. Moving (0, 0) towards (10, 20)
    // onto u = 4 gives v = 8. Callers ensure that the points lie on different sides of the edge or
    // that b is on it, so bu - au is not 0.
    av += (bv - av) * (edge - au) / (bu - au);
    au = edge;
}

// One pass of the clipper along the coordinate u; false when the segment lies wholly outside.
bool clipAlong(long double& u1, long double& v1, long double& u2, long double& v2, long double low, long double high)
{
    // Ordering the ends by u leaves one test per limit; the swap is undone before returning.
    const bool swapped = u2 < u1;
    if (swapped) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    if (u1 < low) {
        if (u2 < low)
            return false;
        moveTo(low, u1, v1, u2, v2);
    }
    if (u2 > high) {
        if (u1 > high)
            return false;
        moveTo(high, u2, v2, u1, v1);
    }
    if (swapped) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    return true;
}

}  // namespace

int32_t ClampPixel(int32_t base, long double v)
{
    // NaN fails both comparisons below and would otherwise reach the rounding.
    if (std::isnan(v))
        throw EMathError(MathErrorKind::InvalidOperation);
    if (v > PixelLimit)
        return PixelLimit;
    if (v < -PixelLimit)
        return -PixelLimit;
    return RoundPixel(base + std::nearbyintl(v));
}

long double Pow10(long double e) { return RealPower(10, e); }

bool ClipSegment(long double& X1, long double& Y1, long double& X2, long double& Y2, long double x1, long double y1,
                 long double x2, long double y2, long double XMin, long double YMin, long double XMax, long double YMax)
{
    if (XMax < XMin)
        std::swap(XMin, XMax);
    if (YMax < YMin)
        std::swap(YMin, YMax);
    // The second pass exchanges the roles of x and y and works on ends already cut by the first.
    // The out parameters are written only after both succeed, so a rejected segment leaves them
    // unchanged.
    if (!clipAlong(x1, y1, x2, y2, XMin, XMax) || !clipAlong(y1, x1, y2, x2, YMin, YMax))
        return false;
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    return true;
}

void UnionBounds(TRect& R, const TRect& R2)
{
    if (R2.Right == EmptyBoundsRight)
        return;
    if (R.Right == EmptyBoundsRight) {
        R = R2;
        return;
    }
    // WholeBoundsRight is the largest int32_t, so the maximum keeps that marker in the union.
    R = {std::min(R.Left, R2.Left), std::min(R.Top, R2.Top), std::max(R.Right, R2.Right), std::max(R.Bottom, R2.Bottom)};
}

int32_t TPlotArea::XToPixel(long double x) const
{
    // With a range of 0 to 10 on columns 100 to 300, x = 2.5 gives 100 + 0.25 * 200 = 150.
    return ClampPixel(Left, CheckedDivide(x - XMin, XMax - XMin) * span(Left, Right));
}

int32_t TPlotArea::YToPixel(long double y) const
{
    return ClampPixel(Bottom, CheckedDivide(y - YMin, YMax - YMin) * span(Bottom, Top));
}

long double TPlotArea::PixelToX(int32_t px) const
{
    return CheckedDivide((XMax - XMin) * span(Left, px), span(Left, Right)) + XMin;
}

long double TPlotArea::PixelToY(int32_t py) const
{
    return CheckedDivide((YMax - YMin) * span(Bottom, py), span(Bottom, Top)) + YMin;
}

int32_t TPlotArea::XLengthToPixels(long double dx) const { return lengthToPixels(dx, XMax - XMin, span(Left, Right)); }

int32_t TPlotArea::YLengthToPixels(long double dy) const { return lengthToPixels(dy, YMax - YMin, span(Top, Bottom)); }

long double TPlotArea::PixelsToXLength(int32_t n) const
{
    // The lower bound of 1 avoids a division by zero when the rectangle has no width.
    return (XMax - XMin) * n / std::max(1.0L, span(Left, Right));
}

void TPlotArea::AssignCanvas(const TPlotArea& source)
{
    Canvas = source.Canvas;
    Height = source.Height;
    Width = source.Width;
}

std::unique_ptr<TGObject> TGObject::Clone() const
{
    std::unique_ptr<TGObject> copy = Create();
    // CopyFrom overrides cast the source without a check, so Create must return the same class as
    // this object.
    copy->CopyFrom(*this);
    return copy;
}

// A hidden object stays hidden in a copy (printing, the separate graph window).
void TGObject::CopyFrom(const TGObject& source) { Visible = source.Visible; }

TGCollect::~TGCollect()
{
    Items.FreeItems();
    Items.Clear();
}

void TGCollect::Draw(const TPlotArea& area)
{
    // Items are numbered from 1.
    for (int32_t i = 1; i <= Items.Count(); ++i)
        if (Items.At(i)->Visible)
            Items.At(i)->Draw(area);
    BoundsRect.Right = WholeBoundsRight;
}

void TGCollect::CopyFrom(const TGObject& source)
{
    TGObject::CopyFrom(source);
    const auto& list = static_cast<const TGCollect&>(source);
    // Clones are appended and handed over to the list, so the target should start empty, as one
    // from Create does.
    for (int32_t i = 1; i <= list.Items.Count(); ++i)
        Items.Add(list.Items.At(i)->Clone().release());
}

}  // namespace qarven
