// Renderings of the pane at a size of their own: bitmaps for the language, and printed pages.
#include "QarvenGraph.h"

#include "Cp1251.h"
#include "ModalService.h"
#include "PixelMath.h"
#include "TextUtils.h"

#include <QPainter>
#include <QPrinter>

namespace qarven {

namespace {

constexpr int32_t PrintWidth = 1000, PrintHeight = 768;
// The font of renderings, in pixels of cell height: large enough for a picture of about a thousand pixels.
constexpr int32_t RenderingFontHeight = 30;

// The sixteen colours of 4-bit pictures.
const QList<QRgb>& sixteenColours()
{
    static const QList<QRgb> table{0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                   0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                   0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
    return table;
}

QImage inFormat(const QImage& image, TPixelFormat format)
{
    switch (format) {
    case TPixelFormat::pf1bit: return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    case TPixelFormat::pf4bit: return image.convertToFormat(QImage::Format_Indexed8, sixteenColours(), Qt::ThresholdDither);
    case TPixelFormat::pf8bit: return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    case TPixelFormat::pf15bit: return image.convertToFormat(QImage::Format_RGB555);
    case TPixelFormat::pf16bit: return image.convertToFormat(QImage::Format_RGB16);
    case TPixelFormat::pf24bit: return image.convertToFormat(QImage::Format_RGB888);
    default: return image.convertToFormat(QImage::Format_RGB32);
    }
}

}  // namespace

QImage TQarvenGraph::GetBitmap(TPixelFormat format, int32_t width, int32_t height) const
{
    const std::unique_ptr<TGraphArea> copy = area_->Clone();
    copy->SetColor(Colors::White);
    TFont font;
    font.Name = Utf8ToCp1251(this->font().family().toStdString());
    font.Height = RenderingFontHeight;
    font.Bold = true;
    copy->SetCanvasFont(font);
    copy->resize(std::max(width, 1), std::max(height, 1));
    copy->Redraw();
    const QImage* shown = copy->ShownBitmap();
    if (!shown)
        return {};
    QImage picture = *shown;
    if (!GetMonochromeMode())
        return inFormat(picture, format);
    // The copy draws on white whatever the pane's colour: white is the background to mask against.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    MaskImage(picture, Colors::White);
    return inFormat(picture, TPixelFormat::pf24bit);
}

bool TQarvenGraph::Print(TPixelFormat format)
{
    const std::optional<PrintDialogAnswer> answer = Modal().PrintDialog({});
    if (!answer)
        return false;
    const QImage picture = GetBitmap(format, PrintWidth, PrintHeight);
    QPrinter printer(QPrinter::HighResolution);
    if (!answer->printerName.empty())
        printer.setPrinterName(QString::fromStdString(Cp1251ToUtf8(answer->printerName)));
    if (!answer->outputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(NativePath(answer->outputFile)));
    }
    printer.setCopyCount(std::max(answer->copies, 1));
    printer.setPageOrientation(answer->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter page;  // ends the document on every way out
    if (!page.begin(&printer))
        return false;
    const long double w = printer.width(), h = printer.height();
    const QRect target(QPoint(RoundPixel(0.05L * w), 0), QPoint(RoundPixel(0.9L * w) - 1, RoundPixel(0.5L * h) - 1));
    // Every printed page starts with one black pixel in its corner.
    page.setPen(Qt::black);
    page.drawPoint(0, 0);
    if (!picture.isNull())
        page.drawImage(target, picture);
    return true;
}

}  // namespace qarven
