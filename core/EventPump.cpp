/*
 * Keeps the event pump in force, with an idle one as fallback, and the two flags that guard
 * message processing.
 */
#include "EventPump.h"

namespace qarven {

namespace {

class IdlePump final : public EventPump {
public:
    void ProcessPendingMessages() override {}
};

IdlePump idle;
EventPump* current = &idle;

}  // namespace

EventPump& Events() { return *current; }

EventPump* SetEventPump(EventPump* pump)
{
    EventPump* previous = current;
    current = pump ? pump : &idle;
    return previous == &idle ? nullptr : previous;
}

// constinit gives the flags their values before any dynamic initialisation, so start-up code can
// read them.
constinit bool detail::responsive = true;
constinit bool detail::processingMessages = false;

void ProcessMessagesGuarded()
{
    // Puts back the earlier value rather than false, so a nested call leaves the guard on for the
    // outer one.
    struct Restore {
        bool kept;
        ~Restore() { ProcessingMessages() = kept; }
    } restore{ProcessingMessages()};
    ProcessingMessages() = true;
    Events().ProcessPendingMessages();
}

}  // namespace qarven
