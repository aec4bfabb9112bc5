// The English messages of the error codes, as the error window shows them.
#pragma once

#include <cstdint>
#include <string>

namespace qarven {

// The message of code, composed with the error name, the error values or the parse message where its text
// asks for them. Empty for a code without a message, and for the codes that have windows of their own
// (1 and 253, the expected-list window; 138, nothing shown).
std::string CatalogueMessage(int32_t code);

}  // namespace qarven
