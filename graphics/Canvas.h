// The drawing surface of the plot model. It keeps the conventions that the plot model was laid out for:
// right and bottom edges of rectangles are exclusive, a line leaves out its end pixel, nothing is
// antialiased, arcs, pies and chords run counter-clockwise between two radial points, and colours are
// TColor values ($00BBGGRR).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QImage;

namespace qarven {

using TColor = int32_t;

namespace Colors {
constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x008000;
constexpr TColor Blue = 0xFF0000;
}  // namespace Colors

// The colour a pixel query returns for a point outside the surface.
constexpr TColor InvalidColor = -1;

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TPenStyle : uint8_t { Solid, Dot, Clear };
// Numbered as the language numbers brush styles.
enum class TBrushStyle : uint8_t {
    Solid = 0,
    Clear = 1,
    Horizontal = 2,
    Vertical = 3,
    FDiagonal = 4,
    BDiagonal = 5,
    Cross = 6,
    DiagCross = 7
};
enum class TFillStyle : uint8_t { Surface, Border };

// The brush style of a language value; values beyond the known styles leave the interior clear.
TBrushStyle BrushStyleFromByte(uint8_t value);

struct TPen {
    TColor Color = Colors::Black;
    int32_t Width = 1;  // pixels; 0 and 1 both draw one pixel wide
    TPenStyle Style = TPenStyle::Solid;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = Colors::White;
    TBrushStyle Style = TBrushStyle::Solid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
    std::string Name = "Arial";
    // Negative: the character height in pixels; positive: the cell height (ascent plus descent); 0: default.
    int32_t Height = -13;
    TColor Color = Colors::Black;
    bool Bold = false;
    int32_t Escapement = 0;  // text direction in tenths of a degree, counter-clockwise
    friend bool operator==(const TFont&, const TFont&) = default;
};

// Sizes of texts in a font. Layouts take them from the canvas, so that tests can fix them.
class TTextMetrics {
public:
    virtual ~TTextMetrics() = default;
    // The extent of an unrotated text; an empty text has width 0 and the height of the font.
    virtual TSize TextExtent(const TFont& font, std::string_view text) const = 0;
};

// Each character CharWidth wide and each text LineHeight high, both scaled by the font's height magnitude over
// ReferenceHeight (the default font measures exactly CharWidth by LineHeight).
class TFixedTextMetrics : public TTextMetrics {
public:
    TFixedTextMetrics(int32_t charWidth, int32_t lineHeight, int32_t referenceHeight = 13)
        : CharWidth(charWidth), LineHeight(lineHeight), ReferenceHeight(referenceHeight)
    {
    }
    TSize TextExtent(const TFont& font, std::string_view text) const override;

    const int32_t CharWidth, LineHeight, ReferenceHeight;
};

class TCanvas {
public:
    explicit TCanvas(std::shared_ptr<const TTextMetrics> metrics) : metrics_(std::move(metrics)) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    void MoveTo(int32_t x, int32_t y) { PenPos = {x, y}; }
    // A line from the pen position; the pen position moves to (x, y).
    void LineTo(int32_t x, int32_t y);
    // Leaves out the end pixel.
    virtual void Line(TPoint from, TPoint to) = 0;
    // Connected lines; the last point's pixel is left out.
    virtual void Polyline(std::span<const TPoint> points) = 0;
    // Closed outline with the pen, filled with the brush by the even-odd rule.
    virtual void Polygon(std::span<const TPoint> points) = 0;
    // Outline with the pen, filled with the brush; covers Left..Right-1 by Top..Bottom-1.
    virtual void Rectangle(const TRect& box) = 0;
    // The brush only, over Left..Right-1 by Top..Bottom-1.
    virtual void FillRect(const TRect& box) = 0;
    virtual void Ellipse(const TRect& box) = 0;
    // corner: width and height of the ellipse that rounds each corner.
    virtual void RoundRect(const TRect& box, TSize corner) = 0;
    // The part of the box's ellipse counter-clockwise from the ray towards start to the ray towards end;
    // equal rays give the whole ellipse.
    virtual void Arc(const TRect& box, TPoint start, TPoint end) = 0;
    // The arc closed by the two radii, filled.
    virtual void Pie(const TRect& box, TPoint start, TPoint end) = 0;
    // The arc closed by the line between its ends, filled.
    virtual void Chord(const TRect& box, TPoint start, TPoint end) = 0;
    // Fills with the brush the 4-connected region around (x, y) that has the colour (Surface) or that is
    // bounded by it (Border).
    virtual void FloodFill(int32_t x, int32_t y, TColor color, TFillStyle style) = 0;
    virtual TColor GetPixel(int32_t x, int32_t y) = 0;
    virtual void SetPixel(int32_t x, int32_t y, TColor color) = 0;
    // Text with its top-left corner at (x, y) (rotated about it by Font.Escapement), on the brush colour
    // unless the brush is clear. Text is Windows-1251 (or a Symbol font's own code).
    virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
    // The image with its top-left corner at (x, y); pixels of the transparent colour are left out.
    virtual void Draw(int32_t x, int32_t y, const QImage& image, std::optional<TColor> transparent) = 0;
    // The image scaled into the box (right and bottom exclusive), without smoothing.
    virtual void StretchDraw(const TRect& box, const QImage& image, std::optional<TColor> transparent) = 0;
    // Drawing outside the box is left out; none lifts the clip.
    virtual void SetClipRect(std::optional<TRect> box) = 0;
    // The clip box, or the whole surface without one.
    virtual TRect ClipRect() const = 0;

    TSize TextExtent(std::string_view text) const { return metrics_->TextExtent(Font, text); }
    int32_t TextWidth(std::string_view text) const { return TextExtent(text).Width; }
    int32_t TextHeight(std::string_view text) const { return TextExtent(text).Height; }
    const std::shared_ptr<const TTextMetrics>& Metrics() const { return metrics_; }

private:
    std::shared_ptr<const TTextMetrics> metrics_;
};

}  // namespace qarven
