// The complex routines against the C library's complex functions (which std::complex<long double> calls),
// and their fixed edge cases.
#include "FloatPolicy.h"
#include "QComplexUtils.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <complex>
#include <numbers>

using namespace qarven;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

using Routine = void (*)(const TComplex&, TComplex&);
using Library = std::complex<long double>;
using LibraryFunction = Library (*)(const Library&);

// The routine's value, with every floating-point fault raised.
TComplex checked(Routine routine, const TComplex& z)
{
    // The routine runs inside the lambda so that its floating-point flags are raised under the
    // guard, which turns them into EMathError.
    return CheckedFloat([&] {
        TComplex out;
        routine(z, out);
        return out;
    });
}

// These wrappers give the overloaded library functions one plain signature that fits the table.
// The std:: prefix in each body matters: without it a wrapper could call itself.
Library exp(const Library& z) { return std::exp(z); }
Library ln(const Library& z) { return std::log(z); }
Library decimalLog(const Library& z) { return std::log(z) / std::log(10.0L); }
Library binaryLog(const Library& z) { return std::log(z) / std::log(2.0L); }
Library sin(const Library& z) { return std::sin(z); }
Library cos(const Library& z) { return std::cos(z); }
Library tan(const Library& z) { return std::tan(z); }
Library cot(const Library& z) { return 1.0L / std::tan(z); }
Library arcsin(const Library& z) { return std::asin(z); }
Library arccos(const Library& z) { return std::acos(z); }
Library arctan(const Library& z) { return std::atan(z); }
Library sinh(const Library& z) { return std::sinh(z); }
Library cosh(const Library& z) { return std::cosh(z); }
Library tanh(const Library& z) { return std::tanh(z); }
Library coth(const Library& z) { return 1.0L / std::tanh(z); }
Library square(const Library& z) { return std::pow(z, 2.0L); }
Library cubeRoot(const Library& z) { return std::pow(z, 1.0L / 3); }
// Adapters that fix the exponent or base, so that routines with an extra parameter fit the Routine
// type. They pass both references straight on, which keeps the aliasing test below meaningful for
// them.
void cubeRootRoutine(const TComplex& z, TComplex& out) { CplPowerReal(z, 1.0L / 3, out); }
void squareRoutine(const TComplex& z, TComplex& out) { CplPowerReal(z, 2, out); }
void decimalLogRoutine(const TComplex& z, TComplex& out) { CplLogBase(z, 10, out); }

struct Function {
    const char* name;
    Routine routine;
    LibraryFunction reference;
};

// The decimal logarithm appears twice, through CplLg and through CplLogBase with base 10, and both
// are held to the same reference.
const Function Functions[] = {
    {"exp", CplExp, exp},           {"ln", CplLn, ln},             {"lg", CplLg, decimalLog},
    {"log2", CplLog2, binaryLog},   {"log10", decimalLogRoutine, decimalLog},
    {"sin", CplSin, sin},           {"cos", CplCos, cos},          {"tan", CplTg, tan},
    {"cot", CplCtg, cot},           {"arcsin", CplArcsin, arcsin}, {"arccos", CplArccos, arccos},
    {"arctan", CplArctan, arctan},  {"sinh", CplSh, sinh},         {"cosh", CplCh, cosh},
    {"tanh", CplTh, tanh},          {"coth", CplCth, coth},        {"square", squareRoutine, square},
    {"cube root", cubeRootRoutine, cubeRoot},
};

// Points in every quadrant, on the axes and across the branch cuts of the inverse functions.
const TComplex Points[] = {
    {0.5, 0.25}, {-0.75, 0.5}, {-1.5, -2}, {2, -0.5}, {0.3, 0}, {-3, 0}, {0, 1.25}, {0, -0.6},
    {2, 0}, {-2, 0}, {1.5, 1}, {-0.2, -3}, {4, 3}, {-1e-3, 2e-3},
};

}  // namespace

TEST(ComplexUtils, RoutinesAgreeWithTheLibrary)
{
    for (const Function& f : Functions)
        for (const TComplex& z : Points) {
            const TComplex got = checked(f.routine, z);
            const Library want = f.reference(Library(z.Re, z.Im));
            // Every formula is a few library calls and roundings; a wrong branch or sign is far off.
            const long double tolerance = 1e-16L * std::fmax(1, std::abs(want));
            // The tolerance follows the modulus of the whole result, not each part: with a modulus
            // of 20 both parts may be off by 2e-15, and below 1 the bound stays at 1e-16.
            EXPECT_NEAR(got.Re, want.real(), tolerance) << f.name << "(" << double(z.Re) << ", " << double(z.Im) << ")";
            EXPECT_NEAR(got.Im, want.imag(), tolerance) << f.name << "(" << double(z.Re) << ", " << double(z.Im) << ")";
        }
}
TEST(ComplexUtils, DivisionGivesTheLargeValueForAFailingQuotientAndLeavesNoFlag)
{
    // These are 1/0, 0/0 and a quotient near 1e8000, which is beyond the range of long double.
    const TComplex quotients[][2] = {{{1, 0}, {0, 0}}, {{0, 0}, {0, 0}}, {{1e4000L, 1}, {1e-4000L, 0}}};
    for (const auto& q : quotients) {
        // Starts each quotient with no flags, so whatever is found afterwards comes from the
        // division.
        std::feclearexcept(FE_ALL_EXCEPT);
        TComplex out;
        CplDiv(q[0], q[1], out);
        EXPECT_EQ(out.Re, 1.1E309L);
        EXPECT_EQ(out.Im, 1.1E309L);
        EXPECT_EQ(std::fetestexcept(CheckedFlags), 0);
    }
    // A flag raised before the division stays raised.
    std::feraiseexcept(FE_OVERFLOW);
    TComplex out;
    CplDiv({1, 0}, {0, 0}, out);
    // Equality checks two things at once: the earlier overflow flag survives, and the division by
    // zero adds none of its own.
    EXPECT_EQ(std::fetestexcept(CheckedFlags), FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    // |b|^2 itself is not guarded.
    EXPECT_THROW(CheckedFloat([] {
        TComplex q;
        // Squaring 1e3000 gives 1e6000, which overflows before the quotient is formed, so the
        // fault reaches CheckedFloat.
        CplDiv({1, 0}, {1e3000L, 0}, q);
        return q;
    }), EMathError);
    // The tangent's and cotangent's divisions go through it.
    EXPECT_EQ(checked(CplCth, {0, 0}).Re, 1.1E309L);
    // Pi / 2 is rounded, so its cosine is tiny but not zero. The tangent is then a true large
    // quotient, and the upper bound tells it from the substitute 1.1E309.
    const TComplex tangent = checked(CplTg, {Pi / 2, 0});
    EXPECT_GT(std::fabs(tangent.Re), 1e18L);
    EXPECT_LT(std::fabs(tangent.Re), 1e300L);
}

TEST(ComplexUtils, PowersLogarithmsAndInverseFunctionsAtTheirEdges)
{
    auto power = [](TComplex z, long double p) {
        return CheckedFloat([&] {
            TComplex out;
            CplPowerReal(z, p, out);
            return out;
        });
    };
    // The argument of -8 is pi, and a third of it is 60 degrees; with modulus 2 this gives 1 +
    // i*sqrt(3).
    const TComplex root = power({-8, 0}, 1.0L / 3);  // the principal value, not -2
    // EXPECT_NEAR compares as double, so with a bound this small two values near 1 must round to
    // the same double.
    EXPECT_NEAR(root.Re, 1, 1e-18L);
    EXPECT_NEAR(root.Im, std::sqrt(3.0L), 1e-18L);
    EXPECT_EQ(power({0, 0}, 2).Re, 0);
    EXPECT_EQ(power({0, 0}, 2).Im, 0);
    // Zero has a power only for a positive exponent; 0^0 raises just as 0^-1 does.
    EXPECT_THROW(power({0, 0}, 0), EMathError);
    EXPECT_THROW(power({0, 0}, -1), EMathError);

    EXPECT_EQ(checked(CplLn, {-1, 0}).Re, 0);
    EXPECT_EQ(checked(CplLn, {-1, 0}).Im, Pi);
    try {
        // A try block is used instead of EXPECT_THROW because the kind of the error is checked
        // too; ADD_FAILURE covers the case where nothing is thrown.
        checked(CplLn, {0, 0});
        ADD_FAILURE() << "ln(0) gave a value";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.kind(), MathErrorKind::DivisionByZero);
    }
    // Base 1 has the logarithm 0, which cannot divide, and base 0 has no logarithm. A negative
    // base is refused although the complex logarithm of -2 exists.
    for (long double base : {1.0L, 0.0L, -2.0L})
        EXPECT_THROW(CheckedFloat([&] {
            TComplex out;
            CplLogBase({2, 1}, base, out);
            return out;
        }), EMathError) << double(base);

    constexpr long double Acosh2 = 1.316957896924816708625046347L;  // ln(2 + sqrt(3))
    const TComplex arcsin = checked(CplArcsin, {2, 0});
    EXPECT_NEAR(arcsin.Re, Pi / 2, 1e-18L);
    EXPECT_NEAR(arcsin.Im, Acosh2, 1e-18L);
    // The imaginary part has the opposite sign to that of the arcsine, so that the two functions
    // add up to pi / 2.
    const TComplex arccos = checked(CplArccos, {2, 0});
    EXPECT_NEAR(arccos.Re, 0, 1e-18L);
    EXPECT_NEAR(arccos.Im, -Acosh2, 1e-18L);
    const TComplex upper = checked(CplArcsin, {2, 1});
    const TComplex lower = checked(CplArcsin, {2, -1});
    // Conjugate arguments must give conjugate results, here bit for bit.
    EXPECT_EQ(lower.Re, upper.Re);
    EXPECT_EQ(lower.Im, -upper.Im);

    // arctan(i): the quotient is 0, whose logarithm fails; arctan(-i) divides by zero and stays finite.
    EXPECT_THROW(checked(CplArctan, {0, 1}), EMathError);
    EXPECT_TRUE(std::isfinite(checked(CplArctan, {0, -1}).Im));
}

TEST(ComplexUtils, TheResultMayBeWrittenOverAnArgument)
{
    const TComplex a{1.5, -2}, b{-0.5, 3};
    using Binary = void (*)(const TComplex&, const TComplex&, TComplex&);
    for (Binary routine : {CplAdd, CplSub, CplMul, CplDiv}) {
        TComplex fresh, first = a, second = b;
        routine(a, b, fresh);
        // A routine that stored out.Re before it had read all the parts of its operands would go
        // wrong here. The next line repeats the check with the second operand as the target.
        routine(first, b, first);
        routine(a, second, second);
        // Exact equality is right, since the same operations run on the same numbers and only the
        // destination differs.
        EXPECT_EQ(first.Re, fresh.Re);
        EXPECT_EQ(first.Im, fresh.Im);
        EXPECT_EQ(second.Re, fresh.Re);
        EXPECT_EQ(second.Im, fresh.Im);
    }
    for (const Function& f : Functions) {
        TComplex fresh, same = a;
        f.routine(a, fresh);
        f.routine(same, same);
        EXPECT_EQ(same.Re, fresh.Re) << f.name;
        EXPECT_EQ(same.Im, fresh.Im) << f.name;
    }
    // The table covers the powers 2 and 1/3; this adds the square root with the result written
    // over its argument.
    TComplex scaled = a;
    CplPowerReal(scaled, 0.5, scaled);
    TComplex fresh;
    CplPowerReal(a, 0.5, fresh);
    EXPECT_EQ(scaled.Re, fresh.Re);
    EXPECT_EQ(scaled.Im, fresh.Im);
}
