// An image together with the canvas that draws on it: the graph area's picture and its figure buffer.
#pragma once

#include "PainterCanvas.h"

#include <QImage>

namespace qarven {

// Pixels of the background colour become white, all others black; the image is of a 32-bit RGB format.
void MaskImage(QImage& image, TColor background);

class TBitmap {
public:
    TBitmap() : canvas_(image_) {}
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // A new image of that size (contents undefined) unless it has that size already; at least 1 x 1.
    void SetSize(int32_t width, int32_t height);
    // Takes a copy of the pixels.
    void Assign(const QImage& image);
    // Back to an empty bitmap.
    void Reset();
    bool IsEmpty() const { return image_.isNull(); }
    int32_t Width() const { return image_.width(); }
    int32_t Height() const { return image_.height(); }

    TPainterCanvas& Canvas() { return canvas_; }
    // The pixels with every drawing call done.
    const QImage& Image();
    // MaskImage on the pixels.
    void Mask(TColor background);

private:
    QImage image_;
    TPainterCanvas canvas_;  // draws on image_
};

}  // namespace qarven
