/*
 * Turns each drawing call into one line of text in Records, composed from the call's arguments and
 * the pen, brush or font set at that moment. Small helpers format colours, points and boxes the
 * same way everywhere, so a change to one of them changes the lines of many calls. No figure is
 * rasterised: the only pixels remembered are those given to SetPixel, and GetPixel reads them
 * back. The clip is stored and reported but does not hold back or trim any record.
 */
#include "RecordingCanvas.h"

#include <QImage>

#include <cstdio>

namespace qarven {

namespace {

std::string hex(TColor color)
{
    char text[16];
    // Six digits at least, in the order blue, green, red: pure red, 0x0000FF, is written 0000FF. A
    // value with its top byte set takes up to eight digits.
    std::snprintf(text, sizeof text, "%06X", static_cast<uint32_t>(color));
    return text;
}

std::string point(TPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

// Writes the four edges, not a position and a size.
std::string rect(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," + std::to_string(r.Bottom);
}

// Puts a space before each point, which is why callers add none after the name. An empty list
// leaves just the name and the state.
std::string points(std::span<const TPoint> list)
{
    std::string text;
    for (const TPoint& p : list)
        text += " " + point(p);
    return text;
}

std::string transparency(std::optional<TColor> transparent) { return transparent ? hex(*transparent) : "none"; }

}  // namespace

TRecordingCanvas::TRecordingCanvas(int32_t width, int32_t height, std::shared_ptr<const TTextMetrics> metrics)
    : TCanvas(std::move(metrics)), width_(width), height_(height)
{
}

std::string TRecordingCanvas::pen() const
{
    std::string text = "pen=" + hex(Pen.Color) + "/" + std::to_string(Pen.Width);
    // Only Dot and Clear are marked; a pen of any other style reads like a solid one.
    if (Pen.Style == TPenStyle::Dot)
        text += "/dot";
    else if (Pen.Style == TPenStyle::Clear)
        text += "/clear";
    return text;
}

std::string TRecordingCanvas::brush() const
{
    // The colour of a clear brush is left out because it paints nothing, so records do not differ
    // by it.
    if (Brush.Style == TBrushStyle::Clear)
        return "brush=clear";
    std::string text = "brush=" + hex(Brush.Color);
    // Other styles appear as their enum number, so reordering TBrushStyle changes the recorded
    // text.
    if (Brush.Style != TBrushStyle::Solid)
        text += "/" + std::to_string(static_cast<int>(Brush.Style));
    return text;
}

std::string TRecordingCanvas::font() const
{
    std::string text = "font=" + Font.Name + "/" + std::to_string(Font.Height) + "/" + hex(Font.Color);
    if (Font.Bold)
        text += "/bold";
    // The angle is written only when it is not zero, which keeps lines for level text short.
    if (Font.Escapement != 0)
        text += "/esc" + std::to_string(Font.Escapement);
    return text;
}

void TRecordingCanvas::Line(TPoint from, TPoint to) { Records.push_back("Line " + point(from) + " " + point(to) + " " + pen()); }

void TRecordingCanvas::Polyline(std::span<const TPoint> list) { Records.push_back("Polyline" + points(list) + " " + pen()); }

void TRecordingCanvas::Polygon(std::span<const TPoint> list)
{
    Records.push_back("Polygon" + points(list) + " " + pen() + " " + brush());
}

void TRecordingCanvas::Rectangle(const TRect& box) { Records.push_back("Rectangle " + rect(box) + " " + pen() + " " + brush()); }

void TRecordingCanvas::FillRect(const TRect& box) { Records.push_back("FillRect " + rect(box) + " " + brush()); }

void TRecordingCanvas::Ellipse(const TRect& box) { Records.push_back("Ellipse " + rect(box) + " " + pen() + " " + brush()); }

void TRecordingCanvas::RoundRect(const TRect& box, TSize corner)
{
    Records.push_back("RoundRect " + rect(box) + " " + std::to_string(corner.Width) + "," + std::to_string(corner.Height) + " " +
                      pen() + " " + brush());
}

void TRecordingCanvas::Arc(const TRect& box, TPoint start, TPoint end)
{
    Records.push_back("Arc " + rect(box) + " " + point(start) + " " + point(end) + " " + pen());
}

void TRecordingCanvas::Pie(const TRect& box, TPoint start, TPoint end)
{
    Records.push_back("Pie " + rect(box) + " " + point(start) + " " + point(end) + " " + pen() + " " + brush());
}

void TRecordingCanvas::Chord(const TRect& box, TPoint start, TPoint end)
{
    Records.push_back("Chord " + rect(box) + " " + point(start) + " " + point(end) + " " + pen() + " " + brush());
}

// Records the request only; a later GetPixel does not see the filled colour.
void TRecordingCanvas::FloodFill(int32_t x, int32_t y, TColor color, TFillStyle style)
{
    Records.push_back("FloodFill " + point({x, y}) + " " + hex(color) + (style == TFillStyle::Surface ? " surface " : " border ") +
                      brush());
}

// Reading leaves no record. Valid coordinates run from 0 to width or height minus 1, and anything
// outside gives InvalidColor, even where SetPixel has stored a colour.
TColor TRecordingCanvas::GetPixel(int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return InvalidColor;
    const auto it = pixels_.find({x, y});
    return it == pixels_.end() ? Background : it->second;
}

void TRecordingCanvas::SetPixel(int32_t x, int32_t y, TColor color)
{
    Records.push_back("SetPixel " + point({x, y}) + " " + hex(color));
    // A second write to the same pixel replaces the first here, while both stay in Records.
    pixels_[{x, y}] = color;
}

void TRecordingCanvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    // The text goes between the quotes unchanged, so a quote inside it is not escaped. The brush
    // is recorded along with the font.
    Records.push_back("TextOut " + point({x, y}) + " '" + std::string(text) + "' " + font() + " " + brush());
}

void TRecordingCanvas::Draw(int32_t x, int32_t y, const QImage& image, std::optional<TColor> transparent)
{
    // Of the image only its size is written, so two different images of equal size give the same
    // line.
    Records.push_back("Draw " + point({x, y}) + " " + std::to_string(image.width()) + "x" + std::to_string(image.height()) +
                      " transparent=" + transparency(transparent));
}

void TRecordingCanvas::StretchDraw(const TRect& box, const QImage& image, std::optional<TColor> transparent)
{
    Records.push_back("StretchDraw " + rect(box) + " " + std::to_string(image.width()) + "x" + std::to_string(image.height()) +
                      " transparent=" + transparency(transparent));
}

void TRecordingCanvas::SetClipRect(std::optional<TRect> box)
{
    // An empty box removes the clip, after which ClipRect answers with the whole canvas again.
    clip_ = box;
    Records.push_back("ClipRect " + (box ? rect(*box) : std::string("none")));
}

TRect TRecordingCanvas::ClipRect() const { return clip_.value_or(TRect{0, 0, width_, height_}); }

}  // namespace qarven
