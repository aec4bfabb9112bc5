// Keeps the player's windows alive while the interpreter runs: pending window messages are processed
// between statements, at most every few milliseconds so that tight loops stay fast.
#pragma once

#include "EventPump.h"

#include <chrono>

namespace qarven {

class QtEventPump final : public EventPump {
public:
    static constexpr std::chrono::milliseconds Interval{20};
    void ProcessPendingMessages() override;

private:
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace qarven
