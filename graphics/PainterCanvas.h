// The canvas over a Qt paint device: images (the bitmaps of the graph area), and printers.
#pragma once

#include "Canvas.h"
#include "QtFonts.h"

#include <QImage>

#include <memory>

class QPainter;
class QPaintDevice;
class QPainterPath;

namespace qarven {

class TPainterCanvas : public TCanvas {
public:
    // Pixel queries, pixel writes and flood fills need an image and do nothing on other devices.
    explicit TPainterCanvas(QPaintDevice& device, std::shared_ptr<const TTextMetrics> metrics = QtTextMetrics());
    // The image must be of a 32-bit RGB format.
    explicit TPainterCanvas(QImage& image, std::shared_ptr<const TTextMetrics> metrics = QtTextMetrics());
    ~TPainterCanvas() override;

    // Ends painting so that the device can be read, resized or saved; drawing may go on afterwards.
    void Flush();

    int32_t Width() const override;
    int32_t Height() const override;
    void Line(TPoint from, TPoint to) override;
    void Polyline(std::span<const TPoint> points) override;
    void Polygon(std::span<const TPoint> points) override;
    void Rectangle(const TRect& box) override;
    void FillRect(const TRect& box) override;
    void Ellipse(const TRect& box) override;
    void RoundRect(const TRect& box, TSize corner) override;
    void Arc(const TRect& box, TPoint start, TPoint end) override;
    void Pie(const TRect& box, TPoint start, TPoint end) override;
    void Chord(const TRect& box, TPoint start, TPoint end) override;
    void FloodFill(int32_t x, int32_t y, TColor color, TFillStyle style) override;
    TColor GetPixel(int32_t x, int32_t y) override;
    void SetPixel(int32_t x, int32_t y, TColor color) override;
    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    void Draw(int32_t x, int32_t y, const QImage& image, std::optional<TColor> transparent) override;
    void StretchDraw(const TRect& box, const QImage& image, std::optional<TColor> transparent) override;
    void SetClipRect(std::optional<TRect> box) override;
    TRect ClipRect() const override;

private:
    QPainter& painter();
    bool thinPen() const { return Pen.Width <= 1; }
    void thinOutline(std::span<const TPoint> points, bool closed);
    // Fills the path with the brush and strokes it with the pen, each when asked.
    void drawPath(const QPainterPath& path, bool fill, bool stroke);
    bool inClip(int32_t x, int32_t y) const;

    QPaintDevice* device_;
    QImage* image_;
    std::unique_ptr<QPainter> painter_;
    std::optional<TRect> clip_;
};

}  // namespace qarven
