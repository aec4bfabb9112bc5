/*
 * Draws shapes, text and images through a QPainter that is created on first use and kept until
 * Flush destroys it. Thin straight outlines are worked out pixel by pixel and plotted as points,
 * while curves, polygon fills and thick polylines go through drawPath, half a pixel further right
 * and down. On an image, flood fills and pixel access work on the pixels themselves and must call
 * Flush first. The clip is held in clip_, apart from the painter, so that it outlives Flush and
 * also bounds the code that bypasses the painter.
 */
#include "PainterCanvas.h"

#include "LinePixels.h"
#include "QtColors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qarven {

namespace {

TRect normalised(const TRect& box)
{
    return {std::min(box.Left, box.Right), std::min(box.Top, box.Bottom), std::max(box.Left, box.Right),
            std::max(box.Top, box.Bottom)};
}

// Boxes that do not overlap give a right edge left of the left edge, or a bottom above the top.
// Such a box contains no pixel in inClip or AppendLinePixels.
TRect intersection(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// Passes width and height because the corner form of QRect counts its right and bottom edges as
// inside, while those of TRect are exclusive.
QRect toQRect(const TRect& box)
{
    return QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

// The geometry of an outlined shape whose outline covers Left..Right-1 by Top..Bottom-1.
QRectF outlineRect(const TRect& box)
{
    // A box from 0 to 10 gets a geometry of width 9. Shifted by half a pixel when drawn, it runs
    // from 0.5 to 9.5, the centres of the first and last pixels.
    const TRect b = normalised(box);
    return QRectF(b.Left, b.Top, qreal(b.Right) - b.Left - 1, qreal(b.Bottom) - b.Top - 1);
}

Qt::BrushStyle qtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::Solid: return Qt::SolidPattern;
    case TBrushStyle::Clear: return Qt::NoBrush;
    case TBrushStyle::Horizontal: return Qt::HorPattern;
    case TBrushStyle::Vertical: return Qt::VerPattern;
    case TBrushStyle::FDiagonal: return Qt::FDiagPattern;  // falling to the right
    case TBrushStyle::BDiagonal: return Qt::BDiagPattern;  // rising to the right
    case TBrushStyle::Cross: return Qt::CrossPattern;
    case TBrushStyle::DiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

// The angle in degrees, counter-clockwise from the positive x axis, at which Qt's arc of the ellipse in rect
// meets the ray from the centre through the point.
qreal arcAngle(const QRectF& rect, TPoint point)
{
    const QPointF c = rect.center();
    // With a = 10 and b = 5, a point 10 right of and 10 above the centre gives atan2(100, 50),
    // about 63 degrees, where the ray itself stands at 45. The y difference is taken as centre
    // minus point because y grows downwards.
    const qreal a = rect.width() / 2, b = rect.height() / 2;
    // Qt measures the ellipse's parameter; the ray gives the polar angle.
    return std::atan2(a * (c.y() - point.Y), b * (point.X - c.x())) * 180 / std::numbers::pi;
}

qreal arcSweep(qreal start, qreal end)
{
    // Both angles come from atan2, so their difference is at least -360 and adding 720 keeps the
    // fmod argument positive. From 90 to 0 gives 630, hence a sweep of 270. Equal angles mean the
    // whole ellipse, not an empty arc.
    const qreal sweep = std::fmod(end - start + 720, 360);
    return sweep == 0 ? 360 : sweep;
}

QImage withTransparency(const QImage& image, std::optional<TColor> transparent)
{
    if (!transparent)
        return image;
    // The conversion provides an alpha channel for the cleared pixels. The caller's image keeps
    // its own, because scanLine detaches shared data before it is written.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is masked off here and in the comparison, so only red, green and blue decide
    // a match.
    const QRgb key = ToQColor(*transparent).rgb() & 0xFFFFFF;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return result;
}

}  // namespace

// A device that is an image is also kept as image_, so that the pixel functions work whichever
// constructor was used. For other devices image_ stays null.
TPainterCanvas::TPainterCanvas(QPaintDevice& device, std::shared_ptr<const TTextMetrics> metrics)
    : TCanvas(std::move(metrics)), device_(&device), image_(device.devType() == QInternal::Image ? static_cast<QImage*>(&device) : nullptr)
{
}

TPainterCanvas::TPainterCanvas(QImage& image, std::shared_ptr<const TTextMetrics> metrics)
    : TCanvas(std::move(metrics)), device_(&image), image_(&image)
{
}

// Defined here, where QPainter is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
TPainterCanvas::~TPainterCanvas() = default;

void TPainterCanvas::Flush() { painter_.reset(); }

QPainter& TPainterCanvas::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(device_);
        // Without smoothing, shape edges keep the exact pen or brush colour, which the colour
        // comparisons of FloodFill depend on.
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Reapplies a clip that was set before this painter existed or while an earlier one was in
        // use.
        if (clip_)
            painter_->setClipRect(toQRect(*clip_));
    }
    return *painter_;
}

int32_t TPainterCanvas::Width() const { return device_->width(); }
int32_t TPainterCanvas::Height() const { return device_->height(); }

TRect TPainterCanvas::ClipRect() const
{
    // The intersection is made at each call, not when the clip is set, because the device may be
    // resized after Flush.
    const TRect whole{0, 0, Width(), Height()};
    return clip_ ? intersection(*clip_, whole) : whole;
}

void TPainterCanvas::SetClipRect(std::optional<TRect> box)
{
    clip_ = box ? std::optional(normalised(*box)) : std::nullopt;
    // With no painter active, storing the clip is enough: painter() applies it on creation.
    if (!painter_)
        return;
    if (clip_)
        painter_->setClipRect(toQRect(*clip_));
    else
        painter_->setClipping(false);
}

bool TPainterCanvas::inClip(int32_t x, int32_t y) const
{
    const TRect c = ClipRect();
    return x >= c.Left && x < c.Right && y >= c.Top && y < c.Bottom;
}

void TPainterCanvas::thinOutline(std::span<const TPoint> points, bool closed)
{
    if (Pen.Style == TPenStyle::Clear || points.empty())
        return;
    std::vector<TPoint> pixels;
    const TRect visible = ClipRect();
    const bool dotted = Pen.Style == TPenStyle::Dot;
    // Each segment omits its end pixel and the next one supplies it as its start, so corners are
    // not drawn twice. The last point of an open outline stays undrawn, and a dotted pattern
    // starts afresh at each corner.
    for (size_t i = 1; i < points.size(); ++i)
        AppendLinePixels(points[i - 1], points[i], visible, dotted, pixels);
    if (closed && points.size() > 1)
        AppendLinePixels(points.back(), points.front(), visible, dotted, pixels);
    if (pixels.empty())
        return;
    std::vector<QPoint> qpoints;
    qpoints.reserve(pixels.size());
    for (const TPoint& p : pixels)
        qpoints.emplace_back(p.X, p.Y);
    QPainter& p = painter();
    p.setPen(QPen(ToQColor(Pen.Color), 1));
    p.drawPoints(qpoints.data(), static_cast<int>(qpoints.size()));
}

void TPainterCanvas::drawPath(const QPainterPath& path, bool fill, bool stroke)
{
    QPainter& p = painter();
    // Outlines run through pixel centres, so that curves come out symmetric, without nubs where they touch
    // a pixel edge.
    p.save();
    // The shift is confined by save and restore, since FillRect, Draw and the point drawing expect
    // whole-pixel coordinates.
    p.translate(0.5, 0.5);
    if (fill && Brush.Style != TBrushStyle::Clear) {
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(ToQColor(Brush.Color), qtBrushStyle(Brush.Style)));
        p.drawPath(path);
    }
    if (stroke && Pen.Style != TPenStyle::Clear) {
        p.setBrush(Qt::NoBrush);
        // Only thin pens can be dotted; a thicker pen draws a solid line for every style except
        // Clear.
        if (thinPen()) {
            // Flat caps keep each dash at three pixels; square or round caps would extend it into
            // the gaps.
            QPen pen(ToQColor(Pen.Color), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            if (Pen.Style == TPenStyle::Dot)
                pen.setDashPattern({3, 3});
            p.setPen(pen);
        } else
            p.setPen(QPen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.restore();
}

void TPainterCanvas::Line(TPoint from, TPoint to)
{
    const TPoint points[] = {from, to};
    Polyline(points);
}

void TPainterCanvas::Polyline(std::span<const TPoint> points)
{
    if (thinPen()) {
        thinOutline(points, false);
        return;
    }
    // A path needs two points here; the thin branch above copes with fewer by itself.
    if (points.size() < 2)
        return;
    QPainterPath path;
    path.moveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i].X, points[i].Y);
    drawPath(path, false, true);
}

void TPainterCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty())
        return;
    QPolygonF polygon;
    for (const TPoint& point : points)
        polygon << QPointF(point.X, point.Y);
    QPainterPath path;
    // Where the polygon overlaps itself, areas enclosed an even number of times stay unfilled.
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    // A thin outline follows the pixels of thin lines.
    drawPath(path, true, !thinPen());
    if (thinPen())
        thinOutline(points, true);
}

void TPainterCanvas::Rectangle(const TRect& box)
{
    const TRect b = normalised(box);
    // The fill leaves out column Right - 1 and row Bottom - 1, which belong to the outline. With a
    // Clear pen they stay unpainted.
    if (Brush.Style != TBrushStyle::Clear)
        FillRect({b.Left, b.Top, b.Right - 1, b.Bottom - 1});
    if (thinPen()) {
        const TPoint corners[] = {{b.Left, b.Top}, {b.Right - 1, b.Top}, {b.Right - 1, b.Bottom - 1}, {b.Left, b.Bottom - 1}};
        thinOutline(corners, true);
        return;
    }
    if (Pen.Style == TPenStyle::Clear)
        return;
    QPainter& p = painter();
    p.setBrush(Qt::NoBrush);
    // Square caps and mitred joins keep the corners of a thick frame sharp, unlike the round joins
    // of drawPath.
    p.setPen(QPen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(outlineRect(b).translated(0.5, 0.5));
}

void TPainterCanvas::FillRect(const TRect& box)
{
    if (Brush.Style == TBrushStyle::Clear)
        return;
    painter().fillRect(toQRect(normalised(box)), QBrush(ToQColor(Brush.Color), qtBrushStyle(Brush.Style)));
}

void TPainterCanvas::Ellipse(const TRect& box)
{
    QPainterPath path;
    path.addEllipse(outlineRect(box));
    drawPath(path, true, true);
}

void TPainterCanvas::RoundRect(const TRect& box, TSize corner)
{
    QPainterPath path;
    // The corner size is the full width and height of the corner ellipse, while Qt takes radii: a
    // width of 10 becomes 5.
    path.addRoundedRect(outlineRect(box), std::abs(corner.Width) / 2.0, std::abs(corner.Height) / 2.0);
    drawPath(path, true, true);
}

void TPainterCanvas::Arc(const TRect& box, TPoint start, TPoint end)
{
    const QRectF rect = outlineRect(box);
    const qreal from = arcAngle(rect, start);
    QPainterPath path;
    // arcTo joins the current position to the arc with a straight line, so the path must first be
    // moved to the arc's start.
    path.arcMoveTo(rect, from);
    path.arcTo(rect, from, arcSweep(from, arcAngle(rect, end)));
    drawPath(path, false, true);
}

void TPainterCanvas::Pie(const TRect& box, TPoint start, TPoint end)
{
    const QRectF rect = outlineRect(box);
    const qreal from = arcAngle(rect, start);
    QPainterPath path;
    // Starting at the centre makes arcTo add the first radius, and closing the path adds the
    // second.
    path.moveTo(rect.center());
    path.arcTo(rect, from, arcSweep(from, arcAngle(rect, end)));
    path.closeSubpath();
    drawPath(path, true, true);
}

void TPainterCanvas::Chord(const TRect& box, TPoint start, TPoint end)
{
    const QRectF rect = outlineRect(box);
    const qreal from = arcAngle(rect, start);
    QPainterPath path;
    path.arcMoveTo(rect, from);
    path.arcTo(rect, from, arcSweep(from, arcAngle(rect, end)));
    // Closing the path draws the straight line from the arc's end back to its start.
    path.closeSubpath();
    drawPath(path, true, true);
}

// Collects the connected region first and paints it afterwards. Painting during the search would
// change the pixels that belongs still has to test, for instance when the brush has the colour
// being looked for.
void TPainterCanvas::FloodFill(int32_t x, int32_t y, TColor color, TFillStyle style)
{
    if (!image_ || Brush.Style == TBrushStyle::Clear || !inClip(x, y))
        return;
    // Ends the painter so that earlier drawing is in the image before its pixels are read, and so
    // that none is active while they are written.
    Flush();
    const TRect area = ClipRect();
    const QRgb key = ToQColor(color).rgb() & 0xFFFFFF;
    // Surface spreads over pixels of the given colour; any other style spreads over everything
    // until it meets that colour.
    const auto belongs = [&](int32_t px, int32_t py) {
        const bool same = (image_->pixel(px, py) & 0xFFFFFF) == key;
        return style == TFillStyle::Surface ? same : !same;
    };
    if (!belongs(x, y))
        return;
    const int32_t width = area.Right - area.Left;
    std::vector<uint8_t> region(static_cast<size_t>(width) * static_cast<size_t>(area.Bottom - area.Top), 0);
    const auto index = [&](int32_t px, int32_t py) {
        return static_cast<size_t>(py - area.Top) * static_cast<size_t>(width) + static_cast<size_t>(px - area.Left);
    };
    TRect touched{x, y, x + 1, y + 1};
    std::vector<TPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const TPoint seed = seeds.back();
        seeds.pop_back();
        // A pixel can be pushed several times before it is popped, so it is tested again here.
        if (region[index(seed.X, seed.Y)] || !belongs(seed.X, seed.Y))
            continue;
        int32_t left = seed.X, right = seed.X;
        while (left > area.Left && !region[index(left - 1, seed.Y)] && belongs(left - 1, seed.Y))
            --left;
        while (right + 1 < area.Right && !region[index(right + 1, seed.Y)] && belongs(right + 1, seed.Y))
            ++right;
        for (int32_t px = left; px <= right; ++px) {
            region[index(px, seed.Y)] = 1;
            // Only the pixels directly above and below are queued, so the fill does not leak
            // through diagonal gaps. They are tested for colour when popped.
            for (const int32_t py : {seed.Y - 1, seed.Y + 1})
                if (py >= area.Top && py < area.Bottom && !region[index(px, py)])
                    seeds.push_back({px, py});
        }
        touched = {std::min(touched.Left, left), std::min(touched.Top, seed.Y), std::max(touched.Right, right + 1),
                   std::max(touched.Bottom, seed.Y + 1)};
    }
    // The brush as it would paint the touched box, so that hatches line up with the device's origin.
    QImage brushed(touched.Right - touched.Left, touched.Bottom - touched.Top, QImage::Format_ARGB32);
    // Gaps in a hatch remain transparent, which the copy below uses to leave the image's own
    // pixels there.
    brushed.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the pixels of brushed are read.
        QPainter p(&brushed);
        p.setBrushOrigin(-touched.Left, -touched.Top);
        p.fillRect(brushed.rect(), QBrush(ToQColor(Brush.Color), qtBrushStyle(Brush.Style)));
    }
    for (int32_t py = touched.Top; py < touched.Bottom; ++py)
        for (int32_t px = touched.Left; px < touched.Right; ++px) {
            const QRgb paint = brushed.pixel(px - touched.Left, py - touched.Top);
            if (region[index(px, py)] && qAlpha(paint) != 0)
                image_->setPixel(px, py, paint | 0xFF000000);
        }
}

TColor TPainterCanvas::GetPixel(int32_t x, int32_t y)
{
    // The limits are those of the image, not the clip, so pixels outside the clip can still be
    // read.
    if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return InvalidColor;
    Flush();
    return FromQRgb(image_->pixel(x, y));
}

void TPainterCanvas::SetPixel(int32_t x, int32_t y, TColor color)
{
    // Writing straight into the image bypasses the painter's clipping, so the clip is checked by
    // hand.
    if (!inClip(x, y))
        return;
    if (!image_) {
        QPainter& p = painter();
        p.setPen(QPen(ToQColor(color), 1));
        p.drawPoint(x, y);
        return;
    }
    Flush();
    image_->setPixel(x, y, ToQColor(color).rgb());
}

void TPainterCanvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    QPainter& p = painter();
    p.save();
    p.translate(x, y);
    // Escapement counts tenths of a degree counter-clockwise, while Qt turns clockwise for
    // positive angles. A value of 900 becomes -90, and the text runs upwards from (x, y).
    p.rotate(-Font.Escapement / 10.0);
    // Any brush but Clear gives the text a solid background, even a hatched one, and the rotation
    // above turns it with the text.
    if (Brush.Style != TBrushStyle::Clear) {
        const TSize extent = TextExtent(text);
        p.fillRect(QRect(0, 0, extent.Width, extent.Height), ToQColor(Brush.Color));
    }
    const QFont font = MakeQFont(Font);
    p.setFont(font);
    p.setPen(ToQColor(Font.Color));
    // drawText expects the baseline, so the ascent is added to make y the top of the text.
    p.drawText(0, QFontMetrics(font).ascent(), FontText(Font, text));
    p.restore();
}

void TPainterCanvas::Draw(int32_t x, int32_t y, const QImage& image, std::optional<TColor> transparent)
{
    painter().drawImage(x, y, withTransparency(image, transparent));
}

void TPainterCanvas::StretchDraw(const TRect& box, const QImage& image, std::optional<TColor> transparent)
{
    // A box given right to left or bottom to top shows the image mirrored.
    const TRect b = normalised(box);
    const QImage shown = withTransparency(image, transparent)
                             .mirrored(box.Right < box.Left, box.Bottom < box.Top);
    // The image is scaled to the box, without smoothing, since painter() turns that hint off.
    painter().drawImage(toQRect(b), shown);
}

}  // namespace qarven
