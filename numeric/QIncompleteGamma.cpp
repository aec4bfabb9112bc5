/*
 * Sums a power series for the lower function and an asymptotic series for the upper one, which
 * falls back on Γ(s) less the lower.
 */
#include "QIncompleteGamma.h"

#include "QGamma.h"

#include <cmath>

namespace qarven {

long double LowerGamma(long double s, long double x)
{
    if (x == 0)
        return 0;
    long double c = 1 / s;
    long double k = s;
    long double sum = c;
    while (std::fabs(c / sum) > 1e-15L) {
        k += 1;
        c = c * x / k;
        sum += c;
    }
    return std::exp(s * std::log(x) - x) * sum;
}

long double UpperGamma(long double s, long double x)
{
    if (x == 0)
        return NodeGamma(s);
    // The terms of the asymptotic series, added while they decrease (a NaN stops the sum too).
    long double term = 1;
    long double last = 1;
    long double sum = 1;
    for (long double a = s - 1;; a -= 1) {
        term = term * a / x;
        if (!(std::fabs(term) < std::fabs(last)))
            break;
        sum += term;
        last = term;
    }
    // For s = 3 and x = 10 the terms 0.2, 0.02 and 0 are added to 1; the zero term makes the sum
    // exact, and 100·exp(-10)·1.22 is returned.
    if (std::fabs(last / sum) < 1e-10L)
        return std::exp((s - 1) * std::log(x) - x) * sum;
    return NodeGamma(s) - LowerGamma(s, x);
}

}  // namespace qarven
