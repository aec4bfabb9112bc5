// Sums, products, integrals, roots, the case expression and the caught-error queries.
#include "NumericFixture.h"

#include <cmath>
#include <numbers>

using namespace qarven;
using namespace qarven::test;

namespace {

struct ValueCase {
    const char* text;
    long double value;
};

struct ErrorCase {
    const char* text;
    int32_t code;
    int32_t pos;
};

void expectValues(std::initializer_list<ValueCase> cases)
{
    for (const ValueCase& c : cases) {
        EXPECT_EQ(EvaluateText(c.text), c.value) << c.text;
        EXPECT_FALSE(ErrorPending()) << c.text << ": code " << ErrorState().errorCode;
    }
}

void expectErrors(std::initializer_list<ErrorCase> cases)
{
    for (const ErrorCase& c : cases) {
        EvaluateText(c.text);
        EXPECT_TRUE(ErrorPending()) << c.text;
        EXPECT_EQ(ErrorState().errorCode, c.code) << c.text;
        EXPECT_EQ(ErrorState().errorPos, c.pos) << c.text;
    }
}

}  // namespace

TEST_F(NumericLanguage, SumsAndProductsRunOverTheirRange)
{
    real("i", 0);
    real("j", 0);
    real("x", 0);
    expectValues({
        {"sum(i)for(i=1..10)", 55},
        {"sum(i)for(i=10..1)", 55},  // downward, both ends included
        {"sum(i)for(i=3..3)", 3},
        {"sum(i)for(i=0.5..2.5)", 3},  // the bounds are rounded, ties to even: 0..2
        {"product(i)for(i=1..5)", 120},
        {"sum(i)for(i=1..10, frac(i/2) = 0)", 30},
        {"product(i)for(i=1..6, i in {2, 3})", 6},
        {"product(i)for(i=1..6, i > 6)", 1},
        {"sum(sum(i*j)for(j=1..3))for(i=1..2)", 18},
        // real ranges: the terms at 0, 0.25, 0.5, 0.75 and 1, upward or downward
        {"sum(1)for(x=0..1, step=0.25)", 5},
        {"sum(x)for(x=0..1, step=0.25)", 2.5},
        {"sum(x)for(x=1..0, step=0.25)", 2.5},
        {"sum(x)for(x=0..1, step=0.25, x > 0.5)", 1.75},
        {"sum(x)for(x=0..1, step=2)", 0},
    });
}

TEST_F(NumericLanguage, TheControlVariableGetsItsValueBack)
{
    Varr* i = real("i", 7);
    EXPECT_EQ(EvaluateText("sum(i)for(i=1..3) + i"), 13);
    EXPECT_EQ(i->Value, 7);
    // A failing term leaves at once: the variable keeps the value of the failing pass.
    EvaluateText("sum(ln(i))for(i=3..-1)");
    EXPECT_EQ(code(), 14);
    EXPECT_EQ(i->Value, 0);
    // An undefined variable cannot be read back: it keeps the value of the last pass.
    auto* a = CreateObject<Arrr>(&MainModule->Members, "a");
    a->Lower = {1};
    a->Upper = {1};
    a->Reals = {UndefinedReal()};
    EXPECT_EQ(EvaluateText("sum(a[1])for(a[1]=1..4)"), 10);
    EXPECT_EQ(code(), 0);
    EXPECT_EQ(a->Reals[0], 4);
}

TEST_F(NumericLanguage, SumRangesAreChecked)
{
    real("i", 0);
    expectErrors({
        {"sum(i)for(i=1..3e9)", 18, 17},
        {"product(i)for(i=-2147483648..1)", 18, 19},  // one behind the negation
        // a real step must be positive; 0 would never end
        {"sum(i)for(i=0..1, step=0)", 18, 25},
        {"sum(i)for(i=0..1, step=-0.5)", 18, 26},
    });
}

TEST_F(NumericLanguage, AnOverflowingSumIsAMathError)
{
    real("i", 0);
    real("r", 0);
    EXPECT_FALSE(ExecuteText("r := product(1e3000)for(i=1..2)"));
    EXPECT_EQ(code(), 154);
    EXPECT_EQ(ErrorState().errorName, "Floating point overflow");
}

TEST_F(NumericLanguage, SimpsonIntegralsAreExactForCubics)
{
    real("x", 0);
    const long double third = EvaluateText("integral(x^2)for(x=0..1, 2)");
    EXPECT_NEAR(third, 1.0L / 3, 4 * 0x1p-64L);
    EXPECT_EQ(EvaluateText("integral(x^3)for(x=0..1, 3)"), EvaluateText("integral(x^3)for(x=0..1, 4)"));
    EXPECT_NEAR(EvaluateText("integral(x^3)for(x=1..0, 2)"), -0.25L, 4 * 0x1p-64L);
    EXPECT_EQ(code(), 0);
}

TEST_F(NumericLanguage, SimpsonIntegralsStayWithinTheRuleError)
{
    // |error| <= (b - a)·h^4/180·max|f''''|, plus the rounding of n terms.
    real("x", 0);
    constexpr long double Pi = std::numbers::pi_v<long double>;
    const long double h = Pi / 100;
    EXPECT_NEAR(EvaluateText("integral(sin(x))for(x=0..pi, 100)"), 2, Pi * std::pow(h, 4) / 180 + 1e-16L);
    const long double e = std::numbers::e_v<long double>;
    EXPECT_NEAR(EvaluateText("integral(exp(x))for(x=0..1, 1000)"), e - 1, e * 1e-12L / 180 + 1e-16L);
    EXPECT_EQ(code(), 0);
}

TEST_F(NumericLanguage, BisectionHalvesTheBracket)
{
    real("x", 0);
    const long double sqrt2 = std::sqrt(2.0L);
    EXPECT_LE(std::fabs(EvaluateText("root(x^2 - 2)for(x=0..2, 60)") - sqrt2), 0x1p-59L);
    EXPECT_LE(std::fabs(EvaluateText("root(x^2 - 2)for(x=2..0, 64)") - sqrt2), 0x1p-63L);
    expectValues({
        {"root(x - 1)for(x=0..1, 10)", 1},      // F(b) = 0 at once
        {"root(x)for(x=0..1, 10)", 0},          // F(a) = 0 first
        {"root(x - 0.5)for(x=0..1, 60)", 0.5},  // a midpoint on the root ends the search
        {"root(x - 0.3)for(x=0..1, 2)", 0.25},  // the last midpoint after two halvings
    });
}

TEST_F(NumericLanguage, IntegralAndRootErrors)
{
    Varr* x = real("x", 5);
    expectErrors({
        {"root(x^2 - 2)for(x=2..3, 60)", 43, 28},
        {"integral(x)for(x=0..1, 1)", 18, 25},
        {"root(x)for(x=-1..1, 3e9)", 18, 22},
        // floating-point faults inside, those of the integrand included, are error 89 at the node
        {"integral(x)for(x=0..1e4900, 2)", 89, 30},
        {"integral(x)for(x=-infinity..infinity, 2)", 89, 40},
        {"integral(frac(infinity))for(x=0..1, 2)", 89, 38},
        // language errors of the integrand pass unchanged
        {"integral(ln(x))for(x=0..1, 2)", 14, 14},
    });
    EXPECT_EQ(x->Value, 5);
}

TEST_F(NumericLanguage, CaseGivesTheValueOfTheFirstTrueCondition)
{
    real("x", 2);
    expectValues({
        {"case(x > 3 => 10 | x > 1 => 20 | x > 0 => 30)", 20},
        {"case(x > 3 => 10 | x < 1 => 20) else (30)", 30},
        {"case(x = 2 => 1)", 1},
        // only the chosen value is evaluated, and no condition after the true one
        {"case(x > 0 => 1 | ln(0) > 0 => 2)", 1},
        {"case(x < 0 => ln(0)) else (5)", 5},
        {"case(true => 1) + case(false => 1) else (2) * 3", 7},
    });
    expectErrors({{"case(x > 3 => 10 | x < 1 => 20)", 14, 31}});
}

TEST_F(NumericLanguage, ACaseBeforeTheElseOfAnIfNeedsItsEnd)
{
    Varr* x = real("x", 1);
    EXPECT_TRUE(ExecuteText("if x > 5 then x := case(x > 0 => 2); else x := 3 _if"));
    EXPECT_EQ(x->Value, 3);
    EXPECT_TRUE(ExecuteText("if x > 2 then x := (case(x > 0 => 4)) else x := 5 _if"));
    EXPECT_EQ(x->Value, 4);
}

// The symbolic calculus prints sums, products and case expressions in these forms; they are evaluated again.
TEST_F(NumericLanguage, ThePrintedFormsOfSumsProductsAndCaseParse)
{
    real("x", 3);
    real("i", 0);
    real("Ip1", 0);
    expectValues({
        {"sum((0)*(x)+(i)*(1))for(i=1..3)", 6},
        {"sum(i)for(i=1..3,i<>2)", 4},
        {"sum(i)for(i=1..2,step=0.5)", 4.5},
        {"sum(i)for(i=1..2,step=0.5,i<>1.5)", 3},
        {"product(x+i)for(i=1..3)", 4 * 5 * 6},
        {"product(x+i)for(i=1..3,i<>2)", 4 * 6},
        // the product rule's text of d/dx product(x+i)for(i=1..3) and of its form with a condition
        {"sum((1)*product(x+i)for(i=1..3,i<>Ip1))for(Ip1=1..3)", 5 * 6 + 4 * 6 + 4 * 5},
        {"sum((1)*product(x+i)for(i=1..3,{i<>2}and{i<>Ip1}))for(Ip1=1..3,Ip1<>2)", 4 + 6},
        {"case({x>0}=>1|{x<0}=>-1*(1))else(0)", 1},
        {"case({x>5}=>1)else(0)", 0},
    });
}

TEST_F(NumericLanguage, TheCaughtErrorIsKnownInItsHandler)
{
    Varr* p = real("p", -1);
    Varr* c = real("c", -1);
    Varr* inner = real("inner", -1);
    real("y", 0);
    EXPECT_EQ(EvaluateText("errorCode() + errorPosition()"), 0);  // nothing caught yet
    ASSERT_TRUE(ExecuteText("try y := ln(0) onException p := errorPosition(); c := errorCode() _try"));
    EXPECT_EQ(p->Value, 15);  // one before the parser's position behind ln(0), past the blank
    EXPECT_EQ(c->Value, 14);
    // A nested handler sees its own error; the enclosing one gets its error back afterwards.
    ASSERT_TRUE(ExecuteText("try y := ln(0) onException"
                            " try y := sin(1e17) onException inner := errorCode() _try; c := errorCode() _try"));
    EXPECT_EQ(inner->Value, 18);
    EXPECT_EQ(c->Value, 14);
    EXPECT_EQ(EvaluateText("errorCode()"), 0);
}
