/*
 * Checks the conversions between numbers and texts: reals to text and back, whole numbers in a
 * base, padding and point alignment. Most tests walk a table of inputs with their exact results,
 * so a new rule usually means a new row. Where an exception's message or kind matters, the call
 * sits in a try block followed by ADD_FAILURE, which reports a missing throw. One test changes the
 * process-wide C locale and puts it back.
 */
#include "FloatPolicy.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstring>
#include <limits>
#include <string>

using namespace qarven;

namespace {

struct TextCase {
    int maxLen;
    long double x;
    const char* text;
};

}  // namespace

TEST(NumberText, RealToTextGivesTheLanguagesNumberTexts)
{
    // The length includes the leading blank of a non-negative number: with 5, 3.14159 becomes "
    // 3.14". With 6, 0.00123456 has room for " 1." and "E-3"; the bare point is then dropped,
    // which leaves " 1E-3".
    const TextCase cases[] = {
        // The cases of the number-text rules first.
        {30, 1234.5L, " 1234.5"},
        {30, -0.001L, "-0.001"},
        {30, 1e6L, " 1E+6"},
        {30, 1.5e-4L, " 1.5E-4"},
        {30, 0.0L, " 0"},
        {30, 123456.7L, " 123456.7"},
        {5, 3.14159L, " 3.14"},
        // Edges of the fixed range, 18 rounded digits, long exponents, negative zero.
        {30, 1e-3L, " 0.001"},
        {30, 1e-4L, " 1E-4"},
        {30, 999999.0L, " 999999"},
        {30, -1e300L, "-1E+300"},
        {30, 1.0L / 3, " 0.333333333333333333"},
        {30, 2.0L / 3, " 0.666666666666666667"},
        {30, 1e-300L / 3, " 3.33333333333333333E-301"},
        {30, LDBL_MAX, " 1.18973149535723177E+4932"},
        {30, -0.0L, " 0"},
        {30, 100.0L, " 100"},
        // Too long in the fixed form: the shorter exponent form, its digits cut (not rounded) to the length.
        {10, 123456.789L, " 1.2345E+5"},
        {6, 0.00123456L, " 1E-3"},
        {4, 0.5L, " 0.5"},
        {3, 1.5e-4L, " 1E-4"},  // cut back to the point and still longer than asked
        {30, std::numeric_limits<long double>::infinity(), "infinity"},
        {30, -std::numeric_limits<long double>::infinity(), "-infinity"},
        {30, std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(RealToText(c.maxLen, c.x), c.text) << "maxLen " << c.maxLen << ", x " << c.text;
    EXPECT_EQ(RealToStr(1234.5L), " 1234.5");
}

TEST(NumberText, UndefinedValueIsRecognisedByItsBytes)
{
    const long double undefined = UndefinedReal();
    unsigned char bytes[10];
    // Copies ten bytes because the x87 extended format keeps its value in ten; the rest of a long
    // double is padding.
    std::memcpy(bytes, &undefined, 10);
    for (unsigned char b : bytes)
        EXPECT_EQ(b, 0xFF);
    EXPECT_TRUE(IsUndefined(undefined));
    EXPECT_FALSE(IsUndefined(std::numeric_limits<long double>::quiet_NaN()));
    // Minus infinity also has 0xFF in bytes 8 and 9 and differs only in byte 7, which is 0x80, so
    // this fails if byte 7 is not looked at.
    EXPECT_FALSE(IsUndefined(-std::numeric_limits<long double>::infinity()));
    // Only bytes 7, 8 and 9 matter.
    long double other = 0;
    std::memset(&other, 0, sizeof other);
    std::memset(reinterpret_cast<unsigned char*>(&other) + 7, 0xFF, 3);
    EXPECT_TRUE(IsUndefined(other));

    EXPECT_EQ(RealToStrUndef(undefined), "");
    EXPECT_EQ(RealToStrUndef(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(RealToStrUndef(-std::numeric_limits<long double>::infinity()), "-INF");
    EXPECT_EQ(RealToStrUndef(-2.5L), "-2.5");
}

TEST(NumberText, StrToRealReadsDecimalTexts)
{
    // Underflow gives 0, while overflow raises below. LDBL_MAX is spelt with 21 digits because its
    // 18-digit text ends in 177 and lies above the largest value.
    const std::pair<const char*, long double> good[] = {
        {"1.5", 1.5L}, {"  2", 2.0L}, {"-3e2", -300.0L}, {"+.5", 0.5L}, {"5.", 5.0L}, {"1E+3", 1000.0L},
        {"0.1", 0.1L}, {"7 ", 7.0L}, {"1e-5000", 0.0L}, {"1.18973149535723176502e4932", LDBL_MAX},
    };
    for (const auto& [text, value] : good)
        EXPECT_EQ(StrToReal(text), value) << text;

    // strtold would take "inf", "nan", "0x10" and the leading tab, so these rows pin a stricter
    // grammar.
    for (const char* bad : {"", " ", "1e", "1,5", "abc", "inf", "nan", "0x10", "1.5x", ".", "-", "1e+", "1 2",
                            "\t1"}) {
        try {
            StrToReal(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.what(), "Invalid floating value") << bad;
        }
    }
    try {
        StrToReal("1e5000");
        ADD_FAILURE() << "no overflow";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.kind(), MathErrorKind::Overflow);
    }
}

TEST(NumberText, ConversionsIgnoreTheUsersLocale)
{
    // Locales whose decimal point is ","; only installed ones can be tried (none are generated here).
    const char* candidates[] = {"ru_RU.UTF-8", "ru_RU.utf8", "ru_RU.CP1251", "ru_RU", "de_DE.UTF-8",
                                "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the loop.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            found = name;
            break;
        }
    }
    if (!found) {
        // The loop may have set a locale and then passed over it for its decimal point, so it is
        // restored here too, before GTEST_SKIP returns from the test.
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no installed locale with a decimal comma (see locale -a)";
    }
    EXPECT_EQ(RealToStr(1234.5L), " 1234.5") << found;
    EXPECT_EQ(RealToStr(1.5e-4L), " 1.5E-4") << found;
    EXPECT_EQ(StrToReal("1.5"), 1.5L) << found;
    EXPECT_THROW(StrToReal("1,5"), EMathError) << found;
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(NumberText, IntToBaseWritesDigitsMostSignificantFirst)
{
    // Bases run from 2 to 36; 1 and 37 give an empty text, not an exception. Zero still gives one
    // digit.
    const std::tuple<uint32_t, int, const char*> cases[] = {
        {255, 16, "FF"}, {0, 2, "0"}, {5, 2, "101"}, {35, 36, "Z"}, {36, 36, "10"},
        {4294967295u, 16, "FFFFFFFF"}, {4294967295u, 2, "11111111111111111111111111111111"}, {8, 8, "10"},
        {10, 1, ""}, {10, 37, ""},
    };
    for (const auto& [value, base, text] : cases)
        EXPECT_EQ(IntToBase(value, base), text) << value << " base " << base;
}

TEST(NumberText, PadLeftAcceptsAtMost255Characters)
{
    EXPECT_EQ(PadLeft("ab", 5), "   ab");
    EXPECT_EQ(PadLeft("abcdef", 3), "abcdef");
    // The limit is on the text passed in, not on the result: 255 characters may be padded to 300.
    EXPECT_EQ(PadLeft(std::string(255, 'x'), 300).size(), 300u);
    try {
        PadLeft(std::string(256, 'x'), 300);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "Error: string length>255, length=256");
    }
}

TEST(NumberText, FormatNumberTextAlignsPoints)
{
    const std::string wide = std::string(3, ' ') + "-7" + std::string(19, ' ');
    // Where there is room, the integer part ends in column width - decimals - 1. For width 8 and 3
    // decimals that is column 4, so "1.5" gets three blanks in front and two behind. An exponent
    // takes its columns first: 12 - 3 - 2 - 1 = 6 for "1.23456E+5". Surplus decimals are cut, not
    // rounded.
    const std::tuple<const char*, int, int, std::string> cases[] = {
        {"1.5", 8, 3, "   1.5  "},
        {"12", 8, 3, "  12    "},
        {" 1.23456", 8, 3, "   1.234"},
        {"1.23456E+5", 12, 2, "     1.23E+5"},
        {"1.5", 3, 3, "1.5"},
        {"1.5", 5, 3, "1.5  "},   // blanks only while the text is shorter than the width
        {"123", 5, 3, "123  "},
        {"-7", 24, 18, wide},
        {"12.5", 6, 0, "   12."},
    };
    for (const auto& [text, width, decimals, expected] : cases)
        EXPECT_EQ(FormatNumberText(text, width, decimals), expected) << text;
    for (const char* bad : {"1.2.3", "1e2E3"}) {
        try {
            FormatNumberText(bad, 10, 2);
            ADD_FAILURE() << bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "Error: string \"" + std::string(bad) + "\" is not a number");
        }
    }
    EXPECT_THROW(FormatNumberText(std::string(256, '1'), 300, 2), EConvertError);
}
