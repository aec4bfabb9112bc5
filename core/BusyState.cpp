/*
 * Keeps the busy state in force, with a do-nothing object as fallback, so Busy() can always return
 * a reference.
 */
#include "BusyState.h"

namespace qarven {

namespace {

BusyState idle;
BusyState* installed = &idle;

}  // namespace

BusyState& Busy() { return *installed; }

BusyState* SetBusyState(BusyState* state)
{
    BusyState* previous = installed == &idle ? nullptr : installed;
    installed = state ? state : &idle;
    return previous;
}

}  // namespace qarven
