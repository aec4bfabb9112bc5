// No C++ exception may leave a Qt event handler: Qt cannot unwind through its own frames.
#pragma once

#include <QtGlobal>

#include <exception>
#include <utility>

namespace qarven {

// Runs the handler body; what it raises is written to the log and goes no further. Handlers that run language
// commands report their errors themselves before this point.
template <class F>
void CatchAtQtFrame(const char* where, F&& body) noexcept
{
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        qWarning("%s: %s", where, e.what());
    } catch (...) {
        qWarning("%s: unknown exception", where);
    }
}

}  // namespace qarven
