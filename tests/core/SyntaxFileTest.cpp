/*
 * Builds small binary syntax files in memory, loads them and checks the linked nodes, a parse that
 * uses them, or the failure. SynBytes collects records through chained calls, and bytes() puts the
 * string table and node count in front of them. The builder validates nothing, so the same calls
 * make good and broken files. A load fills the nodes reached through SyntaxNodes() and sets
 * grammar objects such as QMainSyntax, so parseX() has to run after it.
 */
#include "GrammarTestSupport.h"

#include "ModalService.h"

#include <cstdio>
#include <fstream>

using namespace qarven;
using namespace qarven::test;

namespace {

// Writes syntax-file bytes by hand, record by record.
class SynBytes {
public:
    explicit SynBytes(std::vector<std::string> strings) : strings_(std::move(strings)) {}

    // The count is set apart from the records, so a test can claim three nodes and write one.
    SynBytes& nodes(uint16_t n) { nodeCount_ = n; return *this; }
    SynBytes& byte(uint8_t v) { records_ += static_cast<char>(v); return *this; }
    // Low byte first: 0xBEEF is written as EF BE.
    SynBytes& word(uint16_t v) { return byte(v & 0xFF).byte(v >> 8); }
    // The last parameter is the first word after the tag, so the argument order is not the file
    // order.
    SynBytes& empty(uint16_t alt, uint16_t succ, uint16_t unused = 0) { return byte(1).word(unused).word(alt).word(succ); }
    SynBytes& block(uint16_t name, uint16_t alt, uint16_t succ, uint16_t entry) { return byte(2).word(name).word(alt).word(succ).word(entry); }
    SynBytes& terminal(uint16_t name, uint16_t alt, uint16_t succ, uint16_t keyword) { return byte(3).word(name).word(alt).word(succ).word(keyword); }
    SynBytes& action(uint16_t name, uint16_t alt, uint16_t succ, uint16_t action, uint16_t keywords, uint8_t data,
                     std::vector<uint16_t> args = {})
    {
        // Without arguments the record takes 14 bytes: the tag, five words, the data byte and the
        // argument count. A cut in FormatErrorsFailTheLoad depends on this size.
        byte(4).word(name).word(alt).word(succ).word(action).word(keywords).byte(data).word(static_cast<uint16_t>(args.size()));
        for (uint16_t a : args)
            word(a);
        return *this;
    }
    SynBytes& bind(uint16_t node, uint16_t name) { return byte(255).word(node).word(name); }
    SynBytes& end() { return byte(0); }

    std::string bytes() const
    {
        std::string out;
        auto w = [&](size_t v) { out += static_cast<char>(v & 0xFF); out += static_cast<char>((v >> 8) & 0xFF); };
        // Strings carry a length and no terminator. The file numbers them from 1, which leaves 0
        // as an invalid index.
        w(strings_.size());
        for (const std::string& s : strings_) {
            w(s.size());
            out += s;
        }
        w(nodeCount_);
        return out + records_;
    }

private:
    std::vector<std::string> strings_;
    std::string records_;
    uint16_t nodeCount_ = 0;
};

// String indices of the fixtures.
enum : uint16_t { Empty = 1, X = 2, NodeName = 3, MainName = 4, ExprName = 5, Minus = 6, Lines = 7, Shown = 8 };
// The order must match the enum above, whose values are one more than the positions here:
// strings[1] is "x" and X is 2.
const std::vector<std::string> strings = {"", "x", "Node", "QMainSyntax", "QExpression", "Minus", "a\r\nb", "shown"};

// "x" followed by Node#7, bound to QMainSyntax.
SynBytes valid()
{
    // Nodes are numbered in record order, so the terminal is 1 and its successor 2 is the action.
    // The binding follows them because it takes effect only on a node already read. The chain
    // returns a reference, and without the move the builder would be copied.
    return std::move(SynBytes(strings).nodes(2).terminal(Empty, 0, 2, X).action(Empty, 0, 0, NodeName, Empty, 7).bind(1, MainName).end());
}

std::string parseX()
{
    TestParse parse("x", QMainSyntax);
    return parse.show();
}

}  // namespace

class SyntaxFile : public GrammarTest {};

TEST_F(SyntaxFile, ReadsAndLinksAValidFile)
{
    ASSERT_EQ(LoadSyntaxBytes(valid().bytes()), 1);
    EXPECT_EQ(parseX(), "Node(#7)");
    // An action record with an empty name shows its action's name.
    EXPECT_EQ(SyntaxNodes().At(2)->Name, "Node");
}

TEST_F(SyntaxFile, MissingTag0AndUnknownTagsAreTolerated)
{
    // valid() finishes with end(), so the last byte is exactly the tag 0.
    std::string noEnd = valid().bytes();
    noEnd.pop_back();
    EXPECT_EQ(LoadSyntaxBytes(noEnd), 1);
    EXPECT_EQ(parseX(), "Node(#7)");

    // A record of tag 7 is one byte long: the byte after it is the next tag.
    const std::string withSeven =
        SynBytes(strings).nodes(2).terminal(Empty, 0, 2, X).byte(7).action(Empty, 0, 0, NodeName, Empty, 7).byte(7).bind(1, MainName).end().bytes();
    EXPECT_EQ(LoadSyntaxBytes(withSeven), 1);
    EXPECT_EQ(parseX(), "Node(#7)");
}

TEST_F(SyntaxFile, KeywordListsAndUserBytes)
{
    const std::string bytes = SynBytes(strings)
                                  .nodes(3)
                                  .empty(0, 2, 0xBEEF)  // the empty node's first two bytes mean nothing
                                  .action(Shown, 3, 0, NodeName, Lines, 9)
                                  .action(Empty, 0, 0, NodeName, Empty, 3)
                                  .end()
                                  .bytes();
    ASSERT_EQ(LoadSyntaxBytes(bytes), 1);
    auto* withList = static_cast<TMetaFnc*>(SyntaxNodes().At(2));
    EXPECT_EQ(withList->Name, "shown");
    EXPECT_EQ(withList->Keywords, (KeywordList{"a", "b"}));
    // Addresses are compared because the user data must point at the node's own list, not at an
    // equal copy.
    EXPECT_EQ(withList->UserData.keywords, &withList->Keywords);
    auto* withByte = static_cast<TMetaFnc*>(SyntaxNodes().At(3));
    EXPECT_EQ(withByte->UserData.keywords, nullptr);
    EXPECT_EQ(withByte->UserData.value, 3);
    EXPECT_EQ(SyntaxNodes().At(1)->Successor, withList);
    EXPECT_EQ(withList->Alternative, withByte);
}

TEST_F(SyntaxFile, ABindingBeforeItsNodeBindsNothing)
{
    const std::string bytes =
        SynBytes(strings).nodes(2).bind(1, MainName).terminal(Empty, 0, 2, X).action(Empty, 0, 0, NodeName, Empty, 7).end().bytes();
    ASSERT_EQ(LoadSyntaxBytes(bytes), 1);
    EXPECT_EQ(QMainSyntax, nullptr);
    EXPECT_EQ(parseX(), "none");
    EXPECT_EQ(ParseErrorPos(), 1);
}

TEST_F(SyntaxFile, FormatErrorsFailTheLoad)
{
    // The cuts are counted from valid(). It ends with an action of 14 bytes, a binding of 5 and
    // the end tag, so dropping 8 removes the tag, the binding and the action's argument count. The
    // first 9 bytes hold the string count (2), "" (2), "x" (3) and the length of "Node" (2), but
    // none of its letters.
    const std::string whole = valid().bytes();
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"file ends inside a record", whole.substr(0, whole.size() - 8), ""},
        {"file ends inside the strings", whole.substr(0, 9), ""},
        {"string index 0", SynBytes(strings).nodes(1).terminal(0, 0, 0, X).end().bytes(), ""},
        {"string index above S", SynBytes(strings).nodes(1).terminal(Empty, 0, 0, 9).end().bytes(), ""},
        {"node number above N", SynBytes(strings).nodes(1).terminal(Empty, 0, 2, X).end().bytes(), ""},
        {"block entry above N", SynBytes(strings).nodes(1).block(Empty, 0, 0, 5).end().bytes(), ""},
        {"argument above N", SynBytes(strings).nodes(1).action(Empty, 0, 0, NodeName, Empty, 0, {4}).end().bytes(), ""},
        {"binding above N", SynBytes(strings).nodes(1).terminal(Empty, 0, 0, X).bind(3, MainName).end().bytes(), ""},
        {"a node record beyond the N-th", SynBytes(strings).nodes(1).terminal(Empty, 0, 0, X).terminal(Empty, 0, 0, X).end().bytes(), ""},
        {"fewer node records than N", SynBytes(strings).nodes(3).terminal(Empty, 0, 0, X).end().bytes(), ""},
        {"action name of a grammar object", SynBytes(strings).nodes(1).action(Empty, 0, 0, ExprName, Empty, 0).end().bytes(), ""},
        {"binding to an action name", SynBytes(strings).nodes(1).terminal(Empty, 0, 0, X).bind(1, NodeName).end().bytes(), ""},
        {"unregistered action", SynBytes(strings).nodes(1).action(Empty, 0, 0, Minus, Empty, 0).end().bytes(),
         "Unregistered identifier: \"Minus\""},
        {"unregistered grammar object", SynBytes(strings).nodes(1).terminal(Empty, 0, 0, X).bind(1, X).end().bytes(),
         "Unregistered identifier: \"x\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadSyntaxBytes(c.bytes), -1) << c.what;
        if (!c.message.empty()) {
            EXPECT_EQ(ParseMessage(), c.message) << c.what;
        }
        // A failed load leaves no nodes behind, even when the error comes after a complete node
        // record, as in the binding cases.
        EXPECT_EQ(SyntaxNodes().Count(), 0) << c.what;
    }
}

TEST_F(SyntaxFile, AFileThatCannotBeOpenedSaysSo)
{
    struct Recorder : ModalService {
        void MessageBox(const std::string& text, const std::string&) override { texts.push_back(text); }
        std::vector<std::string> texts;
    } recorder;
    ModalService* previous = SetModal(&recorder);
    EXPECT_EQ(LoadSyntaxFile("/nonexistent/Qarven.syn"), -1);
    // The recorder lives on the stack, so the previous service goes back before the ASSERT below,
    // which returns from the test on failure and would leave a dangling pointer installed.
    SetModal(previous);
    ASSERT_EQ(recorder.texts.size(), 1u);
    EXPECT_EQ(recorder.texts[0], "  Critical error!!!\n\nCan't load file\n/nonexistent/Qarven.syn");
}
