/*
 * Evaluates special functions as expression nodes and leaves the numerical work to the included
 * function modules. A GetReal runs its computation inside EvaluateFunction, which gets the node to
 * blame for a fault and the rule that either makes the fault an undefined-function error or passes
 * it on. The action functions at the end build the nodes; three of them first check the kind or
 * the arguments, and the casts in the evaluation rely on those checks.
 */
#include "QNodes_StFncSpecial.h"

#include "QElliptic.h"
#include "QGamma.h"
#include "QHypergeometric.h"
#include "QIncompleteGamma.h"
#include "QNumericalDerivative.h"

#include <cmath>
#include <vector>

namespace qarven {

namespace {

constexpr int32_t BadConvergence = 33;

// The parameter m of the elliptic functions, refused outside [0, 1] with error 14 at the node given.
long double ellipticParameter(TNode* m, const TNode& errorAt)
{
    const long double value = m->GetReal();
    if (value < 0 || value > 1)
        RaiseFunctionUndefined(errorAt);
    return value;
}

// Evaluates the children in order; a node without children gives an empty list, so a series may
// have no parameters on one side.
std::vector<long double> valuesOfChildren(const TNode& node)
{
    std::vector<long double> values;
    values.reserve(static_cast<size_t>(node.Count()));
    for (TNode* child : node.Children)
        values.push_back(child->GetReal());
    return values;
}

}  // namespace

long double TGammaNode::GetReal()
{
    return EvaluateFunction(*Child(0), FaultRule::Undefined, [this] {
        if (Kind.value == 1)
            return NodeGamma(Child(0)->GetReal());
        // Child 1 may be read only after the return for kind 1, whose node has a single argument.
        const long double s = Child(0)->GetReal();
        const long double x = Child(1)->GetReal();
        return Kind.value == 2 ? UpperGamma(s, x) : LowerGamma(s, x);
    });
}

long double TGammaLnNode::GetReal()
{
    return EvaluateFunction(*Child(0), FaultRule::Undefined, [this] { return LnGamma(Child(0)->GetReal()); });
}

long double TEllipticJacobi::GetReal()
{
    return EvaluateFunction(*Child(0), FaultRule::Undefined, [this] {
        // m is evaluated and checked before u, although it is the second child, and an m out of
        // range is reported at u.
        const long double m = ellipticParameter(Child(1), *Child(0));
        // The cast holds because EllipticJacobi makes no node for a kind outside 1 to 3.
        return JacobiElliptic(static_cast<JacobiKind>(Kind.value), Child(0)->GetReal(), m);
    });
}

long double TEllipticKE::GetReal()
{
    return EvaluateFunction(*Child(0), FaultRule::Undefined, [this] {
        const long double m = ellipticParameter(Child(0), *Child(0));
        switch (Kind.value) {
        case 1:
            return EllipticK(m);
        case 2:
            return EllipticE(m);
        case 3:
            // For m = 0.6 this is K(√(1 - 0.36)) = K(0.8); the range check on m keeps the radicand
            // from going negative.
            return EllipticK(std::sqrt(1 - m * m));
        default:
            return EllipticE(std::sqrt(1 - m * m));
        }
    });
}

long double THyperNode::GetReal()
{
    // The parameters and z are evaluated outside EvaluateFunction, so a fault in an argument does
    // not fall under the rule for faults of the sum.
    const std::vector<long double> a = valuesOfChildren(*Child(0));
    const std::vector<long double> b = valuesOfChildren(*Child(1));
    const long double z = Child(2)->GetReal();
    return EvaluateFunction(*this, FaultRule::Undefined, [&] {
        // An empty result means that the series did not converge, which is kept apart from a fault
        // of the computation.
        const std::optional<long double> sum = HypergeometricSeries(a, b, z);
        if (!sum)
            RaiseError(*Text, Pos, BadConvergence);
        return *sum;
    });
}

long double TDiffNode::DiffNodeEval(long double t)
{
    // The variable must be set before the expression is evaluated, since the expression sees t
    // only through it. DiffFnc has made sure that child 1 can be assigned.
    static_cast<TRLeftNode*>(Child(1))->AssignReal(t);
    return Child(0)->GetReal();
}

long double TDiffNode::GetReal()
{
    return EvaluateFunction(*this, FaultRule::PassOn, [this] {
        // x and h are read once, before the first sample changes the variable, so the point may
        // itself be given by that variable.
        const long double x = Child(2)->GetReal();
        const long double h = Child(3)->GetReal();
        return CentralDiff([this](long double t) { return DiffNodeEval(t); }, x, h);
    });
}

QARVEN_FUNCTION_ACTION(ErfFnc, TErfNode)
QARVEN_FUNCTION_ACTION(ErfcFnc, TErfcNode)
QARVEN_FUNCTION_ACTION(ErfcxFnc, TErfcxNode)
QARVEN_FUNCTION_ACTION(GammaFnc, TGammaNode)
QARVEN_FUNCTION_ACTION(GammaLn, TGammaLnNode)
QARVEN_FUNCTION_ACTION(HyperFnc, THyperNode)

TNode* EllipticJacobi(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return data.value >= 1 && data.value <= 3 ? FunctionNode<TEllipticJacobi>(text, pos, args, count, data) : nullptr;
}

TNode* EllipticKE(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return data.value >= 1 && data.value <= 4 ? FunctionNode<TEllipticKE>(text, pos, args, count, data) : nullptr;
}

TNode* DiffFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // The count is tested first, so that args[1] exists when its type is examined.
    return count == 4 && dynamic_cast<TRLeftNode*>(args[1]) ? FunctionNode<TDiffNode>(text, pos, args, count, data)
                                                             : nullptr;
}

}  // namespace qarven
