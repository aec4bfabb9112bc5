/*
 * Holds the formulas that the header's node templates call, the logarithm to a base, and the
 * actions that make the nodes. Most formulas are bare library calls that report a bad argument
 * only through the floating-point flags. They therefore rely on running inside EvaluateFunction,
 * which tests the flags and applies the node's fault rule. The logarithm has its own GetReal
 * because it reads two children.
 */
#include "QNodes_StFnc.h"

#include "MathHelpers.h"

#include <cmath>
#include <numbers>

namespace qarven {

namespace formula {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// The hyperbolic functions are defined where e^|x| exists (|x| up to about 11356.5), since they combine e^x
// and 1/e^x; their values come from the library, which keeps full precision also near 0.
void requireExpOfMagnitude(long double x)
{
    // Only the overflow test matters; the exponential itself is dropped.
    CheckOverflow(std::exp(std::fabs(x)));
}

}  // namespace

long double Sin(long double x) { return std::sin(x); }
long double Cos(long double x) { return std::cos(x); }
// The qualification is needed: a plain Tan would find formula::Tan and call itself without end.
// The same holds for ArcSin, ArcCos, Floor and Sign below.
long double Tan(long double x) { return qarven::Tan(x); }
long double Cot(long double x) { return Cotan(x); }
long double Exp(long double x) { return std::exp(x); }
long double Ln(long double x) { return std::log(x); }
long double Lg(long double x) { return Log10(x); }
long double Sqrt(long double x) { return std::sqrt(x); }
long double Sqr(long double x) { return x * x; }
long double ArcTan(long double x) { return std::atan(x); }
long double ArcSin(long double x) { return qarven::ArcSin(x); }
long double ArcCos(long double x) { return qarven::ArcCos(x); }

long double ArcCot(long double x)
{
    // Keeps 1 / x away from a division by zero. As arccot x is about pi/2 - x here, the constant
    // is off by less than 1e-16.
    if (std::fabs(x) < 1e-16L)
        return Pi / 2;
    const long double a = std::atan(1 / x);
    // atan(1 / x) is negative for negative x; adding Pi makes the function continuous through 0.
    // For x = -1, -pi/4 becomes 3pi/4.
    return x >= 0 ? a : a + Pi;
}

long double Sinh(long double x)
{
    requireExpOfMagnitude(x);
    return std::sinh(x);
}

long double Cosh(long double x)
{
    requireExpOfMagnitude(x);
    return std::cosh(x);
}

long double Tanh(long double x)
{
    // The library would return 1 for x = 20000, but e^20000 overflows, so the argument is refused
    // first.
    requireExpOfMagnitude(x);
    return std::tanh(x);
}

long double Coth(long double x)
{
    requireExpOfMagnitude(x);
    return 1 / std::tanh(x);  // 0 is a division by zero
}

long double Abs(long double x) { return std::fabs(x); }

// The rounding family passes through a 64-bit integer: a value beyond its range is a failed conversion.
long double Round(long double x) { return static_cast<long double>(RoundToInt64(x)); }
long double Floor(long double x) { return static_cast<long double>(qarven::Floor(x)); }
long double Ceiling(long double x) { return static_cast<long double>(Ceil(x)); }
long double Trunc(long double x) { return static_cast<long double>(TruncToInt64(x)); }

long double Sign(long double x) { return qarven::Sign(x); }
// Uses std::trunc and no integer conversion, so large values such as 1e30 are accepted and give 0.
// The sign follows x: -2.75 gives -0.75.
long double Frac(long double x) { return x - std::trunc(x); }

}  // namespace formula

long double TLogNode::GetReal()
{
    return EvaluateFunction(*this, FaultRule::Undefined, [this] {
        // A local fixes the order of evaluation, which would be unspecified between two call
        // arguments. If both children fail, the base's error is the one reported.
        const long double base = Child(1)->GetReal();
        return LogN(base, Child(0)->GetReal());
    });
}

// Each line defines the action that the header declares under the same name, so the two lists have
// to stay in step.
QARVEN_FUNCTION_ACTION(SinFnc, TSinNode)
QARVEN_FUNCTION_ACTION(CosFnc, TCosNode)
QARVEN_FUNCTION_ACTION(TgFnc, TTgNode)
QARVEN_FUNCTION_ACTION(CtgFnc, TCtgNode)
QARVEN_FUNCTION_ACTION(ExpFnc, TExpNode)
QARVEN_FUNCTION_ACTION(LnFnc, TLnNode)
QARVEN_FUNCTION_ACTION(LgFnc, TLgNode)
QARVEN_FUNCTION_ACTION(LogFnc, TLogNode)
QARVEN_FUNCTION_ACTION(SqrtFnc, TSqrtNode)
QARVEN_FUNCTION_ACTION(SqrFnc, TSqrNode)
QARVEN_FUNCTION_ACTION(ArctanFnc, TArctanNode)
QARVEN_FUNCTION_ACTION(ArcsinFnc, TArcsinNode)
QARVEN_FUNCTION_ACTION(ArccosFnc, TArccosNode)
QARVEN_FUNCTION_ACTION(ArcctgFnc, TArcctgNode)
QARVEN_FUNCTION_ACTION(ShFnc, TShNode)
QARVEN_FUNCTION_ACTION(ChFnc, TChNode)
QARVEN_FUNCTION_ACTION(ThFnc, TThNode)
QARVEN_FUNCTION_ACTION(CthFnc, TCthNode)
QARVEN_FUNCTION_ACTION(AbsFnc, TAbsNode)
QARVEN_FUNCTION_ACTION(RoundFnc, TRoundNode)
QARVEN_FUNCTION_ACTION(FloorFnc, TFloorNode)
QARVEN_FUNCTION_ACTION(CeilingFnc, TCeilingNode)
QARVEN_FUNCTION_ACTION(TruncFnc, TTruncNode)
QARVEN_FUNCTION_ACTION(SignFnc, TSignNode)
QARVEN_FUNCTION_ACTION(FracFnc, TFracNode)

}  // namespace qarven
