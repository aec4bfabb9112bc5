// Nested calls and texts recurse on the native stack. Where the language lets an application nest without a
// bound of its own, the interpreter asks here first, so that running out of stack becomes a language error
// instead of a crash.
#pragma once

namespace qarven {

// True when less than a safe reserve of the current thread's stack is left.
bool StackNearlyExhausted();

}  // namespace qarven
