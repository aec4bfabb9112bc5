// The mouse: events in pixels and in world units, the figure under a press, and zooming by a rubber band.
#include "GraphArea.h"

#include "FloatPolicy.h"
#include "QtGuard.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace qarven {

namespace {

// A band this small or smaller in either direction zooms nothing.
constexpr int32_t SmallestBand = 10;

// Other buttons, such as the side ones, give no value, and press and release then do nothing.
std::optional<TMouseButton> buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return std::nullopt;
    }
}

TShiftState shiftOf(const QMouseEvent& event)
{
    using namespace Shift;
    const Qt::KeyboardModifiers keys = event.modifiers();
    // In a release event Qt no longer counts the released button among these.
    const Qt::MouseButtons buttons = event.buttons();
    TShiftState shift = 0;
    if (keys & Qt::ShiftModifier)
        shift |= ssShift;
    if (keys & Qt::AltModifier)
        shift |= ssAlt;
    if (keys & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

QPoint pixelOf(const QMouseEvent& event) { return event.position().toPoint(); }

}  // namespace

// Results count only when it returns true; after a failure the outputs may be unset.
bool TGraphArea::worldAt(int32_t x, int32_t y, long double& wx, long double& wy) const
{
    // Before the first layout there is no mapping to go through.
    try {
        wx = frameMapping_.PixelToX(x);
        wy = frameMapping_.PixelToY(y);
        return true;
    } catch (const EMathError&) {
        return false;
    }
}

// Reports the press in pixels, then in world units, and only then starts a band, so handlers run
// before any zooming begins.
void TGraphArea::mouseDown(QMouseEvent* event, TShiftState extra)
{
    const std::optional<TMouseButton> button = buttonOf(event->button());
    if (!button)
        return;
    const QPoint at = pixelOf(*event);
    const TShiftState shift = shiftOf(*event) | extra;
    if (*button == TMouseButton::mbLeft)
        clicked_ = true;
    if (OnMouseDown)
        OnMouseDown(eventSender(), *button, shift, at.x(), at.y());
    long double x, y;
    if (OnAxesMouseDown && worldAt(at.x(), at.y(), x, y)) {
        hitFigure_ = 0;
        // Searches from the last item, which is drawn on top, so of overlapping figures the
        // uppermost is found. Zero means none, and the search runs only when a handler is set.
        for (int32_t i = GetObjectCount(); i >= 1; --i)
            if (item(i)->HitTest(dataMapping_, x, y)) {
                hitFigure_ = i;
                break;
            }
        OnAxesMouseDown(eventSender(), *button, shift, x, y);
    }
    if (*button == TMouseButton::mbLeft && MouseScaleEnabled && axesMappingValid_ && canZoom()) {
        bandX0_ = bandX1_ = at.x();
        bandY0_ = bandY1_ = at.y();
        bandActive_ = true;
        updateBand();
    }
}

void TGraphArea::mousePressEvent(QMouseEvent* event)
{
    CatchAtQtFrame("mouse down", [&] { mouseDown(event, 0); });
}

void TGraphArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    CatchAtQtFrame("double click", [&] {
        // Qt sends this event in place of the second press, so the press is handled here too.
        mouseDown(event, Shift::ssDouble);
        if (OnDblClick)
            OnDblClick(eventSender());
    });
}

void TGraphArea::mouseMoveEvent(QMouseEvent* event)
{
    CatchAtQtFrame("mouse move", [&] {
        const QPoint at = pixelOf(*event);
        const TShiftState shift = shiftOf(*event);
        if (OnMouseMove)
            OnMouseMove(eventSender(), shift, at.x(), at.y());
        long double x, y;
        if (OnAxesMouseMove && worldAt(at.x(), at.y(), x, y))
            OnAxesMouseMove(eventSender(), shift, x, y);
        if (bandActive_) {
            // Called for the old rectangle and again for the new one; without the first call the
            // old outline would stay on the screen.
            updateBand();
            bandX1_ = at.x();
            bandY1_ = at.y();
            updateBand();
        }
    });
}

void TGraphArea::mouseReleaseEvent(QMouseEvent* event)
{
    CatchAtQtFrame("mouse up", [&] {
        const std::optional<TMouseButton> button = buttonOf(event->button());
        if (!button)
            return;
        const QPoint at = pixelOf(*event);
        const TShiftState shift = shiftOf(*event);
        const bool left = *button == TMouseButton::mbLeft;
        if (left && clicked_) {
            // Cleared wherever the button comes up, but it counts as a click only when released
            // over the control.
            clicked_ = false;
            if (rect().contains(at)) {
                if (parentWidget())
                    parentWidget()->setFocus();
                if (OnClick)
                    OnClick(eventSender());
            }
        }
        if (OnMouseUp)
            OnMouseUp(eventSender(), *button, shift, at.x(), at.y());
        long double x, y;
        if (OnAxesMouseUp && worldAt(at.x(), at.y(), x, y))
            OnAxesMouseUp(eventSender(), *button, shift, x, y);
        if (left && bandActive_) {
            // Switched off before the update, so that the coming paint removes the outline.
            bandActive_ = false;
            updateBand();
            // Both directions must exceed the minimum: 100 to 110 zooms nothing, 100 to 111 is
            // wide enough.
            if (std::abs(bandX0_ - bandX1_) > SmallestBand && std::abs(bandY0_ - bandY1_) > SmallestBand &&
                (first2d_ || mapObject_))
                zoomToBand();
        }
    });
}

void TGraphArea::contextMenuEvent(QContextMenuEvent* event)
{
    if (popupMenu_)
        popupMenu_->popup(event->globalPos());
}

// The corners are sorted because a drag may run in any direction; paintEvent draws the same
// rectangle.
void TGraphArea::updateBand()
{
    update(QRect(QPoint(std::min(bandX0_, bandX1_), std::min(bandY0_, bandY1_)),
                 QPoint(std::max(bandX0_, bandX1_), std::max(bandY0_, bandY1_))));
}

void TGraphArea::zoomToBand()
{
    const int32_t left = std::min(bandX0_, bandX1_), right = std::max(bandX0_, bandX1_);
    const int32_t top = std::min(bandY0_, bandY1_), bottom = std::max(bandY0_, bandY1_);
    // Keeps the view before the zoom. The first zoom thus leaves two entries with the cursor on
    // the second, and ScaleBack has one to return to.
    PushScaleHistory();
    // All conversions use the mapping the band was drawn over, so they must come before Redraw,
    // which lays out anew.
    SetLimit(Limit::XMin, frameMapping_.PixelToX(left));
    SetLimit(Limit::XMax, frameMapping_.PixelToX(right));
    // Pixel rows grow downwards, so the band's bottom gives the smaller y limit on an upright
    // axis.
    SetLimit(Limit::YMin, frameMapping_.PixelToY(bottom));
    SetLimit(Limit::YMax, frameMapping_.PixelToY(top));
    Redraw();
    // Comes after Redraw because the layout may still adjust the limits, for example by separating
    // equal ones.
    PushScaleHistory();
    if (OnMouseScaleChanged)
        OnMouseScaleChanged(eventSender());
}

}  // namespace qarven
