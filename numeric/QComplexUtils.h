// The routines every complex computation goes through. Each copies its arguments before it writes out, so
// out may be one of them. None records a language error: a floating-point fault is left to the caller in the
// flags (or raised by the helpers they call), except in CplDiv, which gives a fixed large value instead.
#pragma once

#include "QArg_Complex.h"

namespace qarven {

// Both parts of what CplDiv gives when the quotient fails.
inline constexpr long double CplDivFailed = 1.1E309L;

void CplFromReal(long double x, TComplex& out);
void CplMake(long double re, long double im, TComplex& out);
void CplConj(const TComplex& z, TComplex& out);
long double CplNorm2(const TComplex& z);
// Without scaling: a modulus beyond the range overflows.
long double CplAbs(const TComplex& z);
void CplAdd(const TComplex& a, const TComplex& b, TComplex& out);
void CplSub(const TComplex& a, const TComplex& b, TComplex& out);
void CplSubReal(const TComplex& a, long double x, TComplex& out);
void CplMul(const TComplex& a, const TComplex& b, TComplex& out);
void CplScale(const TComplex& a, long double x, TComplex& out);
void CplDivReal(const TComplex& a, long double x, TComplex& out);
// a / b; a zero, tiny or failing divisor gives (CplDivFailed, CplDivFailed) and leaves no flag behind. Only
// an overflow of |b|^2 itself stays raised.
void CplDiv(const TComplex& a, const TComplex& b, TComplex& out);
// z^p with the argument of z in (-pi, pi]; z = 0 with p <= 0 raises the error of RealPower.
void CplPowerReal(const TComplex& z, long double p, TComplex& out);
void CplExp(const TComplex& z, TComplex& out);
void CplLn(const TComplex& z, TComplex& out);
void CplLg(const TComplex& z, TComplex& out);
void CplLog2(const TComplex& z, TComplex& out);
void CplLogBase(const TComplex& z, long double base, TComplex& out);
void CplSin(const TComplex& z, TComplex& out);
void CplCos(const TComplex& z, TComplex& out);
void CplTg(const TComplex& z, TComplex& out);
void CplCtg(const TComplex& z, TComplex& out);
void CplArcsin(const TComplex& z, TComplex& out);
void CplArccos(const TComplex& z, TComplex& out);
void CplArctan(const TComplex& z, TComplex& out);
void CplSh(const TComplex& z, TComplex& out);
void CplCh(const TComplex& z, TComplex& out);
void CplTh(const TComplex& z, TComplex& out);
void CplCth(const TComplex& z, TComplex& out);

}  // namespace qarven
