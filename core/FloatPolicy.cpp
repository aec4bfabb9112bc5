/*
 * Sets up the floating-point unit and turns its faults into EMathError. Faults are seen in two
 * ways: as sticky status flags, which end in ThrowForFlags, or as NaN, infinite and out-of-range
 * values, which the check functions and integer conversions test themselves. The rounding
 * functions rely on the mode that InitFloatEnvironment sets.
 */
#include "FloatPolicy.h"

#include <cmath>
#include <fpu_control.h>

namespace qarven {

EMathError::EMathError(MathErrorKind kind) : std::runtime_error(MathErrorMessage(kind)), kind_(kind) {}

EMathError::EMathError(MathErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

const char* MathErrorMessage(MathErrorKind kind)
{
    switch (kind) {
    case MathErrorKind::InvalidOperation:
        return "Invalid floating point operation";
    case MathErrorKind::DivisionByZero:
        return "Floating point division by zero";
    case MathErrorKind::Overflow:
        return "Floating point overflow";
    case MathErrorKind::General:
        break;
    }
    return "";
}

int32_t MathErrorCode(MathErrorKind kind)
{
    switch (kind) {
    case MathErrorKind::DivisionByZero:
        return MathCode::DividingByZero;
    case MathErrorKind::Overflow:
        return MathCode::Overflow;
    case MathErrorKind::InvalidOperation:
    case MathErrorKind::General:
        break;
    }
    return MathCode::InvalidOperation;
}

void InitFloatEnvironment()
{
    std::fesetround(FE_TONEAREST);
    fedisableexcept(FE_ALL_EXCEPT);
    fpu_control_t cw;
    _FPU_GETCW(cw);
    // _FPU_EXTENDED and _FPU_RC_ZERO have every bit of their fields set, so they also serve as
    // masks that clear precision and rounding control before the new values go in.
    cw = (cw & ~static_cast<fpu_control_t>(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_EXTENDED | _FPU_RC_NEAREST;
    cw |= _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(cw);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void ThrowForFlags(int flags)
{
    // Reported once: a fault must not be taken for a later one.
    std::feclearexcept(CheckedFlags);
    if (flags & FE_INVALID)
        throw EMathError(MathErrorKind::InvalidOperation);
    if (flags & FE_DIVBYZERO)
        throw EMathError(MathErrorKind::DivisionByZero);
    // Reached by elimination: flags without a checked bit would be reported as overflow too.
    throw EMathError(MathErrorKind::Overflow);
}

namespace detail {

void FlagScope::saveAndClear()
{
    std::fegetexceptflag(&saved_, outer_);
    std::feclearexcept(outer_);
}

// Sets the status bits without raising the exceptions again, and touches only the bits in outer_.
void FlagScope::restore() { std::fesetexceptflag(&saved_, outer_); }

}  // namespace detail

long double CheckOverflow(long double result)
{
    // A NaN passes here, just as an infinity passes CheckInvalid.
    if (std::isinf(result))
        throw EMathError(MathErrorKind::Overflow);
    return result;
}

long double CheckInvalid(long double result)
{
    if (std::isnan(result))
        throw EMathError(MathErrorKind::InvalidOperation);
    return result;
}

namespace {

constexpr long double TwoTo63 = 9223372036854775808.0L;

int64_t toInt64(long double integral)
{
    // Written so that a NaN fails the test.
    if (!(integral >= -TwoTo63 && integral < TwoTo63))
        throw EMathError(MathErrorKind::InvalidOperation);
    return static_cast<int64_t>(integral);
}

}  // namespace

int64_t TruncToInt64(long double x)
{
    return toInt64(std::truncl(x));
}

int64_t RoundToInt64(long double x)
{
    // Rounding comes before the range test: 9223372036854775807.5 is a tie that goes to the even
    // 2^63 and is refused, while TruncToInt64 turns it into 9223372036854775807.
    return toInt64(std::nearbyintl(x));
}

int32_t RoundToInt32(long double x)
{
    const long double r = std::nearbyintl(x);
    // 2147483647.4 has become 2147483647 and passes; 2147483647.5 has become 2147483648 and is
    // refused.
    if (!(r >= -2147483648.0L && r <= 2147483647.0L))
        throw EMathError(MathErrorKind::InvalidOperation);
    return static_cast<int32_t>(r);
}

long double RoundHalfEven(long double x)
{
    return std::nearbyintl(x);
}

}  // namespace qarven
