/*
 * Turns the mouse events of a plot pane into the element's command strings. Activate hooks the
 * handlers into the graph; the axes handlers let events through only while their window is the
 * active one. They then go through axesEvent, which records the position in the shared mouse state
 * before it runs the command, so that the command can read it. The window's AxesPressed flag links
 * press, drag and release.
 */
#include "QElements_Subwindow.h"

#include "ElementCommands.h"
#include "EventPump.h"
#include "OpenForms.h"
#include "QUForm.h"
#include "QarvenGraph.h"
#include "QvsForm.h"
#include "ScopedValue.h"

namespace qarven {

// One state serves all sub-windows, so each recorded event overwrites the one before, whichever
// pane it came from.
SubwindowMouseState& LastSubwindowMouse()
{
    static SubwindowMouseState state;
    return state;
}

TQvsSubwindow::TQvsSubwindow(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    SetControl(new TQarvenGraph(parent));
    SetHeight(15);
    SetWidth(20);
}

TQarvenGraph* TQvsSubwindow::Graph() const { return static_cast<TQarvenGraph*>(Control()); }

void TQvsSubwindow::Activate()
{
    TQarvenGraph* graph = Graph();
    graph->SetPopupMenu(Window()->PopupMenu3);
    graph->SetOnMouseDown([this](QObject*, TMouseButton, TShiftState, int32_t, int32_t) {
        RunGuarded([this] { SubwindowMouseDown(); });
    });
    graph->SetOnMouseMove(nullptr);
    graph->SetOnMouseUp(nullptr);
    graph->SetOnAxesMouseDown([this](QObject*, TMouseButton button, TShiftState, long double x, long double y) {
        RunGuarded([&] { AxesMouseDown(button, x, y); });
    });
    graph->SetOnAxesMouseUp([this](QObject*, TMouseButton, TShiftState, long double x, long double y) {
        RunGuarded([&] { AxesMouseUp(x, y); });
    });
    graph->SetOnAxesMouseMove([this](QObject*, TShiftState, long double x, long double y) {
        RunGuarded([&] { AxesMouseMove(x, y); });
    });
    // A scale change runs its command directly and leaves the recorded mouse position alone.
    graph->SetOnMouseScaleChanged([this](QObject*) { RunGuarded([this] { RunElementCommand(this, ScaleCommand); }); });
}

void TQvsSubwindow::Refresh() { Graph()->Update(); }

void TQvsSubwindow::SubwindowMouseDown()
{
    TQvForm* window = Window();
    window->CurrentSubwindow = Graph();
    window->CurrentElement = this;
    // Commands of their own take the mouse; zooming with it would move the plot under them.
    Graph()->SetScale_MouseEnabled(AxesDownCommand.empty() && DragCommand.empty() && AxesUpCommand.empty() &&
                                   MoveCommand.empty());
}

void TQvsSubwindow::axesEvent(long double x, long double y, const std::string& command)
{
    // Recorded even when there is no command, so the state follows the mouse in any case.
    LastSubwindowMouse() = {x, y, Graph()->GetHitFigure()};
    if (command.empty())
        return;
    // Responsive() is held at false for the length of this command.
    TScopedValue<bool> quiet(Responsive(), false);
    FormsRun().RunCommandIn(OwnerForm()->Module(), command, false);
}

void TQvsSubwindow::AxesMouseDown(TMouseButton button, long double x, long double y)
{
    TQvForm* window = Window();
    if (window != ActiveAppForm() || button != TMouseButton::mbLeft)
        return;
    // Set before the command runs, so a move handled meanwhile already counts as a drag.
    window->AxesPressed = 1;
    axesEvent(x, y, AxesDownCommand);
}

void TQvsSubwindow::AxesMouseUp(long double x, long double y)
{
    TQvForm* window = Window();
    // A release counts only after a recorded press; one that follows a press made while the window
    // was inactive is dropped.
    if (window != ActiveAppForm() || !window->AxesPressed)
        return;
    window->AxesPressed = 0;
    axesEvent(x, y, AxesUpCommand);
}

void TQvsSubwindow::AxesMouseMove(long double x, long double y)
{
    TQvForm* window = Window();
    if (window != ActiveAppForm())
        return;
    // The move command comes first, and the flag is read after it. Press, one move and release
    // thus run AxesDownCommand, MoveCommand, DragCommand and AxesUpCommand in that order.
    axesEvent(x, y, MoveCommand);
    if (window->AxesPressed)
        axesEvent(x, y, DragCommand);
}

}  // namespace qarven
