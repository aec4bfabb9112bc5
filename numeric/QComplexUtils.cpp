/*
 * Evaluates complex arithmetic and elementary functions, writing complex results through an out
 * parameter. Sines and cosines, circular and hyperbolic, come from pairs of exponentials, tangents
 * and cotangents from quotients, and logarithms to other bases from CplLn. Quotients of two
 * complex numbers go through CplDiv, which answers a failed division with CplDivFailed in both
 * parts. No function reads an input again after writing out, so out may be the same object as an
 * argument, and several functions here use that.
 */
#include "QComplexUtils.h"

#include "FloatPolicy.h"
#include "MathHelpers.h"

#include <cfenv>
#include <cmath>

namespace qarven {

namespace {

constexpr TComplex I{0, 1};
constexpr TComplex MinusI{0, -1};
constexpr TComplex One{1, 0};

// e^(iz) and e^(-iz), the two exponentials of the trigonometric functions.
void exponentialsOfIz(const TComplex& z, TComplex& plus, TComplex& minus)
{
    TComplex iz, miz;
    // For z = x + iy the exponents are -y + ix and y - ix, so one exponential shrinks as y grows
    // while the other increases.
    CplMul(I, z, iz);
    CplMul(MinusI, z, miz);
    CplExp(iz, plus);
    CplExp(miz, minus);
}

// e^z and e^(-z), the two exponentials of the hyperbolic functions.
void exponentialsOfZ(const TComplex& z, TComplex& plus, TComplex& minus)
{
    TComplex mz;
    CplScale(z, -1, mz);
    CplExp(z, plus);
    CplExp(mz, minus);
}

using Exponentials = void (*)(const TComplex&, TComplex&, TComplex&);

// (plus + minus)/2 and (plus - minus)/2 of the two exponentials of z.
void halfSum(Exponentials exponentials, const TComplex& z, TComplex& out)
{
    TComplex plus, minus;
    exponentials(z, plus, minus);
    CplAdd(plus, minus, out);
    CplDivReal(out, 2, out);
}

void halfDifference(Exponentials exponentials, const TComplex& z, TComplex& out)
{
    TComplex plus, minus;
    exponentials(z, plus, minus);
    CplSub(plus, minus, out);
    CplDivReal(out, 2, out);
}

// numerator(z) / denominator(z) through CplDiv.
void quotientOf(void (*numerator)(const TComplex&, TComplex&), void (*denominator)(const TComplex&, TComplex&),
                const TComplex& z, TComplex& out)
{
    TComplex n, d;
    numerator(z, n);
    denominator(z, d);
    CplDiv(n, d, out);
}

// L = ln(alpha + sqrt(alpha^2 - 1)) and beta of the inverse sine and cosine (Abramowitz and Stegun 4.4.37,
// 4.4.38).
void inverseSineParts(const TComplex& z, long double& beta, long double& l)
{
    const long double x = z.Re, y = z.Im;
    // p and m are half the distances of z from -1 and +1, so, up to rounding, alpha is at least 1
    // and beta lies in -1 ... 1. For z = 2, p = 1.5 and m = 0.5, which gives alpha = 2, beta = 1
    // and l = ln(2 + sqrt(3)), about 1.317.
    const long double p = std::sqrt((x + 1) * (x + 1) + y * y) / 2;
    const long double m = std::sqrt((x - 1) * (x - 1) + y * y) / 2;
    const long double alpha = p + m;
    beta = p - m;
    l = std::log(alpha + std::sqrt(alpha * alpha - 1));
}

}  // namespace

void CplFromReal(long double x, TComplex& out) { out = {x, 0}; }

void CplMake(long double re, long double im, TComplex& out) { out = {re, im}; }

void CplConj(const TComplex& z, TComplex& out) { out = {z.Re, -z.Im}; }

long double CplNorm2(const TComplex& z) { return z.Re * z.Re + z.Im * z.Im; }

long double CplAbs(const TComplex& z) { return std::sqrt(CplNorm2(z)); }

void CplAdd(const TComplex& a, const TComplex& b, TComplex& out) { out = {a.Re + b.Re, a.Im + b.Im}; }

void CplSub(const TComplex& a, const TComplex& b, TComplex& out) { out = {a.Re - b.Re, a.Im - b.Im}; }

void CplSubReal(const TComplex& a, long double x, TComplex& out) { out = {a.Re - x, a.Im}; }

void CplMul(const TComplex& a, const TComplex& b, TComplex& out)
{
    out = {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re};
}

void CplScale(const TComplex& a, long double x, TComplex& out) { out = {a.Re * x, a.Im * x}; }

void CplDivReal(const TComplex& a, long double x, TComplex& out) { out = {a.Re / x, a.Im / x}; }

void CplDiv(const TComplex& a, const TComplex& b, TComplex& out)
{
    // The operands are held by value, so the calculation does not depend on out being a separate
    // object; CplSin passes the same one as numerator and result. For (1 + 2i)/(3 + 4i), d = 25
    // and the quotient is 0.44 + 0.08i.
    const TComplex x = a, y = b;
    const long double d = CplNorm2(y);
    // The quotient's own faults are answered with the large value and must not reach the caller's flags.
    std::fexcept_t before;
    std::fegetexceptflag(&before, CheckedFlags);
    try {
        out = CheckedFloat([&] {
            return TComplex{(x.Re * y.Re + x.Im * y.Im) / d, (x.Im * y.Re - x.Re * y.Im) / d};
        });
    } catch (const EMathError&) {
        out = {CplDivFailed, CplDivFailed};
    }
    // The catch block falls through to this line, so the saved flags return after a failed
    // quotient as well as after a good one.
    std::fesetexceptflag(&before, CheckedFlags);
}

void CplPowerReal(const TComplex& z, long double p, TComplex& out)
{
    const TComplex w = z;
    // The power is taken in polar form: the angle is multiplied by p and the modulus raised to p.
    const long double phi = p * ArcTan2(w.Im, w.Re);
    const long double r = RealPower(CplAbs(w), p);
    // The square-root forms of r*cos(phi) and r*sin(phi), with the signs of the cosine and the sine.
    const long double re = std::sqrt(r * r - (r * std::sin(phi)) * (r * std::sin(phi)));
    const long double im = std::sqrt(r * r - (r * std::cos(phi)) * (r * std::cos(phi)));
    // The roots yield magnitudes only, so the signs are put back here. For z = i and p = 2, phi is
    // pi and r is 1, and the result is -1 up to rounding.
    out = {std::cos(phi) < 0 ? -re : re, std::sin(phi) < 0 ? -im : im};
}

void CplExp(const TComplex& z, TComplex& out)
{
    const long double e = std::exp(z.Re);
    out = {e * std::cos(z.Im), e * std::sin(z.Im)};
}

void CplLn(const TComplex& z, TComplex& out) { out = {std::log(CplAbs(z)), ArcTan2(z.Im, z.Re)}; }

void CplLg(const TComplex& z, TComplex& out)
{
    CplLn(z, out);
    // Multiplying by lg e turns the natural logarithm into the decimal one: ln 100 is about 4.605,
    // times 0.4343 gives 2.
    CplScale(out, Log10(std::exp(1.0L)), out);
}

void CplLog2(const TComplex& z, TComplex& out) { CplLogBase(z, 2, out); }

void CplLogBase(const TComplex& z, long double base, TComplex& out)
{
    CplLn(z, out);
    CplDivReal(out, std::log(base), out);
}

void CplSin(const TComplex& z, TComplex& out)
{
    TComplex plus, minus, twoI;
    exponentialsOfIz(z, plus, minus);
    CplSub(plus, minus, out);
    // The divisor is 2i, not a real 2, so the halving helper used by the hyperbolic sine does not
    // fit and the quotient goes through CplDiv.
    CplScale(I, 2, twoI);
    CplDiv(out, twoI, out);
}

void CplCos(const TComplex& z, TComplex& out) { halfSum(exponentialsOfIz, z, out); }

// Sine and cosine each build their own pair of exponentials, so one tangent costs four calls of
// CplExp.
void CplTg(const TComplex& z, TComplex& out) { quotientOf(CplSin, CplCos, z, out); }

void CplCtg(const TComplex& z, TComplex& out) { quotientOf(CplCos, CplSin, z, out); }

void CplArcsin(const TComplex& z, TComplex& out)
{
    long double beta, l;
    inverseSineParts(z, beta, l);
    // The imaginary part follows the sign of Im z, and Im z = 0 counts as the upper side. For z =
    // 2 the result is pi/2 + 1.317i.
    out = {ArcSin(beta), z.Im >= 0 ? l : -l};
}

void CplArccos(const TComplex& z, TComplex& out)
{
    long double beta, l;
    inverseSineParts(z, beta, l);
    // The sign is opposite to that in CplArcsin, so the two results add up to pi/2; z = 2 gives
    // -1.317i here.
    out = {ArcCos(beta), z.Im >= 0 ? -l : l};
}

void CplArctan(const TComplex& z, TComplex& out)
{
    TComplex iz, t, u, half;
    CplMul(I, z, iz);
    CplSub(One, iz, t);
    CplAdd(One, iz, u);
    CplDiv(u, t, out);
    CplLn(out, out);
    // half is -i/2, so the result is -i/2 · ln((1 + iz)/(1 - iz)). For z = 1 the quotient is i,
    // its logarithm i·pi/2, and the product pi/4.
    CplDivReal(I, -2, half);
    CplMul(half, out, out);
}

void CplSh(const TComplex& z, TComplex& out) { halfDifference(exponentialsOfZ, z, out); }

void CplCh(const TComplex& z, TComplex& out) { halfSum(exponentialsOfZ, z, out); }

void CplTh(const TComplex& z, TComplex& out) { quotientOf(CplSh, CplCh, z, out); }

void CplCth(const TComplex& z, TComplex& out)
{
    TComplex t;
    CplTh(z, t);
    // The reciprocal is a second pass through CplDiv after the one inside CplTh, so at z = 0,
    // where the tangent is 0, the division by zero is met here.
    CplDiv(One, t, out);
}

}  // namespace qarven
