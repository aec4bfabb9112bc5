// The plot statements through the front door, checked on the pane they draw into.
#include "LanguageFixture.h"
#include "QGraph_Curves.h"
#include "QarvenGraph.h"

#include <cmath>
#include <vector>

namespace qarven::test {
namespace {

using Values = std::vector<long double>;

// The statements draw into whatever CurrentGraph points to. Each test gets its own pane, and the
// pointer is cleared in TearDown because the pane ends with the fixture.
class Plot : public Language {
protected:
    void SetUp() override
    {
        Language::SetUp();
        CurrentGraph = &pane_;
    }
    void TearDown() override { CurrentGraph = nullptr; }

    int32_t objects() const { return pane_.GetObjectCount(); }
    const TCurve2d& curve(int32_t n = 1) const
    {
        // Figures count from 1. The cast is unchecked, so a test must first be sure that figure n
        // exists and is a curve.
        return static_cast<const TCurve2d&>(*pane_.GraphArea().Figures().Items.At(n));
    }
    // A table of one argument over [x0, x1] whose values are f of the argument.
    template <class F>
    static Tabl* table1(const std::string& name, long double x0, long double x1, int32_t n, F f)
    {
        Tabl* t = table(name);
        t->N = n;
        t->X0 = x0;
        t->X1 = x1;
        // Needs n of at least 2. From 1 to 0 with 11 points the step is -0.1, so a downward table
        // has a negative DX.
        t->DX = (x1 - x0) / (n - 1);
        t->Data.clear();
        // Each argument is worked out from i instead of adding DX up, so rounding errors do not
        // pile up along the table.
        for (int32_t i = 0; i < n; ++i)
            t->Data.push_back(f(x0 + (x1 - x0) * i / (n - 1)));
        return t;
    }
    static Tabl* table2(const std::string& name)
    {
        // Starts as a table of 3 values and gets a second argument with 2 points, hence the 3 * 2
        // = 6 values assigned below.
        Tabl* t = table1(name, 0, 1, 3, [](long double) { return 0.0L; });
        t->M = 2;
        t->Y0 = 0;
        t->Y1 = 1;
        t->Data.assign(6, 1.0L);
        return t;
    }

    TQarvenGraph pane_;
};

// Makes the argument readable from the value: 30 in a curve means the point at 3.
long double tenfold(long double x) { return 10 * x; }

TEST_F(Plot, ARangeOfATableDrawsTheWholeGridPointsAroundIt)
{
    table1("t", 0, 10, 11, tenfold);
    ASSERT_TRUE(ExecuteText("plot table t(x) for x from 2.5 to 5.5"));
    ASSERT_EQ(objects(), 1);
    // The bounds move outward to whole grid points: 2.5 goes down to 2 and 5.5 up to 6, which
    // makes five points.
    EXPECT_EQ(curve().X, (Values{2, 3, 4, 5, 6}));
    EXPECT_EQ(curve().Y, (Values{20, 30, 40, 50, 60}));
    ASSERT_TRUE(ExecuteText("plot table t(x) for x from 3 to 3"));
    EXPECT_EQ(curve(2).X, (Values{3}));
}

TEST_F(Plot, ABoundMoreThanHalfAStepOutsideTheTableIsRefused)
{
    table1("t", 0, 10, 11, tenfold);
    // The step is 1, so bounds from -0.5 to 10.5 are accepted. The first plot sits exactly on the
    // limit and the second lies 0.1 beyond it.
    ASSERT_TRUE(ExecuteText("plot table t(x) for x from -0.5 to 1"));
    EXPECT_FALSE(ExecuteText("plot table t(x) for x from -0.6 to 1"));
    EXPECT_EQ(code(), 18);
    // The two values of the error give the range that would have been accepted.
    EXPECT_EQ(ErrorState().errorValue1, -0.5L);
    EXPECT_EQ(ErrorState().errorValue2, 10.5L);
    EXPECT_EQ(where(), 30);  // one character behind the bound
    // The one object is the curve of the accepted statement; the refused one added nothing.
    EXPECT_EQ(objects(), 1);
}

TEST_F(Plot, AWholeTableEndsExactlyAtItsLastArgument)
{
    const Tabl* t = table1("t", 0, 1, 11, tenfold);
    ASSERT_TRUE(ExecuteText("plot table t"));
    EXPECT_EQ(curve().N(), 11);
    EXPECT_EQ(curve().X.front(), 0.0L);
    // Compared exactly: 0.1 has no exact binary form, so a grid built by adding steps could miss 1
    // by a rounding error.
    EXPECT_EQ(curve().X.back(), 1.0L);
    EXPECT_EQ(curve().Y, t->Data);
}

TEST_F(Plot, ATableWhoseArgumentRunsDownwardKeepsItsDescendingGrid)
{
    table1("t", 1, 0, 11, tenfold);
    ASSERT_TRUE(ExecuteText("plot table t; plot table t(x) for x from 0.2 to 0.45"));
    EXPECT_EQ(curve(1).X.front(), 1.0L);
    EXPECT_EQ(curve(1).X.back(), 0.0L);
    // The range is written upward, but the curve follows the table: 0.45 widens to 0.5, and the
    // points are 0.5, 0.4, 0.3 and 0.2.
    ASSERT_EQ(curve(2).N(), 4);
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(static_cast<double>(curve(2).X[k]), 0.5 - 0.1 * k, 1e-15);
        EXPECT_NEAR(static_cast<double>(curve(2).Y[k]), 5.0 - k, 1e-14);
    }
}

TEST_F(Plot, TwoTablesOnOneGridMakeAParametricCurve)
{
    const Tabl* t = table1("t", 0, 1, 11, tenfold);
    const Tabl* u = table1("u", 0, 1, 11, [](long double x) { return x * x; });
    ASSERT_TRUE(ExecuteText("plot table t, u"));
    // The values of the first table become X and those of the second Y; the common argument does
    // not appear in the curve.
    EXPECT_EQ(curve().X, t->Data);
    EXPECT_EQ(curve().Y, u->Data);

    // The same number of points, but an end that differs by one part in ten million: that is
    // already another grid.
    table1("w", 0, 1.0000001L, 11, tenfold);
    EXPECT_FALSE(ExecuteText("plot table t, w"));
    EXPECT_EQ(code(), 57);
    EXPECT_EQ(where(), 15);
    EXPECT_EQ(objects(), 1);
}

TEST_F(Plot, TablesOfTheWrongDimensionAreRefused)
{
    table1("t", 0, 1, 3, tenfold);
    table2("g");
    real("x", 0);
    real("y", 0);
    struct Case {
        const char* text;
        int32_t code, pos;
    };
    // Code 37 is a table of two arguments where one is expected, 38 the reverse. The position is
    // that of the table's name, 12 for the first and 15 for the second.
    for (const Case& c : {Case{"plot table g", 37, 12}, Case{"plot table t, g", 37, 15},
                          Case{"plot table g(x) for x from 0 to 1", 37, 12}, Case{"plot table g(x), x", 37, 12},
                          Case{"plot table t(x, y)", 38, 12},
                          Case{"plot table t(x, y) for x from 0 to 1, y from 0 to 1", 38, 12}}) {
        EXPECT_FALSE(ExecuteText(c.text)) << c.text;
        EXPECT_EQ(code(), c.code) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
    }
    EXPECT_EQ(objects(), 0);
}

TEST_F(Plot, AnExpressionOverATableIsDrawnAgainstTheTableValues)
{
    const Tabl* t = table1("t", 0, 10, 11, tenfold);
    const Varr* x = real("x", 5);
    ASSERT_TRUE(ExecuteText("plot table t(x), x*x for x from 2.5 to 5.5; plot table t(x), x+1"));
    // X takes the table's values and Y the expression at the same arguments: the range widens to 2
    // to 6, so the first point is (20, 4).
    EXPECT_EQ(curve(1).X, (Values{20, 30, 40, 50, 60}));
    EXPECT_EQ(curve(1).Y, (Values{4, 9, 16, 25, 36}));
    EXPECT_EQ(curve(2).X, t->Data);
    // Without a range the whole table is used, so the last argument is 10 and x+1 is 11.
    EXPECT_EQ(curve(2).Y.back(), 11.0L);
    // The sweep used x as its running variable and has put its value back.
    EXPECT_EQ(x->Value, 5.0L);
}

TEST_F(Plot, ASweepGivesItsEndsExactlyAndRoundsTheNumberOfPoints)
{
    const Varr* x = real("x", 5);
    ASSERT_TRUE(ExecuteText("plot x*x for x from 0.1 to 0.7 points 2"));
    EXPECT_EQ(curve().X, (Values{0.1L, 0.7L}));
    ASSERT_TRUE(ExecuteText("plot x for x from 0 to 1 points 2.5"));
    // 2.5 is rounded to the even neighbour 2, not up to 3.
    EXPECT_EQ(curve(2).N(), 2);
    ASSERT_TRUE(ExecuteText("plot x for x from 1 to 0 points 11"));
    EXPECT_EQ(curve(3).X.front(), 1.0L);
    EXPECT_EQ(curve(3).X.back(), 0.0L);
    EXPECT_EQ(x->Value, 5.0L);
}

TEST_F(Plot, BadNumbersOfPointsAreRefused)
{
    real("x", 0);
    real("y", 0);
    // 1.9 would round to an allowed 2, yet it is refused, so the limit applies to the number as
    // written. 2147483648 is one more than a signed 32-bit count can hold.
    for (const char* text : {"plot x for x from 0 to 1 points 1.9", "plot x for x from 0 to 1 points 2147483648",
                             "plot x for x from 0 to 1 points infinity", "plot x, x for x from 0 to 1 points -3",
                             "plot x for x from 0 to 1 points 3, y from 0 to 1 points 1"}) {
        EXPECT_FALSE(ExecuteText(text)) << text;
        EXPECT_EQ(code(), 18) << text;
    }
    EXPECT_EQ(objects(), 0);
}

TEST_F(Plot, HugeNumbersOfPointsFailBeforeAllocating)
{
    real("x", 0);
    real("y", 0);
    // These counts pass the range check that gives 18 and fail with 154 instead. In the last text
    // each count is modest, but their product, 10,000,000,000, no longer fits in 32 bits.
    for (const char* text : {"plot x for x from 0 to 1 points 2147483647",
                             "plot x, x for x from 0 to 1 points 2147483647",
                             "plot x for x from 0 to 1 points 100000, y from 0 to 1 points 100000"}) {
        EXPECT_FALSE(ExecuteText(text)) << text;
        EXPECT_EQ(code(), 154) << text;
    }
    EXPECT_EQ(objects(), 0);
}

TEST_F(Plot, SweptVariablesGetTheirValuesBackAfterAnError)
{
    Varr* x = real("x", 5);
    Varr* y = real("y", 7);
    Varr* p = real("p", 9);
    table1("t", 0, 2, 3, tenfold);
    // Each text fails in the middle of a sweep, when the variable has already moved: from 1 to -1
    // with 3 points, ln meets 0 at the second point. With the table, 1 - x becomes 0 at the
    // argument 1.
    for (const char* text : {"plot ln(x) for x from 1 to -1 points 3",
                             "plot ln(x) for x from 1 to -1 points 3, y from 0 to 1 points 2",
                             "plot ln(x*y) for x from 1 to 2 points 3, y from 1 to -1 points 3",
                             "plot p, ln(p) for p from 1 to -1 points 3", "plot table t(x), ln(1 - x)",
                             "plot table t(x), ln(1 - x) for x from 0 to 2"}) {
        EXPECT_FALSE(ExecuteText(text)) << text;
        EXPECT_NE(code(), 0) << text;
        EXPECT_EQ(x->Value, 5.0L) << text;
        EXPECT_EQ(y->Value, 7.0L) << text;
        EXPECT_EQ(p->Value, 9.0L) << text;
    }
    EXPECT_EQ(objects(), 0);
}

TEST_F(Plot, AParametricCurveEvaluatesBothExpressionsAtEachPoint)
{
    real("p", 0);
    ASSERT_TRUE(ExecuteText("plot p*p, 2*p for p from 1 to 3 points 3"));
    // p runs through 1, 2 and 3: the first expression gives X and the second Y.
    EXPECT_EQ(curve().X, (Values{1, 4, 9}));
    EXPECT_EQ(curve().Y, (Values{2, 4, 6}));
}

TEST_F(Plot, GridsRunWithoutDrawingACurve)
{
    const Varr* x = real("x", 5);
    const Varr* y = real("y", 7);
    Tabl* g = table2("g");
    // Turns the first argument downward, so the table statements below also meet a descending
    // grid.
    g->X0 = 1;
    g->X1 = 0;
    ASSERT_TRUE(ExecuteText("plot x*y for x from 1 to 0 points 3, y from 0 to 1 points 4; plot table g(a, b); "
                            "plot table g(a, b) for a from 0 to 0.5, b from 1 to 1"));
    EXPECT_EQ(x->Value, 5.0L);
    EXPECT_EQ(y->Value, 7.0L);
    // Plots over two arguments succeed without adding an object to the pane.
    EXPECT_EQ(objects(), 0);
}

TEST_F(Plot, ArgumentNamesAreCheckedWhileParsing)
{
    table1("t", 0, 1, 3, tenfold);
    table2("g");
    real("x", 0);
    real("y", 0);
    struct Case {
        const char* text;
        int32_t pos;
    };
    // The names in the ranges must be those of the table's arguments, each once and in the same
    // order. In the first text the position 21 is the y after "for".
    for (const Case& c : {Case{"plot table t(x) for y from 0 to 1", 21},
                          Case{"plot table t(x), x for y from 0 to 1", 26},
                          Case{"plot table g(x, x) for x from 0 to 1, x from 0 to 1", 17},
                          Case{"plot table g(x, y) for y from 0 to 1, x from 0 to 1", 24},
                          Case{"plot table g(x, y) for x from 0 to 1, x from 0 to 1", 39}}) {
        EXPECT_FALSE(ExecuteText(c.text)) << c.text;
        EXPECT_EQ(code(), 10) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
    }
    EXPECT_EQ(objects(), 0);
}

TEST_F(Plot, AutoscaledLimitsTakeInTheCurve)
{
    real("x", 0);
    ASSERT_TRUE(ExecuteText("plot 3*x for x from -2 to 4 points 7"));
    // The limits are read after the pane has a size and has been updated.
    pane_.resize(400, 300);
    pane_.Update();
    EXPECT_LE(pane_.GetLimit(1), -2.0L);
    EXPECT_GE(pane_.GetLimit(2), 4.0L);
    // Over -2 to 4 the values of 3*x run from -6 to 12. The limits may lie further out, so the
    // checks are inequalities.
    EXPECT_LE(pane_.GetLimit(3), -6.0L);
    EXPECT_GE(pane_.GetLimit(4), 12.0L);
}

TEST_F(Plot, ClearEmptiesThePaneAndReplotRepaintsIt)
{
    real("x", 0);
    ASSERT_TRUE(ExecuteText("plot x for x from 0 to 1 points 3; plot x for x from 0 to 2 points 3; replot"));
    // The two curves are still two: replot adds no object.
    EXPECT_EQ(objects(), 2);
    ASSERT_TRUE(ExecuteText("clear"));
    EXPECT_EQ(objects(), 0);
}

TEST_F(Plot, WithoutAPaneTheStatementsStillRun)
{
    CurrentGraph = nullptr;
    real("x", 0);
    EXPECT_TRUE(ExecuteText("plot x for x from 0 to 1 points 3; clear; replot"));
    // The number of points is checked even when there is no pane to draw into.
    EXPECT_FALSE(ExecuteText("plot x for x from 0 to 1 points 1"));
    EXPECT_EQ(code(), 18);
}

}  // namespace
}  // namespace qarven::test
