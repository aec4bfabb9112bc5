// The one way pictures load: PCX files with our own reader, every other format (BMP, ICO, GIF, PNG, JPEG)
// through Qt.
#pragma once

#include <QImage>
#include <QString>

#include <span>
#include <stdexcept>
#include <string_view>

namespace qarven {

// A file that is no picture, or a damaged one.
class EInvalidPicture : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TPictureFormat {
    std::string_view Extension;  // upper case, without the point
    std::string_view Description;
    QImage (*Load)(std::string_view bytes);
};

// The formats that have a reader of our own; the picture dialogs list them beside Qt's.
std::span<const TPictureFormat> OwnPictureFormats();

// The picture in a 32-bit RGB format (with alpha when the file has transparency). Raises EInvalidPicture.
QImage LoadPicture(const QString& path);

}  // namespace qarven
