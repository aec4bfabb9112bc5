#include "QHypergeometric.h"

#include "FloatPolicy.h"

#include <cmath>

namespace qarven {

namespace {

constexpr int32_t MaxTerm = 2000;

// The term after t (term n): t·z/(n + 1), then the factors a_j + n and divisors b_i + n one at a time,
// dividing while the value is above 1 and multiplying while it is not, so that it stays near 1 and neither
// overflows nor underflows before its end.
long double nextTerm(const std::vector<long double>& a, const std::vector<long double>& b, long double z,
                     long double t, int32_t n)
{
    long double u = t * z / (n + 1);
    size_t j = 0;
    size_t i = 0;
    while (j < a.size() || i < b.size()) {
        const bool divide = std::fabs(u) > 1 ? i < b.size() : j >= a.size();
        if (divide)
            u /= b[i++] + n;
        else
            u *= a[j++] + n;
    }
    return u;
}

}  // namespace

std::optional<long double> HypergeometricSeries(const std::vector<long double>& a, const std::vector<long double>& b,
                                                long double z)
{
    return CheckedFloat([&]() -> std::optional<long double> {
        long double t = 1;
        long double sum = 1;
        for (int32_t n = 0;; ++n) {
            const long double u = nextTerm(a, b, z, t, n);
            sum += u;
            const bool converged = std::fabs(u / sum) < 1e-15L;
            RaiseForFlags(RaisedFlags());  // the flags were clear at the start of the sum
            if (std::fabs(sum) > 1e9L && t * u < 0)
                return std::nullopt;
            if (converged)
                return sum;
            if (n > MaxTerm)
                return std::nullopt;
            t = u;
        }
    });
}

}  // namespace qarven
