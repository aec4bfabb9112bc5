// The singular value decomposition A = U·diag(S)·Vᵀ of an N × P matrix in extended precision, after LINPACK's
// dsvdc with the complete U (N × N) and V (P × P).
#pragma once

#include "MatrixVector.h"

#include <cstdint>
#include <vector>

namespace qarven {

// Floating-point faults (huge entries, a NaN entry) are left to the caller's floating-point check. A value
// that has not converged after 30 QR steps ends the iteration silently; what was reached is kept.
class TSVD {
public:
    explicit TSVD(const TMyMatrix& a);  // a itself is not changed

    // S[0], the largest singular value (the matrix 2-norm).
    long double MaxSingular() const { return S.empty() ? 0 : S[0]; }
    TMyVector VectorS() const;
    // N × P with S[k] at (k, k) for k < min(N, P).
    TMyMatrix MatrixS() const;
    TMyMatrix MatrixU() const { return U; }
    TMyMatrix MatrixV() const { return V; }
    // The least-squares solution V·S⁺·Uᵀ·b of A x = b (b of length N, x of length P), where singular values of
    // 1e-9 or less count as 0.
    TMyVector Solve(const TMyVector& b) const;

    int32_t N;
    int32_t P;
    // min(N + 1, P) entries: the singular values in descending order, then a 0 when P > N.
    std::vector<long double> S;
    TMyMatrix U;
    TMyMatrix V;

private:
    void Decompose(TMyMatrix& a);
};

}  // namespace qarven
