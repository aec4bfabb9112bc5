/*
 * Computes products and transposes with plain index loops that build a new object and leave the
 * operands unchanged. Only Mul compares shapes; MulVector relies on its caller for a vector of
 * matching length.
 */
#include "MatrixVector.h"

#include <stdexcept>

namespace qarven {

// Items holds one inner vector per row, and all elements start at 0.
TMyMatrix::TMyMatrix(int32_t rows, int32_t cols)
    : Items(static_cast<size_t>(rows), std::vector<long double>(static_cast<size_t>(cols), 0.0L)),
      rows_(rows),
      cols_(cols)
{
}

TMyVector TMyMatrix::MulVector(const TMyVector& v) const
{
    TMyVector y(rows_);
    for (int32_t i = 0; i < rows_; ++i) {
        long double sum = 0;
        for (int32_t j = 0; j < cols_; ++j)
            sum += Get(i, j) * v.Get(j);
        y.Put(i, sum);
    }
    return y;
}

TMyMatrix TMyMatrix::Transpose() const
{
    TMyMatrix t(cols_, rows_);
    for (int32_t i = 0; i < rows_; ++i)
        for (int32_t j = 0; j < cols_; ++j)
            t.Put(j, i, Get(i, j));
    return t;
}

TMyMatrix TMyMatrix::Mul(const TMyMatrix& b) const
{
    // With more columns here than rows in b, the inner loop would index past b's rows; with fewer,
    // it would ignore some of them.
    if (cols_ != b.rows_)
        throw std::invalid_argument("matrix product of mismatched shapes");
    TMyMatrix c(rows_, b.cols_);
    for (int32_t i = 0; i < rows_; ++i)
        for (int32_t j = 0; j < b.cols_; ++j) {
            long double sum = 0;
            for (int32_t k = 0; k < cols_; ++k)
                sum += Get(i, k) * b.Get(k, j);
            c.Put(i, j, sum);
        }
    return c;
}

}  // namespace qarven
