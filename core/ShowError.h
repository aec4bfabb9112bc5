// The top level's report of an error: the message of a code in its window, with the place of the error.
#pragma once

#include <cstdint>

namespace qarven {

// Shows code through the modal service and returns when the window is closed: codes 1 and 253 in the
// expected-list window (the parse record's list, the error state's list), 138 not at all, every other code
// in the error window with its catalogue message. The place of the error comes from the error state.
void ShowError(int32_t code);

}  // namespace qarven
