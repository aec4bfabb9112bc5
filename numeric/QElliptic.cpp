#include "QElliptic.h"

#include "MathHelpers.h"
#include "QGamma.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace qarven {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double JacobiTolerance = 1e-16L;
constexpr long double IntegralTolerance = 1e-18L;

// The angle less its whole turns (towards zero), so that no sine is taken of a large angle.
long double reducedAngle(long double phi) { return phi - 2 * Pi * std::trunc(phi / (2 * Pi)); }

// The amplitude φ of u by the descending arithmetic-geometric mean: sn = sin φ, cn = cos φ.
long double amplitude(long double u, long double m)
{
    std::vector<long double> a = {1};
    std::vector<long double> c = {std::sqrt(m)};
    long double b = std::sqrt(1 - m);
    while (std::fabs(c.back()) > JacobiTolerance) {
        const long double an = a.back();
        c.push_back((an - b) / 2);
        a.push_back((an + b) / 2);
        b = std::sqrt(an * b);
    }
    const size_t last = a.size() - 1;
    long double phi = std::ldexp(a[last], static_cast<int>(last)) * u;
    for (size_t n = last; n >= 1; --n)
        phi = (phi + ArcSin(c[n] * std::sin(reducedAngle(phi)) / a[n])) / 2;
    return reducedAngle(phi);
}

// The arithmetic-geometric mean a of 1 and √(1 - m), with s = Σ 2^n·c_n² from c_0² = m; the iteration runs
// at least once and stops at the first 2^(n + shift)·c_n² <= 1e-18.
struct IntegralMean {
    long double a, s;
};

IntegralMean integralMean(long double m, int shift)
{
    long double a = 1;
    long double b = std::sqrt(1 - m);
    long double s = m;
    long double error = 1;
    for (int n = 1; error > IntegralTolerance; ++n) {
        const long double c = (a - b) / 2;
        s += std::ldexp(c * c, n);
        error = std::ldexp(c * c, n + shift);
        const long double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        a = mean;
    }
    return {a, s};
}

}  // namespace

long double Sech(long double x) { return 1 / Cosh(x); }

long double JacobiElliptic(JacobiKind kind, long double u, long double m)
{
    if (m == 0)
        return kind == JacobiKind::Sn ? std::sin(u) : kind == JacobiKind::Cn ? std::cos(u) : 1;
    if (m == 1)
        return kind == JacobiKind::Sn ? Tanh(u) : Sech(u);
    const long double phi = amplitude(u, m);
    if (kind == JacobiKind::Cn)
        return std::cos(phi);
    const long double sn = std::sin(phi);
    return kind == JacobiKind::Sn ? sn : std::sqrt(1 - m * sn * sn);
}

long double EllipticK(long double m)
{
    if (m == 1)
        return InfiniteValue;
    return Pi / (2 * integralMean(m, 0).a);
}

long double EllipticE(long double m)
{
    if (m == 1)
        return 1;
    const IntegralMean mean = integralMean(m, 1);
    return Pi / (2 * mean.a) * (1 - mean.s / 2);
}

}  // namespace qarven
