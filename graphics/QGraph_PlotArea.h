// The retained 2D plot model rests on a mapping frame that ties a pixel rectangle of a canvas to a world
// rectangle, and on drawable objects that remember the pixels they covered last.
#pragma once

#include "Canvas.h"
#include "PointerArray.h"

#include <cstdint>
#include <memory>

namespace qarven {

// Bounds markers kept in TRect::Right.
constexpr int32_t EmptyBoundsRight = -2147483647;
constexpr int32_t WholeBoundsRight = 2147483647;
constexpr TRect EmptyBounds{0, 0, EmptyBoundsRight, 0};

// Offsets beyond a million pixels stand for "far outside".
constexpr int32_t PixelLimit = 1000000;

// base + Round(v) for |v| up to PixelLimit; beyond it the limit itself (without the base).
int32_t ClampPixel(int32_t base, long double v);
long double Pow10(long double e);

// Cuts the segment (x1, y1)-(x2, y2) to the box; false when nothing of it lies inside. The out points keep the
// segment's direction. Points on the box edge count as inside.
bool ClipSegment(long double& X1, long double& Y1, long double& X2, long double& Y2, long double x1, long double y1,
                 long double x2, long double y2, long double XMin, long double YMin, long double XMax, long double YMax);

// R becomes the smallest rectangle holding R and R2; empty rectangles take no part.
void UnionBounds(TRect& R, const TRect& R2);

// A pixel rectangle of a canvas and the world rectangle it shows. Left/Right are the pixel columns of
// XMin/XMax, Bottom/Top the pixel rows of YMin/YMax. Mappings with equal limits raise EMathError.
class TPlotArea {
public:
    TCanvas* Canvas = nullptr;  // not owned
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Height = 0, Width = 0;  // of the whole canvas
    long double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    TColor BackColor = Colors::White;

    int32_t XToPixel(long double x) const;
    int32_t YToPixel(long double y) const;
    long double PixelToX(int32_t px) const;
    long double PixelToY(int32_t py) const;
    // At least one pixel.
    int32_t XLengthToPixels(long double dx) const;
    int32_t YLengthToPixels(long double dy) const;
    long double PixelsToXLength(int32_t n) const;

    void Assign(const TPlotArea& source) { *this = source; }
    // Canvas, Height and Width only.
    void AssignCanvas(const TPlotArea& source);
};

// Base of every drawable of the plot model.
class TGObject {
public:
    TGObject() = default;
    TGObject(const TGObject&) = delete;
    TGObject& operator=(const TGObject&) = delete;
    virtual ~TGObject() = default;

    virtual void Draw(const TPlotArea& area) = 0;
    // A new object of the same class with the same payload.
    std::unique_ptr<TGObject> Clone() const;

    TRect BoundsRect = EmptyBounds;  // canvas pixels covered by the last drawing
    uint8_t Visible = 1;

protected:
    // The virtual constructor.
    virtual std::unique_ptr<TGObject> Create() const = 0;
    // Copies the payload of an object of the same class; overrides copy their base's part first.
    virtual void CopyFrom(const TGObject& source);
};

template <class T>
std::unique_ptr<T> CloneOf(const T& object)
{
    return std::unique_ptr<T>(static_cast<T*>(object.Clone().release()));
}

// An owning list of drawables, drawn in list order.
class TGCollect : public TGObject {
public:
    ~TGCollect() override;

    void Draw(const TPlotArea& area) override;

    TPColl<TGObject> Items;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGCollect>(); }
    void CopyFrom(const TGObject& source) override;
};

}  // namespace qarven
