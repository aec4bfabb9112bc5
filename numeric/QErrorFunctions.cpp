/*
 * Computes erf, erfc and erfcx of a real argument along one shared path. Small arguments take the
 * power series, which keeps their sign. Larger ones are worked out for |x| alone, by one of two
 * rational approximations that give erfcx(|x|); the factor exp(-x²) turns that into erfc(|x|)
 * unless erfcx was asked for. ErrorFunctionFinish then derives the wanted kind and restores the
 * sign, so the r it receives must be scaled to match the kind.
 */
#include "QErrorFunctions.h"

#include "MathHelpers.h"
#include "QGamma.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qarven {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// CALERF's coefficients for erfc on (0.47, 4] ...
constexpr std::array<long double, 9> C = {
    5.64188496988670089e-1L, 8.88314979438837594e00L, 6.61191906371416295e01L,
    2.98635138197400131e02L, 8.81952221241769090e02L, 1.71204761263407058e03L,
    2.05107837782607147e03L, 1.23033935479799725e03L, 2.15311535474403846e-8L,
};
constexpr std::array<long double, 8> D = {
    1.57449261107098347e01L, 1.17693950891312499e02L, 5.37181101862009858e02L, 1.62138957456669019e03L,
    3.29079923573345963e03L, 4.36261909014324716e03L, 3.43936767414372164e03L, 1.23033935480374942e03L,
};
// ... and above 4, in powers of 1/x².
constexpr std::array<long double, 6> P = {
    3.05326634961232344e-1L, 3.60344899949804439e-1L, 1.25781726111229246e-1L,
    1.60837851487422766e-2L, 6.58749161529837803e-4L, 1.63153871373020978e-2L,
};
constexpr std::array<long double, 5> Q = {
    2.56852019228982242e00L, 1.87295284992346725e00L, 5.27905102951428412e-1L,
    6.05183413124413191e-2L, 2.33520497626869185e-3L,
};

constexpr long double SeriesBound = 0.47L;
constexpr long double MiddleBound = 4;
constexpr long double XBig = 26;         // erf is 1 and erfc 0 from here on
constexpr long double XMax = 1.7e308L;   // erfcx is taken as 0 from here on
constexpr long double XNeg = -9;         // erfcx is taken as XInf below
constexpr long double XInf = 1.1e4932L;

// y² as s² + (y - s)(y + s), s = y truncated to sixteenths: exp of the two parts keeps the rounding error of
// y² out of the exponent.
struct SplitSquare {
    long double whole, rest;
};

SplitSquare splitSquare(long double y)
{
    // For y = 2.7, 16·y = 43.2 is cut to 43, so s = 2.6875, whole = 7.22265625 and rest =
    // 0.0125·5.3875 = 0.06734375. A negative y is cut towards zero as well and gives the same two
    // parts.
    const long double s = std::trunc(16 * y) / 16;
    return {s * s, (y - s) * (y + s)};
}

long double expMinusSquare(long double y)
{
    const SplitSquare square = splitSquare(y);
    return std::exp(-square.whole) * std::exp(-square.rest);
}

// Abramowitz and Stegun 7.1.6: erf x = 2/√π·exp(-x²)·Σ 2^n·x^(2n+1)/(2n+1)!!.
long double erfSeries(long double x)
{
    long double s = x;
    // No tolerance is set: the sum ends when a term no longer changes s, which comes quickly as
    // |x| is at most 0.47.
    for (int32_t n = 1;; ++n) {
        const long double next =
            s + RealPower(2, n) * RealPower(x, 2 * n + 1) / DoubleFactorial(2.0L * n + 1);
        if (next == s)
            break;
        s = next;
    }
    return 2 / std::sqrt(Pi) * std::exp(-x * x) * s;
}

}  // namespace

long double ErrorFunction(ErrorFunctionKind kind, long double x)
{
    const long double y = std::fabs(x);
    if (y <= SeriesBound) {
        const long double erf = erfSeries(x);
        if (kind == ErrorFunctionKind::Erf)
            return erf;
        return kind == ErrorFunctionKind::Erfc ? 1 - erf : std::exp(x * x) * (1 - erf);
    }
    long double r = 0;
    if (y <= MiddleBound) {
        // Horner's rule with C[8] as the leading coefficient of the numerator and 1 as that of the
        // denominator; the constant terms C[7] and D[7] are added after the loop because they take
        // no factor y.
        long double n = C[8] * y;
        long double d = y;
        for (size_t i = 0; i < 7; ++i) {
            n = (n + C[i]) * y;
            d = (d + D[i]) * y;
        }
        r = (n + C[7]) / (d + D[7]);
    } else {
        // Passing 0 through the finish keeps the cases of the sign: x = -30 gives -1 for erf and 2
        // for erfc.
        if (y >= (kind == ErrorFunctionKind::Erfcx ? XMax : XBig))
            return ErrorFunctionFinish(kind, 0, x);
        const long double q = 1 / (y * y);
        long double n = P[5] * q;
        long double d = q;
        for (size_t i = 0; i < 4; ++i) {
            n = (n + P[i]) * q;
            d = (d + Q[i]) * q;
        }
        r = q * (n + P[4]) / (d + Q[4]);
        // erfcx(y) tends to 1/(y·√π); r is the correction to it, which shrinks as 1/y² does.
        r = (RealPower(Pi, -0.5L) - r) / y;
    }
    if (kind != ErrorFunctionKind::Erfcx)
        r *= expMinusSquare(y);
    return ErrorFunctionFinish(kind, r, x);
}

long double ErrorFunctionFinish(ErrorFunctionKind kind, long double r, long double x)
{
    if (kind == ErrorFunctionKind::Erf)
        return x < 0 ? -(1 - r) : 1 - r;
    if (kind == ErrorFunctionKind::Erfc)
        return x < 0 ? 2 - r : r;
    if (x >= 0)
        return r;
    if (x < XNeg)
        return XInf;
    const SplitSquare square = splitSquare(x);  // 2·exp(x²) - erfcx(-x)
    return 2 * (std::exp(square.whole) * std::exp(square.rest)) - r;
}

}  // namespace qarven
