// The elementary functions of one real argument, and the logarithm to a given base.
#pragma once

#include "QNodes.h"
#include "QNodes_StFncBase.h"
#include "SyntaxGraph.h"

namespace qarven {

// A test of the argument made before the formula sees it, chosen at compile time for each node
// type.
enum class ArgumentCheck {
    // The child's value goes straight to the formula, and a value outside its domain shows only as
    // a fault there.
    None,
    Trigonometric,  // error 18 outside [-1e16, 1e16]
};

// The value of the formula at the child's value; rule says what becomes of a failure.
template <long double (*Formula)(long double), FaultRule Rule, ArgumentCheck Check = ArgumentCheck::None>
class TUnaryFunctionNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    // Nothing is cached: each call evaluates the child again, so a changed variable takes effect.
    long double GetReal() override
    {
        // The argument is read inside the lambda, so the rule covers it too. A raw math error that
        // leaves a PassOn child becomes error 14 here when this node's rule is Undefined.
        return EvaluateFunction(*this, Rule, [this] { return Formula(argument()); });
    }

private:
    // The range error is a language error and passes EvaluateFunction unchanged, so the tangent of
    // 1e17 reports error 18 and not 14.
    long double argument()
    {
        if constexpr (Check == ArgumentCheck::Trigonometric)
            return GetRealInRange(Child(0), -1e16L, 1e16L);
        else
            return Child(0)->GetReal();
    }
};

// The formulas; a fault raises a math error (directly or by the floating-point flags).
namespace formula {
long double Sin(long double x);
long double Cos(long double x);
long double Tan(long double x);
long double Cot(long double x);
long double Exp(long double x);
// Zero sets the divide-by-zero flag and a negative x the invalid flag; TLnNode turns both into
// error 14.
long double Ln(long double x);
long double Lg(long double x);
// A negative x sets the invalid flag, which becomes error 14 at the node.
long double Sqrt(long double x);
// Overflows for |x| above about 1.09e2466, the square root of the largest long double.
long double Sqr(long double x);
long double ArcTan(long double x);
long double ArcSin(long double x);
long double ArcCos(long double x);
// The result lies in [0, pi], not in the range of atan: negative arguments give values above pi/2.
long double ArcCot(long double x);
long double Sinh(long double x);
long double Cosh(long double x);
long double Tanh(long double x);
// Unlike the other hyperbolic functions it has a pole, at 0, besides the limit on |x|.
long double Coth(long double x);
long double Abs(long double x);
// Round, Floor, Ceiling and Trunc fail beyond about 9.22e18 in magnitude. Their nodes use
// AnyUndefined, so that a failed conversion becomes error 14 even when it is no math error.
long double Round(long double x);
long double Floor(long double x);
long double Ceiling(long double x);
long double Trunc(long double x);
long double Sign(long double x);
long double Frac(long double x);
}  // namespace formula

using TSinNode = TUnaryFunctionNode<formula::Sin, FaultRule::PassOn, ArgumentCheck::Trigonometric>;
using TCosNode = TUnaryFunctionNode<formula::Cos, FaultRule::PassOn, ArgumentCheck::Trigonometric>;
using TTgNode = TUnaryFunctionNode<formula::Tan, FaultRule::Undefined, ArgumentCheck::Trigonometric>;
using TCtgNode = TUnaryFunctionNode<formula::Cot, FaultRule::Undefined, ArgumentCheck::Trigonometric>;
using TExpNode = TUnaryFunctionNode<formula::Exp, FaultRule::Undefined>;
using TLnNode = TUnaryFunctionNode<formula::Ln, FaultRule::Undefined>;
using TLgNode = TUnaryFunctionNode<formula::Lg, FaultRule::Undefined>;
using TSqrtNode = TUnaryFunctionNode<formula::Sqrt, FaultRule::Undefined>;
using TSqrNode = TUnaryFunctionNode<formula::Sqr, FaultRule::Undefined>;
using TArctanNode = TUnaryFunctionNode<formula::ArcTan, FaultRule::Undefined>;
using TArcsinNode = TUnaryFunctionNode<formula::ArcSin, FaultRule::Undefined>;
using TArccosNode = TUnaryFunctionNode<formula::ArcCos, FaultRule::Undefined>;
using TArcctgNode = TUnaryFunctionNode<formula::ArcCot, FaultRule::PassOn>;
using TShNode = TUnaryFunctionNode<formula::Sinh, FaultRule::Undefined>;
using TChNode = TUnaryFunctionNode<formula::Cosh, FaultRule::Undefined>;
using TThNode = TUnaryFunctionNode<formula::Tanh, FaultRule::Undefined>;
using TCthNode = TUnaryFunctionNode<formula::Coth, FaultRule::Undefined>;
using TAbsNode = TUnaryFunctionNode<formula::Abs, FaultRule::PassOn>;
using TRoundNode = TUnaryFunctionNode<formula::Round, FaultRule::AnyUndefined>;
using TFloorNode = TUnaryFunctionNode<formula::Floor, FaultRule::AnyUndefined>;
using TCeilingNode = TUnaryFunctionNode<formula::Ceiling, FaultRule::AnyUndefined>;
using TTruncNode = TUnaryFunctionNode<formula::Trunc, FaultRule::AnyUndefined>;
using TSignNode = TUnaryFunctionNode<formula::Sign, FaultRule::PassOn>;
using TFracNode = TUnaryFunctionNode<formula::Frac, FaultRule::PassOn>;

// Children a, b: the logarithm of a to the base b; b is evaluated first.
class TLogNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    // Any math error, from either child or from the logarithm itself, becomes error 14 at this
    // node.
    long double GetReal() override;
};

// The macro is undefined after the list because other node headers define one of the same name.
#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
// A further function needs a formula, a node alias, a line here and a matching
// QARVEN_FUNCTION_ACTION line in the source file.
QARVEN_ACTION(SinFnc)
QARVEN_ACTION(CosFnc)
QARVEN_ACTION(TgFnc)
QARVEN_ACTION(CtgFnc)
QARVEN_ACTION(ExpFnc)
QARVEN_ACTION(LnFnc)
QARVEN_ACTION(LgFnc)
QARVEN_ACTION(LogFnc)
QARVEN_ACTION(SqrtFnc)
QARVEN_ACTION(SqrFnc)
QARVEN_ACTION(ArctanFnc)
QARVEN_ACTION(ArcsinFnc)
QARVEN_ACTION(ArccosFnc)
QARVEN_ACTION(ArcctgFnc)
QARVEN_ACTION(ShFnc)
QARVEN_ACTION(ChFnc)
QARVEN_ACTION(ThFnc)
QARVEN_ACTION(CthFnc)
QARVEN_ACTION(AbsFnc)
QARVEN_ACTION(RoundFnc)
QARVEN_ACTION(FloorFnc)
QARVEN_ACTION(CeilingFnc)
QARVEN_ACTION(TruncFnc)
QARVEN_ACTION(SignFnc)
QARVEN_ACTION(FracFnc)
#undef QARVEN_ACTION

}  // namespace qarven
