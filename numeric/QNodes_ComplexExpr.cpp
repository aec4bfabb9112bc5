/*
 * Computes the values of the complex expression nodes and makes the nodes for the grammar. The
 * one-argument functions reach their routines through the header's templates, so only small
 * adapters stand here, while nodes with two children have their own CplValue. Most of these run
 * inside EvaluateFunction, which covers the children's evaluation as well as the arithmetic. The
 * action functions at the end place a node at its first argument, except for the imaginary unit,
 * which has none.
 */
#include "QNodes_ComplexExpr.h"

#include "Errors.h"
#include "MathHelpers.h"
#include "NumberText.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace qarven {

namespace complexFormula {

// These adapters give a fixed power the two-parameter shape that TComplexFunctionNode takes as its
// Routine.
void Sqr(const TComplex& z, TComplex& out) { CplPowerReal(z, 2, out); }
void Sqrt(const TComplex& z, TComplex& out) { CplPowerReal(z, 0.5L, out); }

void Arcctg(const TComplex& z, TComplex& out)
{
    // arcctg z is taken as arctan(1/z). The quotient is kept in out, which is then both input and
    // output of CplArctan, so that routine has to read its argument before it writes.
    CplDiv({1, 0}, z, out);
    CplArctan(out, out);
}

void Negate(const TComplex& z, TComplex& out) { out = {-z.Re, -z.Im}; }

// Free functions, because TComplexPartNode needs a function pointer as its template argument and a
// data member is not one.
long double Re(const TComplex& z) { return z.Re; }
long double Im(const TComplex& z) { return z.Im; }
long double Arg(const TComplex& z) { return ArcTan2(z.Im, z.Re); }

}  // namespace complexFormula

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// The position comes from args[0], so count is tested first; an empty argument list gives nullptr
// and no node.
template <class NodeClass>
TNode* atFirst(const SourceText& text, TNode** args, int32_t count, TUserData data)
{
    return count > 0 ? new NodeClass(text, args[0]->Pos, args, count, data) : nullptr;
}

// The signs of the cosine and the sine of an angle in [0, 2pi); 0 on an axis.
int cosineSign(long double phi) { return phi == Pi / 2 || phi == 3 * Pi / 2 ? 0 : phi > Pi / 2 && phi < 3 * Pi / 2 ? -1 : 1; }
// The comparisons with 0 and Pi are exact, so an angle that misses Pi by one rounding step gets a
// sign and not 0.
int sineSign(long double phi) { return phi == 0 || phi == Pi ? 0 : phi < Pi ? 1 : -1; }

}  // namespace

void TNewCpl::CplValue(TComplex& out)
{
    // Only children are read here, with no arithmetic of its own, so there is no EvaluateFunction
    // around it.
    const long double re = Child(0)->GetReal();
    out = {re, Kind.value == 1 ? Child(1)->GetReal() : 0};
}

void TAddCpl::CplValue(TComplex& out)
{
    // The lambda writes out itself instead of returning a value, which is what lets an unknown
    // kind leave out alone. Both children are evaluated even then.
    EvaluateFunction(*this, FaultRule::PassOn, [&] {
        const TComplex a = ComplexValue(Child(0));
        const TComplex b = ComplexValue(Child(1));
        if (Kind.value == 1)
            CplAdd(a, b, out);
        else if (Kind.value == 2)
            CplSub(a, b, out);
    });
}

void TMultCpl::CplValue(TComplex& out)
{
    out = EvaluateFunction(*this, FaultRule::PassOn, [this] {
        const TComplex a = ComplexValue(Child(0));
        TComplex b = ComplexValue(Child(1));
        if (Kind.value == 2) {
            // Division replaces b by its reciprocal, conj(b) / |b|^2, and shares the
            // multiplication below: b = (3, 4) has n = 25 and becomes (0.12, -0.16). An infinite b
            // is handled apart because inf / inf would be an invalid operation.
            const long double n = CplNorm2(b);
            if (n == std::numeric_limits<long double>::infinity())
                b = {0, 0};
            else if (n == 0)
                RaiseError(*Text, Pos, MathCode::DividingByZero);
            else
                b = {b.Re / n, -b.Im / n};
        }
        TComplex product;
        CplMul(a, b, product);
        return product;
    });
}

void TPowerCpl::CplValue(TComplex& out)
{
    out = EvaluateFunction(*this, FaultRule::PassOn, [this] {
        const TComplex z = ComplexValue(Child(0));
        const long double p = Kind.value == 1 ? Child(1)->GetReal() : *static_cast<long double*>(Child(1)->GetRef());
        const long double r = CplAbs(z);
        long double theta = ArcTan2(z.Im, z.Re);
        // Moves the argument from (-pi, pi] to (0, 2pi]. This picks the branch: (4, 0) to the
        // power 0.5 has theta = 2pi, hence angle pi and the result (-2, 0).
        if (theta <= 0)
            theta += 2 * Pi;
        const long double angle = p * theta;
        // Reduces the angle to one turn for the sign functions. The floor also serves negative
        // angles: -pi/2 gives floor(-0.25) = -1 and so phi = 3pi/2.
        const long double phi = angle - 2 * std::floor(angle / Pi / 2) * Pi;
        // The squared modulus of the result, since both parts are found as square roots.
        const long double r2 = RealPower(r, 2 * p);
        // Uses cos^2 = 1 / (1 + tan^2) for the size of the real part; the root loses the sign,
        // which cosineSign restores. The imaginary part is what remains of r2.
        const long double re = cosineSign(phi) * std::sqrt(r2 / (1 + Tan(angle) * Tan(angle)));
        return TComplex{re, sineSign(phi) * std::sqrt(r2 - re * re)};
    });
}

void TLogCpl::CplValue(TComplex& out)
{
    // The number is evaluated before the base, the reverse of the real TLogNode.
    out = EvaluateFunction(*this, FaultRule::Undefined, [this] {
        const TComplex z = ComplexValue(Child(0));
        TComplex value;
        CplLogBase(z, Child(1)->GetReal(), value);
        return value;
    });
}

TNode* ICpl(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // With no argument to take a position from, the node stands at pos - 1, as function nodes do.
    return new TICpl(text, pos - 1, args, count, data);
}

// The position parameter is unnamed because atFirst does not use it, but it stays in the signature
// that the header declares.
#define QARVEN_COMPLEX_ACTION(name, NodeClass)                                                       \
    TNode* name(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) \
    {                                                                                                \
        return atFirst<NodeClass>(text, args, count, data);                                         \
    }
QARVEN_COMPLEX_ACTION(NewCpl, TNewCpl)
QARVEN_COMPLEX_ACTION(AddCpl, TAddCpl)
QARVEN_COMPLEX_ACTION(MultCpl, TMultCpl)
QARVEN_COMPLEX_ACTION(ConjCpl, TConjCpl)
QARVEN_COMPLEX_ACTION(MinusCpl, TMinusCpl)
QARVEN_COMPLEX_ACTION(ReCpl, TReCpl)
QARVEN_COMPLEX_ACTION(ImCpl, TImCpl)
QARVEN_COMPLEX_ACTION(ArgCpl, TArgCpl)
QARVEN_COMPLEX_ACTION(ModCpl, TModCpl)
QARVEN_COMPLEX_ACTION(LnCpl, TLnCpl)
QARVEN_COMPLEX_ACTION(PowerCpl, TPowerCpl)
QARVEN_COMPLEX_ACTION(ExpCpl, TExpCpl)
QARVEN_COMPLEX_ACTION(SinCpl, TSinCpl)
QARVEN_COMPLEX_ACTION(CosCpl, TCosCpl)
QARVEN_COMPLEX_ACTION(TgCpl, TTgCpl)
QARVEN_COMPLEX_ACTION(CtgCpl, TCtgCpl)
QARVEN_COMPLEX_ACTION(ArctanCpl, TArctanCpl)
QARVEN_COMPLEX_ACTION(ArcsinCpl, TArcsinCpl)
QARVEN_COMPLEX_ACTION(ArccosCpl, TArccosCpl)
QARVEN_COMPLEX_ACTION(ArcctgCpl, TArcctgCpl)
QARVEN_COMPLEX_ACTION(ShCpl, TShCpl)
QARVEN_COMPLEX_ACTION(ChCpl, TChCpl)
QARVEN_COMPLEX_ACTION(ThCpl, TThCpl)
QARVEN_COMPLEX_ACTION(CthCpl, TCthCpl)
QARVEN_COMPLEX_ACTION(LgCpl, TLgCpl)
QARVEN_COMPLEX_ACTION(Lg2Cpl, TLg2Cpl)
QARVEN_COMPLEX_ACTION(LogCpl, TLogCpl)
QARVEN_COMPLEX_ACTION(SqrCpl, TSqrCpl)
QARVEN_COMPLEX_ACTION(SqrtCpl, TSqrtCpl)
#undef QARVEN_COMPLEX_ACTION

}  // namespace qarven
