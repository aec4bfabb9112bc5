// The real special functions of the language: gamma and its logarithm, the incomplete gamma functions, the
// error functions, the elliptic functions, the hypergeometric series and the numerical derivative.
#pragma once

#include "QErrorFunctions.h"
#include "QNodes.h"
#include "QNodes_StFncBase.h"
#include "SyntaxGraph.h"

namespace qarven {

// Child x: the error function of the kind; a fault (none is expected) passes on as it is.
template <ErrorFunctionKind FunctionKind>
class TErrorFunctionNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override
    {
        return EvaluateFunction(*this, FaultRule::PassOn,
                                [this] { return ErrorFunction(FunctionKind, Child(0)->GetReal()); });
    }
};

using TErfNode = TErrorFunctionNode<ErrorFunctionKind::Erf>;
using TErfcNode = TErrorFunctionNode<ErrorFunctionKind::Erfc>;
using TErfcxNode = TErrorFunctionNode<ErrorFunctionKind::Erfcx>;

// Kind 1, child x: Γ(x). Kind 2, children s, x: Γ(s, x); other kinds: γ(s, x). Faults are error 14 at child 0.
class TGammaNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// Child x: ln Γ(x); faults are error 14 at the child.
class TGammaLnNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// Children u, m; kind 1, 2, 3: sn, cn, dn of u. m outside [0, 1] and faults are error 14 at u.
class TEllipticJacobi : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// Child m; kind 1, 2: K(m), E(m); kind 3, 4: K and E of √(1 - m²). m outside [0, 1] and faults are error 14
// at m.
class TEllipticKE : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// Children: a node of the numerator parameters, a node of the denominator parameters, z. Faults of the sum
// are error 14 at the node, its divergence error 33.
class THyperNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// Children: an expression, its variable (a TRLeftNode), the point x and the step h: the central difference of
// the expression in the variable, which keeps the last value given to it.
class TDiffNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;

private:
    long double DiffNodeEval(long double t);
};

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(ErfFnc)
QARVEN_ACTION(ErfcFnc)
QARVEN_ACTION(ErfcxFnc)
QARVEN_ACTION(GammaFnc)
QARVEN_ACTION(GammaLn)
// No match for a kind outside 1 to 3 (of EllipticJacobi) or 1 to 4 (of EllipticKE), which has no function.
QARVEN_ACTION(EllipticJacobi)
QARVEN_ACTION(EllipticKE)
QARVEN_ACTION(HyperFnc)
// No match unless the variable is an assignable real.
QARVEN_ACTION(DiffFnc)
#undef QARVEN_ACTION

}  // namespace qarven
