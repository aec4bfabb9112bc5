// Bit expressions on unsigned 32-bit words.
#include "NumericFixture.h"

#include "QNodes_BitExpr.h"

#include <memory>

using namespace qarven;
using namespace qarven::test;

TEST_F(NumericLanguage, BitExpressionsWrapModulo2To32)
{
    // Operands round to whole words with ties to even, so 2.5 gives 2 and 3.5 gives 4. Each step
    // wraps: 2 - 3 is 4294967295, and one less is 4294967294. Shifts by 32 or more give 0. The
    // width masks the result last: 5 shl 4 or 3 is 80 + 3 = 83, or 0x53.
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"bits(4294967295, 32)", 4294967295.0L},
        {"bits(2.5, 32)", 2},
        {"bits(3.5, 32)", 4},
        {"bits(0 - 1, 32)", 4294967295.0L},
        {"bits(4294967295 + 1, 32)", 0},
        {"bits(2 - 3 - 1, 32)", 4294967294.0L},
        {"bits(65536 * 65536, 32)", 0},
        {"bits(1 shl 31, 32)", 2147483648.0L},
        {"bits(1 shl 32, 32)", 0},
        {"bits(4294967295 shr 40, 32)", 0},
        {"bits(4294967295 shr 28, 32)", 15},
        {"bits(12 or 3, 32)", 15},
        {"bits(12 xor 10, 32)", 6},
        {"bits(12 and 10, 32)", 8},
        {"bits(7 div 2, 32)", 3},
        {"bits(not 0, 16)", 65535},
        {"bits(4294967295, 8)", 255},
        {"bits(4294967295, 1)", 1},
        {"bits(x shl 4 or 3, 8)", 0x53},  // x = 5
        // "and", shifts, "*" and "div" bind tighter than "or", "xor", "+" and "-"; "not" tightest
        {"bits(1 + 2 shl 3, 32)", 17},
        {"bits((1 + 2) shl 3, 32)", 24},
        {"bits(not 1 and 3, 32)", 2},
        {"bits(not (1 and 3), 32)", 4294967294.0L},
        {"bits(sqrt(16) * 2, 32)", 8},
    };
    real("x", 5);
    for (const Case& c : cases) {
        // Exact comparison works because long double holds each 32-bit integer without rounding.
        EXPECT_EQ(EvaluateText(c.text), c.value) << c.text;
        EXPECT_EQ(code(), 0) << c.text;
    }
}

TEST_F(NumericLanguage, BitOperandsAndWidthsAreChecked)
{
    // A variable is needed to bring -1 in as an operand; written as 0 - 1 it would be computed in
    // words and wrap to 4294967295 without an error.
    real("minusOne", -1);
    struct Case {
        const char* text;
        int32_t pos;
        long double low, high, value;
    } cases[] = {
        {"bits(4294967296, 32)", 7, 0, 4294967295.0L, 4294967296.0L},
        {"bits(minusOne, 32)", 15, 0, 4294967295.0L, -1},
        {"bits(1, 0)", 10, 1, 32, 0},
        {"bits(1, 33)", 10, 1, 32, 33},
        // the width is read first, then the operands from the first to the last
        {"bits(minusOne, 0)", 17, 1, 32, 0},
        {"bits(1 or minusOne or 4294967296, 32)", 21, 0, 4294967295.0L, -1},
    };
    for (const Case& c : cases) {
        EvaluateText(c.text);
        EXPECT_EQ(code(), 18) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
        // The error carries the allowed range in its first two values and the refused number in
        // the third. In the rows with two faults, these values and the position show which one was
        // met first.
        EXPECT_EQ(ErrorState().errorValue1, c.low) << c.text;
        EXPECT_EQ(ErrorState().errorValue2, c.high) << c.text;
        EXPECT_EQ(ErrorState().errorValue3, c.value) << c.text;
    }
}

TEST_F(NumericLanguage, BitDivisionByZeroIsAForeignError)
{
    real("r", 0);
    EXPECT_FALSE(ExecuteText("r := bits(1 div 0, 32)"));
    EXPECT_EQ(code(), 154);
    // Other arithmetic faults share code 154, so the name is what identifies this one.
    EXPECT_EQ(ErrorState().errorName, "Division by zero");
}

TEST_F(NumericLanguage, CheckBitsAcceptsTheWordWidths)
{
    const SourceText text = std::make_shared<const std::string>("");
    int32_t pos = 1;
    for (long double width : {8.0L, 16.0L, 32.0L, 8.5L, 12.0L, 64.0L}) {
        auto node = std::make_unique<TNmbNode>(text, 1, width);
        TNode* args[] = {node.get()};
        const bool accepted = width == 8 || width == 16 || width == 32;
        // Being between 1 and 32 is not enough here: 12 is refused, and 8.5 is not rounded to 8.
        // An accepted node comes back as the same pointer, and the test keeps ownership either
        // way.
        EXPECT_EQ(CheckBits(text, pos, args, 1, {}), accepted ? node.get() : nullptr) << static_cast<double>(width);
    }
}
