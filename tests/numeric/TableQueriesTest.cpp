/*
 * Checks the language functions that read or assign the axes of a table and those that convert
 * between tables and arrays. SetUp tabulates a rising table t and a table u of two arguments whose
 * second axis falls; the tests then run source text against them. Assignments are verified on the
 * fields of the same objects, since the step, the index range and the points must stay consistent
 * with each other.
 */
#include "NumericFixture.h"

#include <vector>

using namespace qarven;
using namespace qarven::test;

namespace {

using Values = std::vector<long double>;

class TableQueries : public NumericLanguage {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the tables and variables are created in the module
        // it provides. Both tables and the control variables x and y must exist before tabulate
        // runs.
        NumericLanguage::SetUp();
        t = table("t");
        u = table("u");
        real("x", 0);
        real("y", 0);
        ASSERT_TRUE(ExecuteText("tabulate t := x for x from 0 to 1 indices 0 to 10"));
        ASSERT_TRUE(ExecuteText("tabulate u := x + 10*y for x from 0 to 2 points 3, y from 4 to 0 indices 7 to 11"));
    }

    static Arrr* realArray(const std::string& name, std::vector<int32_t> lower, std::vector<int32_t> upper,
                           Values values)
    {
        // Lower and upper hold one bound per dimension, and values needs one entry per element:
        // {0, 5} to {2, 6} means 3 * 2 = 6. The helper does not check this.
        auto* array = CreateObject<Arrr>(&MainModule->Members, name);
        array->Lower = std::move(lower);
        array->Upper = std::move(upper);
        array->Reals = std::move(values);
        return array;
    }

    Tabl* t = nullptr;  // 11 points on [0, 1], indices 0 to 10
    Tabl* u = nullptr;  // 3 points on [0, 2] by 5 points on [4, 0], indices 7 to 11
};

}  // namespace

TEST_F(TableQueries, CountsAndIndicesOfTheWholeAxisAndOfAnInterval)
{
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"pointCount(t)", 11},
        {"firstIndex(t)", 0},
        {"lastIndex(t)", 10},
        {"pointCount(t in [0.25, 0.5])", 3},
        {"firstIndex(t in [0.25, 0.5])", 3},
        {"lastIndex(t in [0.5, 0.25])", 5},   // the ends in either order
        {"pointCount(t in [0.31, 0.39])", 0},  // between two points
        {"pointCount(t, 1)", 11},
        {"pointCount(u, 2)", 5},
        {"firstIndex(u, 2)", 7},
        {"lastIndex(u, 2)", 11},
        {"pointCount(u, 2 in [0.5, 2.5])", 2},  // the arguments 2 and 1 of a falling axis
        {"firstIndex(u, 2 in [0.5, 2.5])", 9},
        {"lastIndex(u, 1 in [0.5, 1.9])", 2},
        {"indexAt(t, 0.35)", 3.5},
        {"argumentAt(t, 5)", 0.5},
        {"indexAt(u, 2, 3)", 8},
        {"argumentAt(u, 2, 10.5)", 0.5},
        {"tableDimension(t)", 1},
        {"tableDimension(u)", 2},
        {"firstArgument(t)", 0},
        {"lastArgument(t)", 1},
        {"firstArgument(u, 2)", 4},
        {"lastArgument(u, 2) + lastArgument(u, 1)", 2},
    };
    for (const Case& c : cases) {
        // Compared with a tolerance because the step 0.1 has no exact binary form.
        EXPECT_NEAR(EvaluateText(c.text), c.value, 1e-17L) << c.text;
        EXPECT_EQ(code(), 0) << c.text;
    }
}

TEST_F(TableQueries, AssigningAnIndexMovesTheRangeAndKeepsThePoints)
{
    const Values points = t->Data;
    // The first index follows from the count: 20 - 11 + 1 = 10. Index 15 is then five steps of 0.1
    // from the start, the argument 0.5.
    ASSERT_TRUE(ExecuteText("lastIndex(t) := 20"));
    EXPECT_EQ(t->XFirst, 10);
    EXPECT_EQ(t->N, 11);
    EXPECT_EQ(t->Data, points);
    EXPECT_EQ(EvaluateText("argumentAt(t, 15)"), 0.5);

    ASSERT_TRUE(ExecuteText("firstIndex(u, 2) := -3"));
    EXPECT_EQ(u->YFirst, -3);
    // Moving the second axis leaves the first one alone.
    EXPECT_EQ(u->XFirst, 1);

    ASSERT_TRUE(ExecuteText("pointCount(t) := 99"));  // a count is only read
    EXPECT_EQ(t->N, 11);

    // The last index must leave room for the points before it, the first for those after it.
    EXPECT_FALSE(ExecuteText("lastIndex(t) := -2147483638"));
    EXPECT_EQ(code(), 18);
    EXPECT_FALSE(ExecuteText("firstIndex(t) := 2147483637"));
    EXPECT_EQ(code(), 18);
    // A refused assignment leaves the range as it was.
    EXPECT_EQ(t->XFirst, 10);
    ASSERT_TRUE(ExecuteText("firstIndex(t) := 2147483636"));
    EXPECT_EQ(EvaluateText("lastIndex(t)"), 2147483646);
}

TEST_F(TableQueries, AssigningABoundRecomputesTheStep)
{
    // Ten steps now run from 0 to -1, so the step changes its sign: -1 / 10 = -0.1. For u, the
    // four steps from 8 to 0 become -2.
    ASSERT_TRUE(ExecuteText("lastArgument(t) := -1"));
    EXPECT_EQ(t->X1, -1);
    EXPECT_EQ(t->DX, -0.1L);
    ASSERT_TRUE(ExecuteText("firstArgument(u, 2) := 8"));
    EXPECT_EQ(u->Y0, 8);
    EXPECT_EQ(u->DY, -2);

    // The last argument is -1 by now, so this would leave the axis without width. The assignment
    // fails before the bound or the step changes.
    EXPECT_FALSE(ExecuteText("firstArgument(t) := -1"));  // equal bounds
    EXPECT_EQ(code(), 82);
    EXPECT_EQ(t->X0, 0);
    EXPECT_EQ(t->DX, -0.1L);
}

TEST_F(TableQueries, AxisArgumentAndIndexErrors)
{
    struct Case {
        const char* text;
        int32_t code;
        int32_t pos;  // 0: not checked
    } cases[] = {
        {"pointCount(t, 2)", 38, 12},  // at the table's name
        {"firstArgument(t, 2)", 38, 15},
        {"indexAt(t, 2, 0.5)", 38, 9},
        {"pointCount(u)", 37, 12},
        {"lastArgument(u)", 37, 14},
        {"argumentAt(u, 1)", 37, 12},
        {"pointCount(u, 3)", 18, 0},
        {"pointCount(t in [0.5, 1.01])", 18, 0},
        {"indexAt(t, -0.01)", 18, 0},
        {"argumentAt(t, 10.5)", 18, 0},
        {"indexAt(u, 2, 4.5)", 18, 0},
    };
    for (const Case& c : cases) {
        EvaluateText(c.text);
        EXPECT_EQ(code(), c.code) << c.text;
        if (c.pos != 0)
            EXPECT_EQ(where(), c.pos) << c.text;
    }
}

TEST_F(TableQueries, ArraysBecomeTablesIndexedFromOne)
{
    // The array's own bounds, 0 to 2 and 5 to 6, are dropped: both axes start at 1 with step 1, so
    // arguments equal indices, and the elements keep their order.
    realArray("b", {0, 5}, {2, 6}, {1, 2, 3, 4, 5, 6});
    DeclareText("table v = tableFromArray(b)");
    ASSERT_EQ(code(), 0);
    auto* v = dynamic_cast<Tabl*>(FindObject(MainModule->Members, "v"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->N, 3);
    EXPECT_EQ(v->M, 2);
    EXPECT_EQ(v->XFirst, 1);
    EXPECT_EQ(v->YFirst, 1);
    EXPECT_EQ(v->X0, 1);
    EXPECT_EQ(v->X1, 3);
    EXPECT_EQ(v->Y0, 1);
    EXPECT_EQ(v->Y1, 2);
    EXPECT_EQ(v->DX, 1);
    EXPECT_EQ(v->DY, 1);
    EXPECT_EQ(v->Data, (Values{1, 2, 3, 4, 5, 6}));

    realArray("c", {-4}, {-1}, {7, 8, 9, 10});
    DeclareText("table w = tableFromArray(c)");
    ASSERT_EQ(code(), 0);
    // The four elements get the arguments 1 to 4, so 2.5 lies halfway between 8 and 9: 8.5, plus
    // the dimension 1.
    EXPECT_EQ(EvaluateText("w(2.5) + tableDimension(w)"), 9.5);

    // A table has at most two arguments, so a third dimension is an error even when the other two
    // have a single element.
    realArray("d", {1, 1, 1}, {1, 1, 2}, {1, 2});
    DeclareText("table z = tableFromArray(d)");
    EXPECT_EQ(code(), 120);
    DeclareText("table z = tableFromArray(t)");
    EXPECT_EQ(code(), 1);  // not a real array
}

TEST_F(TableQueries, TablesBecomeArraysIndexedFromOne)
{
    DeclareText("array a = arrayFromTable(u); array e = arrayFromTable(t)");
    ASSERT_EQ(code(), 0);
    auto* a = dynamic_cast<Arrr*>(FindObject(MainModule->Members, "a"));
    auto* e = dynamic_cast<Arrr*>(FindObject(MainModule->Members, "e"));
    ASSERT_TRUE(a && e);
    EXPECT_EQ(a->Kind, Arrr::RealKind);
    // The index range 7 to 11 of u is not carried over; its five points become 1 to 5.
    EXPECT_EQ(a->Lower, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(a->Upper, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(a->Reals, u->Data);
    EXPECT_EQ(e->Lower, (std::vector<int32_t>{1}));
    EXPECT_EQ(e->Upper, (std::vector<int32_t>{11}));
    // a[2, 1] is the point x = 1, y = 4, the first one on the falling axis: 1 + 10 * 4 = 41. e[11]
    // is the last point of t.
    EXPECT_EQ(EvaluateText("a[2, 1] + e[11]"), 41 + 1);
}

TEST_F(TableQueries, ABoundOfAnAxisOfOnePointLeavesItsStep)
{
    // One element makes an axis of one point, with no interval from which a step could be
    // computed.
    realArray("b", {1}, {1}, {5});
    DeclareText("table v = tableFromArray(b)");
    ASSERT_EQ(code(), 0);
    ASSERT_TRUE(ExecuteText("lastArgument(v) := 3"));
    auto* v = dynamic_cast<Tabl*>(FindObject(MainModule->Members, "v"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->X1, 3);
    EXPECT_EQ(v->DX, 1);  // not (3 - 1)/0
}
