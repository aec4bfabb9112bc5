#include "StatementsFixture.h"

#include "AppWindows.h"
#include "EventPump.h"
#include "QCommands.h"
#include "QNodes_Decl.h"
#include "QNodes_Statements.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace qarven;
using namespace qarven::test;

namespace {

TEST_F(Statements, ForLoopsRunAsTheirBoundsSay)
{
    struct Case {
        const char* loop;
        int passes;
        long double sum;  // of the values the variable had
    } cases[] = {
        {"for i := 1 to 3 do", 3, 6},
        {"for i := 1 to 0 do", 0, 0},                     // an empty range
        {"for i := 0.6 to 2.5 do", 2, 3},                 // bounds rounded: 1 to 2 (ties to even)
        {"for i := -1.5 to -0.5 do", 3, -3},              // ties to even: -2 to 0
        {"for i := 5 to 1 step -1 do", 5, 15},            // counting down
        {"for i := 5.4 to 1 step -1 do", 5, 15},          // counting down rounds its bounds
        {"for i := 1 to 5 step -1 do", 0, 0},
        {"for i := 1 to 2 step 0.5 do", 3, 4.5},
        {"for i := 1 to 2 step 0.25 do", 5, 7.5},
        {"for i := 0 to 1 step 0.375 do", 3, 1.125},      // never reaches the end exactly: 0, 0.375, 0.75
        {"for i := 2 to 1 step -0.5 do", 3, 4.5},
        {"for i := 1 to 1 step 1 do", 1, 1},
        {"for i := 3 to 1 step 1 do", 0, 0},
    };
    for (const Case& c : cases) {
        ClearModules();
        real("i", 0);
        real("n", 0);
        real("total", 0);
        EXPECT_EQ(run(std::string(c.loop) + " n := n + 1; total := total + i _for"), 0) << c.loop;
        EXPECT_EQ(value("n"), c.passes) << c.loop;
        EXPECT_EQ(value("total"), c.sum) << c.loop;
    }
}

TEST_F(Statements, ForLoopVariables)
{
    real("i", 0);
    real("n", 0);
    // Counting up by one, the loop keeps its own count whatever the body does to the variable.
    EXPECT_EQ(run("for i := 1 to 3 do n := n + 1; i := 10 _for"), 0);
    EXPECT_EQ(value("n"), 3);
    // With a step the variable is read back for each test.
    EXPECT_EQ(run("n := 0; for i := 1 to 10 step 1 do n := n + 1; i := 10 _for"), 0);
    EXPECT_EQ(value("n"), 1);
    // A step of 0 runs until a break.
    EXPECT_EQ(run("n := 0; for i := 1 to 2 step 0 do n := n + 1; if n = 5 then break _if _for"), 0);
    EXPECT_EQ(value("n"), 5);
    // Bounds beyond the 32-bit range are refused.
    EXPECT_EQ(run("for i := 1 to 3e9 do n := 0 _for"), 18);
    // An array element as the variable.
    auto* a = CreateObject<Arrr>(&MainModule->Members, "a");
    a->Lower = {1};
    a->Upper = {2};
    a->Reals = {0, 0};
    EXPECT_EQ(run("for a[2] := 1 to 4 do n := a[2] _for"), 0);
    EXPECT_EQ(a->Reals[1], 4);
}

TEST_F(Statements, ALoopVariableDeletedByTheBodyIsNotWrittenAgain)
{
    real("i", 0);
    EXPECT_EQ(run("for i := 1 to 3 do delete i _for"), 8);
    EXPECT_EQ(ErrorState().errorName, "i");
}

TEST_F(Statements, WhileAndDoLoops)
{
    real("x", 0);
    EXPECT_EQ(run("while x < 5 do x := x + 1 _while"), 0);
    EXPECT_EQ(value("x"), 5);
    EXPECT_EQ(run("while x < 5 do x := 0 _while"), 0);  // a false condition runs nothing
    EXPECT_EQ(value("x"), 5);
    EXPECT_EQ(run("do x := x + 1; if x >= 12 then break _if _do"), 0);
    EXPECT_EQ(value("x"), 12);
    EXPECT_EQ(run("do x := x + 1 until x > 0 _do"), 0);  // the body runs once before the test
    EXPECT_EQ(value("x"), 13);
    EXPECT_EQ(run("do x := x - 1 until x < 3 _do"), 0);
    EXPECT_EQ(value("x"), 2);
}

TEST_F(Statements, ConditionalsTakeTheFirstTrueBranch)
{
    real("x", 0);
    real("y", 0);
    struct Case {
        long double x;
        long double y;
    } cases[] = {{5, 1}, {1, 2}, {-1, 3}};
    for (const Case& c : cases) {
        static_cast<Varr*>(FindObject(MainModule->Members, "x"))->Value = c.x;
        EXPECT_EQ(run("if x > 1 then y := 1 elseif x = 1 then y := 2 else y := 3 _if"), 0);
        EXPECT_EQ(value("y"), c.y) << static_cast<double>(c.x);
    }
    EXPECT_EQ(run("y := 0; if x > 100 then y := 1 _if"), 0);
    EXPECT_EQ(value("y"), 0);
}

TEST_F(Statements, ConditionsMixFamiliesAndParentheses)
{
    real("x", 4);
    string("s", "abc");
    struct Case {
        const char* condition;
        bool holds;
    } cases[] = {
        {"(x + 2)/2 = 3", true},
        {"(x > 1) and (x < 5)", true},
        {"x > 1 and not x < 5", false},
        {"x < 1 or x = 4", true},
        {"x > 1 xor x > 2", false},
        {"-x^2 < -15", true},
        {"s = 'abc'", true},
        {"('x' + s) > s", true},
        {"s[2] = 'b'", true},
        {"s + 'd' <> 'abcd'", false},
        {"x in [4, 5)", true},
        {"x in (4, 5]", false},
        {"x in {1, 2 + 2}", true},
        {"s in {'a', 'abc'}", true},
        {"true and not false", true},
        {"not (x = 4 or false)", false},
        {"fileExists('')", false},
        {"folderExists('')", false},
    };
    real("y", 0);
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string("y := 0; if ") + c.condition + " then y := 1 _if"), 0) << c.condition;
        EXPECT_EQ(value("y"), c.holds ? 1 : 0) << c.condition;
    }
    // A real or a string is no condition; "and" takes conditions only.
    for (const char* wrong : {"if x then y := 1 _if", "if s then y := 1 _if", "if x > 1 and x then y := 1 _if",
                              "if x = 'a' then y := 1 _if"})
        EXPECT_EQ(run(wrong), 1) << wrong;
}

// Each signal in a loop, a try statement and a command call: who stops it, and what reaches the top.
TEST_F(Statements, SignalsStopWhereTheyBelong)
{
    struct Case {
        const char* signal;
        const char* construct;  // loop, try or call
        int32_t topCode;        // the code that reaches the front door
        bool quiet;             // the front door's answer
        long double before, after, handled;
    } cases[] = {
        {"break", "loop", 0, true, 1, 0, 0},
        {"continue", "loop", 0, true, 3, 0, 0},
        {"return", "loop", 138, false, 1, 0, 0},
        {"stop", "loop", 36, false, 1, 0, 0},
        {"application.quit()", "loop", 255, true, 1, 0, 0},
        {"break", "try", 11, false, 1, 0, 0},
        {"continue", "try", 0, true, 1, 0, 1},
        {"return", "try", 0, true, 1, 0, 1},
        {"stop", "try", 36, false, 1, 0, 0},
        {"application.quit()", "try", 255, true, 1, 0, 0},
        {"break", "call", 11, false, 1, 0, 0},
        {"continue", "call", 136, false, 1, 0, 0},
        {"return", "call", 0, true, 1, 0, 0},
        {"stop", "call", 36, false, 1, 0, 0},
        {"application.quit()", "call", 255, true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        ClearModules();
        for (const char* name : {"i", "before", "after", "handled", "done"})
            real(name, 0);
        const std::string body = std::string("before := before + 1; ") + c.signal + "; after := after + 1";
        std::string statement;
        if (std::string(c.construct) == "loop") {
            statement = "for i := 1 to 3 do " + body + " _for";
        } else if (std::string(c.construct) == "try") {
            statement = "try " + body + " onException handled := handled + 1 _try";
        } else {
            ASSERT_EQ(declare("command c do " + body + " _command"), 0) << c.signal;
            statement = "c";
        }
        bool quiet = false;
        const std::string label = std::string(c.signal) + " in a " + c.construct;
        EXPECT_EQ(run(statement + "; done := 1", &quiet), c.topCode) << label;
        EXPECT_EQ(quiet, c.quiet) << label;
        EXPECT_EQ(value("before"), c.before) << label;
        EXPECT_EQ(value("after"), c.after) << label;
        EXPECT_EQ(value("handled"), c.handled) << label;
        EXPECT_EQ(value("done"), c.topCode == 0 ? 1 : 0) << label;
    }
}

TEST_F(Statements, SignalsOutsideALoopAreReported)
{
    EXPECT_EQ(run("break"), 11);
    EXPECT_EQ(where(), 1);
    EXPECT_EQ(run("continue"), 136);
}

TEST_F(Statements, TryCatchesAndReraises)
{
    real("x", 0);
    real("y", 0);
    string("s", "a");
    // Without a handler the error is dropped.
    EXPECT_EQ(run("try x := 1/0 _try; y := 5"), 0);
    EXPECT_EQ(value("y"), 5);
    // raise in a handler raises the caught error again, with its place.
    EXPECT_EQ(run("try try x := 1/0 onException raise _try onException raise _try"), 16);
    EXPECT_EQ(where(), 16);
    // A nested try has a caught error of its own; the outer handler's comes back after it.
    EXPECT_EQ(run("try s[5] := 'b' onException try x := 1/0 onException y := 1 _try; raise _try"), 18);
    EXPECT_EQ(value("y"), 1);
    // The caught error of a finished handler is gone: raise outside a handler raises no error.
    EXPECT_EQ(run("raise; y := 2"), 0);
    EXPECT_EQ(value("y"), 1);
}

// A node that fails with an exception of the run time rather than a language error.
class TForeignFailure : public TNode {
public:
    TForeignFailure(const SourceText& text) : TNode(text, 1, nullptr, 0, {}) {}
    void Execute() override { throw std::runtime_error("run-time failure"); }
};

TEST_F(Statements, TryTurnsAForeignFailureIntoALanguageError)
{
    // The handler must see what happened, not whatever the error state held before.
    auto text = std::make_shared<const std::string>("x");
    SetError("old", 3, 16);
    ClearError();
    TNode* children[] = {new TForeignFailure(text), new TRaiseCmd(text, 1, nullptr, 0, {})};
    TTryNode node(text, 1, children, 2, {1, nullptr});
    EXPECT_THROW(node.Execute(), EQarvenError);
    EXPECT_EQ(ErrorState().errorCode, 154);
    EXPECT_EQ(ErrorState().errorName, "run-time failure");
}

TEST_F(Statements, ActRunsTextsInTheCurrentModule)
{
    real("x", 0);
    real("y", 0);
    string("s", "x := 5");
    EXPECT_EQ(run("act(s); y := x + 1"), 0);
    EXPECT_EQ(value("y"), 6);
    // The error of the text travels on from the act statement.
    EXPECT_EQ(run("act('x := 1/0'); y := 0"), 16);
    EXPECT_EQ(value("y"), 6);
    EXPECT_EQ(run("try act('no such text') onException y := 7 _try"), 0);
    EXPECT_EQ(value("y"), 7);
}

TEST_F(Statements, ATextThatActsItselfEndsWithAnError)
{
    real("n", 0);
    string("s", "n := n + 1; act(s)");
    EXPECT_EQ(run("act(s)"), 102);
    EXPECT_GT(value("n"), 100);
}

TEST_F(Statements, DeleteRemovesObjects)
{
    real("x", 1);
    real("y", 2);
    string("s", "");
    EXPECT_EQ(run("delete x, s"), 0);
    EXPECT_EQ(FindObject(MainModule->Members, "x"), nullptr);
    EXPECT_EQ(FindObject(MainModule->Members, "s"), nullptr);
    EXPECT_NE(FindObject(MainModule->Members, "y"), nullptr);
    // Items and the system types cannot be deleted.
    ASSERT_EQ(declare("type t = (a, b)"), 0);
    EXPECT_EQ(run("delete a"), 1);
    EXPECT_EQ(run("delete Boolean"), 1);
}

TEST_F(Statements, TheModuleStatementSwitchesModules)
{
    ASSERT_EQ(declare("module m; with m do real z = 1 _with"), 0);
    Modl* m = FindModule("m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(value("z", m), 1);
    EXPECT_EQ(FindObject(MainModule->Members, "z"), nullptr);
    real("x", 0);
    EXPECT_EQ(run("with m do z := 2; act('z := z + 1') _with; x := m::z"), 0);
    EXPECT_EQ(value("x"), 3);
    EXPECT_EQ(CurrentModule, MainModule);
    // A body that fails leaves the current module as it was.
    EXPECT_EQ(run("try with m do z := 1/0 _with onException act('x := 10') _try"), 0);
    EXPECT_EQ(value("x"), 10);
    EXPECT_EQ(run("with nothing do x := 1 _with"), 1);
}

TEST_F(Statements, QuitIsRefusedInADeclaration)
{
    auto text = std::make_shared<const std::string>("application.quit()");
    TQuitNode quit(text, 1, nullptr, 0, {});
    {
        TDefinitionScope definition;
        EXPECT_THROW(quit.Execute(), EQarvenError);
        EXPECT_EQ(ErrorState().errorCode, 125);
    }
    EXPECT_FALSE(InDefinition());
    EXPECT_THROW(quit.Execute(), EQarvenError);
    EXPECT_EQ(ErrorState().errorCode, 255);
    EXPECT_EQ(ErrorState().errorPos, 2);
}

// Windows of which some refuse to close.
class FakeWindows : public ApplicationWindows {
public:
    explicit FakeWindows(std::vector<int> refusing) : refusing_(std::move(refusing)) {}
    ~FakeWindows() override { list_.Clear(); }
    TQvForm* open(int id)
    {
        auto* form = reinterpret_cast<TQvForm*>(static_cast<uintptr_t>(id));
        list_.Append(new TCard(form));
        return form;
    }
    const TCollect& OpenForms() const override { return list_; }
    void Close(TQvForm* form) override
    {
        const int id = static_cast<int>(reinterpret_cast<uintptr_t>(form));
        closeRequests.push_back(id);
        if (onClose)
            onClose(id);
        if (std::find(refusing_.begin(), refusing_.end(), id) == refusing_.end())
            delete FindByForm(list_, form);
    }
    std::vector<int> closeRequests;
    std::function<void(int)> onClose;

private:
    std::vector<int> refusing_;
    TCollect list_;
};

class WindowsScope {
public:
    explicit WindowsScope(ApplicationWindows* windows) : previous_(SetAppWindows(windows)) {}
    ~WindowsScope() { SetAppWindows(previous_); }

private:
    ApplicationWindows* previous_;
};

TEST_F(Statements, QuitEndsAlsoWhenAWindowRefusesToClose)
{
    FakeWindows windows({2});
    WindowsScope scope(&windows);
    windows.open(1);
    windows.open(2);
    windows.open(3);
    // Closing the first window opens another one, which is asked as well.
    windows.onClose = [&](int id) {
        if (id == 1)
            windows.open(4);
    };
    bool quiet = false;
    EXPECT_EQ(run("application.quit()", &quiet), 255);
    EXPECT_TRUE(quiet);
    EXPECT_EQ(where(), 2);
    EXPECT_EQ(windows.closeRequests, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(windows.OpenForms().Count, 1);  // the one that refused
}

// A message pump that runs what the test gives it, between the statements of a list.
class ScriptedPump : public EventPump {
public:
    void ProcessPendingMessages() override
    {
        ++calls;
        guardSeen = guardSeen && ProcessingMessages();
        if (onCall)
            onCall(calls);
    }
    int calls = 0;
    bool guardSeen = true;
    std::function<void(int)> onCall;
};

class PumpScope {
public:
    explicit PumpScope(EventPump* pump) : previous_(SetEventPump(pump)) {}
    ~PumpScope() { SetEventPump(previous_); }

private:
    EventPump* previous_;
};

TEST_F(Statements, ListsProcessMessagesBetweenStatements)
{
    real("x", 0);
    ScriptedPump pump;
    PumpScope scope(&pump);
    EXPECT_EQ(run("x := 1; x := 2; x := 3"), 0);
    EXPECT_EQ(pump.calls, 3);
    EXPECT_TRUE(pump.guardSeen);
    EXPECT_FALSE(ProcessingMessages());
    // A stop that arrives meanwhile ends the list at the next statement.
    pump.calls = 0;
    pump.onCall = [](int call) {
        if (call == 2)
            SetError("", 1, Code::Stop);
    };
    EXPECT_EQ(run("x := 1; x := 2; x := 3"), 36);
    EXPECT_EQ(value("x"), 2);
    // Any other error of an event's command is dropped.
    pump.calls = 0;
    pump.onCall = [](int call) {
        if (call == 1)
            SetError("", 1, 16);
    };
    EXPECT_EQ(run("x := 1; x := 2; x := 3"), 0);
    EXPECT_EQ(value("x"), 3);
    // Not while the responsive flag is off.
    pump.calls = 0;
    Responsive() = false;
    EXPECT_EQ(run("x := 1; x := 2"), 0);
    Responsive() = true;
    EXPECT_EQ(pump.calls, 0);
}

TEST_F(Statements, AStopRunsTheStopHandlerOnce)
{
    real("n", 0);
    ASSERT_EQ(declare("command onBreak do n := n + 1 _command"), 0);
    EXPECT_TRUE(ExecuteText("stop"));
    EXPECT_EQ(value("n"), 1);
    // A stop inside the handler ends it rather than starting it again.
    ClearModules();
    real("n", 0);
    ASSERT_EQ(declare("command onBreak do n := n + 1; stop _command"), 0);
    EXPECT_FALSE(ExecuteText("stop"));
    EXPECT_EQ(code(), 36);
    EXPECT_EQ(value("n"), 1);
}

TEST_F(Statements, EmptyBodies)
{
    real("x", 0);
    EXPECT_EQ(run("if x = 0 then else x := 1 _if; try _try; for x := 1 to 3 do _for"), 0);
    EXPECT_EQ(value("x"), 3);
    ASSERT_EQ(declare("command c do _command"), 0);
    EXPECT_EQ(run("c"), 0);
    // An endless loop with an empty body still sees a stop.
    ScriptedPump pump;
    PumpScope scope(&pump);
    pump.onCall = [](int call) {
        if (call == 5)
            SetError("", 1, Code::Stop);
    };
    EXPECT_EQ(run("while 1 = 1 do _while"), 36);
    EXPECT_EQ(pump.calls, 5);
}

}  // namespace
