/*
 * Checks how modules and their objects are stored in application files, from single numbers and
 * strings up to whole loads. Most tests build objects in the global module list, turn them into
 * bytes with ModuleFileBody, load those bytes and compare the result by its display texts or by
 * writing it again. Others assemble or damage a body by hand and expect an input error that leaves
 * the modules unmerged. The module list and the error state are shared globals, so the fixture
 * sets them up before each test and frees the modules after it. Record tags registered by a test
 * are not taken back, so each such test uses a tag of its own.
 */
#include "BusyState.h"
#include "Compression.h"
#include "Errors.h"
#include "FileHelpers.h"
#include "FilePaths.h"
#include "NumberText.h"
#include "QArg_Module.h"
#include "QArg_Values.h"
#include "QInOut.h"
#include "QInOut_Records.h"
#include "QEnuType.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <unistd.h>

using namespace qarven;
namespace fs = std::filesystem;

namespace {

std::string realBytes(long double x)
{
    char bytes[RealBytes];
    PackReal(x, bytes);
    return std::string(bytes, RealBytes);
}

// How a written body is stored in a file.
struct Wrapping {
    const char* name;
    bool banner;
    bool compressed;
};
// The truncation test picks entries 0 and 3 by index, so the plain form must stay first and the
// doubly wrapped one last.
constexpr Wrapping Wrappings[] = {
    {"plain", false, false},
    {"banner", true, false},
    {"compressed", false, true},
    {"banner and compressed", true, true},
};

std::string wrap(const std::string& body, const Wrapping& w)
{
    // The banner stays outside the compression: it is put as plain text before the compressed
    // body.
    return (w.banner ? std::string(ApplicationFileBanner) : "") + (w.compressed ? CompressString(body) : body);
}

// The failure of a load: the input error's message and code, or what happened instead.
template <class F>
std::string failureOf(F&& load)
{
    // The result joins message and code, so one string comparison checks both. A load that
    // succeeds gives "(loaded)", and another kind of exception gives its own text, so neither can
    // be taken for the expected failure.
    try {
        load();
        return "(loaded)";
    } catch (const EInOutError& e) {
        return std::string(e.what()) + " " + std::to_string(e.code());
    } catch (const std::exception& e) {
        return std::string("other exception: ") + e.what();
    }
}
const std::string InputError = "Input error 73";

// Records the busy state's transitions.
struct BusyRecorder : BusyState {
    void SetBusy(bool up) override
    {
        // Raising and lowering must pair up, so depth is back at 0 after a finished load, while
        // deepest keeps the evidence that the state was raised in between.
        depth += up ? 1 : -1;
        deepest = std::max(deepest, depth);
    }
    int depth = 0;
    int deepest = 0;
};

// Refers to an object by module and name, found through the load buffer: the record is those two strings.
struct Link : TQarvObj {
    TQarvObj* CreateSameClass() const override { return new Link; }
    void SaveTo(TByteWriter& out) const override
    {
        // The class writes its own tag, but LoadFrom does not read it: the reader has already used
        // that byte to choose the class.
        out.Byte('k');
        TQarvObj::SaveTo(out);
        out.String(module);
        out.String(object);
    }
    void LoadFrom(TLoadBuffer& in) override
    {
        // The base part, which holds the name, comes first in the record, so it has to be read
        // before the two strings.
        TQarvObj::LoadFrom(in);
        module = in.String();
        object = in.String();
        // The lookup happens during the read, so it can find only objects read earlier from the
        // file or already held by the application; otherwise target is null.
        target = in.FindObject(module, object);
        version = in.Version;
    }
    std::string module, object;
    TQarvObj* target = nullptr;
    int32_t version = 0;
};

// A record that holds another one of its kind when its flag byte is 1.
struct Chain : TQarvObj {
    TQarvObj* CreateSameClass() const override { return new Chain; }
    void LoadFrom(TLoadBuffer& in) override
    {
        TQarvObj::LoadFrom(in);
        if (in.Byte() == 1) {
            // Counts one more level for as long as it lives, and so has to be created before the
            // inner record is read; past the bound the load fails.
            TLoadBuffer::TNested nested(in);
            Chain inner;
            inner.LoadFrom(in);
            // The innermost record keeps length 1 and each level around it adds one, so three
            // records give 3. The inner object itself is dropped.
            length = inner.length + 1;
        }
    }
    int length = 1;
};

class ApplicationFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitModules();
        ClearError();
        // mkdtemp writes the real name over the X characters, which is why it gets the string's
        // own buffer, and why dir is taken from pattern afterwards.
        std::string pattern = GetTempFolder() + "qarven-appfile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The closing slash lets the tests append a file name directly.
        dir = pattern + "/";
    }
    void TearDown() override
    {
        FreeModules();
        // With an error code argument remove_all reports trouble there and does not throw out of
        // TearDown.
        std::error_code error;
        fs::remove_all(dir, error);
    }

    static Modl* module(const std::string& name) { return CreateObject<Modl>(ModuleList, name); }
    template <class T>
    static T* make(Modl* owner, const std::string& name)
    {
        return CreateObject<T>(&owner->Members, name);
    }
    static Varr* real(Modl* owner, const std::string& name, long double value)
    {
        auto* v = make<Varr>(owner, name);
        v->Value = value;
        return v;
    }
    static Strn* string(Modl* owner, const std::string& name, const std::string& value)
    {
        auto* s = make<Strn>(owner, name);
        s->Value = value;
        return s;
    }
    static std::vector<TQarvObj*> allModules()
    {
        std::vector<TQarvObj*> modules;
        for (TMember* m = ModuleList->Head; m; m = m->Next)
            modules.push_back(static_cast<TQarvObj*>(m));
        return modules;
    }
    // Every module with the display texts of its members.
    static std::string contents()
    {
        // One line for each module, in list order, such as "main: x= 2"; a module without members
        // gives "main:". This shows order and values at a glance, while exact bits are compared
        // through ModuleFileBody.
        std::string text;
        for (TMember* m = ModuleList->Head; m; m = m->Next) {
            const auto* module = static_cast<Modl*>(m);
            text += module->Name + ":";
            for (TMember* member = module->Members.Head; member; member = member->Next)
                text += " " + static_cast<TQarvObj*>(member)->GetText();
            text += "\n";
        }
        return text;
    }
    template <class T = TQarvObj>
    static T* find(const std::string& moduleName, const std::string& name)
    {
        // Null stands for an unknown module, an unknown name and an object of another class alike.
        Modl* module = FindModule(moduleName);
        return module ? dynamic_cast<T*>(FindObject(module->Members, name)) : nullptr;
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary that is closed at the end of this statement, so the bytes are
        // in the file before the caller opens it.
        std::ofstream(dir + name, std::ios::binary) << bytes;
        return dir + name;
    }

    std::string dir;
};

// A body with one module "main" whose object records follow.
std::string bodyOfMain(const std::function<void(TByteWriter&)>& records, int32_t version = ApplicationFileVersion)
{
    TByteWriter out;
    out.Int32(version);
    // Each module starts with this tag and its name. With "main" the head takes 4 + 1 + 4 + 4 = 13
    // bytes, and the damaged bodies below are cut by that count.
    out.Byte('m');
    out.String("main");
    records(out);
    // The first slash ends the records of the module, the second one ends the list of modules.
    out.Byte('/');
    out.Byte('/');
    return out.Bytes();
}

TEST(FilePrimitives, AreLittleEndianWithTenByteReals)
{
    TByteWriter out;
    out.Int32(-2);
    out.Real(1.0L);
    out.String("ab");
    out.StringList({"", "c"});
    // The text contains zero bytes, so its length has to be given: 4 for the integer, 10 for the
    // real, 4 + 2 for "ab", and 4 + 4 + 5 for the list of an empty and a one-letter string.
    const std::string expected("\xFE\xFF\xFF\xFF"
                               "\0\0\0\0\0\0\0\x80\xFF\x3F"
                               "\x02\0\0\0ab"
                               "\x02\0\0\0\0\0\0\0\x01\0\0\0c",
                               4 + 10 + 6 + 13);
    EXPECT_EQ(out.Bytes(), expected);

    TByteReader in(expected);
    EXPECT_EQ(in.Int32(), -2);
    EXPECT_EQ(in.Real(), 1.0L);
    EXPECT_EQ(in.String(), "ab");
    EXPECT_EQ(in.StringList(), (std::vector<std::string>{"", "c"}));
    EXPECT_EQ(in.Remaining(), 0u);
    // Reading past the end is an input error even for a single byte.
    EXPECT_EQ(failureOf([&] { in.Byte(); }), InputError);
}

TEST(FilePrimitives, RealsKeepEveryBit)
{
    EXPECT_EQ(realBytes(UndefinedReal()), std::string(10, '\xFF'));
    const long double values[] = {UndefinedReal(), -0.0L, LDBL_TRUE_MIN, LDBL_MAX, -LDBL_MIN,
                                  std::numeric_limits<long double>::infinity(), std::nanl("7"), 0.1L};
    for (long double x : values) {
        // Unpacking and packing again must give the same ten bytes, which also covers the NaN with
        // a payload and the smallest denormal.
        const std::string bytes = realBytes(x);
        EXPECT_EQ(realBytes(UnpackReal(bytes.data())), bytes);
    }
    EXPECT_TRUE(IsUndefined(UnpackReal(realBytes(UndefinedReal()).data())));
    EXPECT_TRUE(std::signbit(UnpackReal(realBytes(-0.0L).data())));
}

TEST(FilePrimitives, CountsBeyondTheRemainingBytesFailBeforeAllocating)
{
    TByteWriter out;
    // Announces 2147483647 items or characters while only four bytes follow, so the count has to
    // be checked against what remains.
    out.Int32(std::numeric_limits<int32_t>::max());
    out.Block("abcd");
    const std::string bytes = out.Bytes();
    EXPECT_EQ(failureOf([&] { TByteReader(bytes).StringList(); }), InputError);
    EXPECT_EQ(failureOf([&] { TByteReader(bytes).String(); }), InputError);
    EXPECT_EQ(failureOf([&] { TByteReader("\xFF\xFF\xFF\xFF").String(); }), InputError);  // negative length

    TByteReader in(bytes);
    EXPECT_EQ(in.TryString(), std::nullopt);
    // The count itself is not consumed either: all eight bytes are still there to be read another
    // way.
    EXPECT_EQ(in.Remaining(), bytes.size());  // a failed try reads nothing
}

TEST_F(ApplicationFileTest, TheWriterLaysOutModulesAndRecordsInFileOrder)
{
    auto* x = real(MainModule, "x", 1.5L);
    string(MainModule, "s", "\xC0");
    auto* table = make<Tabl>(MainModule, "t");
    table->XFirst = 1;
    auto* array = make<Arrr>(MainModule, "a");
    array->Lower = {0};
    array->Upper = {1};
    array->Reals = {2.0L, UndefinedReal()};
    Modl* lib = module("lib");
    // u shares the module with y but is not selected, so it must not appear in the file.
    real(lib, "u", 3);
    auto* y = string(lib, "y", "why");
    module("unselected");
    real(module("other"), "z", 0);

    // "main" whole, once, though its x is selected too; of "lib" only y; the other modules not at all.
    TByteWriter expected;
    // The version is written as a number here, not through ApplicationFileVersion, so changing the
    // constant makes this test fail.
    expected.Int32(1064);
    expected.Byte('m');
    expected.String("main");
    expected.Byte('v');
    expected.String("x");
    expected.Real(1.5L);
    expected.Byte('s');
    expected.String("s");
    expected.String("\xC0");
    expected.Byte('t');
    expected.String("t");
    // The table was given only XFirst, so the other values are those of a new one: N is 2 and M is
    // 0, which makes two data values after the six reals of the axes.
    for (int32_t v : {2, 1, 0, 0})  // N, XFirst, M, YFirst
        expected.Int32(v);
    for (long double v : {0.0L, 1.0L, 0.0L, 0.0L, 1.0L, 0.0L, 0.0L, 0.0L})  // X0, X1, Y0, Y1, DX, DY, data
        expected.Real(v);
    expected.Byte('a');
    expected.String("a");
    // The kind is stored one higher than in memory, so an array of reals is written as 1. Bounds 0
    // to 1 call for the two values that follow.
    for (int32_t v : {1, 0, 1, 1})  // Dims, lower, upper, Kind + 1
        expected.Int32(v);
    expected.Real(2.0L);
    expected.Real(UndefinedReal());
    expected.Byte('/');
    expected.Byte('m');
    expected.String("lib");
    expected.Byte('s');
    expected.String("y");
    expected.String("why");
    expected.Byte('/');
    expected.Byte('/');
    // The selection is given out of order on purpose: the file follows the module list, so main
    // comes before lib.
    EXPECT_EQ(ModuleFileBody({y, MainModule, x}), expected.Bytes());

    const std::string file = dir + "out.qvx";
    SaveModuleFile(file, {y, MainModule, x});
    EXPECT_EQ(ReadFileToString(file), expected.Bytes());
}

TEST_F(ApplicationFileTest, EveryValueKindSurvivesWriteAndReadInEveryWrapping)
{
    const long double reals[] = {1.5L, UndefinedReal(), LDBL_MAX, LDBL_TRUE_MIN, -0.0L,
                                 std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity()};
    for (size_t i = 0; i < std::size(reals); ++i)
        real(MainModule, "r" + std::to_string(i), reals[i]);
    string(MainModule, "cyrillic", "\xCF\xF0\xE8\xE2\xE5\xF2, 'quoted'\r\n");
    string(MainModule, "empty", "");

    Modl* lib = module("lib");
    auto* line = make<Tabl>(lib, "line");
    line->N = 3;
    line->XFirst = 1;
    line->X1 = 2;
    line->Data = {1, 2, UndefinedReal()};
    auto* surface = make<Tabl>(lib, "surface");
    surface->N = 3;
    surface->M = 2;
    surface->YFirst = -1;
    surface->Y0 = -1;
    surface->Y1 = 1;
    surface->DY = 2;
    // N = 3 by M = 2 points need six values; the number of data must agree with both sizes.
    surface->Data = {1, 2, 3, 4, 5, 6};
    auto* numbers = make<Arrr>(lib, "numbers");
    numbers->Lower = {-1};
    numbers->Upper = {1};
    numbers->Reals = {-1, UndefinedReal(), LDBL_MAX};
    auto* texts = make<Arrr>(lib, "texts");
    texts->Kind = Arrr::StringKind;
    // Bounds 1 to 2 in both dimensions make four strings, among them an empty one and one with
    // bytes above 127.
    texts->Lower = {1, 1};
    texts->Upper = {2, 2};
    texts->Strings = {"a", "", "\xFF\xE0", "d"};
    auto* complexes = make<Arrr>(lib, "complexes");
    complexes->Kind = Arrr::ComplexKind;
    complexes->Lower = {1};
    complexes->Upper = {2};
    complexes->Complexes = {{1, -1}, {UndefinedReal(), 0}};
    make<Arrr>(lib, "nothing");  // no dimensions
    module("empty module");

    // Both forms are taken before the first load, because each load replaces the objects they were
    // made from.
    const std::string body = ModuleFileBody(allModules());
    const std::string texts0 = contents();
    for (const Wrapping& w : Wrappings) {
        SCOPED_TRACE(w.name);
        LoadApplication(write("app.qvx", wrap(body, w)));
        // Writing the loaded modules again compares undefined values, signed zeros and extremes
        // bit by bit, which display texts cannot do.
        EXPECT_EQ(ModuleFileBody(allModules()), body);  // every byte of every payload came back
        EXPECT_EQ(contents(), texts0);
        EXPECT_TRUE(IsUndefined(find<Varr>("main", "r1")->Value));
        EXPECT_EQ(find<Strn>("main", "cyrillic")->Value, "\xCF\xF0\xE8\xE2\xE5\xF2, 'quoted'\r\n");
        EXPECT_EQ(find<Tabl>("lib", "surface")->Data[5], 6);
        EXPECT_EQ(find<Arrr>("lib", "texts")->Strings[2], "\xFF\xE0");
        EXPECT_EQ(find<Arrr>("lib", "complexes")->Complexes[0].Im, -1);
        EXPECT_EQ(find("lib", "numbers")->Exported, 1);  // a module without export list exports all
    }
}

TEST_F(ApplicationFileTest, BodiesBeforeVersion860HaveNoModuleTags)
{
    // The older layout has one byte after the version that is ignored, then a name for each module
    // straight away. No second slash follows the last module; the end of the data closes the list.
    TByteWriter out;
    out.Int32(859);
    out.Byte(0);  // skipped
    out.String("main");
    out.Byte('v');
    out.String("x");
    out.Real(2);
    out.Byte('/');
    // The name is stored as ":lib" and must arrive as "lib".
    out.String(":lib");  // the first colon goes
    out.Byte('s');
    out.String("s");
    out.String("text");
    out.Byte('/');
    LoadApplication(write("old.qvx", out.Bytes()));
    EXPECT_EQ(contents(), "main: x= 2\nlib: s='text'\n");
}

TEST_F(ApplicationFileTest, AFilterMergesOnlyTheModulesItNamesAndReadsPastTheOthers)
{
    real(module("a"), "x", 1);
    real(module("b"), "y", 2);
    real(module("c"), "z", 3);
    const std::string file = write("three.qvx", ModuleFileBody(allModules()));

    ClearModules();
    real(MainModule, "w", 4);
    LoadModuleFile(file, {"c"});
    // The load merges into what is there, so w stays, while a and b are read but not added.
    EXPECT_EQ(contents(), "main: w= 4\nc: z= 3\n");

    // A damaged record in a module that is left out still fails the load, and nothing is merged.
    ClearModules();
    std::string damaged = ReadFileToString(file);
    // Looks for the stored name of y: the length 1 in four bytes, then the letter. The 5 is needed
    // because the pattern contains zero bytes. The byte before the match is the record's tag.
    const size_t y = damaged.find("\x01\0\0\0y", 0, 5);
    ASSERT_NE(y, std::string::npos);
    damaged[y - 1] = 'z';  // y's tag
    EXPECT_EQ(failureOf([&] { LoadModuleFile(write("damaged.qvx", damaged), {"c"}); }), InputError);
    EXPECT_EQ(contents(), "main:\n");
}

TEST_F(ApplicationFileTest, ALoadedObjectReplacesTheSameNamedOne)
{
    Modl* lib = module("lib");
    real(lib, "x", 1);
    real(lib, "kept", 0);
    const std::string file = write("lib.qvx", bodyOfMain([](TByteWriter& out) {
                                       out.Byte('s');
                                       out.String("x");
                                       out.String("new");
                                   }));
    std::string renamed = ReadFileToString(file);
    // The replacement has four characters like "main", so the length stored before the name
    // remains right.
    renamed.replace(renamed.find("main"), 4, "lib:");  // "lib:" is "lib"

    auto* old = find<Varr>("lib", "x");
    // Keeps the replaced real alive, so that old can still be read after the load has taken it off
    // the list.
    TQarvRef<Varr> holder(old);
    LoadModuleFile(write("lib2.qvx", renamed));
    // The replacement has joined the end of the list, behind kept, and did not take the old place
    // of x.
    EXPECT_EQ(contents(), "main:\nlib: kept= 0 x='new'\n");
    EXPECT_EQ(old->Listed, 0);  // alive while referenced
    // Current looks for the object that now bears the name. It finds a string where the reference
    // needs a Varr, and so it throws.
    EXPECT_THROW(holder.Current("x", 1), EQarvenError);
    EXPECT_EQ(ErrorState().errorCode, 25);  // its replacement is of another class
}

TEST_F(ApplicationFileTest, AnEnumerationVariableFindsItsTypeInAModuleWrittenAfterIts)
{
    Modl* lib = module("lib");
    auto* color = make<Enum>(lib, "color");
    color->SetItems({"red", "green"});
    auto* c = make<EnumVrbl>(MainModule, "c");
    c->ValueType.Reset(color);
    c->Value.Reset(color->Items[1]);
    const std::string body = ModuleFileBody(allModules());
    // The test means something only if the variable is read before its type, so the order in the
    // file is checked first.
    ASSERT_LT(body.find("main"), body.find("lib"));
    // Starts from empty modules, so that the type can come only from the body and not from objects
    // left in memory.
    FreeModules();
    InitModules();
    LoadModuleBytes(body);
    auto* loaded = find<EnumVrbl>("main", "c");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ValueType.Get(), find<Enum>("lib", "color"));
    EXPECT_EQ(loaded->Value.Get(), find<EnumItm>("lib", "green"));
    // A type that the whole file does not hold still fails the read, and nothing is merged.
    FreeModules();
    InitModules();
    std::string unknown = body;
    // Changes the last "color" and leaves the earlier reference in c's record, so lib::color is
    // looked for in vain. Both words have five letters, so the stored length stays right.
    unknown.replace(unknown.rfind("color"), 5, "paint");
    ClearError();
    EXPECT_EQ(failureOf([&] { LoadModuleBytes(unknown); }), InputError);
    // Besides the input error, the error state names the type that was not found.
    EXPECT_EQ(ErrorState().errorCode, 144);
    EXPECT_EQ(ErrorState().errorName, "lib::color");
    EXPECT_EQ(find("main", "c"), nullptr);
    EXPECT_EQ(FindModule("lib"), nullptr);
}

TEST_F(ApplicationFileTest, AFileCutShortFailsAtEveryLengthAndChangesNothing)
{
    Modl* lib = module("lib");
    real(lib, "x", 1);
    string(lib, "s", "text");
    auto* array = make<Arrr>(lib, "a");
    array->Kind = Arrr::StringKind;
    array->Lower = {1};
    array->Upper = {2};
    array->Strings = {"p", "q"};
    make<Tabl>(MainModule, "t");
    const std::string body = ModuleFileBody(allModules());

    for (const Wrapping& w : {Wrappings[0], Wrappings[3]}) {
        SCOPED_TRACE(w.name);
        const std::string whole = wrap(body, w);
        // Tries every proper prefix, from the empty file to one byte short, so a cut inside a tag,
        // a length, a number or a string is met as well.
        for (size_t n = 0; n < whole.size(); ++n) {
            SCOPED_TRACE(n);
            const std::string file = write("cut.qvx", whole.substr(0, n));
            ClearModules();
            real(MainModule, "before", 0);
            EXPECT_EQ(failureOf([&] { LoadModuleFile(file); }), InputError);
            // A failed merge leaves the earlier contents as they were. LoadApplication below
            // starts by emptying the application, so its failure leaves just an empty main.
            EXPECT_EQ(contents(), "main: before= 0\n");
            EXPECT_EQ(failureOf([&] { LoadApplication(file); }), InputError);
            EXPECT_EQ(contents(), "main:\n");
        }
        LoadApplication(write("whole.qvx", whole));
        EXPECT_EQ(ModuleFileBody(allModules()), body);
    }
}

TEST_F(ApplicationFileTest, DamagedBodiesFailWithInputError)
{
    // The largest int32, used as a length, a bound or a size that a few remaining bytes cannot
    // satisfy.
    const int32_t huge = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"empty", ""},
        {"a version alone", bodyOfMain([](TByteWriter&) {}).substr(0, 4)},
        {"no end after the modules", bodyOfMain([](TByteWriter&) {}).substr(0, 14) + "x"},
        {"an unregistered tag", bodyOfMain([](TByteWriter& out) {
             out.Byte('z');
             out.String("z");
         })},
        {"an object named /", bodyOfMain([](TByteWriter& out) {
             out.Byte('v');
             out.String("/");
             out.Real(0);
         })},
        {"a string longer than the file", bodyOfMain([&](TByteWriter& out) {
             out.Byte('s');
             out.String("s");
             out.Int32(huge);
         })},
        {"2^31 - 1 array strings", bodyOfMain([&](TByteWriter& out) {
             out.Byte('a');
             out.String("a");
             // One dimension from 1 to 2^31 - 1, with the stored kind 2 for strings; only the two
             // closing slashes follow.
             for (int32_t v : {1, 1, huge, 2})
                 out.Int32(v);
         })},
        {"2^32 array reals", bodyOfMain([&](TByteWriter& out) {
             out.Byte('a');
             out.String("a");
             // Two dimensions of 1 to 65536 each. Their product is 2^32, which would wrap to 0 in
             // 32 bits and make the array look empty.
             for (int32_t v : {2, 1, 1, 65536, 65536, 1})
                 out.Int32(v);
         })},
        {"2^30 dimensions", bodyOfMain([&](TByteWriter& out) {
             out.Byte('a');
             out.String("a");
             // Each dimension needs two four-byte bounds, so this asks for 2^33 bytes where two
             // are left.
             out.Int32(1 << 30);
         })},
        {"an array kind beyond complex", bodyOfMain([&](TByteWriter& out) {
             out.Byte('a');
             out.String("a");
             // No dimensions, then the stored kind 4, which would be Kind 3 in memory.
             for (int32_t v : {0, 4})
                 out.Int32(v);
         })},
        {"a table of 2^31 - 1 by 2 points", bodyOfMain([&](TByteWriter& out) {
             out.Byte('t');
             out.String("t");
             // Twice 2^31 - 1 does not fit in 32 bits, so the number of points has to be worked
             // out in a wider type. The values are N, XFirst, M and YFirst.
             for (int32_t v : {huge, 0, 2, 0})
                 out.Int32(v);
             // The six axis values are present, so the header is complete and the load must fail
             // on the sizes or the data.
             for (int i = 0; i < 6; ++i)
                 out.Real(0);
         })},
        {"a table with negative sizes", bodyOfMain([&](TByteWriter& out) {
             out.Byte('t');
             out.String("t");
             // -2 times -2 is 4, which looks like a usable number of points, although neither size
             // is valid by itself.
             for (int32_t v : {-2, 0, -2, 0})
                 out.Int32(v);
             for (int i = 0; i < 6; ++i)
                 out.Real(0);
         })},
        {"a compressed body that does not inflate", CompressString(bodyOfMain([](TByteWriter&) {})).substr(0, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failureOf([&] { LoadModuleBytes(c.body); }), InputError);
        EXPECT_EQ(contents(), "main:\n");
        // These failures are told by the exception alone; no error is left pending in the state.
        EXPECT_FALSE(ErrorPending());
    }
    EXPECT_EQ(failureOf([&] { LoadApplication(dir + "missing.qvx"); }), InputError);
}

TEST_F(ApplicationFileTest, TagsAreReadByTheClassesRegisteredForThem)
{
    const std::string body = bodyOfMain([](TByteWriter& out) {
        out.Byte('v');
        out.String("x");
        out.Real(1);
        // x stands earlier in the same file, y is held only by the application, and the third name
        // exists nowhere.
        for (const char* object : {"x", "y", "missing"}) {
            out.Byte('k');
            out.String(std::string("to ") + object);
            out.String("main");
            out.String(object);
        }
    });
    real(MainModule, "y", 2);
    // The tag k has no class yet, so the whole load fails. This check has to come before the
    // registration below.
    EXPECT_EQ(failureOf([&] { LoadModuleBytes(body); }), InputError);
    EXPECT_EQ(contents(), "main: y= 2\n");

    // Registered later, without a change to the reader; a reference finds what the file has read so far, then
    // what the application holds.
    RegisterObjectRecord('k', []() -> TQarvObj* { return new Link; });
    LoadModuleBytes(body);
    auto* toX = find<Link>("main", "to x");
    ASSERT_NE(toX, nullptr);
    EXPECT_EQ(toX->target, find("main", "x"));
    // The load buffer passes on the version read from the head of the body.
    EXPECT_EQ(toX->version, ApplicationFileVersion);
    EXPECT_EQ(find<Link>("main", "to y")->target, find("main", "y"));
    EXPECT_EQ(find<Link>("main", "to missing")->target, nullptr);

    // The writer leaves the record to the class.
    LoadModuleBytes(ModuleFileBody({find("main", "to x")}));
    // Writing and loading the selected link again proves that SaveTo and LoadFrom agree on the
    // order of the fields.
    EXPECT_EQ(find<Link>("main", "to x")->object, "x");
}

TEST_F(ApplicationFileTest, NestedRecordsHaveABound)
{
    RegisterObjectRecord('w', []() -> TQarvObj* { return new Chain; });
    const auto chainOf = [](int length) {
        return bodyOfMain([&](TByteWriter& out) {
            // The tag appears once, since the inner records are read by Chain itself. A length of
            // 3 gives w, then c 1, c 1, c 0.
            out.Byte('w');
            for (int i = 1; i <= length; ++i) {
                out.String("c");
                out.Byte(i < length ? 1 : 0);
            }
        });
    };
    // The outermost record opens no nested level, so MaxNesting + 1 records use exactly the
    // permitted depth and one more fails.
    LoadModuleBytes(chainOf(TLoadBuffer::MaxNesting + 1));
    EXPECT_EQ(find<Chain>("main", "c")->length, TLoadBuffer::MaxNesting + 1);
    EXPECT_EQ(failureOf([&] { LoadModuleBytes(chainOf(TLoadBuffer::MaxNesting + 2)); }), InputError);
}

TEST_F(ApplicationFileTest, TheBusyStateIsRaisedWhileAFileIsRead)
{
    BusyRecorder busy;
    SetBusyState(&busy);
    LoadApplication(write("empty.qvx", ModuleFileBody({})));
    EXPECT_EQ(busy.depth, 0);
    // Only at least 1 is asked for, so a load may raise the state more than once as long as it
    // lowers it as often.
    EXPECT_GE(busy.deepest, 1);
    EXPECT_EQ(failureOf([&] { LoadApplication(dir + "missing.qvx"); }), InputError);
    // The state must also come down again when the load ends in an exception.
    EXPECT_EQ(busy.depth, 0);
    // busy is a local object, so it has to be unhooked before it goes out of scope. The checks
    // above are EXPECTs, which do not leave the test early and skip this.
    SetBusyState(nullptr);
}

TEST_F(ApplicationFileTest, AFileThatCannotBeCreatedIsAnOutputFailure)
{
    const std::string file = dir + "no such folder/out.qvx";
    try {
        SaveModuleFile(file, {MainModule});
        // Reached only if the save did not throw; without it the test would pass in silence.
        ADD_FAILURE() << "written";
    } catch (const EInOutError& e) {
        // Output failures carry the code 156, where the input errors above have 73.
        EXPECT_EQ(e.code(), 156);
    }
}

}  // namespace
