/*
 * Tests the value objects in two groups. The ValueObjectsTest cases create named variables,
 * strings, tables and arrays in the main module and check their display texts, clones, references
 * and element addresses. The Tables cases need no module: tableOf samples a function into a free
 * Tabl, and the interpolation and integral results are compared with values worked out by hand or
 * from the exact function. boundsOf prepares arrays by setting bounds and kind and then sizing the
 * matching storage.
 */
#include "Errors.h"
#include "NumberText.h"
#include "QArg_Module.h"
#include "QArg_Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace qarven;

namespace {

class ValueObjectsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // MainModule must be ready before make() uses it. The error state outlives a single test,
        // so a code left by an earlier one is cleared.
        InitModules();
        ClearError();
    }
    void TearDown() override { FreeModules(); }

    template <class T>
    static T* make(const std::string& name)
    {
        // The object joins the main module's members, where a TQarvRef can find it again by name.
        // Most tests leave it there for TearDown.
        return CreateObject<T>(&MainModule->Members, name);
    }
};

using Function = std::function<long double(long double)>;

// An unattached one-argument table of f on n points from x0 to x1.
std::unique_ptr<Tabl> tableOf(const Function& f, int32_t n, long double x0, long double x1)
{
    auto table = std::make_unique<Tabl>();
    table->N = n;
    table->X0 = x0;
    table->X1 = x1;
    // One point has no step, and the 1 avoids a division by zero. Five points from 10 to 12 give
    // 0.5, and x0 above x1 gives a negative step.
    table->DX = n > 1 ? (x1 - x0) / (n - 1) : 1;
    table->Data.resize(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k)
        table->Data[k] = f(x0 + k * table->DX);
    return table;
}

Arrr* boundsOf(Arrr* array, std::vector<int32_t> lower, std::vector<int32_t> upper, uint8_t kind)
{
    array->Lower = std::move(lower);
    array->Upper = std::move(upper);
    array->Kind = kind;
    // The bounds must be stored first, because the element count follows from them.
    const auto count = static_cast<size_t>(array->ElementCount());
    // Reals start undefined, not 0; ItemTexts relies on this for an element that shows as empty
    // text.
    if (kind == Arrr::RealKind)
        array->Reals.assign(count, UndefinedReal());
    else if (kind == Arrr::StringKind)
        array->Strings.assign(count, "");
    else
        array->Complexes.assign(count, {});
    return array;
}

TEST_F(ValueObjectsTest, DisplayTexts)
{
    auto* x = make<Varr>("x");
    x->Value = 1.5L;
    auto* s = make<Strn>("s");
    s->Value = "it's";
    // Left as created, this table shows the defaults: one argument and two points on 0..1. The
    // index range in the text runs from XFirst to XFirst + N - 1, so the next table with 1 and 3
    // shows 1..3.
    auto* t = make<Tabl>("T");
    auto* t2 = make<Tabl>("U");
    t2->N = 3;
    t2->XFirst = 1;
    t2->X0 = -1;
    t2->X1 = 1;
    t2->M = 2;
    t2->YFirst = 0;
    t2->Y0 = 0.5L;
    t2->Y1 = 2;
    auto* a = boundsOf(make<Arrr>("a"), {1}, {3}, Arrr::RealKind);
    auto* b = boundsOf(make<Arrr>("b"), {0, -1}, {2, 4}, Arrr::StringKind);
    auto* c = boundsOf(make<Arrr>("c"), {1}, {2}, Arrr::ComplexKind);
    auto* empty = make<Arrr>("e");

    EXPECT_EQ(x->GetText(), "x= 1.5");
    EXPECT_EQ(s->GetText(), "s='it''s'");
    EXPECT_EQ(t->GetText(), "TABLE:T(x),x[0..1]:0..1,2");
    EXPECT_EQ(t2->GetText(), "TABLE:U(x,y),x[1..3]:-1..1,3;y[0..1]:0.5..2,2");
    EXPECT_EQ(a->GetText(), "a=array[1..3]of numbers");
    EXPECT_EQ(b->GetText(), "b=array[0..2,-1..4]of strings");
    EXPECT_EQ(c->GetText(), "c=array[1..2]of complex");
    EXPECT_EQ(empty->GetText(), "e=array[]of numbers");
}

TEST_F(ValueObjectsTest, ClonesCopyTheirPayload)
{
    auto* t = make<Tabl>("t");
    t->Data = {1, 2, 3, 4, 5, 6};
    t->N = 3;
    t->M = 2;
    t->XFirst = 1;
    t->YFirst = 2;
    t->Y1 = 7;
    t->DY = 7;
    auto* tc = t->Clone(&MainModule->Members);
    EXPECT_EQ(tc->Data, t->Data);
    EXPECT_EQ(tc->GetText(), t->GetText());
    // DY does not appear in the display text, so equal texts would not reveal a lost step.
    EXPECT_EQ(tc->DY, 7);

    auto* a = boundsOf(make<Arrr>("a"), {1}, {2}, Arrr::StringKind);
    a->Strings = {"p", "q"};
    // With no member list the clone belongs to no module, so the test deletes it itself.
    auto* ac = a->Clone(nullptr);
    // Changing the original after cloning shows that the clone has its own strings.
    a->Strings[0] = "changed";
    EXPECT_EQ(ac->Strings, (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(ac->Kind, Arrr::StringKind);
    EXPECT_EQ(ac->GetText(), "a=array[1..2]of strings");
    ac->Delete();

    auto* s = make<Strn>("s");
    s->Value = "v";
    s->Exported = 1;
    auto* sc = s->Clone(nullptr);
    EXPECT_EQ(sc->Value, "v");
    EXPECT_EQ(sc->Exported, 1);
    sc->Delete();
}

TEST_F(ValueObjectsTest, AReplacementArrayOfAnotherKindIsError67)
{
    auto* old = boundsOf(make<Arrr>("a"), {1}, {2}, Arrr::RealKind);
    // The reference outlives its object. Current() then has to find the new object named "a", and
    // it accepts this one only if its kind is that of the old array; the RealKind reference meets
    // a StringKind array and throws.
    TQarvRef<Arrr> ref(old);
    old->Delete();
    auto* strings = boundsOf(make<Arrr>("a"), {1}, {2}, Arrr::StringKind);
    try {
        ref.Current("a[1] := 2", 1);
        FAIL() << "another kind";
    } catch (const EQarvenError&) {
        EXPECT_EQ(ErrorState().errorCode, 67);
    }
    // The name must be free again before the next array takes it. That one has bounds 0..9 instead
    // of 1..2 and is accepted, so the bounds need not match.
    strings->Delete();
    auto* reals = boundsOf(make<Arrr>("a"), {0}, {9}, Arrr::RealKind);
    EXPECT_EQ(ref.Current("a[1] := 2", 1), reals);
}

TEST_F(ValueObjectsTest, ItemAddressesStayWithinTheArray)
{
    Arrr* line = boundsOf(make<Arrr>("a"), {-1}, {1}, Arrr::RealKind);
    EXPECT_EQ(line->ElementCount(), 3);
    // The argument is a position counted from 1, not an index of the array: with bounds -1..1,
    // position 1 is index -1.
    EXPECT_EQ(line->ItemAddr(0), nullptr);
    EXPECT_EQ(line->ItemAddr(1), &line->Reals[0]);
    EXPECT_EQ(line->ItemAddr(3), &line->Reals[2]);
    EXPECT_EQ(line->ItemAddr(4), nullptr);
    EXPECT_EQ(line->ItemAddr2D(1, 1), nullptr);

    Arrr* grid = boundsOf(make<Arrr>("g"), {1, 0}, {2, 2}, Arrr::StringKind);
    EXPECT_EQ(grid->ElementCount(), 6);
    EXPECT_EQ(grid->ItemAddr(1), nullptr);
    // The first position runs fastest: (i, j) lies at (i - 1) + 2 * (j - 1), so (2, 3) is element
    // 5 and (1, 2) is element 2. Both positions need their own range check, since (3, 1) also
    // works out to 2.
    EXPECT_EQ(grid->ItemAddr2D(2, 3), &grid->Strings[5]);
    EXPECT_EQ(grid->ItemAddr2D(1, 2), &grid->Strings[2]);
    EXPECT_EQ(grid->ItemAddr2D(3, 1), nullptr);  // would be (1, 2) by position
    EXPECT_EQ(grid->ItemAddr2D(0, 1), nullptr);
    EXPECT_EQ(grid->ItemAddr2D(1, 4), nullptr);

    Arrr* complex = boundsOf(make<Arrr>("c"), {1}, {3}, Arrr::ComplexKind);
    // Complex elements give no address even at the valid positions 1 to 3.
    for (int32_t n = 0; n <= 4; ++n)
        EXPECT_EQ(complex->ItemAddr(n), nullptr) << n;

    EXPECT_EQ(boundsOf(make<Arrr>("r"), {5, 1}, {1, 3}, Arrr::RealKind)->ElementCount(), 0);
    // Both extents are 1 - 5 + 1 = -3 and their product is 9, so the sign of the product alone
    // would not show that the array is empty.
    EXPECT_EQ(boundsOf(make<Arrr>("v"), {5, 5}, {1, 1}, Arrr::RealKind)->ElementCount(), 0);

    // The bounds go with the data, so the array has no dimensions afterwards.
    grid->FreeData();
    EXPECT_EQ(grid->Dims(), 0);
    EXPECT_EQ(grid->ElementCount(), 0);
    EXPECT_EQ(grid->ItemAddr2D(1, 1), nullptr);
}

TEST_F(ValueObjectsTest, ItemTexts)
{
    Arrr* reals = boundsOf(make<Arrr>("a"), {1}, {3}, Arrr::RealKind);
    reals->Reals[0] = 2.5L;
    reals->Reals[2] = 1.0L / 3;
    Arrr* grid = boundsOf(make<Arrr>("g"), {1, 1}, {2, 2}, Arrr::StringKind);
    grid->Strings[1] = "two";
    Arrr* complex = boundsOf(make<Arrr>("c"), {1}, {1}, Arrr::ComplexKind);

    // A last argument of 0 gives the RealToStr form, and 6 is passed on to RealToText. Requests
    // that cannot be met, such as a null array or a wrong number of dimensions, give an empty text
    // instead of an error.
    EXPECT_EQ(ArrayItemText(reals, 1, 0), RealToStr(2.5L));
    EXPECT_EQ(ArrayItemText(reals, 3, 6), RealToText(6, 1.0L / 3));
    EXPECT_EQ(ArrayItemText(reals, 2, 0), "");  // undefined
    EXPECT_EQ(ArrayItemText(reals, 4, 0), "");
    EXPECT_EQ(ArrayItemText(nullptr, 1, 0), "");
    EXPECT_EQ(ArrayItemText(grid, 1, 0), "");  // two dimensions
    EXPECT_EQ(ArrayItemText2D(grid, 2, 1, 0), "two");
    EXPECT_EQ(ArrayItemText2D(grid, 3, 1, 0), "");
    EXPECT_EQ(ArrayItemText2D(reals, 1, 1, 0), "");
    EXPECT_EQ(ArrayItemText(complex, 1, 0), "");
}

TEST(Tables, ResetAndIndexConversions)
{
    const auto owner = tableOf([](long double x) { return x; }, 5, 10, 12);
    Tabl& table = *owner;
    table.XFirst = 3;
    table.YFirst = 4;
    table.M = 2;
    // The step is 0.5 and the first index 3, so index 5 is two steps from 10, which is 11. In the
    // other direction 11.5 is three steps, which gives 6.
    EXPECT_EQ(TablIndexToX(table, 5), 11);
    EXPECT_EQ(TablXToIndex(table, 11.5L), 6);
    table.Y0 = 1;
    table.DY = 2;
    EXPECT_EQ(TablIndexToY(table, 5), 3);
    EXPECT_EQ(TablYToIndex(table, 3), 5);

    // The reset returns to two zero points and one argument but keeps the first indices.
    TablReset(table);
    EXPECT_EQ(table.Data, (std::vector<long double>{0, 0}));
    EXPECT_EQ(table.N, 2);
    EXPECT_EQ(table.M, 0);
    EXPECT_EQ(table.X1, 1);
    EXPECT_EQ(table.DX, 1);
    EXPECT_EQ(table.DY, 0);
    EXPECT_EQ(table.XFirst, 3);
    EXPECT_EQ(table.YFirst, 4);
}

TEST(Tables, InterpolatesLinearlyAndContinuesTheEndCells)
{
    const auto squares = tableOf([](long double x) { return x * x; }, 5, 0, 4);
    struct Case {
        long double x, expected;
    };
    // The samples are 0, 1, 4, 9, 16. At 1.5 the result lies halfway between 1 and 4. Beyond the
    // ends the slope of the nearest cell goes on: 16 + 7 = 23 at 5, and 0 - 1 = -1 at -1.
    for (const Case& c : std::initializer_list<Case>{
             {2, 4}, {1.5L, 2.5L}, {4, 16}, {5, 23}, {-1, -1}, {3.25L, 10.75L}}) {
        EXPECT_DOUBLE_EQ(static_cast<double>(TablValueAt(*squares, c.x)), static_cast<double>(c.expected)) << c.x;
    }
    EXPECT_EQ(TablValueAt(*tableOf([](long double) { return 5; }, 1, 2, 2), -3), 5);
    Tabl none;
    // A new table already has two points, so both the count and the data are emptied.
    none.N = 0;
    none.Data.clear();
    EXPECT_EQ(TablValueAt(none, 1), 0);
}

TEST(Tables, InterpolatesBilinearly)
{
    // A bilinear function is reproduced exactly, inside the grid and beyond it.
    auto f = [](long double x, long double y) { return 1 + 2 * x + 3 * y + x * y; };
    Tabl table;
    table.N = 4;
    table.M = 3;
    table.X0 = 0;
    table.X1 = 1.5L;
    table.DX = 0.5L;
    table.Y0 = -1;
    table.Y1 = 1;
    table.DY = 1;
    table.Data.resize(12);
    // Rows of N values follow each other, with x running fastest: the point i = 1, j = 2 is
    // element 1 + 4 * 2 = 9.
    for (int32_t j = 0; j < table.M; ++j)
        for (int32_t i = 0; i < table.N; ++i)
            table.Data[i + table.N * j] = f(i * table.DX, table.Y0 + j * table.DY);
    for (auto [x, y] : std::initializer_list<std::pair<long double, long double>>{
             {0, -1}, {0.25L, 0.5L}, {1.5L, 1}, {0.8L, -0.3L}, {2, 2}, {-0.5L, -1.5L}}) {
        EXPECT_NEAR(static_cast<double>(TablValueAt2D(table, x, y)), static_cast<double>(f(x, y)), 1e-15)
            << x << "," << y;
    }
    // Data begins with the row for y = -1, so that row is expected although 7 is asked for.
    table.M = 1;  // one row: the same row everywhere on y
    EXPECT_NEAR(static_cast<double>(TablValueAt2D(table, 0.25L, 7)), static_cast<double>(f(0.25L, -1)), 1e-15);
}

TEST(Tables, WholeRangeIntegrals)
{
    auto cubic = [](long double x) { return x * x * x - 2 * x + 1; };
    auto line = [](long double x) { return 3 * x - 1; };
    auto square = [](long double x) { return x * x; };
    struct Case {
        Function f;
        int32_t n;
        long double x0, x1, a, expected;
    };
    // The second argument of TablIntegral is a constant added to the function, so it contributes
    // its value times the length: 0.5 over -1..3 adds 2. A single point has length 0, so even a
    // constant of 3 gives 0. Simpson needs an odd number of points; with four, it covers the first
    // two cells and the trapezoid the last.
    for (const Case& c : std::initializer_list<Case>{
             {cubic, 5, 0, 2, 0, 2},        // Simpson is exact for cubics
             {cubic, 9, -1, 3, 0.5L, 18},   // 16 + 0.5*4
             {line, 4, 0, 3, 0, 10.5L},     // even: Simpson and one trapezoid
             {square, 4, 0, 3, 0, 8.0L / 3 + 6.5L},  // the trapezoid gives 6.5 for the last cell, not 19/3
             {line, 2, 1, 2, 0, 3.5L},      // two points: the trapezoid
             {line, 1, 2, 2, 0, 0},         // one point: nothing to integrate
             {line, 1, 2, 2, 3, 0},
         }) {
        EXPECT_NEAR(static_cast<double>(TablIntegral(*tableOf(c.f, c.n, c.x0, c.x1), c.a)),
                    static_cast<double>(c.expected), 1e-15)
            << c.n << " points";
    }
    EXPECT_EQ(TablIntegral(Tabl(), 3), 3);  // the new table: only the constant
}

TEST(Tables, IntegralsBetweenTwoArguments)
{
    const auto cubes = tableOf([](long double x) { return x * x * x; }, 9, 0, 8);
    const auto line = tableOf([](long double x) { return 3 * x - 1; }, 6, 0, 5);
    const auto reversed = tableOf([](long double x) { return 3 * x - 1; }, 6, 5, 0);  // X0 above X1
    const auto single = tableOf([](long double) { return 5; }, 1, 2, 2);
    auto exactLine = [](long double x1, long double x2) {
        return 1.5L * (x2 * x2 - x1 * x1) - (x2 - x1);
    };
    // The cases hold plain pointers, so the tables above must stay alive until the loop ends.
    struct Case {
        const Tabl* table;
        long double a, x1, x2, expected;
    };
    // From 2.25 to 2.75 the cubes 8 and 27 interpolate to 17.5 in the middle, and times 0.5 that
    // is 8.75. Swapped ends flip the sign of the whole result, the constant's share included. Both
    // rules are exact for a straight line, so those cases test partial cells and ends outside the
    // table.
    for (const Case& c : std::initializer_list<Case>{
             {cubes.get(), 0, 2, 6, 320},                 // grid points, an even number of cells: exact
             {cubes.get(), 0, 2, 5, 60 + 94.5L},          // odd: Simpson over 2..4, a trapezoid from 4 to 5
             {cubes.get(), 0, 2.25L, 2.75L, 8.75L},       // within one cell: the interpolated trapezoid
             {cubes.get(), 1, 6, 2, -320 - 4},            // reversed ends
             {line.get(), 0, 0.3L, 4.6L, exactLine(0.3L, 4.6L)},
             {line.get(), 2, -1.5L, 7, exactLine(-1.5L, 7) + 17},  // beyond both ends
             {line.get(), 0, 6, 8, exactLine(6, 8)},               // wholly beyond the table
             {reversed.get(), 0, 1.2L, 3.9L, exactLine(1.2L, 3.9L)},
             {single.get(), 0, 1.5L, 2.5L, 5},
         }) {
        // The tolerance is wider than in the other tests because neighbouring doubles near 320 are
        // already about 5.7e-14 apart.
        EXPECT_NEAR(static_cast<double>(TablIntegralBetween(*c.table, c.a, c.x1, c.x2)),
                    static_cast<double>(c.expected), 1e-13)
            << c.x1 << ".." << c.x2;
    }
    EXPECT_EQ(TablIntegralBetween(Tabl(), 3, 0, 1), 3);
}

TEST(Tables, TransposeSwapsTheArguments)
{
    Tabl table;
    table.N = 3;
    table.M = 2;
    table.Data = {11, 21, 31, 12, 22, 32};  // (i, j) holds 10*i + j
    table.XFirst = 1;
    table.YFirst = 0;
    table.X0 = 0;
    table.X1 = 2;
    table.DX = 1;
    table.Y0 = 5;
    table.Y1 = 6;
    table.DY = 1;
    // Taken before the transposition; the same value must come back later with the arguments
    // swapped.
    const long double before = TablValueAt2D(table, 1.5L, 5.25L);
    TablTranspose(table);
    // The first index still runs fastest, but a row now has two values: 31 moves from element 2 to
    // element 4.
    EXPECT_EQ(table.Data, (std::vector<long double>{11, 12, 21, 22, 31, 32}));
    EXPECT_EQ(table.N, 2);
    EXPECT_EQ(table.M, 3);
    EXPECT_EQ(table.XFirst, 0);
    EXPECT_EQ(table.YFirst, 1);
    EXPECT_EQ(table.X0, 5);
    EXPECT_EQ(table.Y1, 2);
    EXPECT_NEAR(static_cast<double>(TablValueAt2D(table, 5.25L, 1.5L)), static_cast<double>(before), 1e-15);

    const auto line = tableOf([](long double x) { return x; }, 3, 0, 2);
    // A table of one argument has nothing to swap and keeps its points.
    TablTranspose(*line);
    EXPECT_EQ(line->N, 3);
    EXPECT_EQ(line->Data, (std::vector<long double>{0, 1, 2}));
}

}  // namespace
