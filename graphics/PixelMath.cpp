/*
 * Cuts reals down to 32-bit pixel numbers and divides them, raising EMathError for a number out of
 * range or a zero divisor.
 */
#include "PixelMath.h"

namespace qarven {

int32_t TruncPixel(long double value)
{
    // Cut to 64 bits first, so that the range test can see numbers beyond 32 bits.
    const int64_t truncated = TruncToInt64(value);
    if (truncated < INT32_MIN || truncated > INT32_MAX)
        throw EMathError(MathErrorKind::InvalidOperation);
    return static_cast<int32_t>(truncated);
}

long double CheckedDivide(long double dividend, long double divisor)
{
    if (divisor == 0)
        throw EMathError(dividend == 0 ? MathErrorKind::InvalidOperation : MathErrorKind::DivisionByZero);
    return dividend / divisor;
}

}  // namespace qarven
