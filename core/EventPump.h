// Keeping the windows alive while the interpreter runs: statement lists let the application process its
// pending window messages between statements. The player installs a pump that does so (throttled); without
// one, nothing happens.
#pragma once

namespace qarven {

class EventPump {
public:
    virtual ~EventPump() = default;
    // Processes the window messages that are waiting, once; may run event commands of the application.
    virtual void ProcessPendingMessages() = 0;
};

// The pump in force (a pump that does nothing unless one has been installed).
EventPump& Events();
// Installs a pump (none restores the idle one) and gives back the previous one.
EventPump* SetEventPump(EventPump* pump);

namespace detail {
extern constinit bool responsive;
extern constinit bool processingMessages;
}
// On while statement lists may process window messages; built-ins switch it off for bodies that must not be
// interrupted by events. Read after every statement, hence inline.
inline bool& Responsive() { return detail::responsive; }
// On while a statement list is inside the processing of window messages.
inline bool& ProcessingMessages() { return detail::processingMessages; }

// Processes pending messages once with the guard on, restoring the guard on every path.
void ProcessMessagesGuarded();

}  // namespace qarven
