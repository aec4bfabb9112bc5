#include "QNumericalDerivative.h"

#include "Errors.h"
#include "FloatPolicy.h"

#include <cfenv>
#include <exception>

namespace qarven {

namespace {

constexpr int32_t InvalidParameter = 42;

// f at the side, or at x when f fails there; side becomes the argument actually used. The floating-point
// flags of the failed attempt are dropped with it, so that they do not fail the computation around.
long double valueAtSide(const std::function<long double(long double)>& f, long double& side, long double x)
{
    std::fexcept_t flags;
    std::fegetexceptflag(&flags, CheckedFlags);
    try {
        return f(side);
    } catch (const std::exception&) {
        std::fesetexceptflag(&flags, CheckedFlags);
        ClearError();
    }
    side = x;
    return f(x);
}

}  // namespace

long double CentralDiff(const std::function<long double(long double)>& f, long double x, long double h)
{
    long double a = x - h;
    long double b = x + h;
    const long double fa = valueAtSide(f, a, x);
    const long double fb = valueAtSide(f, b, x);
    const long double span = b - a;
    if (span == 0)
        RaiseError("", 1, InvalidParameter);
    return (fb - fa) / span;
}

}  // namespace qarven
