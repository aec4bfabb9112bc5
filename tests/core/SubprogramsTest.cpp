/*
 * Compiles and runs small programs of the language and checks the error code and the values they
 * leave behind, mostly for subprograms, their parameters and their types. Source text goes in
 * through declare, which adds objects to the modules, and through run, which executes statements;
 * both give 0 on success or an error code. The results are read back from the module variables,
 * and ErrorState holds the name an error is about. Modules and error state are global, so the
 * steps of a test build on each other and their order matters. A subprogram or type also keeps its
 * source text, from which its compiled form can be made again after cloning, clearing or loading
 * from a file.
 */
#include "StatementsFixture.h"

#include "GrammarEngine.h"
#include "QInOut.h"
#include "QNodes_Export.h"
#include "QNodes_Scanner.h"
#include "QSubPr.h"

#include <utility>
#include <vector>

using namespace qarven;
using namespace qarven::test;

namespace {

// Gives nullptr when the object of that name is not a subprogram, since the cast then fails.
// Callers that use the result at once rely on an earlier assertion that the declaration succeeded.
Subprog* subprog(const std::string& name, Modl* module = MainModule)
{
    return dynamic_cast<Subprog*>(FindObject(module->Members, name));
}

TEST_F(Statements, ValueArgumentsAreCopiesAndReferenceArgumentsTheCallersVariables)
{
    real("a", 1);
    real("b", 2);
    string("s", "x");
    ASSERT_EQ(declare("procedure swap(var real x, y; real k; string t; var string u)\r\n"
                      "  real keep = 0;\r\n"
                      "do keep := x; x := y; y := keep; k := 100; u := u + t; t := 'lost' _procedure"),
              0);
    // The expressions are evaluated before the body runs: k gets 3 and t gets "!x". Assigning to k
    // and t changes the copies, so s becomes "x" + "!x" = "x!x", while x and y swap a and b
    // themselves.
    EXPECT_EQ(run("swap(a, b, a + b, '!' + s, s)"), 0);
    EXPECT_EQ(value("a"), 2);
    EXPECT_EQ(value("b"), 1);
    EXPECT_EQ(text("s"), "x!x");
    // A value argument must be an expression, a reference argument a variable of the type.
    EXPECT_EQ(run("swap(a, 1, 2, 's', s)"), 1);
    // A string literal has the right type for u but is no variable, so the call is refused just
    // like the number 1 given for y above.
    EXPECT_EQ(run("swap(a, b, 2, 's', 'literal')"), 1);
}

TEST_F(Statements, FunctionsGiveTheirResultInExpressions)
{
    real("r", 0);
    string("s");
    // The code is that of the third function. The two declared before it stay, as the calls below
    // need sq and twice.
    ASSERT_EQ(declare("function sq(real x): real do result := x * x _function;"
                      "function twice(string t): string do result := t + t _function;"
                      "function zero: real do x := 1 _function"),
              1);  // x is not known in zero
    EXPECT_EQ(subprog("zero"), nullptr);  // a failed declaration leaves nothing behind
    // sq(3) gives 9 and sq(9) gives 81, so r is 82. The argument of the outer call is itself a
    // call of the same function, so the two must not share parameter or result storage.
    EXPECT_EQ(run("r := sq(sq(3)) + 1; s := twice(twice('ab'))"), 0);  // the inner calls get frames of their own
    EXPECT_EQ(value("r"), 82);
    EXPECT_EQ(text("s"), "abababab");
    EXPECT_EQ(run("if sq(2) = 4 and twice('a') = 'aa' then r := -1 _if"), 0);
    EXPECT_EQ(value("r"), -1);
}

TEST_F(Statements, RecursionGetsAFrameForEachLevel)
{
    real("r", 0);
    string("trace");
    ASSERT_EQ(declare("function fact(real n): real do if n <= 1 then result := 1 else result := n * fact(n - 1) _if _function;"
                      "procedure down(real n; var string t)\r\n"
                      "  real mine = n * 10;\r\n"
                      "do if n > 0 then down(n - 1, t) _if; t := t + ' ' + 'x' _procedure"),
              0);
    EXPECT_EQ(run("r := fact(10)"), 0);
    EXPECT_EQ(value("r"), 3628800);
    // Calls with n = 2, 1 and 0 each append " x" after their inner call has returned. All three
    // write through the same reference, passed on from level to level, hence three marks in trace.
    EXPECT_EQ(run("down(2, trace)"), 0);
    EXPECT_EQ(text("trace"), " x x x");
    // The function adds to result without setting it first at n = 0, so the test also depends on a
    // real result starting at 0. The local is read after the recursive call, when a shared one
    // would hold the value of the innermost level.
    ASSERT_EQ(declare("function level(real n): real\r\n  real mine = n;\r\n"
                      "do if n > 0 then result := level(n - 1) _if; result := result + mine _function"),
              0);
    EXPECT_EQ(run("r := level(4)"), 0);
    EXPECT_EQ(value("r"), 10);  // each level kept its own local: 0 + 1 + 2 + 3 + 4
    ASSERT_EQ(declare("procedure endless(real n) do endless(n + 1) _procedure"), 0);
    // Unbounded recursion has to end in an error code and not exhaust the stack of the test
    // program.
    EXPECT_EQ(run("endless(0)"), 102);
    // The count must fall back to 0 even when the calls end through an error. A call left counted
    // would make the subprogram look as if it were still running.
    EXPECT_EQ(subprog("endless")->ActiveCalls, 0);
}

TEST_F(Statements, ReferencesReachTheCallersLocalsThroughNestedCalls)
{
    real("r", 0);
    // A body knows its own parameters, locals and imports, not the other names of the module, so
    // the loop variable has to be declared. inc is complete before the error and stays for the
    // next attempts.
    ASSERT_EQ(declare("procedure inc(var real x) do x := x + 1; return; x := 100 _procedure;"
                      "function counted(real n): real\r\n  real c = 0;\r\n"
                      "do for i := 1 to n do inc(c) _for; result := c _function"),
              1);  // "i" is no name of counted
    ASSERT_EQ(declare("function counted(real n): real\r\n  real c = 0; real i = 0;\r\n"
                      "do for i := 1 to n do inc(c) _for; inc(result); result := result + c _function"),
              1);  // inc is not imported
    ASSERT_EQ(declare("function counted(real n): real\r\n  import inc;\r\n  real c = 0; real i = 0;\r\n"
                      "do for i := 1 to n do inc(c) _for; inc(result); result := result + c _function"),
              0);
    // Three calls of inc bring c to 3 and a fourth brings result from 0 to 1, so the sum is 4. The
    // return in inc keeps x := 100 from running.
    EXPECT_EQ(run("r := counted(3)"), 0);
    EXPECT_EQ(value("r"), 4);
    // r is 4 at this point, so inc makes it 5 and the product 50.
    ASSERT_EQ(declare("procedure all import !; do inc(r); r := r * 10 _procedure"), 0);  // every name of the module
    EXPECT_EQ(run("all()"), 0);
    EXPECT_EQ(value("r"), 50);
    EXPECT_EQ(run("r := 4"), 0);
    EXPECT_EQ(run("inc(r); inc(r)"), 0);
    EXPECT_EQ(value("r"), 6);
}

TEST_F(Statements, CallsAndDeclarationsReportTheirErrors)
{
    real("r", 0);
    ASSERT_EQ(declare("procedure p(real x) do r := x _procedure"), 1);  // r is not imported
    ASSERT_EQ(declare("procedure p(real x) import r; do r := x _procedure"), 0);
    struct Case {
        const char* text;
        int32_t code;
    } calls[] = {
        {"p", 139},      // no "("
        {"p(1", 140},    // no ")"
        {"p(1 2)", 140},
        {"p()", 1},
    };
    // With a single parameter, whatever follows the first argument has to be the closing
    // parenthesis, so "p(1 2)" gives 140. An empty list fails earlier, at the missing expression.
    for (const Case& c : calls)
        EXPECT_EQ(run(c.text), c.code) << c.text;
    ASSERT_EQ(declare("procedure two(real x, y) do _procedure"), 0);
    // Here a second parameter is still to come, so the missing comma is reported with its own
    // code, 141, and not as a missing parenthesis.
    EXPECT_EQ(run("two(1 2)"), 141);
    EXPECT_EQ(declare("procedure p do _procedure"), 6);  // redeclared outside its own compilation
    EXPECT_EQ(ErrorState().errorName, "p");
    // Parameters share one set of names whatever their types; the name result is refused for a
    // local as well, with a code of its own.
    EXPECT_EQ(declare("procedure q(real x; string x) do _procedure"), 6);
    EXPECT_EQ(declare("procedure q real result = 1; do _procedure"), 15);
    EXPECT_EQ(declare("procedure q import nothing; do _procedure"), 8);
    EXPECT_EQ(subprog("q"), nullptr);
    // The refused redeclaration above must leave the first p working, import of r included.
    EXPECT_EQ(run("p(5)"), 0);
    EXPECT_EQ(value("r"), 5);
}

TEST_F(Statements, StoredSourcesCompileToTheSameSubprograms)
{
    real("r", 0);
    ASSERT_EQ(declare("function  add(real  x;  var real y) : real\r\n  import r;\r\n"
                      "  string note = 'a  b'; // why\r\ndo y := y + x; result := y _function"),
              0);
    Subprog* add = subprog("add");
    // The stored source has runs of blanks and line breaks reduced to one space and the line
    // comment removed. Blanks inside a string literal are part of its value and stay, as the two
    // in 'a  b' show.
    EXPECT_EQ(add->Source, "function add(real x; var real y) : real import r; string note = 'a  b'; do y := y + x; result := y _function");
    EXPECT_EQ(add->GetText(), add->Source);
    // A copy in another module has the source only and compiles there on its first use.
    ASSERT_EQ(declare("module m2; function sq(real x): real do result := x * x _function"), 0);
    // The clone goes into the members of m2, and the qualified call below must reach it there and
    // not the original in the main module. Its Body is empty until that call.
    Subprog* copy = subprog("sq")->Clone(&FindModule("m2")->Members);
    EXPECT_FALSE(copy->Body);
    EXPECT_EQ(run("r := m2::sq(3)"), 0);
    EXPECT_EQ(value("r"), 9);
    EXPECT_TRUE(copy->Body);
    EXPECT_EQ(copy->Source, subprog("sq")->Source);
}

TEST_F(Statements, ACopyCompilesFromItsSource)
{
    real("r", 1);
    ASSERT_EQ(declare("procedure twice(var real x) do x := x * 2 _procedure"), 0);
    Subprog* twice = subprog("twice");
    // Taken by value before Delete, because the text is needed after the object it came from is
    // gone.
    const std::string source = twice->Source;
    twice->Delete();
    auto* stored = CreateObject<Subprog>(&MainModule->Members, "twice");
    stored->Source = source;
    // The first call has to compile the body from the source and the second uses it again: r goes
    // from 1 to 2 to 4.
    EXPECT_EQ(run("twice(r); twice(r)"), 0);
    EXPECT_EQ(value("r"), 4);
    EXPECT_TRUE(stored->Body);
}

TEST_F(Statements, ExportListsLimitQualifiedNames)
{
    ASSERT_EQ(declare("module m; with m do real shown = 1; real hidden = 2; export shown _with"), 0);
    Modl* m = FindModule("m");
    auto* list = ExportListOf(*m);
    ASSERT_NE(list, nullptr);
    // The list is kept as text beside its compiled form, and this text is what the compiled form
    // is rebuilt from further down.
    EXPECT_EQ(list->Text, "Export\r\nshown");
    real("r", 0);
    EXPECT_EQ(run("r := m::shown"), 0);
    EXPECT_EQ(value("r"), 1);
    EXPECT_NE(run("r := m::hidden"), 0);
    // A module takes one export list. The second is refused like a redeclared name, and the error
    // names the list itself, not the name hidden in it.
    EXPECT_EQ(declare("with m do export hidden _with"), 6);
    EXPECT_EQ(ErrorState().errorName, "Export");
    // The stored text compiles to the same list.
    list->List.reset();
    // The compiled list was just dropped, so this qualified name forces it to be built from the
    // text. The refusal of hidden afterwards shows that the limit came back too, not just access
    // to shown.
    EXPECT_EQ(run("r := m::shown + 1"), 0);
    EXPECT_EQ(value("r"), 2);
    EXPECT_NE(run("r := m::hidden"), 0);
}

// Adds a pass through the file format to the fixture. After roundTrip the modules are new objects,
// so pointers taken before it must not be used and each object has to be looked up again.
class SubprogramFiles : public Statements {
protected:
    static std::vector<TQarvObj*> allModules()
    {
        std::vector<TQarvObj*> modules;
        // The modules form a linked list of members; the cast relies on this list holding nothing
        // but objects.
        for (TMember* m = ModuleList->Head; m; m = m->Next)
            modules.push_back(static_cast<TQarvObj*>(m));
        return modules;
    }
    // Writes the application, clears it and reads it back.
    static void roundTrip()
    {
        // The bytes must be complete before the modules are cleared, because allModules returns
        // pointers into the list that ClearModules empties.
        const std::string body = ModuleFileBody(allModules());
        ClearModules();
        LoadModuleBytes(body);
    }
};

TEST_F(SubprogramFiles, SubprogramsAndExportListsComeBackFromAFile)
{
    ASSERT_EQ(declare("real r = 0; module m; with m do real shown = 1; real hidden = 2;"
                      "function get(real x): real do result := x + 1 _function; export shown, get _with;"
                      "procedure put(var real x; real v) do x := v _procedure"),
              0);
    roundTrip();
    ASSERT_EQ(code(), 0);
    ASSERT_NE(subprog("put"), nullptr);
    // Loading restores the source without compiling it. The call below compiles put and m::get on
    // first use: get(1) gives 2, which put stores in r.
    EXPECT_FALSE(subprog("put")->Body);
    EXPECT_EQ(run("put(r, m::get(m::shown))"), 0);
    EXPECT_EQ(value("r"), 2);
    Modl* m = FindModule("m");
    EXPECT_TRUE(FindObject(m->Members, "shown")->Exported);
    EXPECT_FALSE(FindObject(m->Members, "hidden")->Exported);
    EXPECT_NE(run("r := m::hidden"), 0);
}

TEST_F(SubprogramFiles, AModuleWithoutListExportsAllAndAMissingNameStaysPending)
{
    // A list may name an object that does not exist when it is declared, so the code here is 0.
    // The name gone is reported with code 8 after the modules have been read back.
    ASSERT_EQ(declare("module m; with m do real a = 1; real b = 2 _with;"
                      "module n; with n do real c = 3; export c, gone _with"),
              0);
    roundTrip();
    EXPECT_EQ(code(), 8);
    EXPECT_EQ(ErrorState().errorName, "gone");
    Modl* m = FindModule("m");
    EXPECT_TRUE(FindObject(m->Members, "a")->Exported);
    EXPECT_TRUE(FindObject(m->Members, "b")->Exported);
}

}  // namespace

namespace {

TEST_F(Statements, ARunningSubprogramCannotBeDeletedAndAReplacementIsFound)
{
    real("r", 0);
    ASSERT_EQ(declare("procedure gone do delete gone _procedure;"
                      "function f(real x): real do result := x + 1 _function;"
                      "command c do r := f(1) _command"),
              0);
    // The procedure tries to delete itself while its own call is active, which is refused with the
    // name of the subprogram.
    EXPECT_EQ(run("gone()"), 104);
    EXPECT_EQ(ErrorState().errorName, "gone");
    EXPECT_EQ(run("c"), 0);
    EXPECT_EQ(value("r"), 2);
    // The compiled call finds the new f by its name; one of another signature is refused.
    EXPECT_EQ(run("delete f"), 0);
    ASSERT_EQ(declare("function f(real x): real do result := x + 10 _function"), 0);
    EXPECT_EQ(run("c"), 0);
    EXPECT_EQ(value("r"), 11);
    EXPECT_EQ(run("delete f"), 0);
    ASSERT_EQ(declare("function f(string x): real do result := 0 _function"), 0);
    // The command was compiled for a real parameter. The name f is found again, but its parameter
    // is now a string, so the call must fail and not pass a real to it.
    EXPECT_EQ(run("c"), 25);
}

TEST_F(Statements, ProceduralParametersTakeSubprogramsOfTheirType)
{
    real("r", 0);
    string("s");
    ASSERT_EQ(declare("type op = function(real x): real;"
                      "type show = function(string t): string;"
                      "type step = procedure(var real x);"
                      "function sq(real x): real do result := x * x _function;"
                      "function neg(real y): real do result := -y _function;"
                      "function loud(string t): string do result := t + '!' _function;"
                      "procedure bump(var real x) do x := x + 1 _procedure;"
                      "function apply(op f; real x): real do result := f(x) _function;"
                      "function twice(op f; real x): real import apply; do result := apply(f, apply(f, x)) _function;"
                      "function say(show g; string t): string do result := g(t) + g(t) _function;"
                      "procedure each(step a; var real x) do a(x); a(x) _procedure"),
              0);
    // sq(3) is 9 and neg(1) is -1. The parameter of neg is called y and that of op is called x: a
    // match depends on the types, not on the parameter names.
    EXPECT_EQ(run("r := apply(sq, 3) + apply(neg, 1)"), 0);
    EXPECT_EQ(value("r"), 8);
    // The inner apply gives 9 and the outer one 81, with f handed through two levels of calls.
    EXPECT_EQ(run("r := twice(sq, 3)"), 0);  // a parameter passed on
    EXPECT_EQ(value("r"), 81);
    EXPECT_EQ(run("s := say(loud, 'a')"), 0);
    EXPECT_EQ(text("s"), "a!a!");
    EXPECT_EQ(run("each(bump, r)"), 0);
    EXPECT_EQ(value("r"), 83);
    // The argument must be a subprogram of the same signature.
    ASSERT_EQ(declare("function two(real a, b): real do result := a + b _function"), 0);
    // Compare the codes: two has the right kind and result but too many parameters and gives 124,
    // while loud, with another result type, and r, no subprogram at all, give 1.
    EXPECT_EQ(run("r := apply(two, 1)"), 124);
    EXPECT_EQ(run("r := apply(loud, 1)"), 1);
    EXPECT_EQ(run("r := apply(r, 1)"), 1);
    // The name op is already taken by the first type declared in this test.
    EXPECT_EQ(declare("type op = procedure"), 6);
}

TEST_F(Statements, ExpressionFunctionsSeeTheirModuleAndFitFunctionTypes)
{
    real("r", 0);
    real("k", 10);
    ASSERT_EQ(declare("f(x, y) = x * y + k; zero() = 1 - 1;"
                      "type op = function(real x): real;"
                      "half(x) = x / 2;"
                      "function apply(op g; real x): real do result := g(x) _function"),
              0);
    EXPECT_EQ(subprog("f")->Source, "f(x, y) = x * y + k");
    // The terms are 2 * 3 + 10 = 16, 0, and f(11, 0) = 10, because the inner f(1, 1) is 11. k is
    // read from the module without an import.
    EXPECT_EQ(run("r := f(2, 3) + zero() + f(f(1, 1), 0)"), 0);
    EXPECT_EQ(value("r"), 16 + 0 + 10);
    EXPECT_EQ(run("k := 0; r := apply(half, 5)"), 0);  // an expression function fits a function type
    EXPECT_EQ(value("r"), 2.5);
    EXPECT_EQ(run("r := apply(f, 5)"), 124);
    EXPECT_EQ(declare("g(x, x) = 1"), 6);
    // Stored and compiled again, it is the same function.
    subprog("f")->Body.reset();
    // k is still 0 from the statement above, so the result is 1 * 1 + 0 = 1.
    EXPECT_EQ(run("r := f(1, 1)"), 0);
    EXPECT_EQ(value("r"), 1);
}

TEST_F(Statements, BooleanParametersLocalsAndFunctions)
{
    ASSERT_EQ(declare("boolean b; real r = 0;"
                      "function both(boolean p, q): boolean\r\n  boolean seen = p and q;\r\ndo result := seen _function;"
                      "procedure flip(var boolean x) do x := not x _procedure;"
                      "function positive(real x): boolean do result := x > 0 _function"),
              0);
    EXPECT_EQ(run("if both(true, 1 < 2) then r := 1 _if; if both(true, false) then r := 2 _if"), 0);
    EXPECT_EQ(value("r"), 1);
    // b starts as false, so one flip makes it true, and r is 1 from the line before, which is
    // positive. The second flip below makes the condition false and leaves r at 3.
    EXPECT_EQ(run("flip(b); if b and positive(r) then r := 3 _if"), 0);
    EXPECT_EQ(value("r"), 3);
    EXPECT_EQ(run("flip(b); if b then r := 4 _if"), 0);
    EXPECT_EQ(value("r"), 3);
    EXPECT_EQ(run("b := positive(-1) or both(b, true)"), 0);
    // A constant given for a reference has code 1, while the result of a function call, as in the
    // next line, has code 121.
    EXPECT_EQ(run("flip(true)"), 1);             // a reference needs a variable
    EXPECT_EQ(run("flip(positive(1))"), 121);
}

TEST_F(Statements, ArraysAndTablesPassByReference)
{
    auto* a = CreateObject<Arrr>(&MainModule->Members, "a");
    a->Lower = {1};
    a->Upper = {3};
    a->Reals = {1, 2, 3};
    auto* names = CreateObject<Arrr>(&MainModule->Members, "names");
    names->Kind = Arrr::StringKind;
    names->Lower = {0};
    names->Upper = {1};
    names->Strings = {"x", "y"};
    Tabl* t = table("t");
    real("r", 0);
    // Declaring stops at the first error: total stays, scale fails and name is never reached. That
    // is why the next declaration repeats scale and name but not total, which would be refused as
    // a redeclaration.
    ASSERT_EQ(declare("function total(var real array v; real n): real\r\n  real i = 0;\r\n"
                      "do for i := 1 to n do result := result + v[i] _for _function;"
                      "procedure scale(var real array v; real k) import total; do v[1] := v[1] * k; r2 := total(v, 3) _procedure;"
                      "procedure name(var string array s; var table u) do s[0] := s[1] + '!'; u[1] := 5 _procedure"),
              1);  // r2 is no name of scale
    ASSERT_EQ(declare("real r2 = 0;"
                      "procedure scale(var real array v; real k) import total, r2; do v[1] := v[1] * k; r2 := total(v, 3) _procedure;"
                      "procedure name(var string array s; var table u) do s[0] := s[1] + '!'; u[1] := 5 _procedure"),
              0);
    // The sum 1 + 2 + 3 is taken before scale changes a[1] to 10. Inside scale the sum is then 10
    // + 2 + 3 = 15.
    EXPECT_EQ(run("r := total(a, 3); scale(a, 10)"), 0);
    EXPECT_EQ(value("r"), 6);
    EXPECT_EQ(a->Reals[0], 10);
    EXPECT_EQ(value("r2"), 15);  // the array passed on by a parameter
    EXPECT_EQ(run("name(names, t)"), 0);
    EXPECT_EQ(names->Strings[0], "y!");
    EXPECT_EQ(t->Data[1], 5);  // points count from 0
    // An element argument stays the element chosen when the call began, at every level of a recursion.
    ASSERT_EQ(declare("real i = 1; procedure set(var real x; real v) import i; do i := 3; x := v _procedure;"
                      "procedure mark(var real x; real n) import a, mark; do if n < 3 then mark(a[n + 1], n + 1) _if; x := n _procedure"),
              0);
    // i is 1 when the argument is bound, so x means a[1] although the body moves i to 3 before it
    // assigns. A reference that evaluated its index again would overwrite a[3].
    EXPECT_EQ(run("set(a[i], 7)"), 0);
    EXPECT_EQ(a->Reals[0], 7);
    EXPECT_EQ(a->Reals[2], 3);
    // The array holds 7, 2, 3 here. Each level assigns after its inner call returns: 3 to a[3], 2
    // to a[2], then 1 to a[1]. A reference shared by the levels would send the later values to the
    // wrong element.
    EXPECT_EQ(run("mark(a[1], 1)"), 0);
    EXPECT_EQ(a->Reals, (std::vector<long double>{1, 2, 3}));
    // The bounds run from 1 to 3, and an index outside them is reported as an error of the call.
    EXPECT_EQ(run("set(a[4], 1)"), 18);
    EXPECT_EQ(run("name(a, t)"), 1);
    EXPECT_EQ(run("r := total(r, 1)"), 1);
}

TEST_F(Statements, WordsOfTheCallTakeThePlaceOfCommas)
{
    real("r", 0);
    ASSERT_EQ(declare("function span(real a; 'to'; real b; 'step by'; real h): real do result := (b - a) / h _function;"
                      "procedure put(real v; 'into'; var real x) do x := v _procedure"),
              0);
    // The words are compared with runs of blanks counting as one, so "step  by" fits 'step by'.
    // The result is (9 - 1) / 2 = 4.
    EXPECT_EQ(run("r := span(1 to 9 step  by 2)"), 0);
    EXPECT_EQ(value("r"), 4);
    EXPECT_EQ(run("put(5 into r)"), 0);
    EXPECT_EQ(value("r"), 5);
    EXPECT_EQ(run("put(5 intor)"), 107);  // a word does not run on into a name
    EXPECT_NE(ParseMessage().find("Expected \"into\""), std::string::npos) << ParseMessage();
    // Where the declaration has words between two parameters, a comma is no substitute for them.
    EXPECT_EQ(run("put(5, r)"), 107);
}

TEST_F(Statements, StoredTypesCompileToTheSameSignature)
{
    ASSERT_EQ(declare("type  op = function( real  x;  var string s ) : real"), 0);
    auto* op = dynamic_cast<ProcType*>(FindObject(MainModule->Members, "op"));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->Text, "type op = function( real x; var string s ) : real");
    // A copy and not a reference, since Compile sets op->Sig anew and the comparison would
    // otherwise be of the signature with itself.
    const Signature before = op->Sig;
    op->Compile();
    EXPECT_EQ(code(), 0);
    EXPECT_TRUE(op->Sig.SameAs(before));
    ASSERT_EQ(op->Sig.Params.size(), 2u);
    EXPECT_EQ(op->Sig.Params[1].Code, ParamCode::StringRef);
    EXPECT_EQ(op->Sig.ResultCode, ParamCode::Real);
}

TEST_F(SubprogramFiles, ProceduralTypesComeBackFromAFile)
{
    ASSERT_EQ(declare("real r = 0; type op = function(real x): real;"
                      "function sq(real x): real do result := x * x _function;"
                      "function apply(op f; real x): real do result := f(x) _function"),
              0);
    roundTrip();
    ASSERT_EQ(code(), 0);
    // Both the procedural type and the two functions exist as text at first, so this call depends
    // on op being usable when apply is compiled.
    EXPECT_EQ(run("r := apply(sq, 5)"), 0);
    EXPECT_EQ(value("r"), 25);
}

}  // namespace

namespace {

std::string itemOf(const std::string& name, Modl* module = MainModule)
{
    auto* variable = dynamic_cast<EnumVrbl*>(FindObject(module->Members, name));
    return variable && variable->Value ? variable->Value->Name : "<none>";
}

// An enumeration, a variable of it, and a function that steps through it.
class Colors : public Statements {
protected:
    // The base fixture must be set up before anything can be declared. If the declaration fails,
    // the fatal assertion keeps the test body from running without its types. The variable c
    // starts at red, the first item.
    void SetUp() override
    {
        Statements::SetUp();
        ASSERT_EQ(declare("type color = (red, green, blue); var c: color;"
                          "function after(color x): color do result := x.next() _function"),
                  0);
    }
};

TEST_F(Colors, EnumerationParametersLocalsAndResults)
{
    ASSERT_EQ(declare("var d: color = blue; type shade = (dark, light); var s: shade;"
                      "function start: color do _function;"  // the result starts at the first item
                      "function pick(real n): color\r\n  var k: color = green;\r\n"
                      "do if n > 0 then result := k _if _function;"
                      "procedure paint(var color x; color y) do x := y; y := red _procedure"),
              0);
    EXPECT_EQ(run("c := after(c); d := after(d)"), 0);
    EXPECT_EQ(itemOf("c"), "green");
    EXPECT_EQ(itemOf("d"), "red");  // round from the last item
    EXPECT_EQ(run("paint(c, blue); d := pick(1)"), 0);
    EXPECT_EQ(itemOf("c"), "blue");
    EXPECT_EQ(itemOf("d"), "green");
    // pick(0) skips its assignment and returns the item its result started at, red, not the value
    // of its local k.
    EXPECT_EQ(run("d := pick(0); if start() = red and after(red) = green then c := red _if"), 0);
    EXPECT_EQ(itemOf("d"), "red");
    EXPECT_EQ(itemOf("c"), "red");
    // Arguments of another enumeration are refused with the parameter's type; a result fits its type only.
    struct Case {
        const char* text;
        int32_t code;
    } refused[] = {
        {"paint(s, blue)", 145},
        {"c := after(dark)", 145},
        {"paint(c, 1)", 1},
        {"paint(red, blue)", 1},
        {"s := after(c)", 253},
    };
    // The codes tell the cases apart: 145 for an item of another enumeration, 1 for a number or a
    // constant item where a variable is needed, 253 for a result assigned to a variable of another
    // type.
    for (const Case& c : refused) {
        EXPECT_EQ(run(c.text), c.code) << c.text;
        if (c.code == 145)
            EXPECT_EQ(ErrorState().errorName, "main::color") << c.text;
    }
    EXPECT_EQ(declare("function bad: color\r\n  var k: color = dark;\r\ndo _function"), 1);  // shade is not imported
    EXPECT_EQ(declare("function bad: color\r\n  import shade;\r\n  var k: color = dark;\r\ndo _function"), 253);
}

TEST_F(Colors, AValueOfTheSameItemNamesIsTakenByItsNameInTheParametersModule)
{
    ASSERT_EQ(declare("module m; with m do type color = (red, green, blue); type other = (green, red, blue);"
                      "var mc: color = green; var mo: other = green _with"),
              0);
    // m::color lists the same names in the same order as the main type and is accepted by value.
    // m::other has the same names in another order and is refused below, so the order counts too.
    EXPECT_EQ(run("c := after(m::mc)"), 0);
    EXPECT_EQ(itemOf("c"), "blue");  // green of the parameter's type, followed by blue
    EXPECT_EQ(run("c := after(m::mo)"), 145);
    EXPECT_EQ(ErrorState().errorName, "main::color");
    // A by-reference argument must have the very items of the type.
    ASSERT_EQ(declare("procedure set(var color x) do x := green _procedure"), 0);
    EXPECT_EQ(run("set(m::mc)"), 145);
    EXPECT_EQ(run("set(c)"), 0);
    EXPECT_EQ(itemOf("c"), "green");
    ASSERT_EQ(declare("with m do procedure local(var color x) do x := blue _procedure _with"), 0);
    // The limit also holds the other way round: the parameter belongs to m, so the main variable
    // is refused and the error names the type of the parameter.
    EXPECT_EQ(run("m::local(c)"), 145);
    EXPECT_EQ(ErrorState().errorName, "m::color");
}

TEST_F(Colors, EnumerationProceduralParametersAndTheirTypes)
{
    ASSERT_EQ(declare("type step = function(color x): color;"
                      "function twice(step f; color x): color do result := f(f(x)) _function;"
                      "function own(function g(color x): color; color x): color do result := g(x) _function"),
              0);
    EXPECT_EQ(run("c := twice(after, red)"), 0);
    EXPECT_EQ(itemOf("c"), "blue");
    // c is blue, the last item, so one step goes round to red.
    EXPECT_EQ(run("c := own(after, c)"), 0);
    EXPECT_EQ(itemOf("c"), "red");
    // A reference to a local of the caller, through a recursion.
    ASSERT_EQ(declare("procedure set(var color x) do x := x.prev() _procedure;"
                      "function viaLocal(real n): color\r\n  import set, viaLocal;\r\n  var k: color = blue;\r\n"
                      "do if n > 0 then k := viaLocal(n - 1) _if; set(k); result := k _function"),
              0);
    // Each level steps its own k: the innermost turns blue into green, the next green into red,
    // and the outermost goes from red round to blue. A k shared by the levels would be lost.
    EXPECT_EQ(run("c := viaLocal(2)"), 0);
    EXPECT_EQ(itemOf("c"), "blue");  // blue stepped back three times
    ASSERT_EQ(declare("function same(real x): real do result := x _function"), 0);
    EXPECT_EQ(run("c := own(same, c)"), 1);
}

TEST_F(Statements, ParametersWithSignaturesOfTheirOwn)
{
    real("r", 0);
    ASSERT_EQ(declare("f(x, y) = x * y; half(x) = x / 2;"
                      "function sq(real x): real do result := x * x _function;"
                      "procedure bump(var real x) do x := x + 1 _procedure;"
                      "function apply(function g(real x): real; real x): real do result := g(x) _function;"
                      "procedure each(procedure p(var real x); var real x) do p(x); p(x) _procedure;"
                      "function both(expression h(a, b); real x): real do result := h(x, x + 1) _function;"
                      "type mul = expression(a, b);"
                      "function named(mul h): real do result := h(2, 3) _function"),
              0);
    EXPECT_EQ(run("r := apply(sq, 3) + apply(half, 3)"), 0);  // an expression function fits a function
    EXPECT_EQ(value("r"), 10.5);
    EXPECT_EQ(run("each(bump, r)"), 0);
    EXPECT_EQ(value("r"), 12.5);
    // both calls f(2, 3) and named does the same through the type mul, so the sum is 6 + 6 = 12.
    EXPECT_EQ(run("r := both(f, 2) + named(f)"), 0);
    EXPECT_EQ(value("r"), 12);
    EXPECT_EQ(run("r := apply(f, 1)"), 124);
    EXPECT_EQ(run("r := both(half, 1)"), 124);
    EXPECT_EQ(run("each(sq, r)"), 1);
    auto* mul = dynamic_cast<ProcType*>(FindObject(MainModule->Members, "mul"));
    ASSERT_NE(mul, nullptr);
    EXPECT_EQ(mul->Text, "type mul = expression(a, b)");
    EXPECT_EQ(mul->Sig.Kind, 3);
    EXPECT_EQ(mul->Sig.Params.size(), 2u);
}

TEST_F(Statements, ArrayAndTableLocalsArePerActivation)
{
    real("r", 0);
    // The table is filled at x = 0, 0.5 and 1 with x * n, so t(1) equals n. It is read after the
    // recursive call, when a table shared by the levels would hold the values for n = 1. An array
    // without dimensions may still be passed on to count.
    ASSERT_EQ(declare("function count(var real array v): real do result := 7 _function;"
                      "function area(real n): real\r\n  import count, area;\r\n  table t; real array a; real x = 0;\r\n"
                      "do tabulate t := x * n for x from 0 to 1 points 3;"
                      "if n > 1 then result := area(n - 1) _if; result := result + t(1) + count(a) _function;"
                      "procedure fill\r\n  string array s;\r\ndo s[1] := 'x' _procedure"),
              0);
    EXPECT_EQ(run("r := area(3)"), 0);
    EXPECT_EQ(value("r"), 3 + 2 + 1 + 3 * 7);  // each level read its own table
    EXPECT_EQ(run("r := area(1)"), 0);  // the table was filled again
    EXPECT_EQ(value("r"), 8);
    EXPECT_EQ(run("fill()"), 75);  // a local array starts without dimensions
    EXPECT_EQ(declare("procedure twice\r\n  table t; real array t;\r\ndo _procedure"), 6);
}

Compl* complexVariable(const std::string& name, TComplex value = {})
{
    auto* z = CreateObject<Compl>(&MainModule->Members, name);
    z->Value = value;
    return z;
}

using Parts = std::pair<long double, long double>;
// A pair lets one expectation compare both parts. The comparison is exact, so the tests use values
// whose products are whole numbers.
Parts parts(const TComplex& z) { return {z.Re, z.Im}; }

TEST_F(Statements, ComplexParametersResultsAndLocals)
{
    Compl* z = complexVariable("z", {1, 2});
    Compl* w = complexVariable("w");
    real("r", 0);
    ASSERT_EQ(declare("function turn(complex a): complex\r\n  complex k = i;\r\ndo a := a * k; result := a _function;"
                      "function sum(complex a): complex do result := result + a _function;"
                      "procedure twice(var complex b) do b := b * 2 _procedure;"
                      "function power(complex a; real n): complex\r\n  complex mine = a;\r\n"
                      "do if n > 1 then result := power(a, n - 1) * mine else result := mine _if _function"),
              0);
    // (1 + 2i) * i is -2 + i, and adding 1 gives -1 + i. turn(2) is 2i, with a real part of 0; the
    // real argument is accepted for a complex parameter.
    EXPECT_EQ(run("w := turn(z) + 1; r := re(turn(2))"), 0);
    EXPECT_EQ(parts(w->Value), Parts(-1, 1));
    EXPECT_EQ(parts(z->Value), Parts(1, 2));  // a value parameter is a copy
    EXPECT_EQ(value("r"), 0);
    EXPECT_EQ(run("w := sum(z); w := sum(w)"), 0);  // the result starts at 0 in every call
    EXPECT_EQ(parts(w->Value), Parts(1, 2));
    EXPECT_EQ(run("twice(z); twice(z)"), 0);
    EXPECT_EQ(parts(z->Value), Parts(4, 8));
    // The calls build i, then i * i = -1, then -1 * i = -i, each multiplying by its own local
    // after the inner call has returned.
    EXPECT_EQ(run("w := power(i, 3)"), 0);  // each level keeps its own complex local
    EXPECT_EQ(parts(w->Value), Parts(0, -1));
    // A reference argument must be a complex variable or element, not a value.
    EXPECT_EQ(run("twice(turn(z))"), 121);
    EXPECT_EQ(run("twice(r)"), 1);
    EXPECT_EQ(run("w := turn('s')"), 1);
    EXPECT_EQ(run("r := turn(z)"), 1);
}

TEST_F(Statements, ComplexArraysElementsAndFunctionParameters)
{
    auto* c = CreateObject<Arrr>(&MainModule->Members, "c");
    c->Kind = Arrr::ComplexKind;
    c->Lower = {1};
    c->Upper = {3};
    // All three elements start undefined. The test leaves the third one that way until it is read
    // through get.
    c->Complexes.assign(3, {UndefinedReal(), UndefinedReal()});
    Compl* w = complexVariable("w");
    real("k", 1);
    ASSERT_EQ(declare("procedure fill(var complex array v; complex x) do v[1] := x; v[2] := conj(v[1]) _procedure;"
                      "procedure set(var complex x) import k; do k := 3; x := i _procedure;"
                      "function get(var complex x): complex do result := x _function;"
                      "function turn(complex a): complex do result := a * i _function;"
                      "function apply(function g(complex a): complex; complex x): complex do result := g(x) _function;"
                      "procedure local\r\n  complex array own;\r\ndo own[1] := 1 _procedure"),
              0);
    EXPECT_EQ(run("fill(c, 1 + i)"), 0);
    EXPECT_EQ(parts(c->Complexes[1]), Parts(1, -1));
    // An element argument stays the element chosen when the call began.
    EXPECT_EQ(run("set(c[k])"), 0);
    EXPECT_EQ(parts(c->Complexes[0]), Parts(0, 1));
    // c[3] is undefined only because set above wrote to c[1], the element bound while k was 1, and
    // not to the one k pointed to later.
    EXPECT_EQ(run("w := get(c[3])"), 76);  // read through the parameter, an undefined element is refused
    EXPECT_EQ(run("w := apply(turn, 2)"), 0);
    EXPECT_EQ(parts(w->Value), Parts(0, 2));
    // get returns the right type but takes its parameter by reference, while the signature of g
    // asks for a value, so the two do not fit.
    EXPECT_EQ(run("w := apply(get, 2)"), 124);
    EXPECT_EQ(run("local()"), 75);  // a local array starts without dimensions
    EXPECT_EQ(run("fill(w, 1)"), 1);
}

TEST_F(Statements, AProcedureHasTheNameIEvenWhileItIsReservedOutside)
{
    // The flag is global and would carry over into other tests. The checks are EXPECT and not
    // ASSERT so that a failure still reaches the line that sets it back.
    ImaginaryUnitReserved() = true;
    EXPECT_EQ(declare("procedure p\r\n  real i = 1;\r\ndo i := i + 1 _procedure"), 0);
    EXPECT_TRUE(ImaginaryUnitReserved());  // restored at the end of the declaration
    ImaginaryUnitReserved() = false;
}

TEST_F(Statements, AllModulesImported)
{
    ASSERT_EQ(declare("module m; procedure keep do delete m _procedure"), 1);  // m is no name of keep
    // The module m was declared before keep failed and is still there. The import of @ makes it
    // known to the body, which the procedure above lacked.
    ASSERT_EQ(declare("procedure wipe import @; do delete m _procedure"), 0) << ParseMessage();
    EXPECT_EQ(run("wipe()"), 0);
    EXPECT_EQ(FindModule("m"), nullptr);
}

}  // namespace
