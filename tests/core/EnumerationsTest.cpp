/*
 * Checks enumeration types, their items and the variables that hold them, from declaration through
 * assignment, conditions and deletion to saving and loading. An item is an object of its own that
 * several types can list, so many checks compare item pointers and not just names. Statements and
 * declarations go through run and declare, and the results are read from the module's members or
 * from ErrorState(). Two tests near the end work on module bytes, and another one covers the
 * conditions that ask whether files and folders exist.
 */
#include "StatementsFixture.h"

#include "FileHelpers.h"
#include "QCommands.h"
#include "QEnuType.h"
#include "QInOut.h"

#include <filesystem>
#include <fstream>
#include <vector>

using namespace qarven;
using namespace qarven::test;

namespace {

// Gives null when the name is missing and also when it belongs to an object of another class. The
// default argument is evaluated at each call, so it follows the current value of MainModule.
template <class T>
T* member(const std::string& name, Modl* module = MainModule)
{
    return dynamic_cast<T*>(FindObject(module->Members, name));
}

std::vector<std::string> expectedList()
{
    // Only the first expectedCount names count. Resetting the count, as a test below does, leaves
    // older names in the array.
    const ErrorStateRecord& state = ErrorState();
    return {state.expectedNames.begin(), state.expectedNames.begin() + state.expectedCount};
}

TEST_F(Statements, TheSystemModuleHoldsTheSystemTypes)
{
    auto* boolean = member<Enum>("Boolean", SystemModule);
    ASSERT_NE(boolean, nullptr);
    // The accessor must give the very object listed in the system module, not an equal one.
    EXPECT_EQ(boolean, BooleanType());
    EXPECT_EQ(boolean->GetText(), "Boolean=(false,true)");
    EXPECT_EQ(TrueItem()->Name, "true");
    EXPECT_EQ(FalseItem(), boolean->Items[0]);
    // Items are owned by the module and not by their type, which lets further types list them.
    EXPECT_EQ(TrueItem()->Owner(), SystemModule);
    EXPECT_EQ(member<Enum>("OnOff", SystemModule)->GetText(), "OnOff=(on,off)");
    EXPECT_EQ(member<Enum>("UniformGauss", SystemModule)->GetText(), "UniformGauss=(uniform,gauss)");
}

TEST_F(Statements, EnumerationDeclarations)
{
    ASSERT_EQ(declare("type color = (red, green, blue); var c: color = green; var d: color; var e = c;"
                      "boolean b = true; boolean f; var g: Boolean = true"),
              0);
    EXPECT_EQ(member<Enum>("color")->GetText(), "color=(red,green,blue)");
    EXPECT_NE(member<EnumItm>("red"), nullptr);
    EXPECT_EQ(member<EnumVrbl>("c")->GetText(), "c=green");
    EXPECT_EQ(member<EnumVrbl>("d")->GetText(), "d=red");  // the first item
    EXPECT_EQ(member<EnumVrbl>("e")->GetText(), "e=green");
    // A variable declared without a type takes over that of its initial value.
    EXPECT_EQ(member<EnumVrbl>("e")->ValueType.Get(), member<Enum>("color"));
    EXPECT_EQ(member<BoolVrbl>("b")->Value.Get(), TrueItem());
    EXPECT_EQ(member<BoolVrbl>("f")->Value.Get(), FalseItem());
    EXPECT_NE(member<BoolVrbl>("g"), nullptr);  // a variable of Boolean is a boolean
    // An item is a value, no element: it cannot be used as a variable.
    EXPECT_EQ(run("red := 1"), 1);
}

TEST_F(Statements, EnumerationDeclarationsRefuseClashingNames)
{
    // The position is that of the clashing name, be it the type or an item. In "type t = (a, t)"
    // the item t at character 14 clashes with the type being declared.
    struct Case {
        const char* text;
        const char* name;
        int32_t pos;
    } cases[] = {
        {"type t = (a, t)", "t", 14},
        {"type t = (a, a)", "a", 14},
        {"real v = 1; type t = (v)", "v", 23},
        {"type Boolean = (a)", "Boolean", 6},
        {"type t = (a); type t = (b)", "t", 20},
    };
    for (const Case& c : cases) {
        ClearModules();
        EXPECT_EQ(declare(c.text), 6) << c.text;
        EXPECT_EQ(ErrorState().errorName, c.name) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
    }
}

TEST_F(Statements, EnumerationCompatibility)
{
    // Two types are compatible when they list the same items in the same order, whatever the types
    // are called. A single item fits any type that lists it. On a mismatch the expected list names
    // the type on the left side and then its items in its own order, written with the module of
    // that type: on and off of sw appear under main although they belong to the system module.
    // Items of the same name in different modules are different items, so k1 of main does not fit
    // m::t.
    struct Case {
        const char* declarations;
        const char* statement;
        int32_t code;
        std::vector<std::string> expected;
    } cases[] = {
        // same items in the same order
        {"type A = (a, b); type B = (a, b); var x: A; var y: B", "y := x", 0, {}},
        // the same items reversed: the message lists the target's type and items
        {"type A = (a, b); type B = (b, a); var x: A; var y: B", "y := x", 253,
         {"enumeration variable of type \"main::B\" to the left from cursor", "\"main::b\"", "\"main::a\""}},
        // items of the system module are shared
        {"type sw = (on, off); var s: sw; var o: OnOff", "s := o; o := s; s := off", 0, {}},
        {"type sw = (off, on); var s: sw; var o: OnOff", "s := o", 253,
         {"enumeration variable of type \"main::sw\" to the left from cursor", "\"main::off\"", "\"main::on\""}},
        // an item of several types fits each of them
        {"type p = (u, v); type q = (v, w); var x: p; var y: q", "x := v; y := v; y := w", 0, {}},
        {"type p = (u, v); type q = (v, w); var x: p", "x := w", 253,
         {"enumeration variable of type \"main::p\" to the left from cursor", "\"main::u\"", "\"main::v\""}},
        {"type p = (u, v); type q = (w); var x: p; var y: q", "if x = y then x := u _if", 253,
         {"enumeration variable of type \"main::p\" to the left from cursor", "\"main::u\"", "\"main::v\""}},
        // qualified names of another module's type and items
        {"module m; with m do type t = (k1, k2) _with; var r: m::t = m::k2", "r := m::k1", 0, {}},
        {"module m; with m do type t = (k1, k2) _with; var r: m::t; type t = (k1, k2)", "r := k1", 253,
         {"enumeration variable of type \"m::t\" to the left from cursor", "\"m::k1\"", "\"m::k2\""}},
    };
    for (const Case& c : cases) {
        ClearModules();
        ASSERT_EQ(declare(c.declarations), 0) << c.declarations;
        // The cases that succeed expect an empty list, so names left by an earlier failure must
        // not count.
        ErrorState().expectedCount = 0;
        EXPECT_EQ(run(c.statement), c.code) << c.statement << " after " << c.declarations;
        EXPECT_EQ(expectedList(), c.expected) << c.statement << " after " << c.declarations;
    }
    // A declared value must belong to the declared type.
    ClearModules();
    EXPECT_EQ(declare("type p = (u, v); type q = (w); var z: p = w"), 253);
    EXPECT_EQ(where(), 44);  // behind the value
    // Unlike the assignments above, a declaration lists the type only and not its items.
    EXPECT_EQ(expectedList(), std::vector<std::string>{"enumeration variable of type \"main::p\" to the left from cursor"});
}

TEST_F(Statements, EnumerationValuesGoRound)
{
    ASSERT_EQ(declare("type color = (red, green, blue); var c: color = blue"), 0);
    real("n", 0);
    string("s", "");
    // Items are numbered from 1 and the numbers go round in both directions. With three items, 4
    // gives the first again, 0 the last, -1 the second and -3 the last. The first two cases depend
    // on their order: c starts at blue, next makes it red, and prev leads back to blue.
    struct Case {
        const char* statement;
        const char* value;
    } cases[] = {
        {"c := c.next()", "red"},    {"c := c.prev()", "blue"},     {"c := color.item(0)", "blue"},
        {"c := color.item(4)", "red"}, {"c := color.item(-1)", "green"}, {"c := color.item(-3)", "blue"},
        {"c := color.item(2)", "green"}, {"c := color.first()", "red"}, {"c := color.last()", "blue"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.statement), 0) << c.statement;
        EXPECT_EQ(member<EnumVrbl>("c")->Value->Name, c.value) << c.statement;
    }
    EXPECT_EQ(run("n := color.count() * 10 + color.index(green)"), 0);
    // There are three items and green is number 2, so 3 * 10 + 2 = 32.
    EXPECT_EQ(value("n"), 32);
    // An item of another type has no index here, which is an error and not a special number.
    EXPECT_EQ(run("n := OnOff.index(true)"), 253);
    EXPECT_EQ(run("s := c.text() + ':' + color.text() + ':' + red.text() + Boolean.text()"), 0);
    // A variable or an item gives the name of the item, a type the list of its names. No separator
    // stands before Boolean.text(), hence "redfalse".
    EXPECT_EQ(text("s"), "blue:red,green,blue:redfalse,true");
    // A number this large is refused and does not go round like the small ones above.
    EXPECT_EQ(run("c := color.item(1e10)"), 18);
}

TEST_F(Statements, EnumerationConditions)
{
    // b gets no value and therefore starts as false, which the last two conditions rely on.
    ASSERT_EQ(declare("type color = (red, green, blue); var c: color = green; boolean b"), 0);
    real("y", 0);
    struct Case {
        const char* condition;
        bool holds;
    } cases[] = {
        {"c = green", true}, {"c <> green", false}, {"c in {red, blue}", false},
        {"c in {blue, green}", true}, {"green = c", true}, {"c.next() = blue", true},
        {"b", false}, {"not b", true},
    };
    for (const Case& c : cases) {
        // Setting y to 0 in the same text keeps the result of the previous case from passing for
        // this one.
        EXPECT_EQ(run(std::string("y := 0; if ") + c.condition + " then y := 1 _if"), 0) << c.condition;
        EXPECT_EQ(value("y"), c.holds ? 1 : 0) << c.condition;
    }
    // This needs y = 1 from the last case above and c still at green: calling c.next() in a
    // condition gives the next item without changing c.
    EXPECT_EQ(run("b := y > 0 and c = green; if b then y := 2 _if"), 0);
    EXPECT_EQ(value("y"), 2);
    EXPECT_EQ(member<BoolVrbl>("b")->Value.Get(), TrueItem());
    EXPECT_EQ(run("b := false"), 0);
    EXPECT_EQ(member<BoolVrbl>("b")->Value.Get(), FalseItem());
}

TEST_F(Statements, DeletingATypeReleasesItsItems)
{
    ASSERT_EQ(declare("type A = (a, b); type B = (b, k); var x: A = a"), 0);
    EXPECT_EQ(run("delete A"), 0);
    EXPECT_EQ(member<Enum>("A"), nullptr);
    // Only A listed a, so it goes with the type, while b stays because B lists it too.
    EXPECT_EQ(member<EnumItm>("a"), nullptr);
    auto* shared = member<EnumItm>("b");
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(shared->Types.size(), 1u);
    EXPECT_EQ(shared->Types[0].Type, member<Enum>("B"));
    // A variable of the deleted type keeps what it had, and stepping it is harmless.
    EXPECT_EQ(run("x := x.next()"), 0);
    EXPECT_EQ(member<EnumVrbl>("x")->GetText(), "x=a");
}

TEST_F(Statements, ATypeAttachedToAModuleBindsItsItems)
{
    ASSERT_EQ(declare("type color = (red, green)"), 0);
    // This real takes a name that the loaded type will need. A declaration would refuse such a
    // clash with 6, but attaching a type removes the other object.
    real("blue", 1);
    // The type is built without a module first, so its items can only be bound to those of main in
    // AttachTo.
    auto* loaded = new Enum;
    loaded->Name = "hue";
    loaded->SetItems({"red", "blue", "on"});  // without a module: red and blue are unlisted items
    EXPECT_EQ(loaded->Items[2], member<EnumItm>("on", SystemModule));
    loaded->AttachTo(MainModule->Members);
    EXPECT_EQ(loaded->Items[0], member<EnumItm>("red"));  // the module's item replaces the loaded one
    // IndexIn counts from 0 and gives -1 for a type that does not list the item, whereas index in
    // statements counts from 1.
    EXPECT_EQ(loaded->Items[0]->IndexIn(loaded), 0);
    EXPECT_EQ(member<EnumItm>("blue"), loaded->Items[1]);  // the real of that name gave way
    EXPECT_EQ(member<Varr>("blue"), nullptr);
    Enum* copy = loaded->Clone(nullptr);
    // The clone shares the item objects, and each of its items can also tell its index in the
    // clone.
    EXPECT_EQ(copy->Items, loaded->Items);
    EXPECT_EQ(loaded->Items[0]->IndexIn(copy), 0);
    // Deleting the copy must take its entry out of the shared items, or they would still give an
    // index for it.
    copy->Delete();
    EXPECT_EQ(loaded->Items[0]->IndexIn(copy), -1);
}

TEST_F(Statements, FilesAndFoldersExist)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qarven-exists-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "a.txt";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the conditions are run.
    std::ofstream(file) << "x";
    string("folder", folder.string());
    string("file", file.string());
    real("y", 0);
    // The two functions tell the kinds apart: a folder is no file and a file is no folder. An
    // empty path is no folder either.
    struct Case {
        const char* condition;
        bool holds;
    } cases[] = {
        {"fileExists(file)", true},    {"fileExists(folder)", false}, {"fileExists(file + 'x')", false},
        {"folderExists(folder)", true}, {"folderExists(file)", false}, {"folderExists('')", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string("y := 0; if ") + c.condition + " then y := 1 _if"), 0) << c.condition;
        EXPECT_EQ(value("y"), c.holds ? 1 : 0) << c.condition;
    }
    std::filesystem::remove_all(folder);
}

// The order of the modules is fixed here, so that two results can be compared byte by byte.
std::string applicationBody() { return ModuleFileBody({MainModule, FindModule("m")}); }

TEST_F(Statements, EnumerationsAndCommandsGoThroughApplicationFiles)
{
    ASSERT_EQ(declare("real x = 0; type color = (red, green, on); var c: color = green; boolean b = true;"
                      "var s: OnOff = off; command paint do c := c.next(); x := color.index(c) _command;"
                      "module m; with m do type t = (k1, k2); var r: t = k2 _with"),
              0);
    const std::string body = applicationBody();
    // The modules are emptied before loading, so what is found afterwards can come only from the
    // bytes.
    ClearModules();
    LoadModuleBytes(body);
    // Saving the loaded modules again must give the same bytes, which also covers members that are
    // not checked one by one below.
    EXPECT_EQ(applicationBody(), body);
    EXPECT_EQ(member<Enum>("color")->GetText(), "color=(red,green,on)");
    EXPECT_EQ(member<Enum>("color")->Items[0], member<EnumItm>("red"));
    EXPECT_EQ(member<Enum>("color")->Items[2], member<EnumItm>("on", SystemModule));  // shared again
    EXPECT_EQ(member<EnumVrbl>("c")->GetText(), "c=green");
    EXPECT_EQ(member<BoolVrbl>("b")->Value.Get(), TrueItem());
    // The variable must refer to the type of the system module itself, not to a copy made by
    // loading.
    EXPECT_EQ(member<EnumVrbl>("s")->ValueType.Get(), member<Enum>("OnOff", SystemModule));
    EXPECT_EQ(member<EnumVrbl>("r", FindModule("m"))->Value.Get(), member<EnumItm>("k2", FindModule("m")));
    // The loaded command compiles on its first call.
    auto* paint = member<Cmd>("paint");
    ASSERT_NE(paint, nullptr);
    // Only the source goes through the bytes, so the command arrives without a body.
    EXPECT_FALSE(paint->Body);
    EXPECT_EQ(run("paint"), 0);
    // c was saved as green; paint steps it to on, the third item of color.
    EXPECT_EQ(value("x"), 3);
}

TEST_F(Statements, AVariableOfAnUnknownTypeFailsTheLoad)
{
    // Written by hand, because saving declared variables could not name a type that does not
    // exist. The strings after 'n' are the variable, the module of its type, the type and the
    // item, and their order must match what the loader reads.
    TByteWriter out;
    out.Int32(ApplicationFileVersion);
    out.Byte('m');
    out.String("main");
    out.Byte('n');
    out.String("v");
    out.String("nowhere");
    out.String("color");
    out.String("red");
    out.Byte('/');
    out.Byte('/');
    EXPECT_THROW(LoadModuleBytes(out.Bytes()), EInOutError);
    EXPECT_EQ(ErrorState().errorCode, 144);
    EXPECT_EQ(ErrorState().errorName, "nowhere::color");
    // The failed load must not leave a variable without a type in the module.
    EXPECT_EQ(FindObject(MainModule->Members, "v"), nullptr);
}

}  // namespace
