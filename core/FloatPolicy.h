// The floating-point policy of the whole program, in one place.
//
// Traps stay masked (Qt, OpenGL and libm expect that). Where an invalid operation, a division by zero or an
// overflow must become a language error, the computation runs inside CheckedFloat (flags cleared, computation,
// flags tested) or tests its own arguments and result, and raises EMathError. Reals are never converted to
// integers unchecked: TruncToInt64, RoundToInt64 and RoundToInt32 refuse NaN and out-of-range values, and
// rounding is to nearest with ties to even.
#pragma once

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

static_assert(LDBL_MANT_DIG == 64, "the language's number type is the x87 80-bit extended real");

namespace qarven {

enum class MathErrorKind {
    General,           // a math error of the run time without a more specific kind (0 to the power 0, bad number text)
    InvalidOperation,  // FE_INVALID: square root or logarithm of a negative number, 0/0, inf - inf, bad conversion
    DivisionByZero,    // FE_DIVBYZERO
    Overflow,          // FE_OVERFLOW
};

// The run time's math error. Its message is the run time's text of the kind unless the raiser gives one.
class EMathError : public std::runtime_error {
public:
    explicit EMathError(MathErrorKind kind);
    EMathError(MathErrorKind kind, const std::string& message);
    MathErrorKind kind() const { return kind_; }

private:
    MathErrorKind kind_;
};

// "Invalid floating point operation", "Floating point division by zero", "Floating point overflow"; empty for
// General.
const char* MathErrorMessage(MathErrorKind kind);

// Language error codes for math errors.
namespace MathCode {
constexpr int32_t FunctionUndefined = 14;  // "Function undefined with this argument": every fault of a function
constexpr int32_t DividingByZero = 16;     // "Dividing by zero": every fault of a quotient
constexpr int32_t InvalidOperation = 88;   // "Invalid floating point operation": every fault of a power
constexpr int32_t Overflow = 89;           // "Floating point overflow": every fault of a sum, difference, product
}  // namespace MathCode

// The code that names the kind itself (invalid operation and General 88, division by zero 16, overflow 89).
// Nodes that report one code for every fault of their computation use their own code of MathCode instead.
int32_t MathErrorCode(MathErrorKind kind);

// Start-up: rounding to nearest, every trap masked, x87 precision control at extended (64-bit mantissa).
void InitFloatEnvironment();

// The flags of interest: FE_INVALID, FE_DIVBYZERO and FE_OVERFLOW.
constexpr int CheckedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The checked flags that are set now: fetestexcept(CheckedFlags) inline, for the arithmetic of every
// expression node cannot afford a library call per operation. x86-64 keeps the flags of its two units apart
// (the x87 status word, the SSE control and status register), both with the <cfenv> bit values.
inline int RaisedFlags()
{
    unsigned short status;
    unsigned int control;
    // The memory clobbers keep the reads in their place among the calls and stores of the checked code.
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    asm volatile("stmxcsr %0" : "=m"(control) : : "memory");
    return (status | control) & CheckedFlags;
}

// Raises the EMathError of the first checked flag set in flags; flags holds at least one.
[[noreturn]] void ThrowForFlags(int flags);

// Raises the EMathError of the first flag set in flags (invalid operation before division by zero before
// overflow); does nothing when none of CheckedFlags is set.
inline void RaiseForFlags(int flags)
{
    if ((flags & CheckedFlags) != 0) [[unlikely]]
        ThrowForFlags(flags);
}

namespace detail {

// Keeps the flags raised before a checked region, so that nested regions do not lose an outer region's flags.
// Saving and clearing the environment is slow, so it is done only when a checked flag is already set on entry
// (rare: after a fault that was reported); otherwise the region just tests the sticky flags at its end.
class FlagScope {
public:
    FlagScope() : outer_(RaisedFlags())
    {
        if (outer_ != 0) [[unlikely]]
            saveAndClear();
    }
    ~FlagScope()  // puts back the outer flags; those raised inside stay raised
    {
        if (outer_ != 0) [[unlikely]]
            restore();
    }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    int raised() const { return RaisedFlags(); }

private:
    void saveAndClear();
    void restore();

    int outer_;
    std::fexcept_t saved_{};
};

}  // namespace detail

// Runs compute() with the flags cleared and raises EMathError when it raised invalid operation, division by
// zero or overflow; otherwise gives its result. Exceptions of compute() pass through. The result is forced to
// memory before the flags are read, so the computation cannot be moved past the test.
template <class F>
auto CheckedFloat(F&& compute) -> decltype(compute())
{
    using R = decltype(compute());
    detail::FlagScope scope;
    if constexpr (std::is_void_v<R>) {
        std::forward<F>(compute)();
        asm volatile("" ::: "memory");
        RaiseForFlags(scope.raised());
    } else {
        R result = std::forward<F>(compute)();
        asm volatile("" : : "r"(&result) : "memory");
        RaiseForFlags(scope.raised());
        return result;
    }
}

// Result tests for code that checks its result instead of the flags; both give the result when it passes.
// An infinite result computed from finite arguments is an overflow.
long double CheckOverflow(long double result);
// A NaN result computed from arguments that are not NaN is an invalid operation.
long double CheckInvalid(long double result);

// Conversions to integers: a NaN or a value outside the target range raises EMathError (invalid operation).
int64_t TruncToInt64(long double x);
// Nearest integer, ties to even (nearbyintl under the rounding mode to nearest), after the range check.
int64_t RoundToInt64(long double x);
int32_t RoundToInt32(long double x);
// The nearest integral value (ties to even) as a real; no range restriction, NaN and infinities pass.
long double RoundHalfEven(long double x);

}  // namespace qarven
