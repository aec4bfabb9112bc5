#include "LanguageFixture.h"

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
