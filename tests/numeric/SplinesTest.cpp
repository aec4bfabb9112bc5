/*
 * Checks the language's cubic spline and B-spline functions from the outside: tables of known
 * values are built directly as objects, source text is declared or evaluated, and the results are
 * compared with closed forms. splineTable yields a table of second derivatives, which spline and
 * splineOver take along with the points, so a test declares that table before it evaluates.
 * bSpline and bSplineFollowing work from the point table alone. The later tests cover arguments
 * far outside, rejected tables with their error positions, and divisions by a zero step.
 */
#include "NumericFixture.h"

#include "GrammarEngine.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace qarven;
using namespace qarven::test;

namespace {

using Values = std::vector<long double>;

class Splines : public NumericLanguage {
protected:
    // A table of one argument on [x0, x1] with the given values at the indices first, first + 1, ...
    static Tabl* oneArgument(const std::string& name, Values values, long double x0, long double x1, int32_t first = 1)
    {
        Tabl* t = table(name);
        // Read before the values are moved into Data below, after which their size is no longer
        // known.
        t->N = static_cast<int32_t>(values.size());
        t->XFirst = first;
        // M = 0 marks a table of one argument; a table of two holds the point count of its second
        // axis here.
        t->M = 0;
        t->X0 = x0;
        t->X1 = x1;
        // N points make N - 1 steps. A single value on a grid of width 0 gives a floating-point
        // 0/0, not an integer division; "one" in the Errors test is such a table.
        t->DX = (x1 - x0) / (t->N - 1);
        t->Data = std::move(values);
        return t;
    }

    static Tabl* declared(const std::string& name)
    {
        // Null for an object of another type. The callers dereference the result at once, so they
        // first assert that the declarations left code() at 0.
        return dynamic_cast<Tabl*>(FindObject(MainModule->Members, name));
    }

    static std::string call(const std::string& head, long double x)
    {
        char buffer[64];
        // 21 significant digits identify an 80-bit long double exactly, which tolerances near
        // 1e-17 need. The head must bring the opening parenthesis and the earlier arguments with
        // their last comma.
        std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
        return head + buffer + ")";
    }

    static void expectValues(const Tabl& t, const Values& expected, long double tolerance)
    {
        // A size mismatch leaves this helper before the loop can index past the shorter vector;
        // the calling test still goes on.
        ASSERT_EQ(t.Data.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(t.Data[i], expected[i], tolerance) << "at " << i;
    }
};

// Horner form of 0.5x^3 - x^2 + 2x - 3.
long double cubic(long double x) { return ((0.5L * x - 1) * x + 2) * x - 3; }

}  // namespace

TEST_F(Splines, SecondDerivativesOfTheNaturalSpline)
{
    oneArgument("three", {1, 3, 2}, 0, 1, 0);
    oneArgument("four", {0, 1, 0, 0}, 0, 3);
    // The grid step is 2/3 but the abscissae are 1 apart. Using the grid step by mistake would
    // scale the second derivatives by 9/4, giving -8.1 instead of -3.6.
    oneArgument("abscissae", {0, 1, 2, 3}, 5, 7);  // 0 .. 3 on the grid of "values"
    oneArgument("values", {0, 1, 0, 0}, 5, 7);
    DeclareText("table m3 = splineTable(three)");
    DeclareText("table m4 = splineTable(four)");
    DeclareText("table mx = splineTable(abscissae, values)");
    ASSERT_EQ(code(), 0);

    const Tabl& m3 = *declared("m3");
    // A natural spline has zero second derivatives at both ends, so three points leave one
    // unknown: 1.5 * (-3) / 0.25 = -18.
    expectValues(m3, {0, 1.5L * (1 - 6 + 2) / 0.25L, 0}, 1e-17L);  // (3/2)(y0 - 2 y1 + y2) / h^2
    EXPECT_EQ(m3.XFirst, 0);
    EXPECT_EQ(m3.N, 3);
    EXPECT_EQ(m3.M, 0);
    EXPECT_EQ(m3.X0, 0);
    EXPECT_EQ(m3.X1, 1);
    EXPECT_EQ(m3.DX, 0.5L);
    // 4 M1 + M2 = -12 and M1 + 4 M2 = 6 for the step 1
    expectValues(*declared("m4"), {0, -3.6L, 2.4L, 0}, 1e-17L);
    expectValues(*declared("mx"), {0, -3.6L, 2.4L, 0}, 1e-17L);
    EXPECT_EQ(declared("mx")->X0, 5);  // the grid of the abscissa table
}

TEST_F(Splines, TheSplinePassesThroughEveryPoint)
{
    Values ys, xs, descending;
    for (int k = 0; k <= 8; ++k) {
        // Neighbours stay at least 0.7 apart because the sine term changes by at most 0.3 per
        // unit, so the order holds.
        xs.push_back(k + 0.3L * std::sin(k * 1.0L));  // irregular, ascending
        ys.push_back(std::cos(0.7L * k) + k);
    }
    oneArgument("y", ys, -1, 3);
    oneArgument("x", xs, -1, 3);
    // Both tables are reversed together, which keeps each abscissa with its value.
    oneArgument("xd", Values(xs.rbegin(), xs.rend()), -1, 3);
    oneArgument("yd", Values(ys.rbegin(), ys.rend()), -1, 3);
    DeclareText("table m = splineTable(y)");
    DeclareText("table mn = splineTable(x, y)");
    DeclareText("table md = splineTable(xd, yd)");
    ASSERT_EQ(code(), 0);
    for (int k = 0; k <= 8; ++k) {
        // Nine points on [-1, 3] lie 0.5 apart, so point k has the argument -1 + 0.5k here,
        // whereas splineOver is asked at the abscissa xs[k] itself.
        EXPECT_NEAR(EvaluateText(call("spline(y, m, ", -1 + 0.5L * k)), ys[k], 1e-17L) << k;
        EXPECT_NEAR(EvaluateText(call("splineOver(x, y, mn, ", xs[k])), ys[k], 1e-17L) << k;
        EXPECT_NEAR(EvaluateText(call("splineOver(xd, yd, md, ", xs[k])), ys[k], 1e-17L) << k;
    }
    // a descending table is the same spline as the ascending one, also between and beyond the points
    for (long double x : {-0.7L, 0.5L, 2.9L, 4.4L, 7.77L, 9.5L}) {
        const long double ascending = EvaluateText(call("splineOver(x, y, mn, ", x));
        EXPECT_NEAR(EvaluateText(call("splineOver(xd, yd, md, ", x)), ascending, 1e-16L) << x;
    }
    EXPECT_EQ(code(), 0);
}

TEST_F(Splines, ALineStaysALineAlsoBeyondTheEnds)
{
    oneArgument("line", {1, 3, 5, 7, 9}, 0, 2);   // 1 + 4x
    oneArgument("x", {0, 0.1L, 0.5L, 1.5L, 2}, 0, 2);
    oneArgument("y", {1, 1.4L, 3, 7, 9}, 0, 2);   // 1 + 4x at the abscissae
    DeclareText("table m = splineTable(line)");
    DeclareText("table mn = splineTable(x, y)");
    ASSERT_EQ(code(), 0);
    // A line has no curvature, so the second derivatives vanish whatever the spacing; the
    // abscissae above are 0.1, 0.4, 1 and 0.5 apart.
    expectValues(*declared("m"), {0, 0, 0, 0, 0}, 1e-17L);
    expectValues(*declared("mn"), {0, 0, 0, 0, 0}, 1e-16L);
    // -3, -0.25 and 5.5 lie outside [0, 2], where the curve has to go on with the slope of its
    // end.
    for (long double x : {-3.0L, -0.25L, 0.0L, 0.3L, 1.0L, 1.99L, 2.0L, 5.5L}) {
        EXPECT_NEAR(EvaluateText(call("spline(line, m, ", x)), 1 + 4 * x, 1e-16L) << x;
        EXPECT_NEAR(EvaluateText(call("splineOver(x, y, mn, ", x)), 1 + 4 * x, 1e-16L) << x;
    }
    EXPECT_EQ(code(), 0);
}

TEST_F(Splines, BSplinesReproduceConstantsLinesAndCubics)
{
    oneArgument("constant", {2.5L, 2.5L, 2.5L, 2.5L, 2.5L}, 0, 4);
    oneArgument("line", {-1, 1, 3, 5, 7, 9}, 1, 2);  // -1 + 10 (x - 1)
    Values cubicValues;
    for (int k = 0; k <= 6; ++k)
        cubicValues.push_back(cubic(-1 + 0.5L * k));
    oneArgument("cubic", cubicValues, -1, 2);
    for (long double x : {0.0L, 0.01L, 1.5L, 2.75L, 3.999L, 4.0L})
        EXPECT_NEAR(EvaluateText(call("bSpline(constant, ", x)), 2.5L, 1e-17L) << x;  // partition of unity
    for (long double x : {1.0L, 1.03L, 1.5L, 1.77L, 2.0L}) {
        // The ends 1 and 2 are included: the line must hold there too, although a cubic B-spline
        // also draws on a coefficient beyond the last point on each side.
        EXPECT_NEAR(EvaluateText(call("bSpline(line, ", x)), -1 + 10 * (x - 1), 1e-16L) << x;
        EXPECT_NEAR(EvaluateText(call("bSplineFollowing(line, ", x)), -1 + 10 * (x - 1), 1e-16L) << x;
    }
    // the following coefficients are p - p''/6 for a cubic p: the curve is the cubic itself
    for (long double x : {-1.0L, -0.8L, 0.1L, 0.5L, 1.3L, 1.9L, 2.0L})
        EXPECT_NEAR(EvaluateText(call("bSplineFollowing(cubic, ", x)), cubic(x), 1e-16L) << x;
    // with the values as coefficients the cubic is smoothed: at a point, (y[k-1] + 4 y[k] + y[k+1]) / 6
    EXPECT_NEAR(EvaluateText("bSpline(cubic, 0.5)"), (cubicValues[2] + 4 * cubicValues[3] + cubicValues[4]) / 6, 1e-17L);
    EXPECT_EQ(code(), 0);
}

TEST_F(Splines, BSplinesVanishFarOutside)
{
    oneArgument("t", {1, 2, 4, 8, 16}, 0, 4);
    // The result must be exactly 0 without an error, even for arguments such as 1e30 whose
    // position does not fit a 32-bit index.
    for (const char* text : {"bSpline(t, -4)", "bSpline(t, -1e30)", "bSpline(t, 7)", "bSpline(t, 1e4000)",
                             "bSplineFollowing(t, -5)", "bSplineFollowing(t, 8)", "bSplineFollowing(t, 1e30)"}) {
        EXPECT_EQ(EvaluateText(text), 0) << text;
        EXPECT_EQ(code(), 0) << text;
    }
    // A cubic basis function reaches two steps to either side of its point, so at -1.5 the first
    // value still contributes.
    EXPECT_GT(EvaluateText("bSpline(t, -1.5)"), 0);
}

TEST_F(Splines, Errors)
{
    oneArgument("two", {1, 2}, 0, 1);
    oneArgument("three", {1, 2, 4}, 0, 1);
    oneArgument("four", {1, 2, 4, 8}, 0, 1);
    oneArgument("shifted", {1, 2, 4}, 0, 2);
    oneArgument("one", {1}, 0, 0);
    // The object has to exist before tabulate can fill it; its two axes make it the wrong shape
    // for these functions.
    table("plane");
    real("x", 0);
    ASSERT_TRUE(ExecuteText("tabulate plane := x for x from 0 to 1 points 3, x from 0 to 1 points 3"));
    // Three points suffice for splineTable, while the last row below shows that bSplineFollowing
    // refuses the same table.
    DeclareText("table m = splineTable(three)");
    ASSERT_EQ(code(), 0);
    struct ErrorCase {
        const char* text;
        int32_t code;
        int32_t pos;
    } cases[] = {
        {"table e1 = splineTable(two)", 101, 24},
        {"table e2 = splineTable(plane)", 101, 24},
        {"table e3 = splineTable(three, shifted)", 101, 31},  // another grid: at the value table
        {"table e4 = splineTable(three, four)", 101, 31},
        {"spline(four, m, 0.5)", 101, 14},
        {"spline(plane, m, 0.5)", 37, 8},
        {"spline(three, plane, 0.5)", 37, 15},
        {"splineOver(four, three, m, 0.5)", 101, 18},
        {"splineOver(plane, three, m, 0.5)", 37, 12},
        {"splineOver(three, three, four, 0.5)", 101, 26},
        {"spline(one, one, 0)", 101, 8},
        {"bSpline(plane, 0)", 37, 9},
        {"bSpline(one, 0)", 101, 9},
        {"bSplineFollowing(three, 0)", 101, 18},
    };
    for (const ErrorCase& c : cases) {
        // Declarations and expressions enter the language through different calls, so the leading
        // word picks the one to use.
        if (std::string(c.text).starts_with("table "))
            DeclareText(c.text);
        else
            EvaluateText(c.text);
        EXPECT_EQ(code(), c.code) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
        ClearError();
    }
}

TEST_F(Splines, ZeroStepsAreFloatingPointFaults)
{
    // The repeated abscissa 1 makes the middle step 0, by which the second derivatives would be
    // divided.
    oneArgument("x", {0, 1, 1, 2}, 0, 1);
    oneArgument("y", {0, 1, 2, 3}, 0, 1);
    DeclareText("table m = splineTable(x, y)");
    EXPECT_EQ(code(), 107);  // a declaration reports it as its parse message
    EXPECT_EQ(ParseMessage(), "Error: Invalid floating point operation");
    ClearError();
    oneArgument("point", {1, 2, 3}, 1, 1);  // a grid of width 0
    // mp comes from another grid than "point" but has the same number of points. The expected 154
    // instead of 101 shows that spline gets past its table checks and fails on the step.
    oneArgument("y3", {1, 2, 3}, 0, 1);
    DeclareText("table mp = splineTable(y3)");
    ASSERT_EQ(code(), 0);
    real("r", 0);
    // As statements these report the fault as 154 with its name, unlike the declaration above.
    for (const char* text : {"r := spline(point, mp, 1)", "r := bSpline(point, 1)"}) {
        EXPECT_FALSE(ExecuteText(text)) << text;
        EXPECT_EQ(code(), 154) << text;
        EXPECT_EQ(ErrorState().errorName, "Invalid floating point operation") << text;
    }
}
