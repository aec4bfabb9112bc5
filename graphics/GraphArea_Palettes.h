// The colour tables of the graph area: one per curve style, one for colour maps and one for contour maps.
#pragma once

#include "Canvas.h"

#include <vector>

namespace qarven {

using TPalette = std::vector<TColor>;

const TPalette& DefaultCurvePalette();
const TPalette& DefaultMapPalette();
const TPalette& DefaultContourPalette();

// The entry after the first entry equal to colour; the first entry when colour is the last entry, is absent, or the
// palette has one entry. An empty palette keeps the colour.
TColor NextPaletteColour(const TPalette& palette, TColor colour);

}  // namespace qarven
