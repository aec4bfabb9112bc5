// The gamma function, its logarithm, and the factorial products that the series of the special functions use.
// Floating-point faults are left in the flags (or raised by the helpers) for the calling node to judge.
#pragma once

namespace qarven {

// The special functions' stand-ins for an infinite value and for the factorial of a negative number.
constexpr long double InfiniteValue = 1e4000L;
constexpr long double NegativeFactorial = 1.1e300L;

// x·(x - step)·(x - 2·step)··· over the factors above 1 (1 when there is none); a product beyond the range
// stops at once as an overflow.
long double SteppedProduct(long double x, long double step);
// n! and n!! of a non-negative n, continued to non-integers by the same products; NegativeFactorial below 0.
long double FallingFactorial(long double x);
long double DoubleFactorial(long double x);

// Γ(x) for x in [1, 2] from the power series of 1/Γ(1 + t).
long double GammaSeries(long double x);
// Γ(x); |x| < 1e-15 gives InfiniteValue with the sign of x, a pole (0 or a negative integer) is a division by
// zero.
long double Gamma(long double x);
// Γ(x) as the language's function gives it: InfiniteValue at the poles and for 0 < x < 1e-15.
long double NodeGamma(long double x);
// ln Γ(x) for x > 0 (Cody and Hillstrom's rational approximations); InfiniteValue for x <= 0.
long double LnGamma(long double x);

}  // namespace qarven
