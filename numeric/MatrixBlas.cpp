/*
 * Works in place on column segments of a matrix and on arrays, with one loop over consecutive rows
 * per operation. The two norm routines share one scaled accumulation and differ only in the lambda
 * that fetches element k. A rotation takes two steps: Drotg computes c and s from a pair of
 * numbers, then DrotCol applies them to a pair of columns. Rows, columns and array positions count
 * from 0.
 */
#include "MatrixBlas.h"

#include <cmath>

namespace qarven {

namespace {

long double& at(TMyMatrix& m, int32_t i, int32_t j) { return m.Items[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
long double& at(TRealArray& x, int32_t i) { return x[static_cast<size_t>(i)]; }

template <class Element>
long double scaledNorm(int32_t n, Element element)
{
    if (n < 1)
        return 0;
    if (n == 1)
        return std::fabs(element(0));
    // scale² · ssq equals the sum of the squares seen so far, and scale is the largest magnitude
    // met. For 3 and 4, scale = 3 and ssq = 1 become scale = 4 and ssq = 1 + 9/16, which gives 4 ·
    // 1.25 = 5.
    long double scale = 0, ssq = 1;
    for (int32_t k = 0; k < n; ++k) {
        const long double x = element(k);
        // While scale is still 0, a zero element would reach the division ax / scale as 0/0.
        if (x == 0)
            continue;
        const long double ax = std::fabs(x);
        if (scale < ax) {
            const long double q = scale / ax;
            ssq = 1 + ssq * q * q;
            scale = ax;
        } else {
            const long double q = ax / scale;
            ssq += q * q;
        }
    }
    return scale * std::sqrt(ssq);
}

}  // namespace

void Drotg(TRotation& rotation)
{
    const long double a = rotation.a, b = rotation.b;
    // The component of larger magnitude, b on a tie, gives r its sign.
    const long double roe = std::fabs(a) > std::fabs(b) ? a : b;
    const long double scale = std::fabs(a) + std::fabs(b);
    long double r = 0, z = 0;
    // With both components 0 there is nothing to rotate, so the identity is returned and r and z
    // stay 0.
    if (scale == 0) {
        rotation.c = 1;
        rotation.s = 0;
    } else {
        const long double as = a / scale, bs = b / scale;
        r = scale * std::sqrt(as * as + bs * bs);
        if (roe < 0)
            r = -r;
        rotation.c = a / r;
        rotation.s = b / r;
        // z is s when |a| > |b|, otherwise 1/c, or 1 when c = 0. For a = 3 and b = 4, r = 5, c =
        // 0.6, s = 0.8 and z = 1/0.6.
        z = 1;
        if (std::fabs(a) > std::fabs(b))
            z = rotation.s;
        if (std::fabs(b) >= std::fabs(a) && rotation.c != 0)
            z = 1 / rotation.c;
    }
    rotation.a = r;
    rotation.b = z;
}

void DaxpyCol(int32_t n, TMyMatrix& m, int32_t firstRow, int32_t colX, int32_t colY, long double t)
{
    if (n <= 0 || t == 0)
        return;
    for (int32_t i = firstRow; i < firstRow + n; ++i)
        at(m, i, colY) += t * at(m, i, colX);
}

void DaxpyColToVec(int32_t n, const TMyMatrix& m, int32_t colX, TRealArray& y, int32_t first, long double t)
{
    if (n < 1 || t == 0)
        return;
    for (int32_t i = first; i < first + n; ++i)
        at(y, i) += t * m.Get(i, colX);
}

void DaxpyVecToCol(int32_t n, const TRealArray& x, TMyMatrix& m, int32_t colY, int32_t first, long double t)
{
    if (n < 1 || t == 0)
        return;
    for (int32_t i = first; i < first + n; ++i)
        at(m, i, colY) += t * x[static_cast<size_t>(i)];
}

long double DdotCol(int32_t n, const TMyMatrix& m, int32_t firstRow, int32_t colX, int32_t colY)
{
    long double sum = 0;
    for (int32_t i = firstRow; i < firstRow + n; ++i)
        sum += m.Get(i, colX) * m.Get(i, colY);
    return sum;
}

void DscalCol(int32_t n, TMyMatrix& m, int32_t firstRow, int32_t col, long double t)
{
    for (int32_t i = firstRow; i < firstRow + n; ++i)
        at(m, i, col) *= t;
}

void DscalVec(int32_t n, TRealArray& x, int32_t first, long double t)
{
    for (int32_t i = first; i < first + n; ++i)
        at(x, i) *= t;
}

void DswapCol(int32_t n, TMyMatrix& m, int32_t j, int32_t k)
{
    for (int32_t i = 0; i < n; ++i)
        std::swap(at(m, i, j), at(m, i, k));
}

long double Dnrm2Col(int32_t n, const TMyMatrix& m, int32_t firstRow, int32_t col)
{
    return scaledNorm(n, [&](int32_t k) { return m.Get(firstRow + k, col); });
}

long double Dnrm2Vec(int32_t n, const TRealArray& x, int32_t first)
{
    return scaledNorm(n, [&](int32_t k) { return x[static_cast<size_t>(first + k)]; });
}

void DrotCol(int32_t n, TMyMatrix& m, int32_t colX, int32_t colY, long double c, long double s)
{
    for (int32_t i = 0; i < n; ++i) {
        // Both old values are read first, because the second assignment still needs the old x.
        const long double x = at(m, i, colX), y = at(m, i, colY);
        at(m, i, colX) = c * x + s * y;
        at(m, i, colY) = c * y - s * x;
    }
}

long double Dsign(long double a, long double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

}  // namespace qarven
