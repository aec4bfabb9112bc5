/*
 * Checks the matrix code from the bottom up: element addresses, products and transposes, the
 * rotation and norm routines, and last the singular value decomposition with its solver. Small
 * cases are compared with values worked out by hand. Larger decompositions are judged by
 * multiplying the factors back together and by testing that their columns are orthonormal, which
 * leaves the signs of the singular vectors open.
 */
#include "MatrixBlas.h"
#include "MatrixRec.h"
#include "MatrixSvd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace qarven;

namespace {

using Rows = std::vector<std::vector<long double>>;

// Needs at least one row, because the column count is read from the first, and rows of equal
// length, because Items is replaced as a whole.
TMyMatrix matrix(const Rows& rows)
{
    TMyMatrix m(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.front().size()));
    m.Items = rows;
    return m;
}

// A left and a right singular vector may change sign together without changing the product, so
// tests of exact vectors compare magnitudes.
Rows absolute(const TMyMatrix& m)
{
    Rows rows = m.Items;
    for (auto& row : rows)
        for (long double& x : row)
            x = std::fabs(x);
    return rows;
}

// The largest deviation of U·diag(S)·Vᵀ from a, of UᵀU and VᵀV from the unit matrices.
long double decompositionError(const TMyMatrix& a, const TSVD& svd)
{
    // The deviation is absolute, not relative to the size of a, so the callers' bounds suit
    // matrices with elements of moderate size.
    long double worst = 0;
    const TMyMatrix product = svd.MatrixU().Mul(svd.MatrixS()).Mul(svd.MatrixV().Transpose());
    for (int32_t i = 0; i < a.Rows(); ++i)
        for (int32_t j = 0; j < a.Cols(); ++j)
            worst = std::max(worst, std::fabs(product.Get(i, j) - a.Get(i, j)));
    for (const TMyMatrix& q : {svd.MatrixU(), svd.MatrixV()}) {
        const TMyMatrix unit = q.Transpose().Mul(q);
        for (int32_t i = 0; i < unit.Rows(); ++i)
            for (int32_t j = 0; j < unit.Cols(); ++j)
                worst = std::max(worst, std::fabs(unit.Get(i, j) - (i == j ? 1 : 0)));
    }
    return worst;
}

}  // namespace

TEST(MatrixRecord, ElementsLieColumnByColumn)
{
    // Indices count from 1 and the last argument is the number of rows, so element (4, 3) of this
    // 4 by 3 block is the last of the 12: 3 + 4·2 = 11.
    long double block[12] = {};
    EXPECT_EQ(MatElemAddr(block, 1, 1, 4), block);
    EXPECT_EQ(MatElemAddr(block, 2, 3, 4), block + 9);  // (2 - 1) + 4·(3 - 1)
    EXPECT_EQ(MatElemAddr(block, 4, 3, 4), block + 11);
}

TEST(WorkingMatrices, ProductsTransposesAndShapes)
{
    const TMyMatrix a = matrix({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(a.Mul(a.Transpose()).Items, (Rows{{14, 32}, {32, 77}}));
    TMyVector v(3);
    v.Items = {1, 0, -1};
    EXPECT_EQ(a.MulVector(v).Items, (std::vector<long double>{-2, -2}));
    EXPECT_THROW(a.Mul(a), std::invalid_argument);
}

TEST(Blas, RotationsAndNormsAsTheReference)
{
    struct Case {
        long double a, b, r, z, c, s;
    } cases[] = {
        {0, 0, 0, 0, 1, 0},
        {4, 3, 5, 0.6L, 0.8L, 0.6L},        // |a| > |b|: z = s
        {3, 4, 5, 1 / 0.6L, 0.6L, 0.8L},    // |b| >= |a|: z = 1/c
        {-3, 4, 5, 1 / -0.6L, -0.6L, 0.8L}, // r takes the sign of the larger
        {0, -2, -2, 1, 0, 1},                // c = 0: z stays 1
    };
    for (const Case& k : cases) {
        // Drotg overwrites a with r and b with z, so each case starts from a fresh record.
        TRotation rotation{k.a, k.b};
        Drotg(rotation);
        EXPECT_NEAR(static_cast<double>(rotation.a), static_cast<double>(k.r), 1e-15) << k.a << " " << k.b;
        EXPECT_NEAR(static_cast<double>(rotation.b), static_cast<double>(k.z), 1e-15) << k.a << " " << k.b;
        EXPECT_NEAR(static_cast<double>(rotation.c), static_cast<double>(k.c), 1e-15) << k.a << " " << k.b;
        EXPECT_NEAR(static_cast<double>(rotation.s), static_cast<double>(k.s), 1e-15) << k.a << " " << k.b;
    }
    // The running scale keeps the squares of huge and tiny elements in range.
    EXPECT_EQ(Dnrm2Vec(2, {3e3000L, 4e3000L}, 0), 5e3000L);
    // The last argument is the index to start from, so the 9 is skipped. The norm is scaled up
    // before the cast because 5e-3000 would become 0 as a double.
    EXPECT_NEAR(static_cast<double>(Dnrm2Vec(2, {9, 3e-3000L, 4e-3000L}, 1) * 1e3000L), 5, 1e-15);
    EXPECT_EQ(Dnrm2Vec(1, {-7}, 0), 7);
    EXPECT_EQ(Dnrm2Vec(0, {-7}, 0), 0);
    EXPECT_EQ(Dsign(-2, 0), 2);
    EXPECT_EQ(Dsign(2, -1), -2);
}

TEST(Svd, SmallCasesOfKnownShape)
{
    // Singular values are not negative, so the sign of -3 moves into V: 1·3·(-1).
    const TSVD scalar(matrix({{-3}}));
    EXPECT_EQ(scalar.S, (std::vector<long double>{3}));
    EXPECT_EQ(scalar.U.Items, (Rows{{1}}));
    EXPECT_EQ(scalar.V.Items, (Rows{{-1}}));

    const TMyMatrix diagonal = matrix({{1, 0}, {0, 2}});
    const TSVD exchanged(diagonal);
    EXPECT_EQ(exchanged.S, (std::vector<long double>{2, 1}));
    EXPECT_EQ(absolute(exchanged.U), (Rows{{0, 1}, {1, 0}}));  // the columns follow their values
    EXPECT_EQ(absolute(exchanged.V), (Rows{{0, 1}, {1, 0}}));
    EXPECT_EQ(decompositionError(diagonal, exchanged), 0);

    const TSVD sorted(matrix({{1, 0, 0}, {0, 3, 0}, {0, 0, 2}}));
    EXPECT_EQ(sorted.S, (std::vector<long double>{3, 2, 1}));
    EXPECT_EQ(sorted.MaxSingular(), 3);

    const TMyMatrix wide = matrix({{1, 2, 3}, {4, 5, 6}});
    const TSVD wideSvd(wide);
    // There is one singular value per column, even with fewer rows; rank 2 at most leaves the
    // third at 0.
    ASSERT_EQ(wideSvd.S.size(), 3u);
    EXPECT_EQ(wideSvd.S[2], 0);
    EXPECT_EQ(wideSvd.U.Rows(), 2);
    EXPECT_EQ(wideSvd.V.Rows(), 3);
    EXPECT_LT(decompositionError(wide, wideSvd), 1e-17L);
    // The squares of the singular values add up to the squares of all elements: 1 + 4 + 9 + 16 +
    // 25 + 36 = 91.
    EXPECT_NEAR(static_cast<double>(wideSvd.S[0] * wideSvd.S[0] + wideSvd.S[1] * wideSvd.S[1]), 91, 1e-14);

    const TSVD zero(TMyMatrix(2, 3));
    EXPECT_EQ(zero.S, (std::vector<long double>{0, 0, 0}));
    EXPECT_EQ(zero.U.Items, (Rows{{1, 0}, {0, 1}}));
    EXPECT_EQ(zero.V.Items, (Rows{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
}

TEST(Svd, DecomposesIllConditionedAndTallMatrices)
{
    // Hilbert matrices become nearly singular quickly as n grows, yet the factors must still
    // reproduce them within the same bound.
    for (int32_t n = 2; n <= 10; ++n) {
        TMyMatrix hilbert(n, n);
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j < n; ++j)
                hilbert.Put(i, j, 1.0L / (i + j + 1));
        const TSVD svd(hilbert);
        EXPECT_LT(decompositionError(hilbert, svd), 1e-17L) << n;
        for (int32_t k = 1; k < n; ++k)
            EXPECT_GE(svd.S[static_cast<size_t>(k - 1)], svd.S[static_cast<size_t>(k)]) << n;
    }
    const TMyMatrix tall = matrix({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}, {1, 1, 1}, {3, 0, -3}});
    EXPECT_LT(decompositionError(tall, TSVD(tall)), 1e-17L);
}

TEST(Svd, SolveDropsSingularValuesUpToTheThreshold)
{
    TMyVector b(2);
    b.Items = {2, 1};
    // The two calls bracket the threshold: 1e-9 is dropped and its component becomes 0 instead of
    // 1e9, while 2e-9 is kept and gives 1/2e-9 = 5e8.
    EXPECT_EQ(TSVD(matrix({{2, 0}, {0, 1e-9L}})).Solve(b).Items, (std::vector<long double>{1, 0}));
    const TMyVector kept = TSVD(matrix({{2, 0}, {0, 2e-9L}})).Solve(b);
    EXPECT_EQ(kept.Items[0], 1);
    EXPECT_NEAR(static_cast<double>(kept.Items[1]), 5e8, 1e-6);
    // Least squares on a tall system: x + y = 2, x - y = 0, 2x = 2 gives x = y = 1.
    TMyVector c(3);
    c.Items = {2, 0, 2};
    const TMyVector x = TSVD(matrix({{1, 1}, {1, -1}, {2, 0}})).Solve(c);
    // The cast rounds to double, whose spacing near 1 is wider than 1e-17, so the rounded value
    // must be exactly 1.
    EXPECT_NEAR(static_cast<double>(x.Items[0]), 1, 1e-17);
    EXPECT_NEAR(static_cast<double>(x.Items[1]), 1, 1e-17);
}
