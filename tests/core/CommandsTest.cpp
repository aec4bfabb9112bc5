/*
 * Checks how commands are declared, stored as source text, compiled, run and deleted. A command
 * gets into a module either through declare, which reports errors in the text at once, or through
 * storedCommand, which sets only the source and leaves compiling to the first call. Both declare
 * and run return an error code, 0 for success, and ErrorState() holds the details of a failure.
 * Effects are read back from real variables such as x and depth, which the command bodies change.
 */
#include "StatementsFixture.h"

#include "QCommands.h"

using namespace qarven;
using namespace qarven::test;

namespace {

// A command as an application file brings it: its source only, compiled on the first call.
Cmd* storedCommand(const std::string& name, const std::string& source, Modl* module = MainModule)
{
    auto* command = CreateObject<Cmd>(&module->Members, name);
    // The name in the module and the name inside the source are separate and have to agree,
    // otherwise a call ends with 3.
    command->Source = source;
    return command;
}

// The destructor goes back to the default, not to the limit found at construction, so an inner
// scope would end an outer one's limit too.
class LimitScope {
public:
    explicit LimitScope(int32_t limit) { RecursionLimit() = limit; }
    ~LimitScope() { RecursionLimit() = DefaultRecursionLimit; }
};

TEST_F(Statements, DeclaredCommandsKeepTheirNormalisedSource)
{
    real("x", 0);
    ASSERT_EQ(declare("command  bump  do\r\n  x := x + 1; // one more\r\n  x := x + 'a' = 'a' _command"), 1);
    // The failed declaration above must leave no bump behind, because a taken name would give 6
    // here.
    ASSERT_EQ(declare("command  bump  do\r\n  x := x + 1;  // one more\r\n  x := x * 2 _command"), 0);
    auto* bump = dynamic_cast<Cmd*>(FindObject(MainModule->Members, "bump"));
    ASSERT_NE(bump, nullptr);
    EXPECT_EQ(bump->Source, "bump do x := x + 1; x := x * 2 _command");
    EXPECT_EQ(bump->GetText(), bump->Source);
    EXPECT_EQ(run("bump; bump"), 0);
    // Two calls starting from 0: (0 + 1) * 2 = 2, then (2 + 1) * 2 = 6.
    EXPECT_EQ(value("x"), 6);
    // The stored source compiles to the same command: a copy has the source only.
    Cmd* copy = bump->Clone(nullptr);
    EXPECT_FALSE(copy->Body);
    copy->Delete();
    EXPECT_EQ(declare("command bump do x := 0 _command"), 6);
    EXPECT_EQ(ErrorState().errorName, "bump");
    // The name true is taken by an item of the system module, so it is refused although main has
    // no such member.
    EXPECT_EQ(declare("command true do x := 0 _command"), 6);
}

TEST_F(Statements, NormalisingKeepsStringsAndDropsComments)
{
    // Runs of blanks shrink to one space outside strings and vanish at the start. A quote after &
    // does not end a string, so the two spaces in 'a &';  b' stay.
    struct Case {
        const char* source;
        const char* normalised;
    } cases[] = {
        {"  \t c do  x := 1 _command", "c do x := 1 _command"},
        {"c do s := 'a  //  b' _command", "c do s := 'a  //  b' _command"},
        {"c do s := \"a 'b  c'  d\" _command", "c do s := \"a 'b  c'  d\" _command"},
        {"c do s := 'a &';  b' _command", "c do s := 'a &';  b' _command"},
        {"c do x := 1 // note\r\n_command\r\n", "c do x := 1 _command "},
        {"c do x := 1 // a lone LF\n does not end it\r\n_command", "c do x := 1 _command"},
        {"c do\r\n\r\n  x := 1\t_command", "c do x := 1 _command"},
    };
    for (const Case& c : cases) {
        std::string text = c.source;
        NormalizeSource(text);
        EXPECT_EQ(text, c.normalised) << c.source;
    }
}

TEST_F(Statements, CommandsCompileOnTheirFirstCallOnly)
{
    real("x", 0);
    Cmd* c = storedCommand("c", "c do x := x + 1 _command");
    EXPECT_EQ(run("c"), 0);
    ASSERT_TRUE(c->Body);
    // Only the address is kept, to prove later that further calls reuse this body and do not build
    // another.
    const TNode* body = c->Body.get();
    EXPECT_EQ(run("c; c"), 0);
    EXPECT_EQ(c->Body.get(), body);
    EXPECT_EQ(value("x"), 3);
    // A source that does not compile leaves no body; the next call tries again.
    c->Source = "c do x := _command";
    // The old body has to go by hand, since a command that has one is not compiled again. The
    // failed calls below leave none, so they need no reset.
    c->Body.reset();
    EXPECT_EQ(run("c"), 1);
    EXPECT_FALSE(c->Body);
    c->Source = "c do x := 10 _command junk";
    EXPECT_EQ(run("c"), 2);
    EXPECT_FALSE(c->Body);
    c->Source = "c do x := 10 _command";
    EXPECT_EQ(run("c"), 0);
    EXPECT_EQ(value("x"), 10);
}

TEST_F(Statements, ASourceWithoutItsOwnDeclarationDoesNotRun)
{
    storedCommand("c", "other do ; _command");
    EXPECT_EQ(run("c"), 3);
    storedCommand("e", "");
    EXPECT_EQ(run("e"), 3);
}

TEST_F(Statements, CommandsRunInTheirModule)
{
    // Only m has a z, so the text given to act works only if it is resolved in m while the command
    // runs.
    ASSERT_EQ(declare("module m; with m do real z = 0; command setZ do act('z := 5') _command _with"), 0);
    EXPECT_EQ(run("m::setZ"), 0);
    EXPECT_EQ(value("z", FindModule("m")), 5);
    EXPECT_EQ(CurrentModule, MainModule);
}

TEST_F(Statements, ReturnEndsTheCommandQuietly)
{
    real("x", 0);
    real("y", 0);
    ASSERT_EQ(declare("command c do x := 1; if x = 1 then return _if; x := 2 _command"), 0);
    EXPECT_EQ(run("c; y := 1"), 0);
    EXPECT_EQ(value("x"), 1);
    // The return ends c alone: the caller's next statement still runs, and run gives 0.
    EXPECT_EQ(value("y"), 1);
}

TEST_F(Statements, EndlessRecursionStopsAtTheLimit)
{
    Varr* depth = real("depth", 0);
    storedCommand("f", "f do depth := depth + 1; f _command");
    // The call in the text, then 1001 activations of the call in the body; the next one is refused.
    EXPECT_EQ(run("f"), 102);
    // With the limit 1000 this is 1 + 1001 increments; with the limit 10 below it is 1 + 11 = 12.
    EXPECT_EQ(depth->Value, 1002);
    EXPECT_EQ(ErrorState().errorValue1, 1000);
    LimitScope limit(10);
    depth->Value = 0;
    EXPECT_EQ(run("f"), 102);
    EXPECT_EQ(depth->Value, 12);
    // Activations of a command stay counted only while they run.
    EXPECT_EQ(static_cast<Cmd*>(FindObject(MainModule->Members, "f"))->Running, 0);
}

TEST_F(Statements, RecursionThroughManyCallsEndsBeforeTheStackDoes)
{
    // Each call has a limit of its own; ten calls in a ring would nest ten thousand deep.
    Varr* depth = real("depth", 0);
    // The remainder closes the ring: c9 calls c0.
    for (int i = 0; i < 10; ++i)
        storedCommand("c" + std::to_string(i), "c" + std::to_string(i) + " do depth := depth + 1; c" +
                                                   std::to_string((i + 1) % 10) + " _command");
    EXPECT_EQ(run("c0"), 102);
    // Only a lower bound is checked: the ring got deeper than the limit of a single command.
    EXPECT_GT(depth->Value, 1000);
}

TEST_F(Statements, ARunningCommandCannotBeDeleted)
{
    storedCommand("c", "c do delete c _command");
    EXPECT_EQ(run("c"), 104);
    EXPECT_EQ(ErrorState().errorName, "c");
    EXPECT_NE(FindObject(MainModule->Members, "c"), nullptr);
    // The same deletion succeeds from outside, once c is no longer running.
    EXPECT_EQ(run("delete c"), 0);
    EXPECT_EQ(FindObject(MainModule->Members, "c"), nullptr);
}

}  // namespace
