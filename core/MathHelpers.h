// Elementary functions on the language's reals. Where a function is not defined it raises EMathError of the
// kind named below (the floating-point policy); the calling node turns it into a language error.
#pragma once

#include <cstdint>

namespace qarven {

// Smallest / largest integer >= x / <= x; a NaN or a result beyond the 64-bit range is an invalid operation.
int64_t Ceil(long double x);
int64_t Floor(long double x);
// 1, -1 or 0 (also for -0 and NaN).
int Sign(long double x);
int64_t Min(int64_t a, int64_t b);
int64_t Max(int64_t a, int64_t b);
// MinReal gives y when x > y, else x; MaxReal gives x when x >= y, else y.
long double MinReal(long double x, long double y);
long double MaxReal(long double x, long double y);

// x to the power n by repeated squaring; 1 for n = 0; 0 to a negative power is a division by zero; a finite
// x whose power exceeds the range is an overflow.
long double IntPower(long double x, int32_t n);
// exponent 0: 1, but 0 to the power 0 raises EMathError (General) with an empty message; base 0 with a
// positive exponent: 0; an integral exponent up to 2147483647 in magnitude: IntPower; otherwise
// base^exponent, where a negative base is an invalid operation, base 0 a division by zero, and a result
// beyond the range an overflow.
long double RealPower(long double base, long double exponent);

// Logarithms: x < 0 is an invalid operation, x = 0 a division by zero.
long double Log10(long double x);
long double Log2(long double x);
// Log2(x) / Log2(base): base 1 is a division by zero (an invalid operation when x is 1 as well).
long double LogN(long double base, long double x);

long double DegToRad(long double x);
// The angle of the point (x, y), in (-pi, pi]: a negative zero y counts as zero, so that the negative real axis
// has the angle pi on both signs of zero.
long double ArcTan2(long double y, long double x);
// abs(x) > 1 is an invalid operation.
long double ArcSin(long double x);
long double ArcCos(long double x);
// sqrt(x^2 + y^2) without overflow for large arguments (only a result beyond the range overflows).
long double Hypot(long double x, long double y);
long double Tan(long double x);
// 1 / Tan(x); Tan(x) = 0 is a division by zero.
long double Cotan(long double x);
// abs(x) above about 11357.2 (where the result passes the largest real): overflow.
long double Cosh(long double x);
long double Sinh(long double x);
// Never overflows: the result tends to +-1.
long double Tanh(long double x);

}  // namespace qarven
