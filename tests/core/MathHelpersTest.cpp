/*
 * Checks the long double math functions and the layer that turns floating-point flags into
 * EMathError. The functions return a value or throw with a kind, which mathError catches so that a
 * test can compare it. The later tests cover CheckedFloat, which runs a calculation with traps
 * masked and looks at the flags it raised, the mapping of kinds to language codes, and the
 * conversions to integers. Many limits rest on the 80-bit long double, whose largest value is
 * about 1.19e4932.
 */
#include "FloatPolicy.h"
#include "MathHelpers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

using namespace qarven;

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double Inf = std::numeric_limits<long double>::infinity();
const long double NaN = std::numeric_limits<long double>::quiet_NaN();

// The kind of the math error that f raises; nullopt when it raises none.
std::optional<MathErrorKind> mathError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EMathError& e) {
        return e.kind();
    }
    return std::nullopt;
}

// Values the compiler cannot fold.
long double opaque(long double x)
{
    // Going through a volatile makes the calculation happen at run time; one done by the compiler
    // would raise no flags for the tests to see.
    volatile long double v = x;
    return v;
}

}  // namespace

TEST(MathHelpers, CeilFloorAndSign)
{
    const std::tuple<long double, int64_t, int64_t> cases[] = {
        {-1.5L, -1, -2}, {2.0L, 2, 2}, {0.25L, 1, 0}, {-0.0L, 0, 0}, {1e18L, 1000000000000000000, 1000000000000000000},
        {-9223372036854775808.0L, INT64_MIN, INT64_MIN},
    };
    for (const auto& [x, ceil, floor] : cases) {
        EXPECT_EQ(Ceil(x), ceil) << x;
        EXPECT_EQ(Floor(x), floor) << x;
    }
    // 2^63 is just out of range although -2^63 above is in it, because int64_t reaches only to
    // 2^63 - 1.
    for (long double bad : {1e19L, -1e19L, 9223372036854775808.0L, Inf, NaN}) {
        EXPECT_EQ(mathError([&] { Ceil(bad); }), MathErrorKind::InvalidOperation) << bad;
        EXPECT_EQ(mathError([&] { Floor(bad); }), MathErrorKind::InvalidOperation) << bad;
    }
    EXPECT_EQ(Sign(-0.0L), 0);
    EXPECT_EQ(Sign(0.0L), 0);
    // The value would be 0 as a double, so this holds only if Sign works in long double.
    EXPECT_EQ(Sign(-1e-4000L), -1);
    EXPECT_EQ(Sign(3.0L), 1);
    EXPECT_EQ(Min(-3, 2), -3);
    EXPECT_EQ(Max(-3, 2), 2);
    EXPECT_EQ(MinReal(2, 1), 1);
    EXPECT_EQ(MaxReal(2, 1), 2);
    EXPECT_EQ(MinReal(1, 2), 1);
}

TEST(MathHelpers, PowersAndTheirDomains)
{
    const std::tuple<long double, long double, long double> values[] = {
        {-2, 3, -8}, {4, 0.5L, 2}, {0, 2, 0}, {7, 0, 1}, {2, -2, 0.25L}, {-2, -3, -0.125L}, {10, 18, 1e18L},
        {2, 0.5L, std::sqrt(2.0L)},
    };
    for (const auto& [base, exponent, result] : values)
        EXPECT_EQ(RealPower(base, exponent), result) << base << "^" << exponent;

    try {
        RealPower(0, 0);
        ADD_FAILURE() << "0^0 gave a value";
    } catch (const EMathError& e) {
        // 0^0 has a kind of its own and an empty message, which sets it apart from the invalid
        // operation of a negative base with a fractional exponent.
        EXPECT_EQ(e.kind(), MathErrorKind::General);
        EXPECT_STREQ(e.what(), "");
    }
    const std::tuple<long double, long double, MathErrorKind> failures[] = {
        {-8, 1.0L / 3, MathErrorKind::InvalidOperation},
        {0, -1, MathErrorKind::DivisionByZero},
        {0, -0.5L, MathErrorKind::DivisionByZero},
        {10, 5000, MathErrorKind::Overflow},
        {10, 5000.5L, MathErrorKind::Overflow},
        {-10, 5001, MathErrorKind::Overflow},
    };
    // An integer exponent takes another path than a fractional one, as -2 to the third is -8 while
    // -8 to a third is invalid, so overflow is tried with 5000 and with 5000.5.
    for (const auto& [base, exponent, kind] : failures)
        EXPECT_EQ(mathError([&] { RealPower(base, exponent); }), kind) << base << "^" << exponent;

    EXPECT_EQ(IntPower(3, 0), 1);
    EXPECT_EQ(IntPower(-3, 3), -27);
    EXPECT_EQ(IntPower(2, 63), 9223372036854775808.0L);
    // 2^16400 is itself beyond the largest long double, just under 2^16384, so dividing 1 by it
    // cannot give this result.
    EXPECT_EQ(IntPower(2, -16400), std::ldexp(1.0L, -16400));  // subnormal, reached through the reciprocal
    // The exponent has no positive counterpart in int32_t, so its size has to be taken in a wider
    // or unsigned type.
    EXPECT_EQ(mathError([] { IntPower(0.5L, INT32_MIN); }), MathErrorKind::Overflow);
    EXPECT_EQ(mathError([] { IntPower(0, -1); }), MathErrorKind::DivisionByZero);
    EXPECT_EQ(mathError([] { IntPower(10, 5000); }), MathErrorKind::Overflow);
}

TEST(MathHelpers, Logarithms)
{
    EXPECT_EQ(Log10(1000), 3);
    EXPECT_EQ(Log2(8), 3);
    // The base comes first.
    EXPECT_EQ(LogN(2, 8), 3);
    EXPECT_EQ(LogN(10, 0.01L), -2);
    // A logarithm of 0 counts as a division by zero, one of a negative number as invalid. With
    // base 1 the divisor log 1 is 0, so 5 gives a division by zero and 1 gives 0/0, which is
    // invalid.
    const std::tuple<std::function<void()>, MathErrorKind> failures[] = {
        {[] { Log10(-1); }, MathErrorKind::InvalidOperation},
        {[] { Log10(0); }, MathErrorKind::DivisionByZero},
        {[] { Log2(-0.5L); }, MathErrorKind::InvalidOperation},
        {[] { Log2(0); }, MathErrorKind::DivisionByZero},
        {[] { LogN(1, 5); }, MathErrorKind::DivisionByZero},
        {[] { LogN(1, 1); }, MathErrorKind::InvalidOperation},
        {[] { LogN(-2, 8); }, MathErrorKind::InvalidOperation},
    };
    for (const auto& [f, kind] : failures)
        EXPECT_EQ(mathError(f), kind);
}

TEST(MathHelpers, AnglesAndHyperbolicFunctions)
{
    EXPECT_EQ(ArcSin(1), Pi / 2);
    EXPECT_EQ(ArcCos(-1), Pi);
    EXPECT_EQ(ArcCos(1), 0);
    // EXPECT_NEAR takes doubles, so for values of this size a tolerance of 1e-18 asks both sides
    // to round to the same double.
    EXPECT_NEAR(ArcSin(0.5L), Pi / 6, 1e-18L);
    EXPECT_EQ(ArcTan2(1, -1), 3 * Pi / 4);
    // std::atan2 would give -pi for a negative zero, so the sign of the zero has to be dropped.
    EXPECT_EQ(ArcTan2(-0.0L, -1), Pi);  // never -pi
    EXPECT_NEAR(DegToRad(180), Pi, 1e-18L);
    EXPECT_EQ(mathError([] { ArcSin(1.5L); }), MathErrorKind::InvalidOperation);
    EXPECT_EQ(mathError([] { ArcCos(-2); }), MathErrorKind::InvalidOperation);

    EXPECT_NEAR(Tan(Pi / 4), 1, 1e-18L);
    EXPECT_NEAR(Cotan(Pi / 4), 1, 1e-18L);
    EXPECT_EQ(mathError([] { Cotan(0); }), MathErrorKind::DivisionByZero);

    EXPECT_EQ(Cosh(0), 1);
    EXPECT_NEAR(Sinh(1), (std::exp(1.0L) - std::exp(-1.0L)) / 2, 1e-18L);
    // e^11357 alone overflows, since the logarithm of the largest long double is about 11356.52.
    // Halving moves the limit up by ln 2 to about 11357.21, so 11357 must still work and 11357.5
    // must fail.
    EXPECT_TRUE(std::isfinite(Cosh(11357)));
    EXPECT_EQ(Floor(9223372036854775807.5L), INT64_MAX);
    EXPECT_EQ(mathError([] { Cosh(11357.5L); }), MathErrorKind::Overflow);
    EXPECT_EQ(mathError([] { Sinh(-20000); }), MathErrorKind::Overflow);
    // e^20000 is out of range, yet the quotient has the limit 1 and must not end in an overflow.
    EXPECT_EQ(Tanh(20000), 1);
    EXPECT_EQ(Tanh(-20000), -1);
}

TEST(MathHelpers, HypotDoesNotOverflowForLargeArguments)
{
    // The squares, 9e8000 and 16e8000, do not fit a long double, so the arguments must be scaled
    // before squaring.
    const long double h = Hypot(3e4000L, 4e4000L);
    // Dividing first brings the value near 1; as a double, 5e4000 would be infinite.
    EXPECT_NEAR(h / 5e4000L, 1, 1e-18L);
    EXPECT_EQ(Hypot(3, 4), 5);
    EXPECT_EQ(Hypot(-3, 0), 3);
    EXPECT_EQ(Hypot(0, 0), 0);
    EXPECT_EQ(Hypot(-Inf, 1), Inf);
    EXPECT_EQ(mathError([] { Hypot(LDBL_MAX, LDBL_MAX); }), MathErrorKind::Overflow);
}

TEST(FloatPolicy, TrapsStayMaskedAndFlagsBecomeMathErrors)
{
    InitFloatEnvironment();
    // 0 means that no floating-point exception traps.
    EXPECT_EQ(fegetexcept(), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(opaque(1) / opaque(0), Inf);  // no trap

    const std::tuple<std::function<long double()>, MathErrorKind> cases[] = {
        {[] { return opaque(1) / opaque(0); }, MathErrorKind::DivisionByZero},
        {[] { return opaque(0) / opaque(0); }, MathErrorKind::InvalidOperation},
        {[] { return std::sqrt(opaque(-1)); }, MathErrorKind::InvalidOperation},
        {[] { return opaque(Inf) - opaque(Inf); }, MathErrorKind::InvalidOperation},
        {[] { return opaque(LDBL_MAX) * opaque(2); }, MathErrorKind::Overflow},
        {[] { return static_cast<long double>(static_cast<double>(opaque(1e400L))); }, MathErrorKind::Overflow},
    };
    for (const auto& [compute, kind] : cases)
        EXPECT_EQ(mathError([&] { CheckedFloat(compute); }), kind);
    EXPECT_EQ(CheckedFloat([] { return opaque(1) / opaque(4); }), 0.25L);
    EXPECT_EQ(mathError([] { CheckedFloat([] { return opaque(1e-4000L) * opaque(1e-4000L); }); }), std::nullopt)
        << "underflow is no error";
    EXPECT_STREQ(EMathError(MathErrorKind::DivisionByZero).what(), "Floating point division by zero");
}

TEST(FloatPolicy, CheckedRegionsKeepTheFlagsOfTheirSurroundings)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double big = opaque(LDBL_MAX) * opaque(2);  // overflow flag raised outside any region
    (void)big;
    // The overflow flag from before must not count against this region, and it must be set again
    // when the region ends.
    EXPECT_EQ(CheckedFloat([] { return opaque(2) + opaque(2); }), 4);
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));

    // An overflow before a nested region is still seen by the outer region.
    EXPECT_EQ(mathError([] {
                  CheckedFloat([] {
                      const long double r = opaque(LDBL_MAX) * opaque(2);
                      CheckedFloat([] { return opaque(1) + opaque(1); });
                      return r;
                  });
              }),
              MathErrorKind::Overflow);
    // A language error inside passes through and the flags are restored.
    std::feclearexcept(FE_ALL_EXCEPT);
    // Leaving through an exception has to restore the flags just as a normal end does; they were
    // clear before, so none may be set after.
    EXPECT_THROW(CheckedFloat([]() -> long double { throw std::logic_error("inner"); }), std::logic_error);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
}

TEST(FloatPolicy, MathErrorsMapToLanguageCodes)
{
    // These are the codes a program of the language sees: "0^0" gives 88, "1/0" gives 16 and an
    // overflowing product 89.
    EXPECT_EQ(MathErrorCode(MathErrorKind::InvalidOperation), 88);
    EXPECT_EQ(MathErrorCode(MathErrorKind::General), 88);
    EXPECT_EQ(MathErrorCode(MathErrorKind::DivisionByZero), 16);
    EXPECT_EQ(MathErrorCode(MathErrorKind::Overflow), 89);
    EXPECT_EQ(MathCode::FunctionUndefined, 14);
}

TEST(FloatPolicy, ConversionsToIntegersRefuseNaNAndOutOfRange)
{
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4. The range applies to the rounded value,
    // so 2147483647.4 still fits.
    const std::tuple<long double, int32_t> rounded[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-0.5L, 0}, {1.4999L, 1}, {2147483647.4L, 2147483647},
        {-2147483648.0L, INT32_MIN},
    };
    for (const auto& [x, n] : rounded)
        EXPECT_EQ(RoundToInt32(x), n) << x;
    // 2147483647.5 rounds to the even 2147483648, one above the largest int32_t, and so must be
    // refused.
    for (long double bad : {NaN, Inf, 2147483647.5L, -2147483648.6L, 3e9L})
        EXPECT_EQ(mathError([&] { RoundToInt32(bad); }), MathErrorKind::InvalidOperation) << bad;

    EXPECT_EQ(RoundToInt64(-7.5L), -8);
    EXPECT_EQ(RoundToInt64(9223372036854775807.0L), INT64_MAX);
    EXPECT_EQ(mathError([] { RoundToInt64(9.3e18L); }), MathErrorKind::InvalidOperation);
    // Truncation goes towards zero, where Floor would give -2.
    EXPECT_EQ(TruncToInt64(-1.9L), -1);
    EXPECT_EQ(mathError([] { TruncToInt64(NaN); }), MathErrorKind::InvalidOperation);
    EXPECT_EQ(RoundHalfEven(0.5L), 0);
    EXPECT_EQ(RoundHalfEven(1.5L), 2);
}
