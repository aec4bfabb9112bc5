/*
 * Manages the pixels that a canvas draws on: drawing may still be pending in the canvas, so it is
 * flushed before the image is replaced, read or masked.
 */
#include "GraphArea_Bitmap.h"

#include "QtColors.h"

#include <algorithm>

namespace qarven {

void TBitmap::SetSize(int32_t width, int32_t height)
{
    // A request for 0 x 0 gives 1 x 1, so the image is not null. With an unchanged size the old
    // pixels stay.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (image_.width() == width && image_.height() == height)
        return;
    canvas_.Flush();
    image_ = QImage(width, height, QImage::Format_RGB32);
}

void TBitmap::Assign(const QImage& image)
{
    canvas_.Flush();
    image_ = image.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::Reset()
{
    canvas_.Flush();
    image_ = QImage();
}

const QImage& TBitmap::Image()
{
    canvas_.Flush();
    return image_;
}

void MaskImage(QImage& image, TColor background)
{
    // The top byte is left out on both sides, so only red, green and blue decide a match.
    const QRgb key = ToQColor(background).rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        // The non-const scanLine detaches shared pixels, so other copies of the QImage stay
        // unchanged.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0xFFFFFF) == key ? 0xFFFFFFFF : 0xFF000000;
    }
}

void TBitmap::Mask(TColor background)
{
    canvas_.Flush();
    MaskImage(image_, background);
}

}  // namespace qarven
