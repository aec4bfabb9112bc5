// The sub-window: a plot pane on the window. Its mouse events in world units run the element's commands,
// which read where the mouse was from the shared mouse state.
#pragma once

#include "GraphArea_Events.h"
#include "QElement.h"

namespace qarven {

class TQarvenGraph;

// World x and y and the figure hit by the last mouse event of a sub-window, for the language's functions.
struct SubwindowMouseState {
    long double x = 0, y = 0;
    int32_t figure = -1;
};
SubwindowMouseState& LastSubwindowMouse();

class TQvsSubwindow : public TQElement {
public:
    TQvsSubwindow(QWidget* parent, TQvsForm* owner);
    void Activate() override;
    void Refresh() override;
    TQarvenGraph* Graph() const;

    std::string AxesDownCommand, DragCommand, AxesUpCommand, MoveCommand, ScaleCommand;

private:
    void SubwindowMouseDown();
    // The window of the event is the active one: the mouse state is stored and command runs.
    void axesEvent(long double x, long double y, const std::string& command);
    void AxesMouseDown(TMouseButton button, long double x, long double y);
    void AxesMouseUp(long double x, long double y);
    void AxesMouseMove(long double x, long double y);
};

}  // namespace qarven
