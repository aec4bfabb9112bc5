/*
 * Loads a picture file whole into memory, then picks a reader: the suffix is looked up in a small
 * table of own formats, and Qt takes the rest. Both ways end in the same 32-bit conversion, so
 * callers get no palette images.
 */
#include "PictureLoader.h"

#include "Pcxctrl.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace qarven {

namespace {

constexpr std::array<TPictureFormat, 1> ownFormats{{
    {"PCX", "PCX Files", LoadPcxPicture},
}};

const TPictureFormat* ownFormatOf(const QString& path)
{
    // Upper-cased to match the table, so .pcx and .PCX are alike; only the part after the last
    // point counts.
    const QByteArray extension = QFileInfo(path).suffix().toUpper().toLatin1();
    for (const TPictureFormat& format : ownFormats)
        if (extension == QByteArray(format.Extension.data(), static_cast<qsizetype>(format.Extension.size())))
            return &format;
    return nullptr;
}

QImage in32Bits(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

}  // namespace

std::span<const TPictureFormat> OwnPictureFormats() { return ownFormats; }

QImage LoadPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInvalidPicture("Cannot open the picture " + path.toStdString());
    const QByteArray bytes = file.readAll();
    if (const TPictureFormat* format = ownFormatOf(path))
        return in32Bits(format->Load(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    // Qt goes by the contents here, so a PNG named .jpg still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw EInvalidPicture("Invalid picture " + path.toStdString() + ": " + reader.errorString().toStdString());
    return in32Bits(image);
}

}  // namespace qarven
