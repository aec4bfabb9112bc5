// Level-1 BLAS on column segments of a working matrix and on 0-based arrays, in extended precision, as the
// decomposition needs them. A column segment is n consecutive elements of one column from a given row.
// Nothing checks indices.
#pragma once

#include "MatrixVector.h"

#include <cstdint>
#include <vector>

namespace qarven {

using TRealArray = std::vector<long double>;

// The Givens rotation that takes (a, b) to (r, 0): on return a holds r, b the reconstruction value z.
struct TRotation {
    long double a = 0, b = 0, c = 0, s = 0;
};
void Drotg(TRotation& rotation);

// y segment += t·x segment (columns x and y from firstRow); nothing when n <= 0 or t = 0.
void DaxpyCol(int32_t n, TMyMatrix& m, int32_t firstRow, int32_t colX, int32_t colY, long double t);
// y[i] += t·x(i) for i = first ... first + n - 1; nothing when n < 1 or t = 0.
void DaxpyColToVec(int32_t n, const TMyMatrix& m, int32_t colX, TRealArray& y, int32_t first, long double t);
// y(i) += t·x[i] for i = first ... first + n - 1; nothing when n < 1 or t = 0.
void DaxpyVecToCol(int32_t n, const TRealArray& x, TMyMatrix& m, int32_t colY, int32_t first, long double t);
// The sum of x(i)·y(i) over the segment in row order; 0 when n <= 0.
long double DdotCol(int32_t n, const TMyMatrix& m, int32_t firstRow, int32_t colX, int32_t colY);
void DscalCol(int32_t n, TMyMatrix& m, int32_t firstRow, int32_t col, long double t);
void DscalVec(int32_t n, TRealArray& x, int32_t first, long double t);
// Exchanges rows 0 ... n - 1 of columns j and k.
void DswapCol(int32_t n, TMyMatrix& m, int32_t j, int32_t k);
// The Euclidean norm with a running scale, so that no square overflows or underflows on the way.
long double Dnrm2Col(int32_t n, const TMyMatrix& m, int32_t firstRow, int32_t col);
long double Dnrm2Vec(int32_t n, const TRealArray& x, int32_t first);
// For rows 0 ... n - 1: x' = c·x + s·y, y' = c·y - s·x.
void DrotCol(int32_t n, TMyMatrix& m, int32_t colX, int32_t colY, long double c, long double s);
// |a| with the sign of b (b >= 0 gives +|a|).
long double Dsign(long double a, long double b);

}  // namespace qarven
