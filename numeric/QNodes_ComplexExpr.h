// The complex expression nodes: the imaginary unit, complex numbers from reals, arithmetic, the elementary
// functions and powers, and the four real values of a complex number (real and imaginary part, argument,
// modulus). Every node evaluates its children, child 0 first, on each call; a floating-point fault leaves it
// as the raw math error, except in the logarithm to a base (error 14).
#pragma once

#include "QComplexUtils.h"
#include "QNodes.h"
#include "QNodes_Complex.h"
#include "QNodes_StFncBase.h"
#include "SyntaxGraph.h"

namespace qarven {

// The routine's value at the complex child.
template <void (*Routine)(const TComplex&, TComplex&)>
class TComplexFunctionNode : public TComplexArithm {
public:
    using TComplexArithm::TComplexArithm;
    void CplValue(TComplex& out) override
    {
        out = EvaluateFunction(*this, FaultRule::PassOn, [this] {
            TComplex value;
            Routine(ComplexValue(Child(0)), value);
            return value;
        });
    }
};

// A real value of the complex child.
template <long double (*Part)(const TComplex&)>
class TComplexPartNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override
    {
        return EvaluateFunction(*this, FaultRule::PassOn, [this] { return Part(ComplexValue(Child(0))); });
    }
};

// The functions that are no routine of their own.
namespace complexFormula {
void Sqr(const TComplex& z, TComplex& out);
void Sqrt(const TComplex& z, TComplex& out);  // the principal branch
void Arcctg(const TComplex& z, TComplex& out);
void Negate(const TComplex& z, TComplex& out);
long double Re(const TComplex& z);
long double Im(const TComplex& z);
long double Arg(const TComplex& z);  // in (-pi, pi]
}  // namespace complexFormula

using TLnCpl = TComplexFunctionNode<CplLn>;
using TExpCpl = TComplexFunctionNode<CplExp>;
using TSinCpl = TComplexFunctionNode<CplSin>;
using TCosCpl = TComplexFunctionNode<CplCos>;
using TTgCpl = TComplexFunctionNode<CplTg>;
using TCtgCpl = TComplexFunctionNode<CplCtg>;
using TArctanCpl = TComplexFunctionNode<CplArctan>;
using TArcsinCpl = TComplexFunctionNode<CplArcsin>;
using TArccosCpl = TComplexFunctionNode<CplArccos>;
using TArcctgCpl = TComplexFunctionNode<complexFormula::Arcctg>;
using TShCpl = TComplexFunctionNode<CplSh>;
using TChCpl = TComplexFunctionNode<CplCh>;
using TThCpl = TComplexFunctionNode<CplTh>;
using TCthCpl = TComplexFunctionNode<CplCth>;
using TLgCpl = TComplexFunctionNode<CplLg>;
using TLg2Cpl = TComplexFunctionNode<CplLog2>;
using TSqrCpl = TComplexFunctionNode<complexFormula::Sqr>;
using TSqrtCpl = TComplexFunctionNode<complexFormula::Sqrt>;
using TConjCpl = TComplexFunctionNode<CplConj>;
using TMinusCpl = TComplexFunctionNode<complexFormula::Negate>;
using TReCpl = TComplexPartNode<complexFormula::Re>;
using TImCpl = TComplexPartNode<complexFormula::Im>;
using TArgCpl = TComplexPartNode<complexFormula::Arg>;
using TModCpl = TComplexPartNode<CplAbs>;

// (0, 1).
class TICpl : public TComplexArithm {
public:
    using TComplexArithm::TComplexArithm;
    void CplValue(TComplex& out) override { out = {0, 1}; }
};

// Kind 1: (child 0, child 1); otherwise (child 0, 0), and a child 1 is not evaluated.
class TNewCpl : public TComplexArithm { public: using TComplexArithm::TComplexArithm; void CplValue(TComplex& out) override; };

// Kind 1: a + b; kind 2: a - b; other kinds leave out as it was.
class TAddCpl : public TComplexArithm { public: using TComplexArithm::TComplexArithm; void CplValue(TComplex& out) override; };

// Kind 2: a / b, error 16 for b = 0 and 0 for an infinite b; otherwise a * b.
class TMultCpl : public TComplexArithm { public: using TComplexArithm::TComplexArithm; void CplValue(TComplex& out) override; };

// Children: z, p: z^p with the argument of z in (0, 2pi], so that a positive real z has the argument 2pi;
// results on an axis have an exact zero part. Kind 1 evaluates p; other kinds read the real that p refers to.
class TPowerCpl : public TComplexArithm { public: using TComplexArithm::TComplexArithm; void CplValue(TComplex& out) override; };

// Children: z, base; any floating-point fault is error 14 at the node.
class TLogCpl : public TComplexArithm { public: using TComplexArithm::TComplexArithm; void CplValue(TComplex& out) override; };

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(ICpl)
QARVEN_ACTION(NewCpl)
QARVEN_ACTION(AddCpl)
QARVEN_ACTION(MultCpl)
QARVEN_ACTION(ConjCpl)
QARVEN_ACTION(MinusCpl)
QARVEN_ACTION(ReCpl)
QARVEN_ACTION(ImCpl)
QARVEN_ACTION(ArgCpl)
QARVEN_ACTION(ModCpl)
QARVEN_ACTION(LnCpl)
QARVEN_ACTION(PowerCpl)
QARVEN_ACTION(ExpCpl)
QARVEN_ACTION(SinCpl)
QARVEN_ACTION(CosCpl)
QARVEN_ACTION(TgCpl)
QARVEN_ACTION(CtgCpl)
QARVEN_ACTION(ArctanCpl)
QARVEN_ACTION(ArcsinCpl)
QARVEN_ACTION(ArccosCpl)
QARVEN_ACTION(ArcctgCpl)
QARVEN_ACTION(ShCpl)
QARVEN_ACTION(ChCpl)
QARVEN_ACTION(ThCpl)
QARVEN_ACTION(CthCpl)
QARVEN_ACTION(LgCpl)
QARVEN_ACTION(Lg2Cpl)
QARVEN_ACTION(LogCpl)
QARVEN_ACTION(SqrCpl)
QARVEN_ACTION(SqrtCpl)
#undef QARVEN_ACTION

}  // namespace qarven
