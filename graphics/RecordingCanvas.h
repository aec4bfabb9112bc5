// A canvas that draws nothing and writes down every drawing call with the state it draws with, one line
// each, so that tests can check what a figure asks of its canvas.
#pragma once

#include "Canvas.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qarven {

class TRecordingCanvas : public TCanvas {
public:
    TRecordingCanvas(int32_t width, int32_t height,
                     std::shared_ptr<const TTextMetrics> metrics = std::make_shared<TFixedTextMetrics>(7, 16));

    // One line per call, for instance "Line 1,2 5,2 pen=0000FF/1" or "Rectangle 0,0,4,4 pen=000000/1 brush=clear".
    std::vector<std::string> Records;
    // What GetPixel answers for a pixel that SetPixel has not written.
    TColor Background = Colors::White;

    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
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
    std::string pen() const;
    std::string brush() const;
    std::string font() const;

    int32_t width_, height_;
    std::optional<TRect> clip_;
    std::map<std::pair<int32_t, int32_t>, TColor> pixels_;
};

}  // namespace qarven
