/*
 * Places a text by its top-left corner, measures it with the canvas font and draws it upright or
 * turned about a pivot. SetupCanvas has to come before Layout, because the measured box depends on
 * the font, and Layout before Paint, which uses the stored pixels. The turned text reuses the
 * upright box and its hit test by turning the tested point back.
 */
#include "QFigures_Texts.h"

#include "MathHelpers.h"
#include "PixelMath.h"
#include "Rotate.h"

#include <algorithm>
#include <array>

namespace qarven {

void TGText::SetupCanvas(const TPlotArea& area)
{
    TGFig::SetupCanvas(area);
    TFont& font = area.Canvas->Font;
    // An empty name or a size of 0 leaves the canvas font's own name or height in force.
    if (!Settings.FontName.empty())
        font.Name = Settings.FontName;
    if (Settings.FontSize > 0)
        font.Height = -area.YLengthToPixels(Settings.FontSize);
    font.Color = Settings.PenColor;
    font.Bold = Settings.PenWidth > 0;
}

void TGText::Layout(const TPlotArea& area)
{
    PX = area.XToPixel(X);
    PY = area.YToPixel(Y);
    const TSize extent = area.Canvas->TextExtent(Text);
    TextWidth = extent.Width;
    TextHeight = extent.Height;
    BoundsRect = {PX, PY, PX + TextWidth + 1, PY + TextHeight + 1};
}

void TGText::Paint(const TPlotArea& area)
{
    TCanvas& canvas = *area.Canvas;
    // The style is put back after the text, so what is drawn next on this canvas keeps its brush.
    const TBrushStyle style = canvas.Brush.Style;
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(PX, PY, Text);
    canvas.Brush.Style = style;
}

void TGText::MoveBy(long double dx, long double dy)
{
    X += dx;
    Y += dy;
}

bool TGText::HitTest(const TPlotArea& area, long double x, long double y)
{
    // The canvas may still carry another figure's font, which would give this text a box of the
    // wrong size.
    SetupCanvas(area);
    // A virtual call: for a turned text it runs the derived Layout, which also renews the pivot
    // pixels and the turned bounds.
    Layout(area);
    const int32_t px = area.XToPixel(x), py = area.YToPixel(y);
    return px >= PX && px <= PX + TextWidth && py >= PY && py <= PY + TextHeight;
}

void TGText::CopyFrom(const TGObject& source)
{
    TGFig::CopyFrom(source);
    const auto& text = static_cast<const TGText&>(source);
    X = text.X;
    Y = text.Y;
    Text = text.Text;
}

void TGRotatedText::Layout(const TPlotArea& area)
{
    TGText::Layout(area);
    PivotX = area.XToPixel(PivX);
    PivotY = area.YToPixel(PivY);
    // The bounds hold the text's box as the rotation turns it.
    const TRealPoint pivot{static_cast<long double>(PivotX), static_cast<long double>(PivotY)};
    const long double a = DegToRad(Angle);
    const long double left = PX, top = PY, right = PX + TextWidth, bottom = PY + TextHeight;
    const std::array<TRealPoint, 4> corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    // Starts inside out, so that the first corner replaces all four limits.
    BoundsRect = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const TRealPoint& corner : corners) {
        const TRealPoint p = RotateAbout(corner, pivot, a);
        // Right and bottom lie one past the outermost corner. A box 40 wide and 10 high, turned by
        // 90 degrees about one of its corners, gets bounds 11 wide and 41 high.
        const int32_t x = RoundPixel(p.X), y = RoundPixel(p.Y);
        BoundsRect = {std::min(BoundsRect.Left, x), std::min(BoundsRect.Top, y), std::max(BoundsRect.Right, x + 1),
                      std::max(BoundsRect.Bottom, y + 1)};
    }
}

void TGRotatedText::Paint(const TPlotArea& area) { DrawRotatedText(*area.Canvas, Text, PX, PY, PivotX, PivotY, Angle); }

void TGRotatedText::MoveBy(long double dx, long double dy)
{
    // The pivot moves along with the corner; otherwise the text would swing to another place
    // instead of shifting.
    TGText::MoveBy(dx, dy);
    PivX += dx;
    PivY += dy;
}

bool TGRotatedText::HitTest(const TPlotArea& area, long double x, long double y)
{
    // Turns the point back by the text's angle, so the plain test against the upright box decides.
    const TRealPoint p = UnrotatedPoint(area, {x, y}, {PivX, PivY}, Angle);
    return TGText::HitTest(area, p.X, p.Y);
}

void TGRotatedText::CopyFrom(const TGObject& source)
{
    TGText::CopyFrom(source);
    const auto& text = static_cast<const TGRotatedText&>(source);
    Angle = text.Angle;
    PivX = text.PivX;
    PivY = text.PivY;
}

}  // namespace qarven
