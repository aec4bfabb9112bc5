// The PCX picture format: 256-colour pictures (8 bits in one plane) and 16-colour pictures (1 bit in four
// planes), converted into the equivalent BMP file.
#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <string_view>

namespace qarven {

// The BMP file of a PCX picture; none when the data is no PCX of a kind this reader knows. A damaged PCX (sizes
// that do not fit, data that ends early) raises EInvalidPicture.
std::optional<std::string> PcxToBmp(std::string_view pcx);

// A PCX picture, or else a BMP file. Raises EInvalidPicture.
QImage LoadPcxPicture(std::string_view bytes);

}  // namespace qarven
