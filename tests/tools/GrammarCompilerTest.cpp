/*
 * Compiles short grammar texts with CompileGrammar and checks what a run gives back: its faults,
 * the bytes of the syntax file and the readable dump. Grammars to refuse or accept are rows of one
 * table, which go through a helper that flattens the faults into a string. The other tests take
 * the result itself and assert ok() before they look further, so that a wrong outcome ends the
 * test there. Each source is passed as a string, with "t.grm" as the name that goes with it.
 */
#include "GrammarCompiler.h"

#include <gtest/gtest.h>

using namespace qarven::grammarc;

namespace {

// Gives one line per fault, and an empty string when the grammar is accepted.
std::string faults(const std::string& source)
{
    std::string all;
    // The loop runs over a data member of the temporary result, which keeps that whole result
    // alive until the loop ends. A function returning a reference into it would not do so.
    for (const Diagnostic& d : CompileGrammar({{"t.grm", source}}).faults)
        all += d.describe() + "\n";
    return all;
}

}  // namespace

TEST(GrammarCompiler, RefusesWhatTheGreedyEngineCannotHandle)
{
    // A row's fault is a fragment that must occur somewhere in the joined text, so further faults
    // may stand beside it; an empty fault demands that there are none at all. Rows come in
    // contrasting pairs where a rule has a limit: Node without n leaves a second result behind in
    // "a" [ n:CheckNumber ], while Node(n) takes it up.
    struct Case {
        const char* source;
        const char* fault;
    } cases[] = {
        {R"(QMainSyntax = ["a"] "b" Node | "c" Node ;)", "alternative 1 of rule QMainSyntax can start empty"},
        {R"(QMainSyntax = "a" { ["b"] } Node ;)", "the body of a loop in rule QMainSyntax can start empty"},
        {R"(QMainSyntax = "a" ( "b" | ) Node | "c" Node ;)", ""},  // an empty last alternative is a default
        {R"(QMainSyntax = ["a"] Node ;)", "rule QMainSyntax can start empty"},
        {R"(QMainSyntax = "a" Node | "a" Plus ;)", "alternatives 1 and 2 of rule QMainSyntax both start with \"a\""},
        {R"(QMainSyntax = R Node | CheckName Node ; R = CheckName ;)", "both start with CheckName"},
        {R"(QMainSyntax = KeyWord#{"a"} | KeyWord#{"b"} ;)", ""},  // different keyword lists do not clash
        {R"(QMainSyntax = "<" Node | "<=" Node ;)", "\"<\" is tried before \"<=\""},
        {R"(QMainSyntax = "do" Node | "downto" Node ;)", ""},  // word keywords keep their word boundary
        {R"(QMainSyntax = E ; E = E "+" Node | Node ;)", "rule E is left-recursive"},
        {R"(QMainSyntax = n:CheckNumber m:CheckNumber ;)", "grammar object QMainSyntax can yield more than one node"},
        {R"(QMainSyntax = "a" ;)", "grammar object QMainSyntax can yield no node"},
        {R"(QMainSyntax = "a" [ n:CheckNumber ] Node ;)", "can yield more than one node"},
        {R"(QMainSyntax = "a" [ n:CheckNumber ] Node(n) ;)", ""},
        {R"(QMainSyntax = n:CheckNumber { "+" m:CheckNumber Plus(n, m, self) } ;)", ""},
        {R"(QMainSyntax = Mystery ;)", "unknown name Mystery: neither a rule nor a grammar action"},
        {R"(QMainSyntax = Node(x) ; R = x:CheckName ;)", "argument x of Node names no element of rule QMainSyntax"},
        {R"(Node = "a" ;)", "rule Node has the name of a grammar action"},
        {R"(QMainSyntax = "a" Node ; QMainSyntax = "b" Node ;)", "rule QMainSyntax is defined twice"},
        {R"(QMainSyntax = "a" Node#300 ;)", "a user byte is 0 to 255"},
        {R"(QMainSyntax = "a Node ;)", "unterminated string"},
        {R"(QMainSyntax = "€" Node ;)", ""},
        {R"(QMainSyntax = "ä" Node ;)", "has no Windows-1251 code"},
    };
    for (const Case& c : cases) {
        const std::string found = faults(c.source);
        // Looks at the first character: an empty string holds only its terminating zero and so
        // selects the strict comparison.
        if (*c.fault)
            EXPECT_NE(found.find(c.fault), std::string::npos) << c.source << "\n" << found;
        else
            EXPECT_EQ(found, "") << c.source;
    }
}

TEST(GrammarCompiler, WritesTheSyntaxFileFormat)
{
    const auto result = CompileGrammar({{"t.grm", R"(QMainSyntax = "if" n:CheckName as "name" Node(n)#4 ;)"}});
    // Numbers are two bytes, low byte first, and strings count from 1, beginning with the empty
    // one: "Node" is 2 and "if" is 5. So the record of node 3 ends in 02 00 05 00: go on to node
    // 2, match string 5. Node 1 ends in 01 00 02 00, one argument, which is node 2. The explicit
    // lengths keep the zero bytes, and "CheckName" is a separate literal because its C would
    // otherwise be read as part of the hex escape before it.
    ASSERT_TRUE(result.ok());
    // The compiler goes back to front, so Node(n)#4 is node 1, CheckName node 2, "if" node 3; strings are
    // numbered as the records first use them.
    const std::string expected = std::string("\x06\x00", 2) +                                        // S = 6
                                 std::string("\x00\x00", 2) + std::string("\x04\x00Node", 6) +
                                 std::string("\x04\x00name", 6) + std::string("\x09\x00" "CheckName", 11) +
                                 std::string("\x02\x00if", 4) + std::string("\x0B\x00QMainSyntax", 13) +
                                 std::string("\x03\x00", 2) +                                        // N = 3
                                 std::string("\x04\x01\x00\x00\x00\x00\x00\x02\x00\x01\x00\x04\x01\x00\x02\x00", 16) +
                                 std::string("\x04\x03\x00\x00\x00\x01\x00\x04\x00\x01\x00\x00\x00\x00", 14) +
                                 std::string("\x03\x01\x00\x00\x00\x02\x00\x05\x00", 9) +
                                 std::string("\xFF\x03\x00\x06\x00", 5) + std::string("\x00", 1);
    EXPECT_EQ(result.syntaxFile, expected);
}

TEST(GrammarCompiler, DumpShowsNodesWithNumbersAndNames)
{
    const auto result = CompileGrammar({{"t.grm", R"(QMainSyntax = n:CheckNumber as "number" { "+" m:CheckNumber Plus(n, m, self) } ;)"}});
    ASSERT_TRUE(result.ok());
    // The fragments leave out the node numbers, so a change in numbering alone does not break this
    // test.
    EXPECT_NE(result.dump.find("rule QMainSyntax (entry "), std::string::npos) << result.dump;
    EXPECT_NE(result.dump.find("CheckNumber args=[] as \"number\""), std::string::npos) << result.dump;
    EXPECT_NE(result.dump.find(" s succ="), std::string::npos);
    EXPECT_NE(result.dump.find("\"+\""), std::string::npos);
    EXPECT_NE(result.dump.find("bind QMainSyntax = "), std::string::npos);
}

TEST(GrammarCompiler, ChecksTheSixteenBitLimits)
{
    // String lengths are written in two bytes, which reach 65535 at most; 70000 is beyond that and
    // must give a fault rather than a shortened length.
    const std::string longKeyword(70000, 'a');
    const auto result = CompileGrammar({{"t.grm", "QMainSyntax = \"" + longKeyword + "\" Node ;"}});
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.faults[0].message.find("longer than the syntax file allows"), std::string::npos);
}

TEST(GrammarCompiler, AlternatingResultsInALoopKeepTheCheckBounded)
{
    // Each pass leaves two results of different producers: the yield check must still end, and quickly.
    const auto result = CompileGrammar({{"t.grm", R"(QMainSyntax = n:CheckNumber { "," a:CheckName b:CheckNumber } Node(n, a, b) ;)"}});
    EXPECT_TRUE(result.ok());
    // The same loop without the closing Node(n, a, b): nothing takes up the results of the passes,
    // so it must be refused.
    const auto many = CompileGrammar({{"t.grm", R"(QMainSyntax = n:CheckNumber { "," a:CheckName b:CheckNumber } ;)"}});
    ASSERT_FALSE(many.ok());
    EXPECT_NE(many.faults[0].message.find("more than one node"), std::string::npos);
}
