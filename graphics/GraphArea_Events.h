// The mouse events of the graph area and the plot pane, in control pixels and in world units. Every event is
// called with the plot pane as its sender.
#pragma once

#include <cstdint>
#include <functional>

class QObject;

namespace qarven {

enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

// The keys and buttons held during a mouse event.
using TShiftState = uint8_t;
namespace Shift {
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;
}

using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent = std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int32_t x, int32_t y)>;
using TMouseMoveEvent = std::function<void(QObject* sender, TShiftState shift, int32_t x, int32_t y)>;
using TAxesMouseDown = std::function<void(QObject* sender, TMouseButton button, TShiftState shift, long double x, long double y)>;
using TAxesMouseMove = std::function<void(QObject* sender, TShiftState shift, long double x, long double y)>;

}  // namespace qarven
