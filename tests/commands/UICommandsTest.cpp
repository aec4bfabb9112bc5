// The statements that act on the run itself, through the front door.
#include "EventPump.h"
#include "LanguageFixture.h"
#include "QArg_Module.h"
#include "QCommands.h"
#include "QArg_Values.h"
#include "QNodes_Decl.h"
#include "QSubPr.h"
#include "Random.h"

#include <string>
#include <utility>
#include <vector>

namespace qarven::test {
namespace {

// Records, for every time the messages get their turn, whether the statement lists were responsive then; it
// can leave an error behind once, as an event command or a stop request would.
class RecordingPump : public EventPump {
public:
    // Both flags are sampled before any error is set, so entry i of the two vectors describes the
    // same turn.
    void ProcessPendingMessages() override
    {
        responsive.push_back(Responsive());
        guarded.push_back(ProcessingMessages());
        // std::exchange zeroes leftError while handing its value over, so only the first turn
        // after a test sets it leaves an error; later turns in the same list leave none.
        if (leftError != 0)
            SetError("", 3, std::exchange(leftError, 0));
    }
    std::vector<bool> responsive;
    std::vector<bool> guarded;
    int32_t leftError = 0;
};

// Runs each test with pump_ in place of the usual event pump. The helpers look directly into the
// module lists, so results are checked without going through the language again.
class RunCommands : public Language {
protected:
    void SetUp() override
    {
        Language::SetUp();
        // SetEventPump hands back the pump it replaces; it is kept so that TearDown can put it
        // back.
        previous_ = SetEventPump(&pump_);
    }
    void TearDown() override
    {
        // pump_ is a member and dies with the fixture, so the earlier pump has to be back before
        // that. The flag is reset too, because some tests end with Responsive() false.
        SetEventPump(previous_);
        Responsive() = true;
    }

    // Gives -1 both for an unknown name and for an object that is not a Varr, so an expected -1
    // means "no such real". The module pointer is read without a check and must not be null.
    static long double valueOf(const std::string& name, Modl* module = MainModule)
    {
        auto* v = dynamic_cast<Varr*>(FindObject(module->Members, name));
        return v ? v->Value : -1;
    }
    // Each name is followed by a blank, the last one too, so a list of a and d gives "a d " and an
    // empty list gives "". It serves modules and members alike, as both are read as TMenuMemb.
    static std::string names(const TQarvList& list)
    {
        std::string all;
        for (TMember* m = list.Head; m; m = m->Next)
            all += static_cast<TMenuMemb*>(m)->Name + " ";
        return all;
    }
    static Modl* module(const std::string& name) { return dynamic_cast<Modl*>(FindObject(*ModuleList, name)); }

    RecordingPump pump_;
    EventPump* previous_ = nullptr;
};

TEST_F(RunCommands, BeepRunsAndIsRefusedInAVariableDefinition)
{
    EXPECT_TRUE(ExecuteText("beep"));
    // The scope lasts to the end of the test, so the beep that is expected to run has to come
    // before it.
    TDefinitionScope definition;
    EXPECT_FALSE(ExecuteText("beep"));
    EXPECT_EQ(code(), 125);
}

TEST_F(RunCommands, SleepTakesAnyValueAndGoesOn)
{
    real("x", 0);
    // The statement after the sleep adds 1 each time, so five durations must give 5. A negative,
    // fractional or huge value that stopped the list would leave x lower.
    for (const char* ms : {"-5", "0", "0.4", "1.6", "-1e300"}) {
        ClearError();
        EXPECT_TRUE(ExecuteText(std::string("sleep(") + ms + "); x := x + 1")) << ms;
    }
    EXPECT_EQ(valueOf("x"), 5);
}

TEST_F(RunCommands, InputPausesAtPositionOneAfterEvaluatingItsArguments)
{
    real("x", 0);
    // The statement before the input counts the rounds and the one after it must not run. Had the
    // first input let the list go on, x would become 100 and end at 103 instead of 4.
    for (const char* statement : {"input", "input('name')", "input('name', 2)", "input('a' + 'b', 2147483647)"}) {
        ClearError();
        ExecuteText(std::string("x := x + 1; ") + statement + "; x := 100");
        // The pause is reported through the error code, which is what ends the list; the result of
        // ExecuteText is not looked at here.
        EXPECT_EQ(code(), Code::InputPause) << statement;
        EXPECT_EQ(where(), 1) << statement;
    }
    EXPECT_EQ(valueOf("x"), 4);
}

TEST_F(RunCommands, InputCountOutsideItsRangeIsError18)
{
    // The accepted counts run from 1 to 2147483647: the last value passes in the test above, and
    // one more is refused here. 0.5 is refused as well, so it is not taken up to 1.
    for (const char* count : {"0", "-1", "2147483648", "0.5"}) {
        ClearError();
        EXPECT_FALSE(ExecuteText(std::string("input('n', ") + count + ")")) << count;
        EXPECT_EQ(code(), 18) << count;
    }
}

TEST_F(RunCommands, ProtectKeepsMessagesOutOfItsBody)
{
    real("x", 0);
    ASSERT_TRUE(ExecuteText("x := 1; x := 2; x := 3"));
    // Only the difference between the two runs is compared, so the test does not depend on how
    // many turns a list gives around its statements.
    const size_t unprotected = pump_.responsive.size();
    pump_.responsive.clear();
    ASSERT_TRUE(ExecuteText("protect x := 1; x := 2; x := 3 _protect"));
    // Three statements have two gaps between them, and those are the two turns that the protected
    // body must not give.
    EXPECT_EQ(pump_.responsive.size() + 2, unprotected);
    EXPECT_EQ(valueOf("x"), 3);
    EXPECT_TRUE(Responsive());
}

TEST_F(RunCommands, ProtectRestoresTheFlagWhenItsBodyFails)
{
    EXPECT_FALSE(ExecuteText("protect input('a', 0) _protect"));
    EXPECT_EQ(code(), 18);
    EXPECT_TRUE(Responsive());
    // With the flag already false, protect has to put back the value it found; setting it to true
    // at the end would pass the checks above but fail here. This body is left by the pause of
    // input.
    Responsive() = false;
    ExecuteText("protect input _protect");
    EXPECT_FALSE(Responsive());
}

TEST_F(RunCommands, ProcessMessagesLetsThemInOnceEvenInAProtectedBody)
{
    ASSERT_TRUE(ExecuteText("protect processMessages _protect"));
    // front() would be undefined on an empty vector, hence the ASSERT. The first turn must see
    // both flags true: messages are let in although protect has shut them out, and the run is
    // marked as processing them.
    ASSERT_FALSE(pump_.responsive.empty());
    EXPECT_TRUE(pump_.responsive.front());
    EXPECT_TRUE(pump_.guarded.front());
    EXPECT_TRUE(Responsive());
    EXPECT_FALSE(ProcessingMessages());

    pump_.responsive.clear();
    Responsive() = false;
    ASSERT_TRUE(ExecuteText("processMessages"));
    // One element, true: the statement gives exactly one turn and raises the flag for it, even
    // when it was false before. Afterwards the false value is back.
    EXPECT_EQ(pump_.responsive, std::vector<bool>{true});
    EXPECT_FALSE(Responsive());
}

TEST_F(RunCommands, ProcessMessagesEndsTheListOnlyForAStopOrAQuit)
{
    // As between statements: an error of an event command is dropped, a stop or quit ends the list.
    struct Case {
        // The code that the pump leaves behind during its turn; the next two fields are the code
        // and the x expected after the list.
        int32_t left;
        int32_t code;
        long double x;
    };
    // With 5 left behind, the code ends at 0 and x := 1 runs, so x is 1. With Code::Stop the code
    // stays and the assignment is not reached, so x is 0.
    for (const Case& c : {Case{5, 0, 1}, Case{125, 0, 1}, Case{Code::Stop, Code::Stop, 0},
                          Case{Code::Quit, Code::Quit, 0}}) {
        ClearModules();
        ClearError();
        real("x", 0);
        pump_.leftError = c.left;
        ExecuteText("protect processMessages; x := 1 _protect");
        EXPECT_EQ(code(), c.code) << c.left;
        EXPECT_EQ(valueOf("x"), c.x) << c.left;
        EXPECT_TRUE(Responsive());
    }
}

TEST_F(RunCommands, ProcessMessagesIsRefusedInAVariableDefinition)
{
    TDefinitionScope definition;
    EXPECT_FALSE(ExecuteText("processMessages"));
    EXPECT_EQ(code(), 125);
    // The refusal comes before the messages get a turn, so the pump has recorded nothing.
    EXPECT_TRUE(pump_.responsive.empty());
}

TEST_F(RunCommands, DefineDeclaresInTheCurrentModuleWhileRunning)
{
    // Names are looked up while a text is read: the new ones serve the texts read after the define.
    ASSERT_TRUE(ExecuteText("define('real q = 5; string s = \"k\"')"));
    ASSERT_TRUE(ExecuteText("q := q + 1"));
    EXPECT_EQ(valueOf("q"), 6);
    DeclareText("module m");
    // Inside the with, m is the current module, so r lands there; the -1 below shows that main did
    // not get one too.
    ASSERT_TRUE(ExecuteText("with m do define('real r = 2') _with"));
    EXPECT_EQ(valueOf("r", module("m")), 2);
    EXPECT_EQ(valueOf("r"), -1);
}

TEST_F(RunCommands, DefineReportsTheErrorsOfItsText)
{
    real("x", 1);
    // A name that is already taken, a declaration without a name, and text left over after a
    // complete declaration. Only the presence of an error is checked, not which one.
    for (const char* text : {"real x = 2", "real = 2", "real y = 1 junk"}) {
        ClearError();
        EXPECT_FALSE(ExecuteText(std::string("define('") + text + "')")) << text;
        EXPECT_NE(code(), 0) << text;
    }
    EXPECT_EQ(valueOf("x"), 1);
}

TEST_F(RunCommands, NamesOfADefineServeTextsReadLater)
{
    // The rest of the same text was read before the define ran; a text read afterwards sees the new name.
    EXPECT_FALSE(ExecuteText("define('real z = 1'); z := 2"));
    EXPECT_NE(code(), 0);
    // The whole text is refused while it is being read, so the define in front of the unknown name
    // has not run either.
    EXPECT_EQ(valueOf("z"), -1);
    // The string given to act is read only when act runs, which is after the define; by then z is
    // known, and 1 + 2 gives 3.
    ASSERT_TRUE(ExecuteText("define('real z = 1'); act('z := z + 2')"));
    EXPECT_EQ(valueOf("z"), 3);
    // A compiled command follows a variable defined again under its name.
    real("n", 0);
    DeclareText("command bump do n := n + 1 _command");
    // The first bump raises the old n to 1, then n is deleted and defined again as 10, and the
    // second bump makes it 11. A command still tied to the old variable would leave the new n at
    // 10.
    ASSERT_TRUE(ExecuteText("bump; delete n; define('real n = 10'); bump"));
    EXPECT_EQ(valueOf("n"), 11);
}

TEST_F(RunCommands, DefineIsRefusedInsideASubprogram)
{
    DeclareText("procedure p do define('real z = 1') _procedure");
    // The error is raised while the procedure is being declared; it is never called.
    EXPECT_EQ(code(), 137);
    EXPECT_EQ(ErrorState().errorName, "\"define\"");
}

TEST_F(RunCommands, RenameAndCopyKeepTheOrderOfTheList)
{
    struct Case {
        const char* statement;
        const char* order;
        long double valueOfC;
    };
    // The list starts as a, b, d. A renamed object keeps its place (a c d), while a copy goes to
    // the end (a b d c). Renaming b to d leaves one d, and renaming b to itself changes nothing.
    // Where no c results, valueOf gives -1.
    for (const Case& c : {Case{"rename b to c", "a c d ", 2}, Case{"copy b to c", "a b d c ", 2},
                          Case{"rename b to d", "a d ", -1}, Case{"rename b to b", "a b d ", -1},
                          Case{"copy main::b to main::c", "a b d c ", 2}}) {
        ClearModules();
        ClearError();
        real("a", 1);
        real("b", 2);
        real("d", 4);
        ASSERT_TRUE(ExecuteText(c.statement)) << c.statement;
        EXPECT_EQ(names(MainModule->Members), c.order) << c.statement;
        EXPECT_EQ(valueOf("c"), c.valueOfC) << c.statement;
    }
}

TEST_F(RunCommands, RenamingOntoAnExistingNameReplacesIt)
{
    real("a", 1);
    string("b", "text");
    ASSERT_TRUE(ExecuteText("rename a to b"));
    EXPECT_EQ(names(MainModule->Members), "b ");
    // The string b has given way to the real: valueOf would return -1 if b were still a Strn.
    EXPECT_EQ(valueOf("b"), 1);
}

TEST_F(RunCommands, RenameMovesAnObjectBetweenModules)
{
    DeclareText("module m");
    real("x", 7);
    ASSERT_TRUE(ExecuteText("rename x to m::y"));
    EXPECT_EQ(valueOf("y", module("m")), 7);
    EXPECT_EQ(FindObject(MainModule->Members, "x"), nullptr);
}

TEST_F(RunCommands, ARenamedCommandAnswersToItsNewName)
{
    real("x", 0);
    DeclareText("command bump do x := x + 1 _command");
    // DeclareText's outcome is not checked at the call, so a declaration that failed would
    // otherwise show up only as a puzzling rename error.
    ASSERT_FALSE(ErrorPending());
    ASSERT_TRUE(ExecuteText("rename bump to grow"));
    ASSERT_TRUE(ExecuteText("grow"));
    auto* command = dynamic_cast<Cmd*>(FindObject(MainModule->Members, "grow"));
    ASSERT_NE(command, nullptr);
    // The stored source text begins with the command's name, so renaming has to rewrite the text
    // as well as the member's name.
    EXPECT_EQ(command->Source.find("grow"), 0u);
    EXPECT_EQ(valueOf("x"), 1);
}

TEST_F(RunCommands, ModulesAreRenamedAndCopiedWithTheirMembers)
{
    DeclareText("module m; with m do real v = 3 _with");
    ASSERT_TRUE(ExecuteText("copy module m to n"));
    EXPECT_EQ(valueOf("v", module("m")), 3);
    EXPECT_EQ(valueOf("v", module("n")), 3);
    ASSERT_TRUE(ExecuteText("rename module m to k"));
    EXPECT_EQ(module("m"), nullptr);
    EXPECT_EQ(valueOf("v", module("k")), 3);
    // k stands where m stood, and n, the copy, was added at the end.
    EXPECT_EQ(names(*ModuleList), "main k n ");
}

TEST_F(RunCommands, TheMainModuleIsNeverReplacedNorRemoved)
{
    DeclareText("module m");
    real("x", 1);
    ASSERT_TRUE(ExecuteText("rename module m to main"));
    // Renaming a module to main succeeds but does nothing: m is still there and x in main keeps
    // its value.
    EXPECT_NE(module("m"), nullptr);
    EXPECT_EQ(valueOf("x"), 1);
    ASSERT_TRUE(ExecuteText("rename module main to n"));
    // Renaming main gives a module n that holds x, while MainModule remains the same object under
    // its old name.
    EXPECT_EQ(module("main"), MainModule);
    EXPECT_EQ(valueOf("x", module("n")), 1);
}

TEST_F(RunCommands, ARunningCommandIsNeitherReplacedNorRenamedAndNothingIsLost)
{
    // Each statement runs inside the command c of the module m; error 104 comes before any change.
    for (const char* statement : {"copy main::x to c", "rename main::x to c", "rename c to main::x",
                                  "copy module k to m", "rename module m to k", "rename module k to m"}) {
        ClearModules();
        ClearError();
        real("x", 7);
        DeclareText("module k; module m; with k do real v = 1 _with");
        DeclareText(std::string("with m do command c do ") + statement + " _command _with");
        ASSERT_FALSE(ErrorPending()) << statement;
        // Calling m::c makes c the running command. Copying or renaming onto c, renaming c, and
        // replacing or renaming its module m would all take it away while it runs, so each is
        // refused.
        EXPECT_FALSE(ExecuteText("m::c")) << statement;
        EXPECT_EQ(code(), 104) << statement;
        EXPECT_EQ(ErrorState().errorName, "c") << statement;
        // Names, order and values are all compared, to show that the refused statement has neither
        // removed its source nor touched its target.
        EXPECT_EQ(names(*ModuleList), "main k m ") << statement;
        EXPECT_EQ(names(MainModule->Members), "x ") << statement;
        EXPECT_EQ(valueOf("x"), 7) << statement;
        EXPECT_EQ(names(module("m")->Members), "c ") << statement;
        EXPECT_EQ(valueOf("v", module("k")), 1) << statement;
    }
    // Copying the running command elsewhere is fine.
    ClearError();
    // This builds on the module m left by the last round of the loop, which has not been cleared.
    DeclareText("with m do command d do copy d to main::e _command _with");
    ASSERT_TRUE(ExecuteText("m::d"));
    EXPECT_NE(dynamic_cast<Cmd*>(FindObject(MainModule->Members, "e")), nullptr);
}

TEST_F(RunCommands, RandomizeStartsTheGeneratorFromTheClock)
{
    // If randomize did nothing, both numbers drawn would be the first one after seed 0 and would
    // be equal.
    SetRandomSeed(0);
    ASSERT_TRUE(ExecuteText("randomize"));
    const long double first = NextRandom();
    SetRandomSeed(0);
    EXPECT_NE(first, NextRandom());
}

TEST_F(RunCommands, MembersListsTheSelectedKindsInTheirOrder)
{
    DeclareText("module m");
    TQarvList* members = &module("m")->Members;
    CreateObject<Varr>(members, "b")->Value = 2;
    CreateObject<Strn>(members, "s")->Value = "it's";
    // A name beginning with an underscore: no case below lists it, though kind 1 selects the other
    // reals.
    CreateObject<Varr>(members, "_hidden");
    const std::string table = CreateObject<Tabl>(members, "t")->GetText();
    CreateObject<Cmd>(members, "c")->Source = "c do b := 1 _command";
    CreateObject<Varr>(members, "a")->Value = 1.5;
    struct Case {
        const char* kinds;
        std::vector<std::string> texts;
    };
    // The numbers choose kinds and do not order them: ", 4, 1, 1" gives b, s, a as they stand in
    // the module, and the repeated 1 lists nothing twice. 2.6 is rounded to 3, the commands; 0, 7
    // and -1 select nothing.
    for (const Case& c : {Case{"", {""}}, Case{", 5", {table, ""}}, Case{", 1", {"b= 2", "a= 1.5", ""}},
                          Case{", 4, 1, 1", {"b= 2", "s='it''s'", "a= 1.5", ""}},
                          Case{", 2.6", {"c do b := 1 _command", ""}}, Case{", 0, 7, -1", {""}}}) {
        ClearError();
        // Whatever the array held before, it becomes a one-dimensional string array from 1.
        auto* list = CreateObject<Arrr>(&MainModule->Members, "list");
        list->Kind = Arrr::StringKind;
        // Two dimensions starting at 0 and two old strings, so that bounds or contents left over
        // would be noticed.
        list->Lower = {0, 0};
        list->Upper = {1, 0};
        list->Strings = {"x", "y"};
        const std::string statement = std::string("members(m") + c.kinds + ") to list";
        ASSERT_TRUE(ExecuteText(statement)) << statement;
        EXPECT_EQ(list->Kind, Arrr::StringKind);
        EXPECT_EQ(list->Lower, std::vector<int32_t>{1}) << statement;
        // An empty string closes every list, so the upper bound is one more than the number of
        // members found: two reals give 1 to 3, and no match gives 1 to 1.
        EXPECT_EQ(list->Upper, std::vector<int32_t>{static_cast<int32_t>(c.texts.size())}) << statement;
        EXPECT_EQ(list->Strings, c.texts) << statement;
        list->Delete();
    }
}

TEST_F(RunCommands, UnknownNamesAreError8WithTheName)
{
    DeclareText("module m");
    struct Case {
        const char* statement;
        const char* name;
    };
    // An unknown module is reported with a trailing "::" when it is itself the subject, and by its
    // bare name when it qualifies an object. In the last case both zz and nomod are unknown, and
    // it is the target's module that is named.
    for (const Case& c : {Case{"rename zz to y", "zz"}, Case{"copy m::zz to y", "zz"},
                          Case{"rename module zz to y", "zz::"}, Case{"copy nomod::x to y", "nomod"},
                          Case{"rename zz to nomod::y", "nomod"}}) {
        ClearError();
        EXPECT_FALSE(ExecuteText(c.statement)) << c.statement;
        EXPECT_EQ(code(), 8) << c.statement;
        EXPECT_EQ(ErrorState().errorName, c.name) << c.statement;
    }
}

}  // namespace
}  // namespace qarven::test
