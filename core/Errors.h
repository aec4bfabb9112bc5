// The one error state of the language. Failures and control signals alike record a code, a position and
// the text the position refers to, then raise EQarvenError without a message; whoever catches it reads here.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qarven {

struct ErrorStateRecord {
    static constexpr int32_t MaxExpected = 1000;

    int32_t errorPos = 0;  // above 0 while an error or signal is pending
    int32_t errorCode = 0;
    std::string errorName;
    std::string errorText;
    long double errorValue1 = 0, errorValue2 = 0, errorValue3 = 0;
    std::array<std::string, MaxExpected> expectedNames;
    int32_t expectedCount = 0;
};

// Read after every statement, hence inline; made on first use, so that it serves any start-up code.
inline ErrorStateRecord& ErrorState()
{
    static ErrorStateRecord state;
    return state;
}

// Control codes that travel as errors.
namespace Code {
constexpr int32_t Break = 11, InputPause = 21, Stop = 36, Continue = 136, Return = 138, Quit = 255;
}

class EQarvenError : public std::runtime_error {
public:
    EQarvenError() : std::runtime_error("") {}
    // Only for the message that tells the grammar engine to report a nested parse.
    explicit EQarvenError(const std::string& message) : std::runtime_error(message) {}
};

// Records text, pos and code; the other fields keep their values.
void SetError(const std::string& text, int32_t pos, int32_t code);
// SetError, then raise EQarvenError.
[[noreturn]] void RaiseError(const std::string& text, int32_t pos, int32_t code);

inline bool ErrorPending() { return ErrorState().errorPos > 0; }
inline void ClearError() { ErrorState().errorPos = 0; }

}  // namespace qarven
