// The pane's OpenGL window is not built yet. OpenGLCreate makes none, so every other operation finds no window
// and does nothing, as it does for a pane that never made one; the graph area keeps showing the pane's picture
// and receives every grid.
#include "QarvenGraph.h"

namespace qarven {

void TQarvenGraph::OpenGLCreate(bool) {}
void TQarvenGraph::OpenGLFree() {}
void TQarvenGraph::OpenGLShow() {}
void TQarvenGraph::OpenGLHide() {}
void TQarvenGraph::OpenGLSaveBitmap() {}
void TQarvenGraph::OpenGLRotate(long double, long double, long double) {}
void TQarvenGraph::OpenGLScale(long double, long double, long double) {}
void TQarvenGraph::OpenGLMonochromeOn() {}
void TQarvenGraph::OpenGLMonochromeOff() {}
void TQarvenGraph::OpenGLPrint() {}
void TQarvenGraph::SetGLBackColor(TColor) {}

}  // namespace qarven
