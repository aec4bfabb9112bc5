#include "NumericFixture.h"

#include <vector>

using namespace qarven;
using namespace qarven::test;

namespace {

class TableRoots : public NumericLanguage {
protected:
    // A table of one argument on [x0, x1] with the given values at the indices 1, 2, ...
    static Tabl* oneArgument(const std::string& name, std::vector<long double> values, long double x0, long double x1)
    {
        Tabl* table = NumericLanguage::table(name);
        table->N = static_cast<int32_t>(values.size());
        table->XFirst = 1;
        table->M = 0;
        table->X0 = x0;
        table->X1 = x1;
        table->DX = (x1 - x0) / (table->N - 1);
        table->Data = std::move(values);
        return table;
    }
};

struct Case {
    const char* text;
    long double value;
};

}  // namespace

TEST_F(TableRoots, CrossingsCountFromTheEndGivenFirst)
{
    oneArgument("t", {1, -1, 1}, 0, 2);
    oneArgument("flat", {0, 0, 1}, 0, 2);
    const Case cases[] = {
        {"tableRoot(t)", 0.5},
        {"tableRoot(t in [2, 0])", 1.5},
        {"tableRootCount(t)", 2},
        {"tableRoot(t, 2)", 1.5},
        {"tableRoot(t in [2, 0], 2)", 0.5},
        {"tableRoot(t in [0.6, 2])", 1.5},    // the crossing in the first segment lies outside
        {"tableRootCount(t in [0.6, 1.4])", 0},
        {"tableRootCount(t in [-0.5, 2.5])", 2},  // half a step beyond the ends
        // level -1: the point at 1 lies on it and both of its segments report it
        {"tableRootCount(t + 1)", 2},
        {"tableRoot(t + 1)", 1},
        {"tableRoot(t + 1, 2)", 1},
        {"tableRoot(t + 0.5 in [2, 0])", 1.25},
        {"tableRoot(flat)", 0.5},  // the midpoint of a flat segment on the level
        {"tableRootCount(flat)", 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateText(c.text), c.value, 1e-18L) << c.text;
        EXPECT_EQ(code(), 0) << c.text;
    }
}

TEST_F(TableRoots, IntegralsOverTheWholeRangeAndAnInterval)
{
    oneArgument("t", {0, 1, 4}, 0, 2);
    oneArgument("even", {0, 1, 4, 9}, 0, 3);
    const Case cases[] = {
        {"tableIntegral(t)", 8.0L / 3},                     // Simpson
        {"tableIntegral(t + 1)", 8.0L / 3 + 2},
        {"tableIntegral(even)", 8.0L / 3 + 6.5L},           // the last cell of an even count by a trapezoid
        {"tableIntegral(t in [0, 2])", 8.0L / 3},
        {"tableIntegral(t in [0, 0.5])", 0.125},            // of the interpolated table
        {"tableIntegral(t + 1 in [0.5, 0])", -0.625},
        {"tableIntegral(t in [-0.5, 0])", -0.125},          // the first cell goes on below the table
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateText(c.text), c.value, 1e-17L) << c.text;
        EXPECT_EQ(code(), 0) << c.text;
    }
}

TEST_F(TableRoots, Errors)
{
    oneArgument("t", {1, -1, 1}, 0, 2);
    Tabl* u = table("u");
    real("x", 0);
    ASSERT_TRUE(ExecuteText("tabulate u := x for x from 0 to 1 points 2, x from 0 to 1 points 2"));
    struct ErrorCase {
        const char* text;
        int32_t code;
    } cases[] = {
        {"tableRoot(t, 3)", 43},
        {"tableRoot(t in [0.6, 1.4])", 43},
        {"tableRoot(t, 0)", 18},
        {"tableRoot(t in [-0.6, 1])", 18},
        {"tableIntegral(t in [0, 2.6])", 18},
        {"tableRoot(u)", 37},
        {"tableRootCount(u)", 37},
        {"tableIntegral(u)", 37},
        {"tableIntegral(u in [0, 1])", 37},
    };
    for (const ErrorCase& c : cases) {
        EvaluateText(c.text);
        EXPECT_EQ(code(), c.code) << c.text;
    }
    EXPECT_EQ(u->M, 2);
}
