// The pixels of a thin line: one per step along the longer axis, from the start up to but not including the
// end, the other coordinate rounded half up.
#pragma once

#include "Canvas.h"

#include <vector>

namespace qarven {

// Appends the pixels that lie inside visible (right and bottom exclusive). A dotted line shows three pixels,
// then leaves out three, counted from its start.
void AppendLinePixels(TPoint from, TPoint to, const TRect& visible, bool dotted, std::vector<TPoint>& pixels);

}  // namespace qarven
