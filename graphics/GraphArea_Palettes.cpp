/*
 * Builds three colour tables on first use, each kept in a function-local static and shared by
 * reference, and steps cyclically from one colour of a table to the next.
 */
#include "GraphArea_Palettes.h"

#include <algorithm>

namespace qarven {

const TPalette& DefaultCurvePalette()
{
    static const TPalette palette{0x008000, 0x0000FF, 0xFF0000, 0xFF00FF, 0x000000, 0x00FF00, 0x7000E0,
                                  0xE09000, 0x800080, 0x0080A0, 0x0080FF, 0xFF0080, 0xC0C000, 0x808080};
    return palette;
}

const TPalette& DefaultMapPalette()
{
    static const TPalette palette{0x000000, 0x7F7F7F, 0x7F007F, 0x7F0000, 0xFF0000, 0xFFFF00, 0x7F7F00, 0x007F00,
                                  0x00FF00, 0x007F7F, 0x00FFFF, 0x00007F, 0x0000FF, 0xFF00FF, 0xC0C0C0, 0xFFFFFF};
    return palette;
}

const TPalette& DefaultContourPalette()
{
    // Each of the seven colours fills three neighbouring entries, which gives 21 levels.
    static const TPalette palette = [] {
        TPalette levels;
        for (const TColor colour : {0xFF0000, 0xFFFF00, 0x00FF00, 0x008080, 0x0000FF, 0xFF00FF, 0xC0C0C0})
            levels.insert(levels.end(), 3, colour);
        return levels;
    }();
    return palette;
}

TColor NextPaletteColour(const TPalette& palette, TColor colour)
{
    if (palette.empty())
        return colour;
    const auto found = std::find(palette.begin(), palette.end(), colour);
    // Absence is tested first because found + 1 must not be formed from end(). Both cases wrap to
    // the front.
    if (found == palette.end() || found + 1 == palette.end())
        return palette.front();
    return *(found + 1);
}

}  // namespace qarven
