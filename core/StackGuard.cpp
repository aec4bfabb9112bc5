#include "StackGuard.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace qarven {

namespace {

// Enough for the error to be reported and shown from the deepest point.
constexpr uintptr_t Reserve = 512 * 1024;

// The lowest address of the thread's stack (it grows downwards), or 0 when the system does not tell.
uintptr_t stackLow()
{
    thread_local const uintptr_t low = [] {
        uintptr_t result = 0;
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0)
            return result;
        void* address = nullptr;
        size_t size = 0;
        if (pthread_attr_getstack(&attributes, &address, &size) == 0)
            result = reinterpret_cast<uintptr_t>(address);
        pthread_attr_destroy(&attributes);
        return result;
    }();
    return low;
}

}  // namespace

bool StackNearlyExhausted()
{
    const uintptr_t low = stackLow();
    // The frame address is on the real stack even where a sanitizer moves locals elsewhere.
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return low != 0 && here < low + Reserve;
}

}  // namespace qarven
