// Small 0-based working vectors and matrices of the decomposition routines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qarven {

class TMyVector {
public:
    explicit TMyVector(int32_t length) : Items(static_cast<size_t>(length), 0.0L) {}
    int32_t Length() const { return static_cast<int32_t>(Items.size()); }
    long double Get(int32_t i) const { return Items[static_cast<size_t>(i)]; }
    void Put(int32_t i, long double value) { Items[static_cast<size_t>(i)] = value; }

    std::vector<long double> Items;
};

// Element (i, j) is Items[i][j]; no operation checks its indices.
class TMyMatrix {
public:
    TMyMatrix(int32_t rows, int32_t cols);
    int32_t Rows() const { return rows_; }
    int32_t Cols() const { return cols_; }
    long double Get(int32_t i, int32_t j) const { return Items[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
    void Put(int32_t i, int32_t j, long double value) { Items[static_cast<size_t>(i)][static_cast<size_t>(j)] = value; }

    // y[i] = sum over j of A[i][j]·v[j], summed in that order onto 0; v has Cols elements.
    TMyVector MulVector(const TMyVector& v) const;
    TMyMatrix Transpose() const;
    // C[i][j] = sum over k ascending of A[i][k]·B[k][j]; Cols of A must equal Rows of B (std::invalid_argument).
    TMyMatrix Mul(const TMyMatrix& b) const;

    std::vector<std::vector<long double>> Items;

private:
    int32_t rows_;
    int32_t cols_;
};

}  // namespace qarven
