#include "QtEventPump.h"

#include <QCoreApplication>

namespace qarven {

QtEventPump::QtEventPump()
    : ticker_([this](std::stop_token stop) {
          std::unique_lock lock(mutex_);
          while (!stop.stop_requested()) {
              wake_.wait_for(lock, stop, Interval, [] { return false; });  // woken early only to stop
              due_.store(true, std::memory_order_relaxed);
          }
      })
{
}

void QtEventPump::ProcessPendingMessages()
{
    if (!due_.load(std::memory_order_relaxed))
        return;
    due_.store(false, std::memory_order_relaxed);
    QCoreApplication::processEvents();
}

}  // namespace qarven
