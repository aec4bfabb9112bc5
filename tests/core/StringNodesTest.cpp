#include "LanguageFixture.h"

#include "QNodes_Assign.h"
#include "QNodes_Strings.h"

using namespace qarven;
using namespace qarven::test;

namespace {

// A string source that shortens the target while it is evaluated, as a function with a side effect can.
struct ShorteningSource : TStringNode {
    ShorteningSource(const SourceText& text, std::string& target)
        : TStringNode(text, 1, nullptr, 0, {}), target(target)
    {
    }
    void GetString(std::string& out) override
    {
        target = "ab";
        out = "XYZ";
    }
    std::string& target;
};

}  // namespace

TEST_F(Language, APartOfAStringIsCheckedAgainAfterTheSourceShortenedIt)
{
    Strn* s = string("s", "abcdef");
    int32_t pos = 1;
    std::unique_ptr<TNode> target(ParseWith("s", pos, QSLeft));
    ASSERT_TRUE(target);
    const SourceText text = target->Text;
    TNode* children[] = {target.release(), new TNmbNode(text, 1, 4), new TNmbNode(text, 1, 6),
                         new ShorteningSource(text, s->Value)};
    TEqsIntNode assignment(text, 1, children, 4, {});
    EXPECT_THROW(assignment.Execute(), EQarvenError);
    EXPECT_EQ(code(), 18);
    EXPECT_EQ(s->Value, "ab");
}

TEST_F(Language, AppendingToAStringVariableKeepsTheOrderOfASum)
{
    Strn* s = string("s", "ab");
    string("t", "x");
    struct Case {
        const char* statements;
        const char* result;
    } cases[] = {
        {"s := s + 'c'", "abc"},
        {"s := s + s", "abab"},
        {"s := t + s", "xab"},       // not the same variable: an ordinary sum
        {"s := s + t + s", "abxab"},
        {"s := s + s[1]; s := s + 'd'", "abad"},
    };
    for (const Case& c : cases) {
        s->Value = "ab";
        EXPECT_TRUE(ExecuteText(c.statements)) << c.statements << " (code " << code() << ")";
        EXPECT_EQ(s->Value, c.result) << c.statements;
    }
    // The part is computed before s is read: a source that changes s first sees its change kept.
    s->Value = "abcdef";
    int32_t pos = 1;
    std::unique_ptr<TNode> target(ParseWith("s", pos, QSLeft));
    ASSERT_TRUE(target);
    const SourceText text = target->Text;
    TNode* children[] = {target.release(), new ShorteningSource(text, s->Value)};
    TAppendsNode append(text, 1, children, 2, {});
    append.Execute();
    EXPECT_EQ(s->Value, "abXYZ");
}
