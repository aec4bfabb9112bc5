/*
 * Fills the shared error record; RaiseError then throws an exception that carries no details
 * itself.
 */
#include "Errors.h"

namespace qarven {

void SetError(const std::string& text, int32_t pos, int32_t code)
{
    ErrorStateRecord& state = ErrorState();
    state.errorText = text;
    state.errorPos = pos;
    state.errorCode = code;
}

void RaiseError(const std::string& text, int32_t pos, int32_t code)
{
    SetError(text, pos, code);
    throw EQarvenError();
}

}  // namespace qarven
