/*
 * Compiles small grammars, walks short texts with them and checks what the engine reports: the
 * node, the position, the message, the expected names and the leftover nodes. A test loads its
 * grammar with LoadTestGrammar, then makes a TestParse, whose constructor parses at once. Apart
 * from result and pos, the outcome sits in a shared parse record, so checks on it must come before
 * the TestParse goes out of scope, as its destructor frees the listed nodes. Positions count from
 * 1; when the whole text has matched, pos is its length plus one.
 */
#include "GrammarTestSupport.h"

#include <algorithm>

using namespace qarven;
using namespace qarven::test;

namespace {

std::vector<std::string> expectedNames()
{
    // ParseExpectedCount(), not the end of the container, says where the current names stop.
    return {ParseExpectedNames().begin(), ParseExpectedNames().begin() + ParseExpectedCount()};
}

std::vector<std::string> leftovers()
{
    std::vector<std::string> shown;
    for (int32_t i = 0; i < ParseLeftoverCount(); ++i)
        shown.push_back(Show(ParseLeftovers()[i]));
    return shown;
}

}  // namespace

class Engine : public GrammarTest {};

TEST_F(Engine, WordKeywordsRespectTheAsciiWordBoundary)
{
    LoadTestGrammar(R"g(
        QMainSyntax = "if" n:CheckName Node(n) | "<" m:CheckNumber Node(m) ;
    )g");
    struct Case {
        std::string text;
        std::string result;
        int32_t pos;
    } cases[] = {
        {"if x", "Node(x)", 5},
        {"ifx", "none", 1},       // a word keyword never starts a longer identifier
        {"if_x", "none", 1},
        {"if1", "none", 1},
        {"if\xC6y", "none", 3},   // a Cyrillic letter does not block the keyword; then no name follows
        {"<=5", "none", 2},       // an operator keyword matches the start of a longer operator
        {"< 5", "Node(5)", 4},
    };
    // In "if x" the walk ends at 5, one behind the fourth character. In "<=5" the "<" is taken, so
    // the position stays at 2, where the number fails on "=".
    for (const Case& c : cases) {
        TestParse parse(c.text, QMainSyntax);
        EXPECT_EQ(parse.show(), c.result) << c.text;
        EXPECT_EQ(parse.pos, c.pos) << c.text;
    }
}

TEST_F(Engine, BlanksAndCommentsEndOnlyAtCrLf)
{
    LoadTestGrammar(R"g(QMainSyntax = n:CheckNumber Node(n) ;)g");
    {
        TestParse parse("  // note\r\n\t12", QMainSyntax);
        EXPECT_EQ(parse.show(), "Node(12)");
    }
    {
        // A lone LF does not end a comment: the number is part of it.
        TestParse parse("// note\n12", QMainSyntax);
        EXPECT_EQ(parse.result, nullptr);
        // The text has 10 characters and the comment swallows them all, so the walk fails one
        // behind the end.
        EXPECT_EQ(parse.pos, 11);
        EXPECT_EQ(ParseErrorPos(), 11);
        EXPECT_EQ(ParseMessage(), "Invalid symbol");
    }
    {
        const std::string blanks = " \r\n// only a comment\r\n  ";
        TestParse parse(blanks, QMainSyntax);
        EXPECT_EQ(parse.result, nullptr);
        // Skipping blanks moves the position even though no number follows.
        EXPECT_EQ(parse.pos, static_cast<int32_t>(blanks.size()) + 1);
    }
}

TEST_F(Engine, LeftAssociativeLoopThroughTheActionsOwnResult)
{
    LoadTestGrammar(R"g(
        QMainSyntax = a:Term { "+" b:Term p:Plus(a, b, self, m) | "-" c:Term m:Mult(a, c, p, self) } ;
        Term = CheckNumber ;
    )g");
    // Each action wraps the one before it: Plus(1,2), then Mult over that and 3, then Plus over
    // that and 4. A name without a value in this round is not passed on, or "none" would show
    // among the arguments.
    TestParse parse("1+2-3+4", QMainSyntax);
    EXPECT_EQ(parse.show(), "Plus(Mult(Plus(1,2),3),4)");
    // Nodes handed to an action leave the list, so just the finished tree remains, which is also
    // the result.
    EXPECT_EQ(ParseLeftoverCount(), 1);
}

TEST_F(Engine, ActionsTakeOnlyTheResultsOfTheirOwnBlock)
{
    // The inner call's Node must not reach the outer call's number below the block's base.
    LoadTestGrammar(R"g(
        QMainSyntax = n:CheckNumber [ "," QMainSyntax ] Node(n) ;
    )g");
    TestParse parse("1,2", QMainSyntax);
    // The outer Node finds nothing of its own and shows as "Node()". The result is the first node
    // on the list, not the last one built.
    EXPECT_EQ(parse.show(), "1");
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"1", "Node(2)", "Node()"}));
}

TEST_F(Engine, UserDataAndKeywordListsReachTheAction)
{
    LoadTestGrammar(R"g(
        QMainSyntax = "a" Node#3 | "b" Node#{"on" "off"} ;
    )g");
    {
        TestParse parse("a", QMainSyntax);
        EXPECT_EQ(parse.show(), "Node(#3)");
    }
    {
        TestParse parse("b", QMainSyntax);
        EXPECT_EQ(parse.show(), "Node(2 keywords)");
        ASSERT_NE(parse.result->Kind.keywords, nullptr);
        EXPECT_EQ(*parse.result->Kind.keywords, (KeywordList{"on", "off"}));
    }
}

TEST_F(Engine, ExpectedListNamesWhatCouldHaveComeThere)
{
    LoadTestGrammar(R"g(
        QMainSyntax = "x" ( CheckNumber as "number" | "(" CheckName ")" | Value ) Node ;
        Value as "value" = "true" | "false" ;
    )g");
    // "x" matches and the blank is skipped, so the failure lies at 3, on the question mark.
    // Keywords are listed in their quotes, names given with "as" without them.
    TestParse parse("x ?", QMainSyntax);
    EXPECT_EQ(parse.result, nullptr);
    EXPECT_EQ(ParseMessage(), "Invalid symbol");
    EXPECT_EQ(ParseErrorPos(), 3);
    // A named block is listed once, under its name, not with its inner alternatives.
    EXPECT_EQ(expectedNames(), (std::vector<std::string>{"number", "\"(\"", "value"}));
}

TEST_F(Engine, ActionsWithoutShownNameAreListedUnderTheirName)
{
    LoadTestGrammar(R"g(QMainSyntax = "x" CheckNumber | "y" ;)g");
    TestParse parse("x x", QMainSyntax);
    // "y" is missing because it could stand only at the start, and the walk got past that.
    EXPECT_EQ(expectedNames(), (std::vector<std::string>{"CheckNumber"}));
}

TEST_F(Engine, NoMatchAtTheStartAndPartialMatch)
{
    LoadTestGrammar(R"g(QMainSyntax = "a" "b" Node ;)g");
    {
        TestParse parse("c", QMainSyntax);
        EXPECT_EQ(parse.result, nullptr);
        EXPECT_EQ(ParseMessage(), "Invalid symbol");
        EXPECT_EQ(ParseErrorPos(), 1);
    }
    {
        TestParse parse("a c", QMainSyntax);
        EXPECT_EQ(parse.pos, 3);  // a failure never moves back
        EXPECT_EQ(ParseErrorPos(), 3);
        EXPECT_EQ(expectedNames(), (std::vector<std::string>{"\"b\""}));
    }
}

// A null result alone does not mean failure: here the text matched, and the empty message is what
// tells the two apart.
TEST_F(Engine, AWalkOfTerminalsOnlyGivesNoNode)
{
    LoadTestGrammar(R"g(Par1 = "a" ; QMainSyntax = "z" Node ;)g");
    TestParse parse("a", Par1);
    EXPECT_EQ(parse.result, nullptr);
    EXPECT_EQ(ParseMessage(), "");
    EXPECT_EQ(parse.pos, 2);
}

TEST_F(Engine, ActionErrorsBecomeSyntaxErrors)
{
    LoadTestGrammar(R"g(QMainSyntax = "a" FEqs | "b" FEqv ;)g");
    {
        // The exception's text is put behind "Error: " and the position is the one reached after
        // "a". No names are listed, since the text did fit the grammar.
        TestParse parse("a", QMainSyntax);
        EXPECT_EQ(parse.result, nullptr);
        EXPECT_EQ(ParseMessage(), "Error: bad value");
        EXPECT_EQ(ParseErrorPos(), 2);
        EXPECT_EQ(ParseExpectedCount(), 0);
    }
    {
        TestParse parse("b", QMainSyntax);
        EXPECT_EQ(ParseMessage(), "Error: ");
    }
}

// Element cuts out the text in brackets and parses it with Par1 while the outer parse is still
// under way. In the second case "x" is character 5 of the outer text but 2 of the inner "(x)", and
// 2 is what gets reported.
TEST_F(Engine, TransReportsTheNestedParse)
{
    LoadTestGrammar(R"g(
        QMainSyntax = n:CheckNumber Element ;
        Par1 = "(" n:CheckNumber ")" Node(n) ;
    )g");
    {
        TestParse parse("1 [(2)]", QMainSyntax);
        EXPECT_NE(parse.result, nullptr);
        EXPECT_EQ(leftovers(), (std::vector<std::string>{"1", "Node(2)"}));
    }
    {
        TestParse parse("1 [(x)]", QMainSyntax);
        EXPECT_EQ(parse.result, nullptr);
        // The record is the nested one: its position is in the inner text, its leftovers are the outer ones.
        EXPECT_EQ(ParseErrorPos(), 2);
        EXPECT_EQ(ParseMessage(), "Invalid symbol");
        EXPECT_EQ(expectedNames(), (std::vector<std::string>{"CheckNumber"}));
        EXPECT_EQ(leftovers(), (std::vector<std::string>{"1"}));
    }
}

TEST_F(Engine, UnboundGrammarObjectFailsAtTheStart)
{
    LoadTestGrammar(R"g(QMainSyntax = "a" Node ;)g");
    // QExpression has no rule in the loaded grammar, so the walk fails at 1 although the text
    // would fit QMainSyntax.
    TestParse parse("a", QExpression);
    EXPECT_EQ(parse.result, nullptr);
    EXPECT_EQ(ParseErrorPos(), 1);
    EXPECT_EQ(ParseMessage(), "Invalid symbol");
}
