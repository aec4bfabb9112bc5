// The grid in which application windows store their geometry: x in 1/80 and y in 1/50 of the desktop work area,
// so that an application looks alike on every screen. The work area is asked afresh on every conversion.
#pragma once

#include <cstdint>

#include <QRect>

namespace qarven {

// The desktop work area: the primary screen without its task bars.
QRect GetWorkArea();

int32_t ToPixelsX(long double x);
int32_t ToPixelsY(long double y);
long double ToGridX(int32_t px);
long double ToGridY(int32_t py);
// The character height in pixels of a font of size rows (grid rows).
int32_t FontPixelHeight(long double rows);

}  // namespace qarven
