/*
 * Computes elementary functions on long double values, testing arguments first and raising
 * EMathError where a function is undefined. Several results pass through checkedResult, which
 * treats an infinity born from finite arguments as overflow but lets infinities already in the
 * arguments flow through. Some functions build on others: RealPower hands integral exponents to
 * IntPower, LogN uses Log2 and Cotan uses Tan.
 */
#include "MathHelpers.h"

#include "FloatPolicy.h"

#include <cmath>

namespace qarven {

namespace {

[[noreturn]] void raise(MathErrorKind kind) { throw EMathError(kind); }

// A result that is infinite although the arguments were finite.
long double checkedResult(long double result, bool finiteArguments)
{
    if (finiteArguments && std::isinf(result))
        raise(MathErrorKind::Overflow);
    return result;
}

// Walks the bits of n from the lowest, squaring x between them. For x = 3 and n = 5 (binary 101)
// the result goes 3, 3, 243 while x goes 3, 9, 81.
long double powerBySquaring(long double x, uint32_t n)
{
    long double result = 1;
    while (n != 0) {
        if (n & 1u)
            result *= x;
        n >>= 1;
        // A squaring after the last bit would be unused and could overflow for nothing.
        if (n != 0)
            x *= x;
    }
    return result;
}

}  // namespace

int64_t Ceil(long double x)
{
    return TruncToInt64(std::ceil(x));
}

int64_t Floor(long double x)
{
    return TruncToInt64(std::floor(x));
}

int Sign(long double x)
{
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }

// With a NaN on either side the comparison is false, so MinReal gives x and MaxReal gives y.
long double MinReal(long double x, long double y) { return x > y ? y : x; }
long double MaxReal(long double x, long double y) { return x >= y ? x : y; }

long double IntPower(long double x, int32_t n)
{
    if (n == 0)
        return 1;
    // Negating as unsigned keeps n = -2147483648 defined: its magnitude 2147483648 does not fit
    // int32_t.
    const uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    if (n < 0 && x == 0)
        raise(MathErrorKind::DivisionByZero);
    const long double power = powerBySquaring(x, magnitude);
    if (n > 0)
        return checkedResult(power, std::isfinite(x));
    // A power that exceeds the range has a reciprocal below it: take the powers of 1/x then, so that a result
    // in the subnormal range is not lost.
    if (std::isinf(power) && std::isfinite(x))
        return powerBySquaring(1 / x, magnitude);
    return checkedResult(1 / power, std::isfinite(x));  // a power that fell below the range
}

long double RealPower(long double base, long double exponent)
{
    if (exponent == 0) {
        if (base == 0)
            throw EMathError(MathErrorKind::General, "");
        return 1;
    }
    if (base == 0 && exponent > 0)
        return 0;
    // The bound keeps the cast to int32_t in range; a NaN exponent fails the comparison and goes
    // on to the tests below.
    if (std::fabs(exponent) <= 2147483647.0L && std::nearbyint(exponent) == exponent)
        return IntPower(base, static_cast<int32_t>(exponent));
    if (base < 0)
        raise(MathErrorKind::InvalidOperation);
    if (base == 0)
        raise(MathErrorKind::DivisionByZero);  // the logarithm of 0
    const long double result = std::pow(base, exponent);
    if (std::isnan(result) && !std::isnan(base) && !std::isnan(exponent))
        raise(MathErrorKind::InvalidOperation);
    return checkedResult(result, std::isfinite(base) && std::isfinite(exponent));
}

long double Log2(long double x)
{
    if (x < 0)
        raise(MathErrorKind::InvalidOperation);
    if (x == 0)
        raise(MathErrorKind::DivisionByZero);
    return std::log2(x);
}

long double Log10(long double x)
{
    if (x < 0)
        raise(MathErrorKind::InvalidOperation);
    if (x == 0)
        raise(MathErrorKind::DivisionByZero);
    return std::log10(x);
}

long double LogN(long double base, long double x)
{
    const long double numerator = Log2(x);
    const long double denominator = Log2(base);
    if (denominator == 0)
        raise(numerator == 0 ? MathErrorKind::InvalidOperation : MathErrorKind::DivisionByZero);
    return numerator / denominator;
}

long double DegToRad(long double x)
{
    return x * 0.017453292519943295769L;
}

long double ArcTan2(long double y, long double x)
{
    // atan2(-0, -1) would give -pi; replacing either zero by +0 gives pi.
    return std::atan2(y == 0 ? 0.0L : y, x);
}

long double ArcSin(long double x)
{
    if (std::fabs(x) > 1)
        raise(MathErrorKind::InvalidOperation);
    return std::atan2(x, std::sqrt(1 - x * x));
}

long double ArcCos(long double x)
{
    if (std::fabs(x) > 1)
        raise(MathErrorKind::InvalidOperation);
    return std::atan2(std::sqrt(1 - x * x), x);
}

long double Hypot(long double x, long double y)
{
    const long double ax = std::fabs(x), ay = std::fabs(y);
    // Infinity is tested before NaN, so an infinite side wins over a NaN one.
    if (std::isinf(ax) || std::isinf(ay))
        return HUGE_VALL;
    if (std::isnan(ax) || std::isnan(ay))
        return ax + ay;
    const long double a = ax >= ay ? ax : ay;
    const long double b = ax >= ay ? ay : ax;
    if (b == 0)
        return a;
    // Dividing by the larger side keeps q within 0 to 1, so its square cannot overflow. For 3 and
    // 4, q = 0.75 and the result is 4 * 1.25 = 5.
    const long double q = b / a;
    return checkedResult(a * std::sqrt(1 + q * q), true);
}

long double Tan(long double x)
{
    return std::tan(x);
}

long double Cotan(long double x)
{
    const long double t = Tan(x);
    if (t == 0)
        raise(MathErrorKind::DivisionByZero);
    return 1 / t;
}

long double Cosh(long double x)
{
    return checkedResult(std::cosh(x), std::isfinite(x));
}

long double Sinh(long double x)
{
    return checkedResult(std::sinh(x), std::isfinite(x));
}

long double Tanh(long double x)
{
    return std::tanh(x);
}

}  // namespace qarven
