// The outlines of the marker shapes of plotted points, in a box of a × a pixels.
#pragma once

#include "Canvas.h"

#include <vector>

namespace qarven {

enum class TMarkerShape : uint8_t { Circle, Plus, Diamond, Square, TriangleUp, Cross, TriangleDown };

struct TMarkerOutline {
    int32_t Size = 0;               // a, adjusted so that the shape's corners fall on whole pixels
    std::vector<TPoint> Vertices;   // relative to the box's top-left corner; none for the circle and the square
};

TMarkerOutline MarkerOutline(uint8_t shape, int32_t size);

}  // namespace qarven
