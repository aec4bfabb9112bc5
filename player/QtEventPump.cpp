#include "QtEventPump.h"

#include <QCoreApplication>

namespace qarven {

void QtEventPump::ProcessPendingMessages()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < Interval)
        return;
    last_ = now;
    QCoreApplication::processEvents();
}

}  // namespace qarven
