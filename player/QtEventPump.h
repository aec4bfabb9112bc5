// Keeps the player's windows alive while the interpreter runs: pending window messages are processed
// between statements, at most every few milliseconds so that tight loops stay fast.
#pragma once

#include "EventPump.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qarven {

class QtEventPump final : public EventPump {
public:
    static constexpr std::chrono::milliseconds Interval{20};
    QtEventPump();
    void ProcessPendingMessages() override;

private:
    // Reading the clock after every statement would cost as much as a simple statement: a ticker thread
    // marks the messages due every Interval instead, and a statement only reads the mark.
    std::atomic<bool> due_{true};
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread ticker_;
};

}  // namespace qarven
