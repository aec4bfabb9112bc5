// The matrix record that matrix-valued nodes yield and matrix routines take.
#pragma once

#include <cstdint>
#include <vector>

namespace qarven {

// Rows × Cols elements, column by column: element (i, j), 1-based with i the row, is number
// (i - 1) + Rows·(j - 1) of Data. That is also the layout of a two-dimensional array whose first index is the
// row. A vector is a column (Cols = 1). The record owns its block: moving it hands the block over, and an
// empty Data owns nothing. Rows and Cols are kept consistent with the block by whoever fills the record.
struct TMatrixRec {
    std::vector<long double> Data;
    int32_t Cols = 0;
    int32_t Rows = 0;
};

// The address of element (i, j), 1-based, of a block of rows rows; no bound check.
template <class Real>
constexpr Real* MatElemAddr(Real* data, int32_t i, int32_t j, int32_t rows)
{
    return data + ((static_cast<int64_t>(i) - 1) + static_cast<int64_t>(rows) * (static_cast<int64_t>(j) - 1));
}

}  // namespace qarven
