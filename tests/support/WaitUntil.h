// Lets the event loop run until a condition holds, for at most a time limit: pages load and servers answer
// in the same loop as the test.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace qarven::test {

template <class Condition>
bool WaitUntil(Condition condition, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

}  // namespace qarven::test
