// The window a range covers on a table's grid, and grid blocks put in upward order.
#include "PlotSampling.h"

#include <gtest/gtest.h>

#include <vector>

namespace qarven {
namespace {

struct WindowCase {
    long double first, last, b1, b2;
    int32_t i1, i2;
};

class RangeWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(RangeWindow, WidensOutwardToWholeGridPoints)
{
    const WindowCase& c = GetParam();
    const TIndexWindow window = WindowOf({c.first, c.last, 11}, c.b1, c.b2);
    EXPECT_EQ(window.First, c.i1);
    EXPECT_EQ(window.Last, c.i2);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RangeWindow,
                         ::testing::Values(WindowCase{0, 10, 2.5L, 5.5L, 3, 7},    // between grid points
                                           WindowCase{0, 10, 5.5L, 2.5L, 3, 7},    // either order
                                           WindowCase{0, 10, 3, 3, 4, 4},          // one interior point
                                           WindowCase{0, 10, 0, 0, 1, 2},          // at the first point
                                           WindowCase{0, 10, 10, 10, 10, 11},      // at the last point
                                           WindowCase{0, 10, -0.5L, 10.5L, 1, 11}, // half a step outside
                                           WindowCase{0, 10, 3, 4, 4, 5},          // on grid points
                                           WindowCase{1, 0, 0, 0.5L, 6, 11}));     // a downward grid

TEST(RangeWindowOfADegenerateGrid, RaisesInsteadOfConvertingANaN)
{
    EXPECT_ANY_THROW(WindowOf({1, 1, 11}, 1, 1));
}

TEST(UpwardBlock, ReversesTheArgumentsThatRunDownward)
{
    // 3 by 2, first index fastest: element (i, j) = 10 i + j.
    const std::vector<long double> block{11, 21, 31, 12, 22, 32};
    const TIndexWindow all3{1, 3}, all2{1, 2};
    EXPECT_EQ(UpwardBlock(block, 3, all3, false, all2, false), block);
    EXPECT_EQ(UpwardBlock(block, 3, all3, true, all2, false), (std::vector<long double>{31, 21, 11, 32, 22, 12}));
    EXPECT_EQ(UpwardBlock(block, 3, all3, false, all2, true), (std::vector<long double>{12, 22, 32, 11, 21, 31}));
    EXPECT_EQ(UpwardBlock(block, 3, all3, true, all2, true), (std::vector<long double>{32, 22, 12, 31, 21, 11}));
    EXPECT_EQ(UpwardBlock(block, 3, {2, 3}, true, {2, 2}, false), (std::vector<long double>{32, 22}));
}

TEST(UpwardBlock, AWindowOfADownwardTableHoldsTheValuesAtItsArguments)
{
    // 11 points from 1 down to 0 by 2 points on [0, 1]; the value at (x, y) is 100 x + y.
    const TGridAxis x{1, 0, 11};
    std::vector<long double> table;
    for (int32_t j = 1; j <= 2; ++j)
        for (int32_t i = 1; i <= 11; ++i)
            table.push_back(100 * x.At(i) + (j - 1));
    const TIndexWindow window = WindowOf(x, 0, 0.5L);
    const std::vector<long double> block = UpwardBlock(table, 11, window, true, {1, 2}, false);
    ASSERT_EQ(block.size(), 12u);
    for (int32_t j = 0; j < 2; ++j)
        for (int32_t k = 0; k < 6; ++k)
            EXPECT_NEAR(static_cast<double>(block[static_cast<size_t>(k + 6 * j)]), 10.0 * k + j, 1e-12);
}

}  // namespace
}  // namespace qarven
