// TColor values ($00BBGGRR) at the Qt boundary. The top byte carries no colour.
#pragma once

#include "Canvas.h"

#include <QColor>

namespace qarven {

inline QColor ToQColor(TColor color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

inline TColor FromQRgb(QRgb rgb) { return static_cast<TColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16)); }

}  // namespace qarven
