// The texts that the system itself writes and runs must parse: the statements the player runs, and the stored
// source of a command that is compiled again from it.
#include "StatementsFixture.h"

#include "QCommands.h"
#include "QNodes_Export.h"
#include "QSubPr.h"

#include <memory>

using namespace qarven;
using namespace qarven::test;

namespace {

// Parses the whole text with the grammar object; false when it fails or stops early.
bool parses(const std::string& text, TMetaNode* grammarObject)
{
    ClearError();
    int32_t pos = 1;
    std::unique_ptr<TNode> tree(ParseWith(text, pos, grammarObject));
    return tree && !ErrorPending() && pos > static_cast<int32_t>(text.size());
}

TEST_F(Statements, TheStatementTextsOfThePlayerParse)
{
    ASSERT_EQ(declare("command onProgramStart do ; _command; command onTimeOut do ; _command;"
                      "command onBreak do ; _command; command h do ; _command"),
              0);
    const char* corpus[] = {
        "onProgramStart",
        "onTimeOut",
        "onBreak",
        "stop",
        "application.quit()",
        "try act(\"Form(h).activate()\") onException act(\"h\") _try",
    };
    for (const char* text : corpus)
        EXPECT_TRUE(parses(text, QMainSyntax)) << text << ": code " << code() << " at " << where();
}

TEST_F(Statements, TheStoredSourceOfACommandParsesAgain)
{
    real("x", 0);
    ASSERT_EQ(declare("command onProgramStart do\r\n  x := 1; // start\r\n  if x > 0 then x := 2 _if\r\n_command"), 0);
    auto* command = dynamic_cast<Cmd*>(FindObject(MainModule->Members, "onProgramStart"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Source, "onProgramStart do x := 1; if x > 0 then x := 2 _if _command");
    // As after loading it from a file: the next call compiles the stored source.
    command->Body.reset();
    EXPECT_EQ(run("onProgramStart"), 0);
    EXPECT_EQ(value("x"), 2);
    EXPECT_TRUE(command->Body);
}

TEST_F(Statements, TheStoredDeclarationsOfSubprogramsTypesAndExportListsParseAgain)
{
    ASSERT_EQ(declare("real r = 0; module m; with m do real a = 1;"
                      "type op = function(real x; var string s): real;"
                      "procedure p(real x; var real y) import a; real t = x; do y := t + a _procedure;"
                      "function f(string s): string do result := s _function;"
                      "type color = (red, green); type mul = expression(a, b); type step = function(color x): color;"
                      "function g(function h(real x): real; expression e(x); procedure q(var real y); var color c;"
                      " color d; step s): color real array ra; string array sa; table t; var k: color = green;"
                      " do result := s(k) _function;"
                      "function h(complex z; var complex y; var complex array v; function q(complex x): complex): complex"
                      " complex k = i * z; complex array w; do result := q(z) * k + y _function;"
                      "export a, p _with"),
              0);
    Modl* m = FindModule("m");
    for (const char* name : {"op", "p", "f", "mul", "step", "g", "h", "?"}) {
        const std::string source = FindObject(m->Members, name)->GetText();
        SCOPED_TRACE(source);
        EXPECT_TRUE(source.rfind("type ", 0) == 0 || source.rfind("procedure ", 0) == 0 ||
                    source.rfind("function ", 0) == 0 || source.rfind("Export\r\n", 0) == 0);
        // Recompiled in its module, the text declares its own object again.
        ClearError();
        Modl* kept = EnterModule(m);
        TQarvObj* object = FindObject(m->Members, name);
        if (auto* subprogram = dynamic_cast<Subprog*>(object))
            subprogram->Compile();
        else if (auto* type = dynamic_cast<ProcType*>(object))
            type->Compile();
        else
            static_cast<Exprt*>(object)->Compile();
        LeaveModule(kept);
        EXPECT_EQ(code(), 0);
        EXPECT_EQ(FindObject(m->Members, name)->GetText(), source);
    }
}

TEST_F(Statements, TheHelpTextRunsTheCommandWhenNoFormHasTheName)
{
    // The form part needs the application windows; without a form of that name the handler runs h.
    real("x", 0);
    ASSERT_EQ(declare("command h do x := 1 _command"), 0);
    EXPECT_EQ(run("try act(\"Form(h).activate()\") onException act(\"h\") _try"), 0);
    EXPECT_EQ(value("x"), 1);
}

}  // namespace
