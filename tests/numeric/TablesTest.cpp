#include "NumericFixture.h"

#include "QNodes_TabNew.h"

#include <cmath>
#include <cstring>
#include <vector>

using namespace qarven;
using namespace qarven::test;

namespace {

using Values = std::vector<long double>;

}  // namespace

TEST_F(NumericLanguage, TabulationFillsATableOfOneArgument)
{
    Tabl* t = table("t");
    real("x", 0);
    ASSERT_TRUE(ExecuteText("tabulate t := sqr(x) for x from 0 to 1 points 3"));
    EXPECT_EQ(t->Data, (Values{0, 0.25, 1}));
    EXPECT_EQ(t->N, 3);
    EXPECT_EQ(t->XFirst, 1);
    EXPECT_EQ(t->M, 0);
    EXPECT_EQ(t->X0, 0);
    EXPECT_EQ(t->X1, 1);
    EXPECT_EQ(t->DX, 0.5);
    EXPECT_EQ(EvaluateText("t(0.75)"), 0.625);  // the table reads as it was laid out

    ASSERT_TRUE(ExecuteText("tabulate t := x for x from 1 to 0 indices 0 to 10"));
    EXPECT_EQ(t->N, 11);
    EXPECT_EQ(t->XFirst, 0);
    EXPECT_EQ(t->DX, -0.1L);
    EXPECT_EQ(t->Data.front(), 1);
    EXPECT_EQ(t->Data.back(), 0);
}

TEST_F(NumericLanguage, TheLastPointIsTheUpperBoundExactly)
{
    Tabl* t = table("t");
    real("x", 0);
    ASSERT_TRUE(ExecuteText("tabulate t := x for x from 0 to 1 points 11"));
    long double accumulated = 0;
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(t->Data[static_cast<size_t>(k)], accumulated) << k;
        accumulated += t->DX;
    }
    ASSERT_NE(accumulated, 1);  // ten steps of 0.1 miss 1 in extended precision
    EXPECT_EQ(t->Data.back(), 1);
}

TEST_F(NumericLanguage, TabulationOfTwoArgumentsRunsTheFirstFastest)
{
    Tabl* t = table("t");
    Varr* x = real("x", 7);
    Varr* y = real("y", 8);
    ASSERT_TRUE(ExecuteText("tabulate t := x + 10*y for x from 0 to 1 points 2, y from 0 to 2 indices 5 to 7"));
    EXPECT_EQ(t->Data, (Values{0, 1, 10, 11, 20, 21}));
    EXPECT_EQ(t->N, 2);
    EXPECT_EQ(t->XFirst, 1);
    EXPECT_EQ(t->M, 3);
    EXPECT_EQ(t->YFirst, 5);
    EXPECT_EQ(t->Y0, 0);
    EXPECT_EQ(t->Y1, 2);
    EXPECT_EQ(t->DY, 1);
    EXPECT_EQ(x->Value, 7);  // the variables keep their values
    EXPECT_EQ(y->Value, 8);
}

TEST_F(NumericLanguage, GridErrorsLeaveTheTableAlone)
{
    Tabl* t = table("t");
    t->Data = {5, 6};
    real("x", 0);
    struct Case {
        const char* text;
        int32_t code;
        const char* at;  // the error stands at the start of this part of the text, or one behind it (18)
    } cases[] = {
        {"tabulate t := x for x from 1 to 1 points 3", 82, "1 points"},
        {"tabulate t := x for x from 0 to 1 points 1", 18, "1"},
        {"tabulate t := x for x from 0 to 1 indices 3 to 3", 18, "3"},
        {"tabulate t := x for x from 0 to 1 indices -2147483648 to 0", 18, "2147483648 to"},
        {"tabulate t := x for x from 0 to 1 indices 0 to 2147483647", 18, "2147483647"},  // 2^31 points
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ExecuteText(c.text)) << c.text;
        EXPECT_EQ(code(), c.code) << c.text;
        const std::string text = c.text;
        const int32_t part = static_cast<int32_t>(text.rfind(c.at)) + 1;
        EXPECT_EQ(where(), c.code == 18 ? part + 1 : part) << c.text;
        EXPECT_EQ(t->Data, (Values{5, 6})) << c.text;
    }
    EXPECT_EQ(ErrorState().errorValue1, 1);  // the last index must leave room for the count
    EXPECT_EQ(ErrorState().errorValue2, 2147483646);
}

TEST_F(NumericLanguage, AFailingExpressionLeavesTableAndVariablesUnchanged)
{
    Tabl* t = table("t");
    t->Data = {5, 6};
    Varr* x = real("x", 3);
    Varr* y = real("y", 4);
    EXPECT_FALSE(ExecuteText("tabulate t := ln(x) + y for x from 1 to -1 points 3, y from 0 to 1 points 2"));
    EXPECT_EQ(code(), 14);
    EXPECT_EQ(t->Data, (Values{5, 6}));
    EXPECT_EQ(t->N, 2);
    EXPECT_EQ(x->Value, 3);
    EXPECT_EQ(y->Value, 4);
}

TEST_F(NumericLanguage, TheUndefinedValueOfAVariableComesBackByItsBytes)
{
    table("t");
    Varr* x = real("x", UndefinedReal());
    ASSERT_TRUE(ExecuteText("tabulate t := 1 for x from 0 to 1 points 2"));
    const long double undefined = UndefinedReal();
    EXPECT_EQ(std::memcmp(&x->Value, &undefined, 10), 0);
}

TEST_F(NumericLanguage, ANewTableIsTwoZerosOnTheUnitInterval)
{
    Tabl* t = table("t");
    real("x", 0);
    ASSERT_TRUE(ExecuteText("tabulate t := x for x from 0 to 1 points 2, x from 0 to 1 points 4"));
    TNewTable(std::make_shared<const std::string>("newTable()"), 1, nullptr, 0, {}).EvaluateInto(*t);
    EXPECT_EQ(t->Data, (Values{0, 0}));
    EXPECT_EQ(t->N, 2);
    EXPECT_EQ(t->M, 0);
    EXPECT_EQ(t->X0, 0);
    EXPECT_EQ(t->X1, 1);
    EXPECT_EQ(t->DX, 1);
    DeclareText("table u = newTable()");
    EXPECT_EQ(code(), 0);
    auto* u = dynamic_cast<Tabl*>(FindObject(MainModule->Members, "u"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Data, (Values{0, 0}));
}

TEST_F(NumericLanguage, TabulationNamesATableAndRealVariables)
{
    table("t");
    real("x", 0);
    string("s");
    struct Case {
        const char* text;
        int32_t pos;
    } cases[] = {
        {"tabulate x := 1 for x from 0 to 1 points 2", 12},  // not a table: the parse stops behind the name
        {"tabulate t := 1 for s from 0 to 1 points 2", 23},  // not a real variable
        {"tabulate t := 1 for x from 0 to 1", 34},           // no number of points
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ExecuteText(c.text)) << c.text;
        EXPECT_EQ(code(), 1) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
    }
}
