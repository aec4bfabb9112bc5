/*
 * Exercises named objects kept in the lists of their modules, then path completion, entering a
 * file's folder and name restrictions. An object deleted while a TQarvRef counts on it leaves its
 * list but stays alive, and Current later moves that count to a listed object of the same name.
 * The object-model tests share the globals ModuleList, MainModule and CurrentModule, which the
 * fixture makes before each test and frees after it. RefCount, Listed and Probe::deaths together
 * show when an object leaves its list and when it is destroyed.
 */
#include "Errors.h"
#include "FileHelpers.h"
#include "FilePaths.h"
#include "NameRestriction.h"
#include "QArg.h"
#include "QArg_Module.h"
#include "QArg_Paths.h"
#include "QArg_Values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace qarven;

namespace {

// A real that reports its destruction.
struct Probe : Varr {
    // Shared by all Probes, so a test can see a destruction without touching the freed object.
    static int deaths;
    ~Probe() override { ++deaths; }
    TQarvObj* CreateSameClass() const override { return new Probe; }
};
int Probe::deaths = 0;

// Stands in for an object that keeps a private module, as a subprogram keeps its locals.
struct LocalsHolder : Strn {
    // With this object as the list's owner, a module created in Private counts on the holder, just
    // as a member counts on its module.
    LocalsHolder() { Private.Owner = this; }
    Modl* ReplacementLocalModule() override { return replacement; }
    TQarvList Private;
    Modl* replacement = nullptr;
};

class ObjectModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitModules();
        ClearError();
        // The counter is static and FreeModules may destroy leftover Probes after a test, so it
        // has to start again from 0.
        Probe::deaths = 0;
    }
    // Runs after the test body has ended, so its local TQarvRef objects have released their counts
    // before the modules go.
    void TearDown() override { FreeModules(); }

    static Modl* module(const std::string& name) { return CreateObject<Modl>(ModuleList, name); }

    const std::string text = "x := 1";
};

TEST_F(ObjectModelTest, StartUpMakesTheModulesInOrder)
{
    EXPECT_EQ(ModuleList->Name, "modules");
    EXPECT_EQ(ModuleList->Head, MainModule);
    EXPECT_EQ(ModuleList->Owner, MainModule);
    EXPECT_EQ(MainModule->Name, "main");
    EXPECT_EQ(CurrentModule, MainModule);
    // "main" is a member of the list it owns, but it does not count on itself.
    EXPECT_EQ(MainModule->RefCount, 0);
    EXPECT_EQ(SystemModule->Name, "$");
    EXPECT_EQ(SystemModule->OwnList, nullptr);
    EXPECT_EQ(MainModule->Exported, 1);
    EXPECT_EQ(MainModule->Members.Owner, MainModule);
}

TEST_F(ObjectModelTest, EveryAttachedMemberCountsOnItsOwner)
{
    Modl* other = module("other");
    EXPECT_EQ(MainModule->RefCount, 1);  // "other" lives in the list that "main" owns
    auto* x = CreateObject<Varr>(&MainModule->Members, "x");
    auto* y = CreateObject<Varr>(&MainModule->Members, "y");
    EXPECT_EQ(MainModule->RefCount, 3);
    EXPECT_EQ(x->Owner(), MainModule);

    // Attaching to another list also detaches from the old one, and the owners' counts follow:
    // "main" goes from 3 to 2 and "other" from 0 to 1.
    x->AttachTo(other->Members);
    EXPECT_EQ(MainModule->RefCount, 2);
    EXPECT_EQ(other->RefCount, 1);
    EXPECT_EQ(x->OwnList, &other->Members);
    EXPECT_EQ(FindObject(other->Members, "x"), x);
    EXPECT_EQ(FindObject(MainModule->Members, "x"), nullptr);

    // A move within one list goes to the tail and keeps the count.
    CreateObject<Varr>(&MainModule->Members, "z");
    y->AttachTo(MainModule->Members);
    EXPECT_EQ(MainModule->Members.Tail, y);
    // "other", y and z: the count was 2 after x left, 3 with z, and moving y changes nothing.
    EXPECT_EQ(MainModule->RefCount, 3);
}

TEST_F(ObjectModelTest, DeletedWhileReferencedLivesUntilTheLastRelease)
{
    auto* x = CreateObject<Probe>(&MainModule->Members, "x");
    {
        TQarvRef<Varr> ref(x);
        // A copied reference adds a count of its own, so both must go before x can be destroyed.
        TQarvRef<Varr> second = ref;
        EXPECT_EQ(x->RefCount, 2);
        x->Delete();
        EXPECT_EQ(Probe::deaths, 0);
        EXPECT_EQ(x->Listed, 0);
        EXPECT_EQ(MainModule->Members.Count, 0);
        EXPECT_EQ(MainModule->RefCount, 1);  // the unlisted object still counts on its module
        x->Value = 2;                        // and can still be used
    }
    // The end of the block releases both references; the last release destroys x, which then gives
    // back its count on "main".
    EXPECT_EQ(Probe::deaths, 1);
    EXPECT_EQ(MainModule->RefCount, 0);

    CreateObject<Probe>(&MainModule->Members, "y")->Delete();  // nothing refers to it: gone at once
    EXPECT_EQ(Probe::deaths, 2);
}

TEST_F(ObjectModelTest, ResolveFindsTheSameNamedReplacement)
{
    auto* old = CreateObject<Probe>(&MainModule->Members, "x");
    TQarvRef<Varr> ref(old);
    // The text and position are there for the error state, which reports them when the resolution
    // fails.
    EXPECT_EQ(ref.Current(text, 1), old);  // listed: itself
    old->Delete();

    // The name is free again once the old object is unlisted, even though that object still lives
    // through ref.
    auto* fresh = CreateObject<Probe>(&MainModule->Members, "x");
    EXPECT_EQ(ref.Current(text, 3), fresh);
    EXPECT_EQ(Probe::deaths, 1);  // the count moved, so the old one went
    EXPECT_EQ(fresh->RefCount, 1);
}

TEST_F(ObjectModelTest, ResolveReportsAnotherClassAndAMissingName)
{
    auto* x = CreateObject<Varr>(&MainModule->Members, "x");
    TQarvRef<Varr> ref(x);
    x->Delete();

    try {
        ref.Current(text, 4);
        FAIL() << "no replacement";
    } catch (const EQarvenError&) {
        // Code 8 means that no object of the name is listed; code 25 below means that one is, but
        // of another class.
        EXPECT_EQ(ErrorState().errorCode, 8);
        EXPECT_EQ(ErrorState().errorName, "x");
        EXPECT_EQ(ErrorState().errorText, text);
        EXPECT_EQ(ErrorState().errorPos, 4);
    }

    auto* other = CreateObject<Strn>(&MainModule->Members, "x");
    try {
        ref.Current(text, 2);
        FAIL() << "a replacement of another class";
    } catch (const EQarvenError&) {
        EXPECT_EQ(ErrorState().errorCode, 25);
        EXPECT_EQ(ErrorState().errorPos, 2);
    }
    // x is unlisted and lives only through ref, so giving up the count on failure would destroy
    // the object ref still points to.
    EXPECT_EQ(ref.Get(), x);  // a failed resolution keeps the count where it was
    EXPECT_EQ(other->RefCount, 0);
}

TEST_F(ObjectModelTest, ADeletedOwnerModuleIsResolvedFirst)
{
    Modl* lib = module("lib");
    auto* x = CreateObject<Probe>(&lib->Members, "x");
    TQarvRef<Varr> ref(x);
    lib->Delete();
    EXPECT_EQ(lib->Listed, 0);  // x still counts on it
    EXPECT_EQ(FindModule("lib"), nullptr);
    EXPECT_EQ(MainModule->RefCount, 1);  // and it on "main"

    Modl* lib2 = module("lib");
    auto* x2 = CreateObject<Probe>(&lib2->Members, "x");
    // x was not deleted itself, only its module, so the module is replaced by its namesake first
    // and "x" is then looked up in lib2. Moving the count destroys the old x, and with it goes the
    // last count on the old module.
    EXPECT_EQ(ref.Current(text, 1), x2);
    EXPECT_EQ(Probe::deaths, 1);
    EXPECT_EQ(MainModule->RefCount, 1);  // the old module went with its last member
}

TEST_F(ObjectModelTest, ADeletedLocalModuleAsksItsHolderForTheReplacement)
{
    auto* holder = new LocalsHolder;
    Modl* locals = CreateObject<Modl>(&holder->Private, ":f");
    TQarvRef<Varr> ref(CreateObject<Varr>(&locals->Members, "n"));
    locals->Delete();

    Modl* other = module(":f");
    // The old module sat in a private list, so its successor is asked of that list's owner through
    // ReplacementLocalModule.
    holder->replacement = other;
    auto* n = CreateObject<Varr>(&other->Members, "n");
    EXPECT_EQ(ref.Current(text, 1), n);
    EXPECT_EQ(holder->RefCount, 0);  // the old locals went and released their holder
    ref.Reset();
    // The holder was never put in a list, so the test has to delete it, and only once its count is
    // back to 0.
    delete holder;
}

TEST_F(ObjectModelTest, LeavingADeletedModuleGoesBackToMain)
{
    Modl* a = module("a");
    Modl* b = module("b");
    {
        TModuleScope inA(a);
        EXPECT_EQ(CurrentModule, a);
        EXPECT_EQ(MainModule->RefCount, 3);  // two modules and the saved current module
        // EnterModule returns the module it leaves with a count on it, and LeaveModule gives that
        // count back. This keeps a alive through the Delete below.
        Modl* previous = EnterModule(b);
        EXPECT_EQ(previous, a);
        EXPECT_EQ(a->RefCount, 1);
        a->Delete();  // while it is saved
        EXPECT_EQ(a->Listed, 0);
        LeaveModule(previous);
        EXPECT_EQ(CurrentModule, MainModule);  // a is gone
    }
    EXPECT_EQ(CurrentModule, MainModule);
    // Only b still counts on "main": a is gone and the scope has given back the module it saved.
    EXPECT_EQ(MainModule->RefCount, 1);

    // Set directly, without a saved count, so the Delete destroys b at once and the current module
    // must not stay on it.
    CurrentModule = b;
    b->Delete();
    EXPECT_EQ(CurrentModule, MainModule);
}

TEST_F(ObjectModelTest, ClearingKeepsMainAndReferencedObjects)
{
    auto* kept = CreateObject<Probe>(&MainModule->Members, "kept");
    CreateObject<Probe>(&MainModule->Members, "a");
    TQarvRef<Varr> ref(kept);
    ClearList(MainModule->Members);
    EXPECT_EQ(MainModule->Members.Count, 0);
    EXPECT_EQ(Probe::deaths, 1);
    EXPECT_EQ(kept->Listed, 0);

    MainModule->Text = "source";
    CreateObject<Varr>(&MainModule->Members, "x");
    CreateObject<Varr>(&module("head")->Members, "y");
    // Attaching again moves "main" behind "head", and "tail" is then added after it, so
    // ClearModules has to remove a module on each side and step over "main".
    MainModule->AttachTo(*ModuleList);  // "main" in the middle
    CreateObject<Varr>(&module("tail")->Members, "z");
    ClearModules();
    EXPECT_EQ(ModuleList->Count, 1);
    EXPECT_EQ(ModuleList->Head, MainModule);
    EXPECT_EQ(MainModule->Listed, 1);
    EXPECT_EQ(MainModule->Members.Count, 0);
    // "main" stays in the list but is emptied, its text as well as its members.
    EXPECT_EQ(MainModule->Text, "");
}

TEST_F(ObjectModelTest, ModuleCloneCopiesItsMembers)
{
    Modl* lib = module("lib");
    lib->Text = "module lib";
    lib->Flag = 1;
    auto* x = CreateObject<Varr>(&lib->Members, "x");
    x->Value = 2.5L;
    x->Exported = 1;
    CreateObject<Strn>(&lib->Members, "s")->Value = "text";

    Modl* copy = lib->Clone(nullptr);
    EXPECT_EQ(copy->Name, "lib");
    EXPECT_EQ(copy->Text, "module lib");
    EXPECT_EQ(copy->Flag, 1);
    EXPECT_EQ(copy->Exported, 1);
    ASSERT_EQ(copy->Members.Count, 2);
    auto* xCopy = dynamic_cast<Varr*>(FindObject(copy->Members, "x"));
    ASSERT_NE(xCopy, nullptr);
    // The copy holds objects of its own; sharing x would let a change in one module show in the
    // other.
    EXPECT_NE(xCopy, x);
    EXPECT_EQ(xCopy->Value, 2.5L);
    EXPECT_EQ(xCopy->Exported, 1);
    EXPECT_EQ(dynamic_cast<Strn*>(FindObject(copy->Members, "s"))->Value, "text");
    // The two cloned members count on the copy, not on lib.
    EXPECT_EQ(copy->RefCount, 2);
    copy->Delete();
}

TEST(MakeAbsolutePath, CompletesOnlyRelativeNames)
{
    // ApplicationFolder returns a reference to shared state, so the folder assigned here stays the
    // base for later calls until it is assigned again.
    ApplicationFolder() = "/app/";
    struct Case {
        std::string name, expected;
    };
    // A name that starts with "/", a drive letter or two separators of either kind is kept. A
    // single leading backslash is dropped first: "\data.txt" is then relative and gets the folder,
    // while "\C:\a.txt" turns out to have a drive and does not. Backslashes inside a name are left
    // alone.
    for (const Case& c : std::initializer_list<Case>{
             {"", ""},
             {"data.txt", "/app/data.txt"},
             {"sub\\data.txt", "/app/sub\\data.txt"},
             {"/home/x/data.txt", "/home/x/data.txt"},
             {"\\data.txt", "/app/data.txt"},
             {"\\\\server\\share\\a.txt", "\\\\server\\share\\a.txt"},
             {"//server/share/a.txt", "//server/share/a.txt"},
             {"\\/a.txt", "\\/a.txt"},
             {"C:\\data\\a.txt", "C:\\data\\a.txt"},
             {"\\C:\\a.txt", "C:\\a.txt"},
         }) {
        // MakeAbsolutePath changes its argument in place, so it works on a copy of the constant
        // row.
        std::string name = c.name;
        MakeAbsolutePath(name);
        EXPECT_EQ(name, c.expected) << c.name;
    }

    ApplicationFolder() = "/\xD0\xB4/";  // a native folder named with a Cyrillic letter
    std::string name = "\xE0.txt";         // a language name in the language's code page
    MakeAbsolutePath(name);
    // Only the folder is converted: its UTF-8 pair D0 B4 becomes the single byte E4, while E0 is
    // already in the code page.
    EXPECT_EQ(name, "/\xE4/\xE0.txt");
}

class EnterFileFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved = std::filesystem::current_path();
        // The process id keeps test runs that go on at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("qarven-folder-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "sub");
        std::filesystem::create_directories(folder / "\xD0\xB4");  // UTF-8 on disk
        // Resolves symbolic links, since the tests compare this path with current_path, which may
        // report the real one.
        folder = std::filesystem::canonical(folder);
    }
    void TearDown() override
    {
        // The working directory belongs to the whole process, and it has to leave the folder
        // before the folder is removed.
        std::filesystem::current_path(saved);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path saved, folder;
};

TEST_F(EnterFileFolderTest, EntersTheFolderAndMakesItTheApplicationFolder)
{
    const std::string base = folder.string();
    EXPECT_EQ(EnterFileFolder(base + "/sub/run.test.qvx"), base + "/sub/run.test.qvx");
    EXPECT_EQ(std::filesystem::current_path(), folder / "sub");
    EXPECT_EQ(ApplicationFolder(), base + "/sub/");

    // Each call starts from the folder the previous one entered, so the order matters: ".." leads
    // from sub to base, where "b.qvx" then stays.
    EXPECT_EQ(EnterFileFolder("..\\a.qvx"), base + "/a.qvx");  // relative, with the language's separator
    EXPECT_EQ(EnterFileFolder("b.qvx"), base + "/b.qvx");      // no folder: stays
    EXPECT_EQ(EnterFileFolder("/c.qvx"), "/c.qvx");            // the root keeps its separator
    EXPECT_EQ(ApplicationFolder(), "/");

    // The names are the language's (Windows-1251), the application folder is native.
    EXPECT_EQ(EnterFileFolder(base + "/\xE4/d.qvx"), base + "/\xE4/d.qvx");
    // The byte E4 in the name stands for the folder D0 B4 on disk, so the name is converted for
    // entering but returned as it was given.
    EXPECT_EQ(ApplicationFolder(), base + "/\xD0\xB4/");
}

TEST_F(EnterFileFolderTest, AFolderThatCannotBeEnteredRaises)
{
    ApplicationFolder() = "/app/";
    EXPECT_THROW(EnterFileFolder(folder.string() + "/missing/a.qvx"), EInOutError);
    // A failed entry leaves the application folder untouched, so later relative names still
    // resolve as before.
    EXPECT_EQ(ApplicationFolder(), "/app/");
}

TEST(NameAllowed, OnlyListedNamesWhileActive)
{
    TNameRestriction restriction;
    restriction.Entries = {{TNameRestriction::VisibleName, "a"}, {3, "b"}};
    // Without a restriction, or with an inactive one, names pass whatever the entries say.
    EXPECT_TRUE(NameAllowed(nullptr, "b"));
    EXPECT_TRUE(NameAllowed(&restriction, "b"));  // inactive
    EXPECT_FALSE(NameRestriction().Active);

    restriction.Active = true;
    EXPECT_TRUE(NameAllowed(&restriction, "a"));
    EXPECT_FALSE(NameAllowed(&restriction, "A"));
    EXPECT_FALSE(NameAllowed(&restriction, "b"));  // an entry of another kind
    restriction.Entries.push_back({3, "@"});
    // An "@" entry of kind 3 lets "b" through, although no VisibleName entry names it.
    EXPECT_TRUE(NameAllowed(&restriction, "b"));
}

}  // namespace
