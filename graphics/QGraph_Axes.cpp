/*
 * Maps values to pixels along an axis line, picks round tick steps that leave room for the labels,
 * and draws line, ticks and labels. MeasureText comes first, since ChooseTicks needs its exponent
 * and text height; Draw and GetExtent then call ChooseTicks themselves. Draw walks from the first
 * tick in minor steps, with three countdowns telling which kind of tick is due. It also collects
 * the grid segments that DrawGrid later paints.
 */
#include "QGraph_Axes.h"

#include "MathHelpers.h"
#include "PixelMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qarven {

namespace {

// Stands for "no number of steps is enough" along a direction in which the axis does not advance.
constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();
// Each tick level divides a unit into 1, 2, 5 or 10 steps.
int32_t coarser(int32_t divisions) { return divisions == 10 ? 5 : divisions == 5 ? 2 : 1; }

int32_t toInt(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// The value in fixed notation with the given decimals, right-justified in width characters; the point is ".".
std::string fixedText(long double value, int32_t width, int32_t decimals)
{
    const long double magnitude = std::fabs(value);
    // Room for the integer digits, the decimals, the sign and the point: 1234.5 with 2 decimals
    // gets 5 + 2 + 8 = 15 characters. decimals must not be negative, as it is cast to an unsigned
    // size.
    const size_t digits = std::isfinite(magnitude) && magnitude >= 1 ? static_cast<size_t>(std::log10(magnitude)) + 2 : 8;
    std::string text(digits + static_cast<size_t>(decimals) + 8, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(static_cast<size_t>(result.ptr - text.data()));
    if (width > 0 && text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

// The first multiple of step at or above value.
long double firstMultiple(long double value, long double step) { return static_cast<long double>(Ceil(value / step)) * step; }

// Past the end in the axis's own direction, since an axis may run towards smaller pixels, as one
// going upwards does.
bool beyond(int32_t p, int32_t from, int32_t to) { return to >= from ? p > to : p < to; }

// Phase 0 means the tick is due now. With every = 5 the phases run 0, 4, 3, 2, 1, 0.
int32_t countDown(int32_t phase, int32_t every) { return phase - 1 < 0 ? every - 1 : phase - 1; }

}  // namespace

int32_t TAxis::ValueToX(long double v) const
{
    // Linear between the ends: with X0 = 100, X1 = 300 and a range of 0 to 10, the value 2.5 gives
    // 100 + 50 = 150. The cast keeps X1 - X0 from overflowing as an integer.
    return RoundPixel(X0 + std::nearbyintl(CheckedDivide((v - Min) * (static_cast<long double>(X1) - X0), Max - Min)));
}

int32_t TAxis::ValueToY(long double v) const
{
    return RoundPixel(Y0 + std::nearbyintl(CheckedDivide((v - Min) * (static_cast<long double>(Y1) - Y0), Max - Min)));
}

long double TAxis::XToValue(int32_t px) const
{
    // The inverse of ValueToX, dividing by the pixel length instead of the range.
    return Min + CheckedDivide((static_cast<long double>(px) - X0) * (Max - Min), static_cast<long double>(X1) - X0);
}

long double TAxis::YToValue(int32_t py) const
{
    return Min + CheckedDivide((static_cast<long double>(py) - Y0) * (Max - Min), static_cast<long double>(Y1) - Y0);
}

void TAxis::MeasureText(const TCanvas& canvas)
{
    if (AutoExponent) {
        // Taken from the larger end in size: 45000 gives exponent 4, so labels are divided by
        // 10000. A range of zeros is kept away from the logarithm.
        const long double largest = std::max(std::fabs(Min), std::fabs(Max));
        Exponent = largest == 0 ? 0 : TruncPixel(Log10(largest));
        // Labels of up to three digits need no common factor.
        if (Exponent > -3 && Exponent < 3)
            Exponent = 0;
    }
    TextHeight = canvas.TextHeight("0");
    // The tick lengths grow with the font: a text height of 15 gives 5, 8 and 11 pixels.
    const int32_t fifth = TextHeight / 5;
    MinorLen = fifth + 2;
    MiddleLen = 2 * fifth + 2;
    MajorLen = 3 * fifth + 2;
}

int32_t TAxis::fitStep(const TCanvas& canvas, long double step, int32_t dash, int32_t& fx, int32_t& fy)
{
    // Enough decimals to show one step: a step of 0.2 with exponent 0 needs 1. With 12 as the
    // largest value there are 2 integer digits, so a label takes 2 + 1 + 1 = 4 characters, the
    // point included.
    Decimals = Exponent - toInt(Floor(Log10(std::fabs(step))));
    const int32_t digits = std::max<int32_t>(1, toInt(Floor(Log10(std::max(std::fabs(Min), std::fabs(Max))))) - Exponent + 1);
    if (Decimals >= 1)
        LabelChars = digits + Decimals + 1;
    else {
        Decimals = 0;
        LabelChars = digits;
    }
    LabelWidth = canvas.TextWidth(std::string(static_cast<size_t>(LabelChars), '0'));
    fy = TruncPixel(std::fabs(step / (Max - Min) * (static_cast<long double>(Y1) - Y0)));
    fx = TruncPixel(std::fabs(step / (Max - Min) * (static_cast<long double>(X1) - X0)));
    // A label needs about 4/3 of the text height, or 3/2 of its width with a minus sign, before
    // the next. At text height 12 and 5 pixels a step, that is 16 / 5 + 1 = 4 steps. The smaller
    // count wins, as labels need to clear each other in just one direction.
    const int32_t ry = fy < 1 ? MaxInt : (4 * TextHeight / 3) / fy + 1;
    const int32_t rx = fx < 1 ? MaxInt : ((static_cast<int64_t>(LabelWidth) + dash) * 3 / 2) / fx + 1;
    return std::min(rx, ry);
}

bool TAxis::ChooseTicks(const TCanvas& canvas)
{
    // Written as a negation so that a NaN at either end also counts as an empty range.
    if (!(Min < Max))
        return true;
    const int32_t dash = canvas.TextWidth("-");
    // The unit: the power of ten below the range, in multiples of the labels' factor.
    const long double factor = Pow10(Exponent);
    int32_t c = TruncPixel(Log10(std::fabs(Max / factor - Min / factor)));
    long double unit = factor * Pow10(c);
    int32_t g = RoundPixel(std::fabs(Min - Max) / unit);
    // Truncation rounds the logarithm of a range below the factor upwards. A range of 0.3 with
    // factor 1 first gives unit 1 and g = 0, then unit 0.1 and g = 3.
    if (g < 1) {
        --c;
        unit = factor * Pow10(c);
        g = RoundPixel(std::fabs(Min - Max) / unit);
    }
    // The fewer units the range holds, the more steps each is cut into: a range of 40 has unit 10
    // and g = 4, so h = 2 and labels come every 5.
    int32_t h = g >= 6 ? 1 : g >= 3 ? 2 : g == 2 ? 5 : 10;
    int32_t fx = 0, fy = 0;
    int32_t skip = fitStep(canvas, unit / h, dash, fx, fy);
    // Fewer divisions until each step has room for a label. If whole units are still too dense,
    // skip stays above 1 and spaces the labels out below.
    while (skip > 1 && h > 1) {
        h = coarser(h);
        skip = fitStep(canvas, unit / h, dash, fx, fy);
    }
    // Cells of 11 pixels per unit leave room for the finer tick levels.
    const int64_t cells = Floor(std::sqrt(static_cast<long double>(fx) * fx + static_cast<long double>(fy) * fy) * h) / 11;
    while (cells < h && h > 1)
        h = coarser(h);
    // t and u are the middle and minor steps per unit. For a range of 40 over 1000 horizontal
    // pixels, h = 2 and there are 22 cells, so t = 10 and u = 20: minor ticks every 0.5, middle
    // ones every 1, major ones every 5.
    int32_t t = h == 1 ? 2 : h == 10 ? 20 : 10;
    int32_t u = h == 1 ? 10 : h == 10 ? 100 : 20;
    if (cells < t)
        t = h;
    if (cells < u) {
        // Six to nine cells are too few for ten minor steps but enough for five.
        if (h == 1 && cells > 5) {
            t = 1;
            u = 5;
        } else
            u = t;
    }
    MajorEvery = u / h;
    MiddleEvery = u / t;
    // With as many middle as minor steps, every tick would be a middle one, so the middle level
    // falls together with the major one.
    if (MiddleEvery == 1)
        MiddleEvery = MajorEvery;
    Step = unit / u;
    // Labels go on every 1st, 2nd, 4th and so on major tick: a skip of 3 becomes 4.
    int64_t labelSteps = 1;
    while (labelSteps < skip)
        labelSteps *= 2;
    LabelEvery = toInt(labelSteps * MajorEvery);
    First = firstMultiple(Min, Step);
    const long double firstMajor = firstMultiple(Min, Step * MajorEvery);
    const long double firstMiddle = firstMultiple(Min, Step * MiddleEvery);
    const long double firstLabel = firstMultiple(Min, Step * LabelEvery);
    // Labels rise from the first one, so if it is not negative none needs room for a minus sign.
    if (firstLabel < 0)
        LabelWidth += dash;
    // The distance from the first tick in minor steps: with Min = 3, Step = 1 and a major tick
    // every 5, the first major value is 5 and the phase 2.
    MajorPhase = RoundPixel((firstMajor - First) / Step);
    MiddlePhase = RoundPixel((firstMiddle - First) / Step);
    LabelPhase = RoundPixel((firstLabel - First) / Step);
    return false;
}

std::string TAxis::label(long double value, bool zeroTick) const
{
    std::string text = fixedText(value / Pow10(Exponent), LabelWidthSetting > 0 ? LabelWidthSetting : LabelChars, Decimals);
    // Blanks the sign of a rounded zero, so "-0.0" is shown as " 0.0".
    if (zeroTick)
        if (const size_t minus = text.find('-'); minus != std::string::npos)
            text[minus] = ' ';
    if (text.size() >= 2 && text[0] == ' ' && (text[1] == ' ' || text[1] == '-'))
        text.erase(0, 1);
    // Labels to the right of the axis keep their padding, which lines up their digits; elsewhere
    // the text is placed by its own width.
    if (Side != static_cast<uint8_t>(TAxisSide::Right))
        text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
    return text;
}

void TAxis::Draw(const TPlotArea& area)
{
    TCanvas& canvas = *area.Canvas;
    canvas.Pen = {Colour, 1, TPenStyle::Solid};
    canvas.Font.Color = Colour;
    canvas.Brush.Style = TBrushStyle::Clear;
    Empty = ChooseTicks(canvas);
    canvas.Line({X0, Y0}, {X1, Y1});
    Grid.clear();
    BoundsRect.Right = WholeBoundsRight;
    if (Empty)
        return;
    // Ticks point into the plot when inward: right of a left axis, down from an upper one, and so on.
    static constexpr TPoint inwardDirection[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const TPoint direction = inwardDirection[Side & 3];
    const int32_t sign = Inward ? 1 : -1;
    // Outward ticks share the side with the labels, so the gap is the longest tick plus a minor
    // length.
    const int32_t labelGap = Inward ? MajorLen : MajorLen + MinorLen;
    for (Value = First;;) {
        int32_t px, py;
        try {
            px = ValueToX(Value);
            py = ValueToY(Value);
        } catch (const EMathError&) {
            break;
        }
        // Stops at the first tick past the drawn line, comparing pixels so that rounding in the
        // added steps does not matter.
        if (beyond(px, X0, X1) || beyond(py, Y0, Y1))
            break;
        // An unlabelled major tick gets the middle length; the full length is kept for ticks with
        // a label.
        int32_t length = MajorPhase == 0 || MiddlePhase == 0 ? MiddleLen : MinorLen;
        bool grid = length == MiddleLen && GridLevel > 2;
        const bool labelled = LabelPhase == 0;
        std::string text;
        if (labelled) {
            // The zero tick, reached by adding steps, may be a tiny negative value.
            const bool zeroTick = Step > std::fabs(2 * Value);
            length = MajorLen;
            grid = zeroTick ? GridLevel > 0 : GridLevel > 1;
            text = label(Value, zeroTick);
            // Replaces the estimate with this label's real width, which the placement below uses
            // to centre or right-align it.
            LabelWidth = canvas.TextWidth(text);
        }
        canvas.Line({px, py}, {px + sign * direction.X * length, py + sign * direction.Y * length});
        if (grid && GridArea) {
            const TPlotArea& g = *GridArea;
            if (!vertical() && px >= g.Left && px <= g.Right)
                Grid.push_back({px, g.Top, px, g.Bottom});
            if (vertical() && py >= g.Top && py <= g.Bottom)
                Grid.push_back({g.Left, py, g.Right, py});
        }
        int32_t x = 0, y = 0;
        switch (static_cast<TAxisSide>(Side & 3)) {
        case TAxisSide::Left: x = px - labelGap - LabelWidth, y = py - TextHeight / 2; break;
        case TAxisSide::Above: x = px - LabelWidth / 2, y = py - labelGap - TextHeight; break;
        case TAxisSide::Right: x = px + labelGap, y = py - TextHeight / 2; break;
        case TAxisSide::Below: x = px - LabelWidth / 2, y = py + labelGap; break;
        }
        const long double next = Value + Step;
        MajorPhase = countDown(MajorPhase, MajorEvery);
        MiddlePhase = countDown(MiddlePhase, MiddleEvery);
        LabelPhase = countDown(LabelPhase, LabelEvery);
        if (labelled) {
            const TSize extent = canvas.TextExtent(text);
            // A label that would not lie wholly inside the area is left out; its tick stays.
            if (x >= 0 && x + extent.Width < area.Width && y >= 0 && y + extent.Height < area.Height)
                canvas.TextOut(x, y, text);
        }
        // An axis line of no length, or a step too small to change the value, would never reach the end.
        if (next == Value || next > Max + Step)
            break;
        Value = next;
    }
}

TRect TAxis::GetExtent(const TPlotArea& area)
{
    // Sets LabelWidth to the estimate again, since Draw leaves the width of its last label there.
    ChooseTicks(*area.Canvas);
    TRect box{std::min(X0, X1), std::min(Y0, Y1), std::max(X0, X1), std::max(Y0, Y1)};
    // These lengths match Draw: inward ticks reach into the plot by MajorLen, and the labels keep
    // the same gap on the other side.
    const int32_t inner = Inward ? MajorLen : 0;
    const int32_t outer = Inward ? MajorLen : MajorLen + MinorLen;
    switch (static_cast<TAxisSide>(Side & 3)) {
    case TAxisSide::Left:
        box.Right += inner;
        box.Left -= outer + LabelWidth;
        break;
    case TAxisSide::Right:
        box.Left -= inner;
        box.Right += outer + LabelWidth;
        break;
    case TAxisSide::Above:
        box.Bottom += inner;
        box.Top -= outer + TextHeight;
        break;
    case TAxisSide::Below:
        box.Top -= inner;
        box.Bottom += outer + TextHeight;
        break;
    }
    // Labels are centred on their ticks, so at either end half a label sticks out along the axis.
    if (vertical()) {
        box.Top -= TextHeight / 2;
        box.Bottom += TextHeight / 2 + 1;
    } else {
        box.Left -= LabelWidth / 2;
        box.Right += LabelWidth / 2 + 1;
    }
    return box;
}

void TAxis::DrawGrid(TCanvas& canvas, int32_t dx, int32_t dy) const
{
    canvas.Pen = {Colour, 1, TPenStyle::Dot};
    canvas.Brush.Style = TBrushStyle::Clear;
    // Uses the segments of the last Draw, so the grid is empty until the axis has been drawn.
    for (const TGridSegment& s : Grid)
        canvas.Line({s.X1 + dx, s.Y1 + dy}, {s.X2 + dx, s.Y2 + dy});
    canvas.Pen.Style = TPenStyle::Solid;
}

void TAxis::CopyFrom(const TGObject& source)
{
    TGObject::CopyFrom(source);
    const auto& axis = static_cast<const TAxis&>(source);
    Min = axis.Min;
    Max = axis.Max;
    X0 = axis.X0;
    Y0 = axis.Y0;
    X1 = axis.X1;
    Y1 = axis.Y1;
    Exponent = axis.Exponent;
    AutoExponent = axis.AutoExponent;
    Colour = axis.Colour;
    Inward = axis.Inward;
    Side = axis.Side;
}

}  // namespace qarven
