#include "NumericFixture.h"
#include "ReferenceTable.h"

#include "FloatPolicy.h"

#include <cmath>
#include <limits>
#include <map>
#include <numbers>

using namespace qarven;
using namespace qarven::test;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double UnitRoundoff = 0x1p-64L;

// The error each formula may make, in units in the last place of its result.
long double allowedError(const Reference& r)
{
    static const std::map<std::string, long double> ulps = {
        // one call of the C library, within a unit or two
        {"sin", 2}, {"cos", 2}, {"tan", 2}, {"exp", 2}, {"ln", 2}, {"lg", 2}, {"arctan", 2}, {"sinh", 2},
        {"cosh", 2}, {"tanh", 2},
        // one correctly rounded operation
        {"sqrt", 0.5}, {"sqr", 0.5},
        // a library call and a quotient or a sum
        {"cot", 3}, {"coth", 3}, {"arccot", 3}, {"arcsin", 3}, {"arccos", 3},
        // two logarithms and their quotient
        {"log", 4},
    };
    const long double x = r.arguments[0];
    if (r.function == "factorial" || r.function == "doubleFactorial")
        return Ulp(r.value) * (r.function == "factorial" ? x : x / 2 + 1);  // one rounding per factor
    long double error = Ulp(r.value) * ulps.at(r.function);
    if (r.function == "arcsin" || r.function == "arccos") {
        // atan2 of x and sqrt(1 - x*x): 1 - x*x keeps the rounding error of x*x near |x| = 1, which moves
        // the angle by that error over 2·sqrt(1 - x^2).
        const long double root = std::sqrt(1 - x * x);
        if (root > 0)
            error += UnitRoundoff / (2 * root);
    }
    return error;
}

}  // namespace

TEST_F(NumericLanguage, FunctionsAgreeWithReferenceValues)
{
    Varr* a = real("a", 0);
    Varr* b = real("b", 0);
    const std::vector<Reference> references = ReadReferences("elementary_functions.txt");
    ASSERT_GT(references.size(), 150u);
    for (const Reference& r : references) {
        a->Value = r.arguments[0];
        if (r.arguments.size() > 1)
            b->Value = r.arguments[1];
        const long double value = EvaluateText(r.function + (r.arguments.size() > 1 ? "(a, b)" : "(a)"));
        ASSERT_EQ(code(), 0) << r.line;
        EXPECT_LE(std::fabs(value - r.value), allowedError(r)) << r.line << "\n  got " << static_cast<double>(value);
    }
}

TEST_F(NumericLanguage, ExactResults)
{
    constexpr long double infinity = std::numeric_limits<long double>::infinity();
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        // rounding passes through a 64-bit integer; round ties to even
        {"round(2.5)", 2}, {"round(3.5)", 4}, {"round(-2.5)", -2}, {"trunc(-2.7)", -2}, {"floor(-2.5)", -3},
        {"ceiling(2.1)", 3}, {"floor(3)", 3}, {"round(-9223372036854775807)", -9223372036854775807.0L},
        {"frac(-2.75)", -0.75}, {"frac(2.75)", 0.75}, {"abs(-3)", 3}, {"sign(-0.1)", -1}, {"sign(0)", 0},
        {"sign(5)", 1},
        // factorials round their argument
        {"factorial(0)", 1}, {"factorial(1)", 1}, {"doubleFactorial(0)", 1}, {"doubleFactorial(1)", 1},
        {"factorial(2.5)", 2}, {"factorial(3.5)", 24}, {"doubleFactorial(9)", 945}, {"doubleFactorial(8)", 384},
        {"min(4)", 4}, {"max(1, 3, 2)", 3}, {"min(3, -1, 2)", -1}, {"max(-infinity, -5)", -5},
        {"log(8, 2)", 3}, {"lg(1000)", 3}, {"ln(1)", 0}, {"exp(0)", 1}, {"sqrt(16)", 4}, {"sinh(0)", 0},
        {"tanh(0)", 0}, {"cosh(0)", 1},
        // the arc cotangent lies in (0, pi) and is pi/2 near 0
        {"arccot(0)", Pi / 2}, {"arccot(1e-17)", Pi / 2}, {"arccot(-1e-17)", Pi / 2}, {"arccot(1)", Pi / 4},
        {"arccot(-1)", 3 * Pi / 4},
        {"pi", Pi}, {"infinity", infinity}, {"-infinity", -infinity}, {"2*pi", 2 * Pi},
        {"sqrt(sqr(-3)) + abs(min(-1, 2)) * 2", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateText(c.text), c.value) << c.text;
        EXPECT_EQ(code(), 0) << c.text;
    }
}

TEST_F(NumericLanguage, DomainErrorsGiveTheirCodesAtTheFunction)
{
    struct Case {
        const char* text;
        int32_t code;
        int32_t pos;  // 14 at the closing bracket; 18 one behind the argument
    } cases[] = {
        {"ln(0)", 14, 5}, {"ln(-1)", 14, 6}, {"lg(0)", 14, 5}, {"sqrt(-1)", 14, 8}, {"arcsin(1.5)", 14, 11},
        {"arccos(-2)", 14, 10}, {"cot(0)", 14, 6}, {"log(5, 1)", 14, 9}, {"log(1, 1)", 14, 9},
        {"exp(11357)", 14, 10}, {"sqr(1e3000)", 14, 11},
        {"round(1e19)", 14, 11}, {"floor(-1e19)", 14, 12}, {"ceiling(infinity)", 14, 17}, {"trunc(1e300)", 14, 12},
        // the hyperbolic functions need e^|x|, bounded or not
        {"sinh(12000)", 14, 11}, {"cosh(-20000)", 14, 12}, {"tanh(20000)", 14, 11}, {"coth(0)", 14, 7},
        {"factorial(1755)", 14, 15}, {"doubleFactorial(3210)", 14, 21},
        {"factorial(-1)", 18, 13}, {"factorial(2147483648)", 18, 12}, {"doubleFactorial(-0.5)", 18, 19},
        {"sin(1.0000001e16)", 18, 6}, {"cos(-1.0000001e16)", 18, 7}, {"tan(2e16)", 18, 6}, {"cot(-2e16)", 18, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateText(c.text), 0) << c.text;
        EXPECT_EQ(code(), c.code) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
    }
    EvaluateText("sin(1.0000001e16)");
    EXPECT_EQ(ErrorState().errorValue1, -1e16L);
    EXPECT_EQ(ErrorState().errorValue2, 1e16L);
    EXPECT_EQ(ErrorState().errorValue3, 1.0000001e16L);
}

TEST_F(NumericLanguage, UnguardedFunctionsPassFaultsOnAsTheyAre)
{
    int32_t pos = 1;
    std::unique_ptr<TNode> frac(ParseWith("frac(infinity)", pos, QExpression));
    ASSERT_TRUE(frac);
    EXPECT_THROW(frac->GetReal(), EMathError);
    // At the front door it is a foreign exception.
    real("x", 0);
    EXPECT_FALSE(ExecuteText("x := frac(infinity)"));
    EXPECT_EQ(code(), 154);
    EXPECT_EQ(ErrorState().errorName, "Invalid floating point operation");
    // A guarded function around it reports error 14 at itself.
    EXPECT_EQ(EvaluateText("exp(frac(infinity)) + 1"), 0);
    EXPECT_EQ(code(), 14);
    EXPECT_EQ(where(), 20);  // one before the parser's position, which is past the blank
    EXPECT_EQ(EvaluateText("round(frac(infinity))"), 0);
    EXPECT_EQ(code(), 14);
    EXPECT_EQ(where(), 21);
}

TEST_F(NumericLanguage, ArgumentsAreEvaluatedInTheirOrder)
{
    // The logarithm reads its base first; min and max read from left to right.
    EvaluateText("log(ln(0), sqrt(-1))");
    EXPECT_EQ(where(), 19);
    EvaluateText("min(ln(0), sqrt(-1))");
    EXPECT_EQ(where(), 9);
}

TEST_F(NumericLanguage, MemoryGivesTheHeapInUse)
{
    const long double before = EvaluateText("memory()");
    EXPECT_GT(before, 0);
    constexpr size_t size = 4u << 20;
    auto block = std::make_unique<char[]>(size);
    asm volatile("" : : "g"(block.get()) : "memory");  // the block must exist while memory() looks
    EXPECT_GE(EvaluateText("memory()"), before + size);
    DeclareText("real m = memory()");  // not while a variable definition is evaluated
    EXPECT_EQ(code(), 125);
    EXPECT_EQ(where(), 17);
    EvaluateText("memory()");
    EXPECT_EQ(code(), 0);
}
