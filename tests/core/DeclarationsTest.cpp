/*
 * Checks declarations: what they create, which names they refuse and when the initial value is
 * evaluated. Most tests pass text to declare and compare the error code, the position from where()
 * and the objects then found in MainModule. The last test calls FCVar directly with hand-made
 * nodes, to look at the definition flag during the evaluation. Declarations take effect one by
 * one, so those before a failure remain.
 */
#include "StatementsFixture.h"

#include "QNodes_Decl.h"

#include <memory>

using namespace qarven;
using namespace qarven::test;

namespace {

TEST_F(Statements, DeclarationsCreateTheirObjectsAtOnce)
{
    auto* t = CreateObject<Tabl>(&MainModule->Members, "t");
    t->Data = {1, 2};
    auto* a = CreateObject<Arrr>(&MainModule->Members, "a");
    // One dimension with the bounds 1 to 2 makes two elements, which is why there are two strings.
    a->Kind = Arrr::StringKind;
    a->Lower = {1};
    a->Upper = {2};
    a->Strings = {"p", "q"};
    // Each declaration can use the ones before it in the same text.
    ASSERT_EQ(declare("real x = 1 + 2; real y = x * 2;; string s = 'a' + 'b'; table u = t; table w = newTable();"
                      "array b = a; module m"),
              0);
    // x is already 3 when y is evaluated, so y is 3 * 2 = 6. The doubled semicolon after it is
    // accepted as well.
    EXPECT_EQ(value("y"), 6);
    EXPECT_EQ(text("s"), "ab");
    auto* u = dynamic_cast<Tabl*>(FindObject(MainModule->Members, "u"));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Data, t->Data);
    auto* w = dynamic_cast<Tabl*>(FindObject(MainModule->Members, "w"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->N, 2);
    auto* b = dynamic_cast<Arrr*>(FindObject(MainModule->Members, "b"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Strings, a->Strings);
    EXPECT_NE(FindModule("m"), nullptr);
}

TEST_F(Statements, DeclarationsRefuseTakenNames)
{
    // The position is that of the refused name, counted from 1: in "real x = 1; real x = 2" the
    // second x is character 18.
    struct Case {
        const char* text;
        const char* name;
        int32_t pos;
    } cases[] = {
        {"real true = 1", "true", 6},          // an item of the system module
        {"string Boolean = ''", "Boolean", 8},  // a system type
        {"real x = 1; real x = 2", "x", 18},
        {"real x = 1; table x = t", "x", 19},
    };
    for (const Case& c : cases) {
        ClearModules();
        // ClearModules comes first in each round, so the table that the last case names as its
        // initial value must be made again.
        CreateObject<Tabl>(&MainModule->Members, "t");
        EXPECT_EQ(declare(c.text), 6) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
        EXPECT_EQ(ErrorState().errorName, c.name) << c.text;
    }
    // What was declared before the failure stays.
    EXPECT_EQ(value("x"), 1);
    // The initial value is evaluated before the name is checked.
    EXPECT_EQ(declare("real x = 1/0"), 16);
}

TEST_F(Statements, AModuleThatExistsIsKept)
{
    ASSERT_EQ(declare("module m; with m do real z = 1 _with"), 0);
    EXPECT_EQ(declare("module m; module main"), 0);
    // The value set before shows that the second declaration did not replace the module by an
    // empty one.
    EXPECT_EQ(value("z", FindModule("m")), 1);
}

TEST_F(Statements, TextAfterDeclarationsIsReported)
{
    EXPECT_EQ(declare("real x = 1 junk"), 49);
    EXPECT_EQ(where(), 12);
    EXPECT_EQ(value("x"), 1);
}

// An initial value that behaves like a built-in with side effects: it refuses inside a declaration.
class TRefusingValue : public TNode {
public:
    explicit TRefusingValue(const SourceText& text) : TNode(text, 5, nullptr, 0, {}) {}
    long double GetReal() override
    {
        // The flag must be noted first, since RefuseInDefinition throws inside a definition.
        sawDefinition = InDefinition();
        RefuseInDefinition(*this);
        return 1;
    }
    bool sawDefinition = false;
};

TEST_F(Statements, TheDefinitionFlagIsOnOnlyWhileTheValueIsEvaluated)
{
    auto text = std::make_shared<const std::string>("real x = refusing");
    auto name = std::make_unique<TStrNode>(text, 6, "x");
    auto value = std::make_unique<TRefusingValue>(text);
    // The array holds plain pointers; name and value stay owned by the test, which lets it look at
    // the value after the exception.
    TNode* args[] = {name.get(), value.get()};
    // The text has 17 characters, so this is the position just behind it.
    int32_t pos = 18;
    EXPECT_FALSE(InDefinition());
    EXPECT_THROW(FCVar(text, pos, args, 2, {}), EQarvenError);
    EXPECT_TRUE(value->sawDefinition);
    EXPECT_EQ(ErrorState().errorCode, 125);
    // The flag must be off again even though the evaluation ended with an exception.
    EXPECT_FALSE(InDefinition());
    EXPECT_EQ(FindObject(MainModule->Members, "x"), nullptr);
}

}  // namespace
