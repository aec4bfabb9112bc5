/*
 * Builds the corner lists of the marker shapes, rounding the size for some of them so that halves,
 * thirds or quarters of the box are whole pixels.
 */
#include "QGraph_Markers.h"

#include <algorithm>

namespace qarven {

namespace {

// The multiple of m nearest to a (halves upwards), at least m.
int32_t multipleOf(int32_t m, int32_t a) { return std::max(m, (a + m / 2) / m * m); }

}  // namespace

TMarkerOutline MarkerOutline(uint8_t shape, int32_t size)
{
    switch (static_cast<TMarkerShape>(shape)) {
    case TMarkerShape::Plus: {
        // Size 10 becomes 11 / 3 * 3 = 9 with arms 3 pixels wide, and size 11 becomes 12.
        const int32_t a = multipleOf(3, size), b = a / 3;
        return {a, {{0, b}, {b, b}, {b, 0}, {2 * b, 0}, {2 * b, b}, {a, b}, {a, 2 * b}, {2 * b, 2 * b}, {2 * b, a}, {b, a}, {b, 2 * b}, {0, 2 * b}}};
    }
    case TMarkerShape::Diamond: {
        const int32_t a = multipleOf(2, size), h = a / 2;
        return {a, {{0, h}, {h, 0}, {a, h}, {h, a}}};
    }
    case TMarkerShape::TriangleUp:
        return {size, {{0, size}, {size, size}, {size / 2, 0}}};
    case TMarkerShape::Cross: {
        const int32_t a = multipleOf(4, size), c = a / 4, d = a / 2;
        return {a, {{c, d}, {0, c}, {c, 0}, {d, c}, {3 * c, 0}, {a, c}, {3 * c, d}, {a, 3 * c}, {3 * c, a}, {d, 3 * c}, {c, a}, {0, 3 * c}}};
    }
    case TMarkerShape::TriangleDown:
        return {size, {{0, 0}, {size, 0}, {size / 2, size}}};
    case TMarkerShape::Circle:
    case TMarkerShape::Square:
        break;
    }
    // An unknown shape value also ends up here; paintMarker finds no vertices and draws nothing
    // for it.
    return {size, {}};
}

}  // namespace qarven
