// Conversions of reals to pixel numbers. A real that has no pixel number (a NaN, or one beyond the 32-bit range)
// raises EMathError, as every unchecked conversion of the run time would.
#pragma once

#include "FloatPolicy.h"

#include <cstdint>

namespace qarven {

// Round to nearest, ties to even.
inline int32_t RoundPixel(long double value) { return RoundToInt32(value); }
int32_t TruncPixel(long double value);
// A quotient whose divisor is 0 raises the division by zero.
long double CheckedDivide(long double dividend, long double divisor);

}  // namespace qarven
