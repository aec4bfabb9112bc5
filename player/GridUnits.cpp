#include "GridUnits.h"

#include "FloatPolicy.h"

#include <QGuiApplication>
#include <QScreen>

namespace qarven {

namespace {

constexpr long double Columns = 80;
constexpr long double Rows = 50;

// A value beyond the pixel range (a huge or undefined geometry) is a language error, never a wrapped integer.
int32_t toPixels(long double extent, long double units, long double share) { return RoundToInt32(extent * (share / units)); }

}  // namespace

QRect GetWorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

int32_t ToPixelsX(long double x) { return toPixels(GetWorkArea().width(), Columns, x); }
int32_t ToPixelsY(long double y) { return toPixels(GetWorkArea().height(), Rows, y); }
long double ToGridX(int32_t px) { return px * Columns / GetWorkArea().width(); }
long double ToGridY(int32_t py) { return py * Rows / GetWorkArea().height(); }
int32_t FontPixelHeight(long double rows) { return RoundToInt32(GetWorkArea().height() * rows / Rows); }

}  // namespace qarven
