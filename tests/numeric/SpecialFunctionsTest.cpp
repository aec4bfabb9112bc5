#include "NumericFixture.h"
#include "ReferenceTable.h"

#include "MathHelpers.h"
#include "QElliptic.h"
#include "QErrorFunctions.h"
#include "QGamma.h"
#include "QIncompleteGamma.h"

#include <cmath>
#include <numbers>

using namespace qarven;
using namespace qarven::test;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double SqrtPi = 1.7724538509055160273L;

// The text that evaluates a reference line on the variables a, b, c, d.
std::string callText(const Reference& r)
{
    if (r.function == "hyp1f1")
        return "hypergeometric([a], [b], c)";
    if (r.function == "hyp2f1")
        return "hypergeometric([a, b], [c], d)";
    static const char* const names[] = {"a", "b", "c", "d"};
    std::string text = r.function + "(";
    for (size_t i = 0; i < r.arguments.size(); ++i)
        text += std::string(i > 0 ? ", " : "") + names[i];
    return text + ")";
}

// The error each method may make.
long double allowedError(const Reference& r)
{
    constexpr long double unit = 0x1p-63L;
    const long double x = r.arguments.back();
    const long double value = std::fabs(r.value);
    if (r.function == "gamma")  // the series is good to about 1e-19; each step of the recurrence rounds once
        return (8 + std::fabs(x)) * unit * value;
    if (r.function == "lnGamma")  // Cody's approximations are made for about 18 digits
        return 1e-18L * value;
    if (r.function == "erf" || r.function == "erfc" || r.function == "erfcx")
        return 1e-17L * value;  // CALERF's approximations are made for about 18 digits
    if (r.function == "lowerGamma" || r.function == "hyp1f1" || r.function == "hyp2f1")
        return 1e-14L * value;  // the series stop at a term below 1e-15 of the sum; the rest shrink geometrically
    if (r.function == "upperGamma")
        return 1e-9L * value;  // the asymptotic series is taken once its smallest term is below 1e-10 of the sum
    if (r.function.starts_with("jacobi"))
        // The amplitude 2^N·a_N·u, about u, carries a few roundings of a_N: an absolute error of a few units
        // of u, which the bounded functions take over.
        return (16 + 4 * std::fabs(r.arguments[0])) * unit;
    return 16 * unit * value;  // elliptic integrals: a converged arithmetic-geometric mean, a few roundings
}

}  // namespace

TEST_F(NumericLanguage, SpecialFunctionsAgreeWithReferenceValues)
{
    Varr* variables[] = {real("a", 0), real("b", 0), real("c", 0), real("d", 0)};
    const std::vector<Reference> references = ReadReferences("special_functions.txt");
    ASSERT_GT(references.size(), 130u);
    for (const Reference& r : references) {
        for (size_t i = 0; i < r.arguments.size(); ++i)
            variables[i]->Value = r.arguments[i];
        const long double value = EvaluateText(callText(r));
        ASSERT_EQ(code(), 0) << r.line;
        EXPECT_LE(std::fabs(value - r.value), allowedError(r)) << r.line << "\n  got " << static_cast<double>(value);
    }
}

TEST(SpecialFunctionRoutines, GammaAtItsEdges)
{
    EXPECT_NEAR(Gamma(0.5L), SqrtPi, 4e-19L);
    EXPECT_NEAR(Gamma(5), 24, 24 * 4e-19L);  // the series gives 1 at 2 to its rounding
    EXPECT_NEAR(Gamma(-0.5L), -2 * SqrtPi, 8e-19L);
    // below 1e-15 the argument is taken as the pole, with its sign
    EXPECT_EQ(Gamma(1e-16L), InfiniteValue);
    EXPECT_EQ(Gamma(-1e-16L), -InfiniteValue);
    EXPECT_EQ(Gamma(0), InfiniteValue);
    EXPECT_THROW(Gamma(-2), EMathError);
    EXPECT_THROW(Gamma(-1e15L), EMathError);  // at once, not after 1e15 steps of the recurrence
    // The language's gamma: the poles are InfiniteValue, a tiny negative argument is about 1/x.
    EXPECT_NEAR(NodeGamma(-0.5L), -2 * SqrtPi, 8e-19L);
    EXPECT_EQ(NodeGamma(-2), InfiniteValue);
    EXPECT_EQ(NodeGamma(0), InfiniteValue);
    EXPECT_EQ(NodeGamma(5e-16L), InfiniteValue);
    EXPECT_NEAR(NodeGamma(-1e-16L), -1e16L, 1e-2L);
    // Huge arguments end in the range's limits instead of looping: x - 1 is x beyond 2^64.
    EXPECT_EQ(CheckedFloat([] { return NodeGamma(-1e6L - 0.5L); }), 0);
    EXPECT_THROW(CheckedFloat([] { return NodeGamma(1e30L); }), EMathError);
    EXPECT_THROW(CheckedFloat([] { return NodeGamma(2000); }), EMathError);
}

TEST(SpecialFunctionRoutines, LnGammaAndFactorials)
{
    EXPECT_NEAR(LnGamma(1), 0, 1e-19L);
    EXPECT_NEAR(LnGamma(2), 0, 1e-19L);
    EXPECT_NEAR(LnGamma(1e-20L), 46.051701859880913680L, 1e-17L);
    EXPECT_EQ(LnGamma(0), InfiniteValue);
    EXPECT_EQ(LnGamma(-3.5L), InfiniteValue);
    EXPECT_NEAR(LnGamma(100), 359.1342053695753987760L, 1e-16L);
    struct Case {
        long double (*routine)(long double);
        long double x, value;
    } cases[] = {
        {FallingFactorial, 5, 120}, {FallingFactorial, 0, 1},   {FallingFactorial, 2.5L, 3.75L},
        {FallingFactorial, 1, 1},   {FallingFactorial, -1, NegativeFactorial},
        {DoubleFactorial, 7, 105},  {DoubleFactorial, 8, 384},  {DoubleFactorial, -0.5L, NegativeFactorial},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.routine(c.x), c.value) << static_cast<double>(c.x);
}

TEST(SpecialFunctionRoutines, ErrorFunctionsAtTheirRangeLimits)
{
    using enum ErrorFunctionKind;
    EXPECT_EQ(ErrorFunction(Erf, 0), 0);
    EXPECT_EQ(ErrorFunction(Erf, 30), 1);  // erfc is taken as 0 from 26 on
    EXPECT_EQ(ErrorFunction(Erf, -30), -1);
    EXPECT_EQ(ErrorFunction(Erfc, 27), 0);
    EXPECT_EQ(ErrorFunction(Erfc, -30), 2);
    EXPECT_NEAR(ErrorFunction(Erfcx, 30), 1 / (30 * SqrtPi), 1e-3L / (30 * SqrtPi));
    EXPECT_NEAR(ErrorFunction(Erfcx, -8.9L) / (2 * std::exp(79.21L)), 1, 1e-15L);
    EXPECT_EQ(ErrorFunction(Erfcx, -9.5L), 1.1e4932L);
    EXPECT_EQ(ErrorFunction(Erfcx, 1e309L), 0);
    // the two sides of the bound between the series and the rational function meet
    EXPECT_NEAR(ErrorFunction(Erf, 0.47L), ErrorFunction(Erf, std::nextafter(0.47L, 1.0L)), 1e-17L);
}

TEST(SpecialFunctionRoutines, EllipticFunctionsAtTheEndsOfTheParameter)
{
    using enum JacobiKind;
    for (const long double u : {-2.0L, 0.3L, 7.0L}) {
        EXPECT_EQ(JacobiElliptic(Sn, u, 0), std::sin(u));
        EXPECT_EQ(JacobiElliptic(Cn, u, 0), std::cos(u));
        EXPECT_EQ(JacobiElliptic(Dn, u, 0), 1);
    }
    EXPECT_NEAR(JacobiElliptic(Sn, 1, 1), 0.7615941559557648881L, 1e-19L);
    EXPECT_NEAR(JacobiElliptic(Cn, 1, 1), 0.6480542736638853995L, 1e-19L);
    EXPECT_NEAR(JacobiElliptic(Dn, 1, 1), 0.6480542736638853995L, 1e-19L);
    for (const long double u : {0.5L, 3.0L, 1e6L}) {
        const long double m = 0.5L;
        const long double sn = JacobiElliptic(Sn, u, m);
        const long double cn = JacobiElliptic(Cn, u, m);
        const long double dn = JacobiElliptic(Dn, u, m);
        EXPECT_LE(std::fabs(sn), 1);
        EXPECT_NEAR(sn * sn + cn * cn, 1, 1e-18L) << static_cast<double>(u);
        EXPECT_NEAR(dn * dn + m * sn * sn, 1, 1e-18L) << static_cast<double>(u);
    }
    EXPECT_NEAR(JacobiElliptic(Sn, 0.5L, 0.5L), 0.47075047365565L, 1e-14L);
    EXPECT_NEAR(EllipticK(0), Pi / 2, 1e-19L);
    EXPECT_NEAR(EllipticE(0), Pi / 2, 1e-19L);
    EXPECT_EQ(EllipticK(1), InfiniteValue);
    EXPECT_EQ(EllipticE(1), 1);
}

TEST(SpecialFunctionRoutines, IncompleteGammaBranches)
{
    for (const long double x : {0.5L, 3.0L, 20.0L}) {
        EXPECT_NEAR(LowerGamma(1, x), 1 - std::exp(-x), 1e-14L) << static_cast<double>(x);
        EXPECT_EQ(UpperGamma(1, x), std::exp(-x)) << static_cast<double>(x);  // the asymptotic series ends
    }
    EXPECT_EQ(LowerGamma(2.5L, 0), 0);
    EXPECT_EQ(UpperGamma(0.5L, 0), NodeGamma(0.5L));
    EXPECT_EQ(UpperGamma(0.5L, 0.1L), NodeGamma(0.5L) - LowerGamma(0.5L, 0.1L));
}

TEST_F(NumericLanguage, SpecialFunctionValuesAtTheEdges)
{
    real("u", 0.8L);
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"gamma(-2)", 1e4000L}, {"gamma(0)", 1e4000L}, {"lnGamma(-1)", 1e4000L},
        {"erf(0)", 0}, {"erf(30)", 1}, {"erfc(27)", 0}, {"erfc(-30)", 2}, {"erfcx(-9.5)", 1.1e4932L},
        {"upperGamma(2.5, 0)", NodeGamma(2.5L)}, {"lowerGamma(2.5, 0)", 0}, {"upperGamma(1, 2)", std::exp(-2.0L)},
        {"jacobiSn(u, 1)", Tanh(0.8L)}, {"jacobiCn(u, 1)", Sech(0.8L)}, {"jacobiDn(u, 1)", Sech(0.8L)},
        {"jacobiSn(u, 0)", std::sin(0.8L)}, {"ellipticKc(0)", 1e4000L}, {"ellipticEc(0)", 1},
        {"ellipticK(1)", 1e4000L}, {"ellipticE(1)", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateText(c.text), c.value) << c.text;
        EXPECT_EQ(code(), 0) << c.text;
    }
}

TEST_F(NumericLanguage, SpecialFunctionErrorsStandAtTheirFirstArgument)
{
    struct Case {
        const char* text;
        int32_t code;
        int32_t pos;
    } cases[] = {
        // a floating-point fault of the guarded functions is error 14 at the first argument
        {"lowerGamma(2, -1)", 14, 12},       // the logarithm of a negative number
        {"upperGamma(0, 1)", 14, 12},        // 1/s
        {"lowerGamma(2,   1e5)", 14, 12},    // the terms of the series overflow
        {"gamma(2000)", 14, 7},
        {"lnGamma(1e3000)", 14, 9},          // x² overflows above 12
        // the parameter of the elliptic functions must lie in [0, 1]
        {"jacobiSn(1.5, 1.0000001)", 14, 10}, {"jacobiDn(2, -0.1)", 14, 10},
        {"ellipticK(1.5)", 14, 11}, {"ellipticEc(-1e-10)", 14, 13},  // a negation stands at its operand
        // the series: a fault in it and its divergence (33) at the function's closing bracket
        {"hypergeometric([1], [0], 0.5)", 14, 29}, {"hypergeometric([1], [], 2)", 33, 26},
        {"hypergeometric([], [], 1e5)", 14, 27},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateText(c.text), 0) << c.text;
        EXPECT_EQ(code(), c.code) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
    }
}

TEST_F(NumericLanguage, HypergeometricSeriesMatchesClosedForms)
{
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"hypergeometric([], [], 1.5)", std::exp(1.5L)},
        {"hypergeometric([], [], -3)", std::exp(-3.0L)},
        {"hypergeometric([2.5], [], 0.3)", std::pow(0.7L, -2.5L)},
        {"hypergeometric([1, 1], [2], 0.5)", -std::log(0.5L) / 0.5L},
        {"hypergeometric([1, 1], [2], -0.9)", std::log(1.9L) / 0.9L},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateText(c.text), c.value, 1e-14L * std::fabs(c.value)) << c.text;
        EXPECT_EQ(code(), 0) << c.text;
    }
    // Parameter lists of any length: 150 pairs of equal parameters cancel, leaving e^z.
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += (i > 0 ? ", " : "") + std::to_string(i + 1) + ".5";
    EXPECT_NEAR(EvaluateText("hypergeometric([" + many + "], [" + many + "], 1)"), std::exp(1.0L), 1e-14L);
    EXPECT_EQ(code(), 0);
}

TEST_F(NumericLanguage, DerivativeByCentralDifference)
{
    Varr* x = real("x", 0);
    EXPECT_NEAR(EvaluateText("derivative(x^2, x, 3, 0.001)"), 6, 1e-15L);
    EXPECT_EQ(code(), 0);
    EXPECT_EQ(x->Value, 3.001L);  // the variable keeps the last value given to it
    // A side where the expression fails is replaced by the point itself, and no error stays.
    EXPECT_NEAR(EvaluateText("derivative(sqrt(x), x, 0, 0.1)"), std::sqrt(0.1L) / 0.1L, 1e-18L);
    EXPECT_EQ(code(), 0);
    EXPECT_EQ(x->Value, 0.1L);
    EXPECT_NEAR(EvaluateText("derivative(sqrt(x), x, 1, 2) + 1"), (std::sqrt(3.0L) - 1) / 2 + 1, 1e-18L);
    EXPECT_EQ(code(), 0);
    // A zero span, and a failure at the point itself.
    EvaluateText("derivative(x, x, 1, 0)");
    EXPECT_EQ(code(), 42);
    EXPECT_EQ(where(), 1);
    EvaluateText("derivative(ln(x), x, -1, 0.5)");
    EXPECT_EQ(code(), 14);
    EXPECT_EQ(where(), 16);  // at ln
    // Nested: the inner derivative differentiates in its own variable, the outer one sees its value.
    real("y", 0);
    EXPECT_NEAR(EvaluateText("derivative(derivative(y^3, y, x, 1e-4), x, 2, 1e-3)"), 12, 1e-5L);
    EXPECT_EQ(code(), 0);
    // The variable must be assignable.
    EvaluateText("derivative(x, 2, 1, 0.1)");
    EXPECT_NE(code(), 0);
}
