/*
 * Runs short expressions and statements of the language and checks values, error codes and error
 * places. Tests put variables, arrays and tables into the main module, where the parsed text finds
 * them by name, and then call EvaluateText or ExecuteText, or parse with ParseWith and use the
 * tree themselves. Errors land in a shared state that code(), where() and ErrorState() read, so it
 * has to be checked before the next call changes it. A failed EvaluateText gives 0, which is why
 * the code is checked along with the value.
 */
#include "LanguageFixture.h"

#include "GrammarEngine.h"
#include "NumberText.h"

#include <cmath>
#include <limits>
#include <memory>

using namespace qarven;
using namespace qarven::test;

namespace {

// Parses and evaluates a string expression. The two marks in angle brackets keep a text that does
// not parse apart from a tree that fails when evaluated. Exceptions other than EQarvenError pass
// through and fail the test.
std::string evaluateString(const std::string& text)
{
    // ParseWith is called directly here, so an older error is cleared first and code() afterwards
    // speaks of this text.
    ClearError();
    int32_t pos = 1;
    std::unique_ptr<TNode> tree(ParseWith(text, pos, QSExpression));
    if (!tree)
        return "<no parse>";
    try {
        std::string s;
        tree->GetString(s);
        return s;
    } catch (const EQarvenError&) {
        return "<error>";
    }
}

}  // namespace

TEST_F(Language, RealExpressionsFollowPrecedenceAndAssociativity)
{
    // x is 4, so "x*x - x/2" is 16 - 2 = 14. Powers group from the right (2^9 = 512) and bind
    // tighter than a leading minus, while minus and division group from the left. "0(2)101" is 101
    // in base 2, so the sum with #ff is 255 + 5 = 260.
    real("x", 4);
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"1+2*3", 7},       {"(1+2)*3", 9},   {"10-4-3", 3},       {"8/4/2", 1},     {"2^3^2", 512},
        {"-2^2", -4},       {"2^-1", 0.5},    {"2*-3", -6},        {"x*x - x/2", 14}, {" 1 // comment\r\n + 1", 2},
        {"#ff + 0(2)101", 260}, {".5e1", 5},  {"--x", 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateText(c.text), c.value) << c.text;
        EXPECT_EQ(code(), 0) << c.text;
    }
}

TEST_F(Language, ExpressionErrorsGiveTheirCodesAndPlaces)
{
    string("s", "text");
    struct Case {
        const char* text;
        int32_t code;
        int32_t pos;
    } cases[] = {
        {"1/0", 16, 3},
        {"0/0", 16, 3},
        {"0^0", 88, 3},
        {"1e4000*1e4000", 89, 8},   // at the right operand
        {"1+(2/0)", 16, 6},
        {"1 2", 2, 3},              // text left after the expression
        {"1+", 1, 3},
        {"unknown", 1, 8},
        {"s+1", 2, 2},              // a string where a real is wanted: the parse stops at the name
    };
    // Math errors are placed at the right operand, which in "1+(2/0)" is character 6. "0/0" counts
    // as a division by zero like "1/0". A long double holds 1e4000 but not the product 1e8000,
    // hence the overflow.
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateText(c.text), 0) << c.text;
        EXPECT_EQ(code(), c.code) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
    }
}

TEST_F(Language, InfiniteOperandsPassOnAndAFaultIsReportedOnce)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    // Arithmetic on an infinite operand raises no floating-point flag, so infinity is a valid
    // result here and not an overflow.
    EXPECT_EQ(EvaluateText("infinity + 1"), inf);
    EXPECT_EQ(code(), 0);
    EXPECT_EQ(EvaluateText("1/0"), 0);
    EXPECT_EQ(code(), 16);
    // The division's flag was reported with it: it does not fail the next infinite result.
    ClearError();
    EXPECT_EQ(EvaluateText("-infinity * 2"), -inf);
    EXPECT_EQ(code(), 0);
    // This difference has no value, unlike the sums above, and is reported with the same code as
    // an overflow.
    EXPECT_EQ(EvaluateText("infinity - infinity"), 0);
    EXPECT_EQ(code(), 89);
}

TEST_F(Language, ScannerFailuresBecomeSyntaxErrors)
{
    string("s", "text");
    struct Case {
        const char* text;
        int32_t code;
        int32_t pos;
        const char* message;
    } cases[] = {
        {"s+1", 1, 2, "Invalid symbol"},
        {"2e", 107, 1, "Error: Invalid number"},
        {".", 107, 1, "Error: Invalid number"},
        {"0(2)102", 2, 7, "Error: Figure out of range"},  // code 2 at the digit out of its base
        {"0(37)1", 107, 1, "Error: Base out of range"},
        {"0(8x", 107, 1, "Error: Missing \")\""},
        {"#", 107, 1, "Error: Missing figure"},
    };
    // Most faults within a number are reported at its start, position 1, even when the scanner got
    // further, as in "0(8x". EvaluateText reports "s+1" with code 2, whereas parsing alone gives
    // 1.
    for (const Case& c : cases) {
        ClearError();
        int32_t pos = 1;
        EXPECT_EQ(ParseWith(c.text, pos, QExpression), nullptr) << c.text;
        EXPECT_EQ(code(), c.code) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
        EXPECT_EQ(ParseMessage(), c.message) << c.text;
    }
    // "5." reads 5 and leaves the point.
    int32_t pos = 1;
    std::unique_ptr<TNode> five(ParseWith("5.", pos, QExpression));
    ASSERT_TRUE(five);
    EXPECT_EQ(five->GetReal(), 5);
    EXPECT_EQ(pos, 2);
}

TEST_F(Language, StringExpressionsConcatenateAndCutParts)
{
    string("s", "abcdef");
    EXPECT_EQ(evaluateString("'<' + s + \">\""), "<abcdef>");
    // Places in a string count from 1 and both ends belong to the part, so 2..4 of "abcdef" is
    // "bcd".
    EXPECT_EQ(evaluateString("s[2..4]"), "bcd");
    EXPECT_EQ(evaluateString("s[6]"), "f");
    EXPECT_EQ(evaluateString("'a \"b\" c'"), "a \"b\" c");
    // "&" and ";" inside a literal do not reach its value.
    EXPECT_EQ(evaluateString("'a&b;c'"), "abc");
    EXPECT_EQ(evaluateString("s[2..1]"), "<error>");  // the end must not come before the start
    EXPECT_EQ(code(), 18);
    // The three values are the lowest end allowed (the start, 2), the highest (the length, 6) and
    // the end that was given (1).
    EXPECT_EQ(ErrorState().errorValue1, 2);
    EXPECT_EQ(ErrorState().errorValue2, 6);
    EXPECT_EQ(ErrorState().errorValue3, 1);
    EXPECT_EQ(evaluateString("'open"), "<no parse>");
    EXPECT_EQ(code(), 112);
    // An unclosed literal is reported where it opens, not where the text runs out.
    EXPECT_EQ(where(), 1);
}

TEST_F(Language, StatementListsAssign)
{
    Varr* x = real("x", 0);
    Strn* s = string("s", "");
    // x becomes 3 and then 6, so the statements run in order. An empty statement between two
    // semicolons and a semicolon at the end are both accepted.
    EXPECT_TRUE(ExecuteText("x := 1+2; s := 'a' + 'b';; x := x*2;"));
    EXPECT_EQ(x->Value, 6);
    EXPECT_EQ(s->Value, "ab");
    // Stray text after the statements is reported once they have run.
    EXPECT_FALSE(ExecuteText("x := 7 junk"));
    EXPECT_EQ(x->Value, 7);
    EXPECT_EQ(code(), 2);
    EXPECT_EQ(where(), 8);
    // The type mismatch is found while parsing, hence code 1 like other syntax errors.
    EXPECT_FALSE(ExecuteText("x := 'a'"));
    EXPECT_EQ(code(), 1);
    EXPECT_TRUE(ExecuteText(""));
}

TEST_F(Language, PartsOfStringsAreReplaced)
{
    Strn* s = string("s", "abcdef");
    EXPECT_TRUE(ExecuteText("s[2..4] := 'XYZ'"));
    EXPECT_EQ(s->Value, "aXYZef");
    // The new text may be shorter or longer than the part it replaces. Each step starts from the
    // string the last one left: "aXYZef", "aQef", "12Qef".
    EXPECT_TRUE(ExecuteText("s[2..4] := 'Q'"));
    EXPECT_EQ(s->Value, "aQef");
    EXPECT_TRUE(ExecuteText("s[1] := '12'"));
    EXPECT_EQ(s->Value, "12Qef");
    s->Value.clear();
    EXPECT_FALSE(ExecuteText("s[1] := 'x'"));  // an empty string has no place to replace
    EXPECT_EQ(code(), 18);
}

TEST_F(Language, ArrayElementsCheckTheirIndexes)
{
    auto* a = CreateObject<Arrr>(&MainModule->Members, "a");
    // The first index runs from 1 to 3 and the second from 0 to 1, which makes 3 * 2 = 6 elements.
    // The element [3, 1] lies at (3 - 1) + (1 - 0) * 3 = 5.
    a->Lower = {1, 0};
    a->Upper = {3, 1};
    a->Reals.assign(6, UndefinedReal());
    Varr* x = real("x", 0);
    EXPECT_TRUE(ExecuteText("a[3, 1] := 5; x := a[3,1] + 1"));
    EXPECT_EQ(x->Value, 6);
    EXPECT_EQ(a->Reals[5], 5);  // first index fastest
    // This element still holds the undefined value it was filled with, and reading it is an error
    // of its own, apart from a bad index (18) or a wrong number of indexes (75).
    EXPECT_FALSE(ExecuteText("x := a[1, 0]"));
    EXPECT_EQ(code(), 76);
    EXPECT_FALSE(ExecuteText("x := a[4, 0]"));
    EXPECT_EQ(code(), 18);
    EXPECT_EQ(where(), 9);  // one behind the index
    EXPECT_FALSE(ExecuteText("x := a[1]"));
    EXPECT_EQ(code(), 75);
}

TEST_F(Language, TableElementsAndValues)
{
    auto* t = CreateObject<Tabl>(&MainModule->Members, "t");
    t->Data = {0, 10};  // 0 at x = 0, 10 at x = 1
    Varr* x = real("x", 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(EvaluateText("t(0.25)")), 2.5);
    // Brackets pick a stored value counted from 0, parentheses interpolate. t[1] replaces the 10
    // by 20, so halfway between 0 and 20 lies 10; had the first value been replaced, the result
    // would be 15.
    EXPECT_TRUE(ExecuteText("t[1] := 20; x := t(0.5)"));
    EXPECT_EQ(x->Value, 10);
    EXPECT_EQ(EvaluateText("t[0, 0]"), 0);
    EXPECT_EQ(code(), 38);
    EXPECT_EQ(EvaluateText("t(2)"), 0);
    EXPECT_EQ(code(), 18);
}

TEST_F(Language, VariableReferences)
{
    Varr* x = real("x", 1);
    Strn* s = string("s", "v");
    // The result is the address of the variable's own value, not of a copy. A name of the wrong
    // type gives null and an error code, and an empty name gives null as well.
    EXPECT_EQ(GetRealVarRef("x"), &x->Value);
    EXPECT_EQ(GetStringVarRef("s"), &s->Value);
    EXPECT_EQ(GetRealVarRef("s"), nullptr);
    EXPECT_EQ(code(), 1);
    EXPECT_EQ(GetRealVarRef(""), nullptr);
}

TEST_F(Language, ADeletedVariableIsFoundAgainByName)
{
    Varr* x = real("x", 1);
    int32_t pos = 1;
    std::unique_ptr<TNode> tree(ParseWith("x + 1", pos, QExpression));
    ASSERT_TRUE(tree);
    x->Delete();  // referenced by the tree: it lives on unlisted
    // The tree now has to give up the deleted object and look "x" up again: 41 + 1 = 42. A value
    // of 2 would mean it still read the old one.
    real("x", 41);
    EXPECT_EQ(tree->GetReal(), 42);
    ClearModules();
    string("x", "now a string");
    // Finding the name again is not enough, since the new object must also be of the type the tree
    // was parsed for.
    EXPECT_THROW(tree->GetReal(), EQarvenError);
    EXPECT_EQ(code(), 25);
    ClearModules();
    EXPECT_THROW(tree->GetReal(), EQarvenError);
    EXPECT_EQ(code(), 8);
    EXPECT_EQ(ErrorState().errorName, "x");
}

TEST_F(Language, ASyntaxErrorListsWhatWasExpected)
{
    real("x", 1);
    EXPECT_FALSE(ExecuteText("x := (1 + "));
    EXPECT_EQ(code(), 1);
    // The text has 10 characters with its last blank, and the place reported is behind it.
    EXPECT_EQ(where(), 11);
    const std::vector<std::string> names(ParseExpectedNames().begin(), ParseExpectedNames().begin() + ParseExpectedCount());
    EXPECT_EQ(names, (std::vector<std::string>{"\"-\"", "number, name or \"(\""}));
}

TEST_F(Language, AnArrayDeclaredAgainIsNotWrittenThroughAnOldNode)
{
    auto* a = CreateObject<Arrr>(&MainModule->Members, "a");
    a->Lower = {1};
    a->Upper = {3};
    a->Reals.assign(3, 0);
    int32_t pos = 1;
    // The assignment is parsed while index 3 is valid but not run yet, so the checks below can
    // only come from Execute.
    std::unique_ptr<TNode> tree(ParseWith("a[3] := 1", pos, QMainSyntax));
    ASSERT_TRUE(tree);
    // The same object becomes a smaller array, then an array of strings.
    a->Upper = {2};
    a->Reals.assign(2, 0);
    EXPECT_THROW(tree->Execute(), EQarvenError);
    EXPECT_EQ(code(), 18);
    // The upper bound goes back to 3 so that the index is valid again and the changed kind alone
    // causes the error.
    a->Upper = {3};
    a->Kind = Arrr::StringKind;
    a->Reals.clear();
    a->Strings.assign(3, "");
    EXPECT_THROW(tree->Execute(), EQarvenError);
    EXPECT_EQ(code(), 67);
}

TEST_F(Language, ADescendingTableTakesEveryArgumentOfItsRange)
{
    auto* t = CreateObject<Tabl>(&MainModule->Members, "t");
    t->X0 = 1;
    t->X1 = 0;
    t->DX = -1;
    t->Data = {10, 0};  // 10 at x = 1, 0 at x = 0
    // With a negative step, 0.25 lies (0.25 - 1) / -1 = 0.75 of the way from the first value to
    // the second: 10 - 0.75 * 10 = 2.5. A range check that expects X0 below X1 would refuse it.
    EXPECT_DOUBLE_EQ(static_cast<double>(EvaluateText("t(0.25)")), 2.5);
    EXPECT_EQ(code(), 0);
    EXPECT_EQ(EvaluateText("t(1.5)"), 0);
    EXPECT_EQ(code(), 18);
}
