/*
 * Integrates an expression or finds its root by writing trial values into the variable and
 * evaluating the expression again each time. GetReal saves the variable, reads the bounds and the
 * count, then runs the method that Kind selects.
 */
#include "QNodes_StFncIntegral.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "MathHelpers.h"
#include "QNodes_StFncBase.h"
#include "SavedReal.h"

namespace qarven {

namespace {

constexpr int32_t RootNotFound = 43;

}  // namespace

template <class F>
long double TIntNode::simpson(F&& f, long double a, long double b, int64_t n)
{
    // Simpson's rule needs an even count. The largest n, 2147483647, becomes 2147483648, which is
    // why n is 64 bits wide.
    n += n % 2;
    const long double h = (b - a) / static_cast<long double>(n);
    long double odd = 0, even = 0;
    long double x = a + h;
    // Each pass takes an odd point and the even one after it. The exit in the middle keeps b out
    // of the even sum: n = 4 sums a + h and a + 3h as odd, a + 2h as even.
    for (int64_t k = 1;; ++k) {
        odd += f(x);
        if (k == n / 2)
            break;
        even += f(x + h);
        x += 2 * h;
    }
    return (f(a) + f(b) + 2 * even + 4 * odd) * h / 3;
}

template <class F>
long double TIntNode::bisection(F&& f, long double a, long double b, int64_t n)
{
    const long double fa = f(a);
    const long double fb = f(b);
    if (fa == 0)
        return a;
    if (fb == 0)
        return b;
    if (Sign(fa) == Sign(fb))
        RaiseError(*Text, Pos, RootNotFound);
    long double low = a, high = b, middle = a;
    for (int64_t k = 0; k < n; ++k) {
        // The last midpoint is the result, at most (b - a) / 2^n from a sign change.
        middle = (low + high) / 2;
        const long double fm = f(middle);
        if (fm == 0)
            break;
        (Sign(fm) == Sign(fa) ? low : high) = middle;
    }
    return middle;
}

long double TIntNode::GetReal()
{
    long double& variable = *static_cast<long double*>(Child(1)->GetRef());
    // Saved before the bounds are evaluated.
    const TSavedReal kept(variable);
    const long double a = Child(2)->GetReal();
    const long double b = Child(3)->GetReal();
    const int64_t n = RoundToInt32(GetRealInRange(Child(4), 2, 2147483647));
    auto f = [&](long double x) {
        variable = x;
        return Child(0)->GetReal();
    };
    try {
        // The bounds and n were read outside this block, so their faults do not become the
        // overflow error.
        return CheckedFloat([&] { return Kind.value == 1 ? simpson(f, a, b, n) : bisection(f, a, b, n); });
    } catch (const EMathError&) {
        RaiseError(*Text, Pos, MathCode::Overflow);
    }
}

TNode* IntFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TIntNode>(text, pos, args, count, data);
}

}  // namespace qarven
