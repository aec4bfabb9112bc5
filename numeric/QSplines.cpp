#include "QSplines.h"

#include "FloatPolicy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qarven {

namespace {

// The interior second derivatives solve (h[i-1]/6) M[i-1] + ((h[i-1] + h[i])/3) M[i] + (h[i]/6) M[i+1] = r[i]
// with M at both ends 0: one forward sweep, one back substitution. step(i) gives h[i], rhs(i) gives r[i].
template <class Step, class Rhs>
std::vector<long double> solveNatural(std::size_t count, Step step, Rhs rhs)
{
    const std::size_t n = count - 1;
    std::vector<long double> m(count, 0.0L), p(n), q(n);
    p[1] = 3 * rhs(1) / (step(0) + step(1));
    q[1] = -(step(1) / 2) / (step(0) + step(1));
    for (std::size_t i = 2; i < n; ++i) {
        const long double w = q[i - 1] * step(i - 1) / 6 + (step(i - 1) + step(i)) / 3;
        p[i] = (rhs(i) - p[i - 1] * step(i - 1) / 6) / w;
        q[i] = -(step(i) / 6) / w;
    }
    for (std::size_t i = n - 1; i >= 1; --i)
        m[i] = p[i] + q[i] * m[i + 1];
    return m;
}

long double cubicBSplineBasis(long double t)
{
    const long double s = std::fabs(t);
    if (s <= 1)
        return s * s * s / 2 + (2.0L / 3 - t * t);
    if (s <= 2) {
        const long double r = 2 - s;
        return r * r * r / 6;
    }
    return 0;
}

// The values continued linearly beyond both ends.
long double valueCoefficient(std::span<const long double> y, int64_t k)
{
    const auto n = static_cast<int64_t>(y.size()) - 1;
    if (k < 0)
        return 2 * y[0] - y[1];
    if (k > n)
        return 2 * y[n] - y[n - 1];
    return y[k];
}

// The values continued by the cubic through the four end values: its value one step beyond the end, and two
// steps beyond for every place further out.
long double extendedValue(std::span<const long double> y, int64_t k)
{
    const auto n = static_cast<int64_t>(y.size()) - 1;
    if (k >= 0 && k <= n)
        return y[k];
    const auto end = [&](int64_t j) { return k < 0 ? y[j] : y[n - j]; };
    if (k == -1 || k == n + 1)
        return 4 * end(0) - 6 * end(1) + 4 * end(2) - end(3);
    return 10 * end(0) - 20 * end(1) + 15 * end(2) - 4 * end(3);
}

// Coefficients that undo most of the B-spline's smoothing (1/6, 4/6, 1/6) of the values.
long double followingCoefficient(std::span<const long double> y, int64_t k)
{
    return (8 * extendedValue(y, k) - extendedValue(y, k + 1) - extendedValue(y, k - 1)) / 6;
}

}  // namespace

std::vector<long double> NaturalSplineSecondDerivatives(std::span<const long double> x, std::span<const long double> y)
{
    const auto step = [&](std::size_t i) { return x[i + 1] - x[i]; };
    return solveNatural(y.size(), step, [&](std::size_t i) {
        return (y[i - 1] - y[i]) / step(i - 1) + (y[i + 1] - y[i]) / step(i);
    });
}

std::vector<long double> NaturalSplineSecondDerivatives(long double h, std::span<const long double> y)
{
    return solveNatural(y.size(), [h](std::size_t) { return h; },
                        [&](std::size_t i) { return (y[i - 1] - 2 * y[i] + y[i + 1]) / h; });
}

std::size_t SplinePieceOf(std::span<const long double> x, long double argument)
{
    std::size_t lo = 0, hi = x.size() - 1;
    const bool ascending = x.front() <= x.back();
    do {
        const std::size_t mid = (lo + hi) / 2;
        if ((x[mid] >= argument) == ascending)
            hi = mid;
        else
            lo = mid;
    } while (hi - lo >= 2);
    return lo;
}

long double SplineOnPiece(long double y0, long double y1, long double m0, long double m1, long double a,
                          long double b, long double h)
{
    return (m0 * a * a * a + m1 * b * b * b + (6 * y0 - m0 * h * h) * a + (6 * y1 - m1 * h * h) * b) / 6 / h;
}

long double BSplineValue(std::span<const long double> y, long double x0, long double x1, long double x,
                         bool followValues)
{
    const auto n = static_cast<int64_t>(y.size()) - 1;
    const long double h = (x1 - x0) / n;
    const long double u = (x - x0) / h;
    if (std::fabs(u) > 2147483647.0L)
        return 0;
    const int64_t t = TruncToInt64(u);  // a NaN argument is an invalid operation
    const int64_t reach = followValues ? 2 : 1;
    long double sum = 0;
    for (int64_t k = std::max(t - reach, -reach); k <= std::min(t + reach + 1, n + reach); ++k)
        sum += cubicBSplineBasis(u - k) * (followValues ? followingCoefficient(y, k) : valueCoefficient(y, k));
    return sum;
}

}  // namespace qarven
