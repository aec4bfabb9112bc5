// The string functions, the folder names and the split statement, through the front door.
#include "FilePaths.h"
#include "LanguageFixture.h"
#include "QInOut_Bytes.h"
#include "QNodes_Decl.h"
#include "ShellLinks.h"
#include "TextUtils.h"

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace qarven::test {
namespace {

// Answers the file dialog with a set name and records what it was asked.
class RecordingLinks : public ShellLinks {
public:
    std::string FileDialog(const std::string& filter, const std::string& title, int32_t filterIndex,
                           const std::string& initialName, bool save) override
    {
        // Kept in one fixed order, so a test can compare the whole request at once; front() is the
        // filter and back() the mode.
        asked = {filter, title, std::to_string(filterIndex), initialName, save ? "save" : "open"};
        return answer;
    }
    std::string UrlQuery() override { return query; }
    void RunNext(const std::string&) override {}

    std::vector<std::string> asked;
    std::string answer;
    std::string query;
};

// Most tests go through value(), which runs an assignment and turns a failure into text, so
// results and error codes fit in one table of expected strings.
class StringFunctions : public Language {
protected:
    void SetUp() override
    {
        Language::SetUp();
        previous_ = SetShellLinks(&links_);
    }
    // Also covers a test that removes the links itself, since the previous ones are set whatever
    // is installed now.
    void TearDown() override { SetShellLinks(previous_); }

    // Tests call the helpers again and again: a name stands for one object at a time.
    template <class T>
    static T* fresh(const std::string& name)
    {
        // The old object goes whatever its type, so a pointer from an earlier call with the same
        // name must not be used afterwards.
        if (TQarvObj* old = FindObject(MainModule->Members, name))
            old->Delete();
        return CreateObject<T>(&MainModule->Members, name);
    }
    // Sets the value directly instead of through a statement, so bytes that are awkward inside
    // quotes can be used.
    static void text(const std::string& name, const std::string& value) { fresh<Strn>(name)->Value = value; }

    // The value of a string expression, or the error code as text.
    std::string value(const std::string& expression)
    {
        ClearError();
        // A new s for each call, so a failed assignment cannot pass off the result of the call
        // before.
        Strn* s = fresh<Strn>("s");
        if (!ExecuteText("s := " + expression))
            return "error " + std::to_string(code());
        return s->Value;
    }
    static Arrr* stringArray(const std::string& name, std::vector<std::string> items, int32_t rows = 1)
    {
        auto* a = fresh<Arrr>(name);
        a->Kind = Arrr::StringKind;
        // The number of items must be a multiple of rows: 4 items in 2 rows give the bounds 1 to 2
        // in both dimensions. With one row the array has a single dimension.
        const auto columns = static_cast<int32_t>(items.size()) / rows;
        a->Lower = rows == 1 ? std::vector<int32_t>{1} : std::vector<int32_t>{1, 1};
        a->Upper = rows == 1 ? std::vector<int32_t>{columns} : std::vector<int32_t>{columns, rows};
        a->Strings = std::move(items);
        return a;
    }

    RecordingLinks links_;
    ShellLinks* previous_ = nullptr;
};

struct Case {
    const char* expression;
    std::string expected;
};

TEST_F(StringFunctions, NumberTexts)
{
    // With a base but no width the number is filled with zeros to a length that depends on the
    // base: 32 digits for 2, 11 for 8, 10 for 10, 9 for 16 and 7 for 36. Such numbers may go up to
    // 4294967295; a negative one is refused.
    const Case cases[] = {
        {"str(255, base = 16)", "0000000FF"},
        {"str(255, base = 16, width = 2)", "FF"},
        {"str(5, base = 2, width = 4)", "0101"},
        {"str(5, base = 2)", std::string(29, '0') + "101"},
        {"str(10, base = 8)", "00000000012"},
        {"str(35, base = 36)", "000000Z"},
        {"str(4294967295, base = 16)", "0FFFFFFFF"},
        {"str(2.5, base = 10)", "0000000002"},  // rounded, ties to even
        {"str(-2.5)", "-2.5"},
        {"str(1e20)", "1E+20"},
        {"str(1.5) + 'x'", "1.5x"},
        {"str(-1, base = 2)", "error 18"},
        {"str(4294967296, base = 16)", "error 18"},
        {"str(1, base = 37)", "error 18"},
        {"str(1, width = 0)", "error 18"},
        {"str(1, width = 101)", "error 18"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(c.expression), c.expected) << c.expression;
}

TEST_F(StringFunctions, NumberTextWithAWidthIsPaddedOnTheRight)
{
    const std::string text = value("str(3.5, width = 6)");
    EXPECT_EQ(text.size(), 6u);
    // The blanks are stripped for the comparison, and the last character shows that they stand
    // behind the number.
    EXPECT_EQ(StripBlanks(text), "3.5");
    EXPECT_EQ(text.back(), ' ');
}

TEST_F(StringFunctions, CharactersAndBinaryImages)
{
    // Binary images have the lowest byte first: 258 = 1 * 256 + 2 gives 02 01. Expected strings
    // that contain a zero byte need an explicit length, because a plain literal would end there.
    const Case cases[] = {
        {"char(65)", "A"},
        {"char(0)", std::string(1, '\0')},
        {"char(255)", "\xFF"},
        {"char(256)", "error 18"},
        {"char(-1)", "error 18"},
        {"binary(258, uint16)", "\x02\x01"},
        {"binary(4294967295, uint32)", "\xFF\xFF\xFF\xFF"},
        {"binary(3000000000, uint32)", std::string("\x00\x5E\xD0\xB2", 4)},
        {"binary(-1, int8)", "\xFF"},
        {"binary(128, int8)", "error 18"},
        {"binary(-2, int16)", "\xFE\xFF"},
        {"binary(65536, uint16)", "error 18"},
        {"binary(-2147483647, int32)", std::string("\x01\x00\x00\x80", 4)},
        {"binary(-2147483648, int32)", "error 18"},
        {"binary(1, double)", std::string("\0\0\0\0\0\0\xF0\x3F", 8)},
        {"binary(0.5, single)", std::string("\0\0\0\x3F", 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(c.expression), c.expected) << c.expression;

    const std::string extended = value("binary(-1.25, extended)");
    // Has to stop the test on a wrong size, because the bytes are unpacked from a bare pointer
    // next.
    ASSERT_EQ(extended.size(), RealBytes);
    // -1.25 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(UnpackReal(extended.data()), -1.25L);
}

TEST_F(StringFunctions, CaseCodePageAndCompression)
{
    const std::string cyrillic = "\xC0\xE1\xE2 Ab";  // Windows-1251: capital A, small be, small ve
    text("t", cyrillic);
    // Changing case touches the Latin letters alone: the capital Cyrillic C0 stays in the
    // lower-case text and the small E1 and E2 in the upper-case one.
    EXPECT_EQ(value("lowerCase(t)"), "\xC0\xE1\xE2 ab");
    EXPECT_EQ(value("upperCase(t)"), "\xC0\xE1\xE2 AB");
    // The three Cyrillic bytes change with the code page, while the blank and the Latin letters
    // keep their codes.
    EXPECT_EQ(value("toOem(t)"), "\x80\xA1\xA2 Ab");
    EXPECT_EQ(value("fromOem(toOem(t))"), cyrillic);
    EXPECT_EQ(value("decompress(compress(t + t))"), cyrillic + cyrillic);
    EXPECT_NE(value("compress(t)"), cyrillic);
    // An empty text does not survive the round trip: unpacking its compressed form fails like
    // unpacking damaged data.
    for (const char* broken : {"decompress('not compressed')", "decompress('')", "decompress(compress(''))"})
        EXPECT_EQ(value(broken), "error 127") << broken;
}

// Every digit as 9: the form of a time or a date whatever the clock says.
std::string shape(std::string text)
{
    for (char& c : text)
        if (c >= '0' && c <= '9')
            c = '9';
    return text;
}

TEST_F(StringFunctions, TimeAndDateInTheShortForms)
{
    EXPECT_EQ(shape(value("time()")), "99:99:99");
    EXPECT_EQ(shape(value("date()")), "99/99/99");
    // The s left by the last call of value() takes the assignment.
    EXPECT_TRUE(ExecuteText("if time() <> '' then s := 'x' _if"));
}

TEST_F(StringFunctions, FunctionsWithSideEffectsAreRefusedInADefinition)
{
    TDefinitionScope definition;
    for (const char* expression : {"time()", "date()", "fileDialog()", "parameter(0)"})
        EXPECT_EQ(value(expression), "error 125") << expression;
    // An ordinary function still works here, so the errors above come from the functions and not
    // from the assignment around them.
    EXPECT_EQ(value("char(66)"), "B");
}

TEST_F(StringFunctions, FileDialogDefaultsAndDoubledFilter)
{
    links_.answer = "/somewhere/a.txt";
    EXPECT_EQ(value("fileDialog()"), "/somewhere/a.txt");
    EXPECT_EQ(links_.asked, (std::vector<std::string>{"*.*|*.*", "Choose a file:", "1", "", "open"}));

    value("fileDialog(filter = '*.txt', title = 'Pick', file = 'b.txt')");
    // A filter without a bar serves as both description and pattern; one that has bars, as in the
    // next call, goes through unchanged.
    EXPECT_EQ(links_.asked, (std::vector<std::string>{"*.txt|*.txt", "Pick", "1", "b.txt", "open"}));
    value("fileDialog(filter = 'Texts|*.txt|All|*.*')");
    EXPECT_EQ(links_.asked.front(), "Texts|*.txt|All|*.*");

    links_.answer.clear();
    // An empty answer from the dialog is an ordinary result, not an error, and having no shell
    // links at all gives the same.
    EXPECT_EQ(value("fileDialog()"), "");
    SetShellLinks(nullptr);
    EXPECT_EQ(value("fileDialog()"), "");
}

TEST_F(StringFunctions, SaveModeDeletesTheChosenFile)
{
    const std::string file = GetTempFolder() + "qarven_string_functions_save.dat";
    // The temporary stream closes the file at once, so it is complete before the statement deletes
    // it.
    std::ofstream(file) << "old";
    links_.answer = file;
    EXPECT_EQ(value("fileDialog(save)"), file);
    EXPECT_EQ(links_.asked.back(), "save");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(value("fileDialog(save)"), file);  // nothing to delete: no error
}

TEST_F(StringFunctions, ParametersAndTheQueryOfAnAddress)
{
    const QStringList arguments = QCoreApplication::arguments();
    // The test program may itself have been started with arguments, so the expected value is taken
    // from the real command line.
    const std::string first = arguments.size() > 1 ? arguments[1].toStdString() : "";
    EXPECT_EQ(value("parameter(0)"), arguments[0].toStdString());
    EXPECT_EQ(value("parameter(1)"), first);
    // A number past the last argument gives an empty text, while a negative one is an error.
    EXPECT_EQ(value("parameter(100000)"), "");
    EXPECT_EQ(value("parameter(-1)"), "error 18");
    links_.query = "a=1&b=2";
    // A query takes the place of the first argument; argument 0 stays the program's name.
    EXPECT_EQ(value("parameter(1)"), "a=1&b=2");
    EXPECT_EQ(value("parameter(0)"), arguments[0].toStdString());
}

TEST_F(StringFunctions, FolderNamesAreReadAndAssigned)
{
    const std::string dialogFolder = CurrentFolder();
    // The language receives single backslashes, and the folder is stored with forward slashes.
    EXPECT_TRUE(ExecuteText("dialogFolder := 'C:\\data\\'"));
    EXPECT_EQ(CurrentFolder(), "C:/data/");
    EXPECT_EQ(value("dialogFolder + 'x'"), "C:/data/x");
    CurrentFolder() = dialogFolder;

    const std::filesystem::path start = std::filesystem::current_path();
    // The system reports the current folder with symbolic links resolved, so the expected path is
    // resolved too.
    const std::filesystem::path temp = std::filesystem::canonical(GetTempFolder());
    EXPECT_TRUE(ExecuteText("currentFolder := '" + temp.string() + "'"));
    EXPECT_EQ(std::filesystem::current_path(), temp);
    EXPECT_EQ(value("currentFolder"), temp.string() + "/");
    // The statement succeeds although the folder does not exist, and the current folder stays
    // where it was.
    EXPECT_TRUE(ExecuteText("currentFolder := '/no/such/folder/at/all'"));  // ignored
    EXPECT_EQ(std::filesystem::current_path(), temp);
    // The current folder belongs to the whole process, so later tests would otherwise start in the
    // wrong place.
    std::filesystem::current_path(start);
}

class Split : public StringFunctions {
protected:
    // separator is the rest of the argument list as program text, with its comma; empty text
    // leaves the argument out.
    std::vector<std::string> split(const std::string& whole, const std::string& separator)
    {
        ClearError();
        // Starts as a filled 2 by 2 array, so the checks below show that split replaces the shape
        // as well as the contents.
        Arrr* target = stringArray("parts", {"old", "old", "old", "old"}, 2);
        text("t", whole);
        if (!ExecuteText("split(t, parts" + separator + ")"))
            return {"error " + std::to_string(code())};
        EXPECT_EQ(target->Dims(), 1);
        EXPECT_EQ(target->Lower[0], 1);
        EXPECT_EQ(target->Upper[0], static_cast<int32_t>(target->Strings.size()));
        return target->Strings;
    }
    using Pieces = std::vector<std::string>;
};

TEST_F(Split, AtAString)
{
    EXPECT_EQ(split("a,,b", ", ','"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(split("", ", ','"), (Pieces{""}));
    EXPECT_EQ(split("a,", ", ','"), (Pieces{"a", ""}));
    EXPECT_EQ(split("a::b:", ", '::'"), (Pieces{"a", "b:"}));
    // An empty separator matches nowhere, so the text stays in one piece.
    EXPECT_EQ(split("abc", ", ''"), (Pieces{"abc"}));
    // Without a separator the text is cut at CR LF; a bare LF stays inside its piece.
    EXPECT_EQ(split("one\r\ntwo\nthree\r\n", ""), (Pieces{"one", "two\nthree", ""}));
}

TEST_F(Split, AtTheFirstMatchingSeparatorOfAnArray)
{
    stringArray("seps", {"", "ab", "a", ";"});
    // The empty element is passed over, and the order of the array decides: after x, "ab" matches
    // before "a" is tried, which leaves y and not "by". The ";" and the last "a" then give two
    // empty pieces.
    EXPECT_EQ(split("xaby;a", ", array seps"), (Pieces{"x", "y", "", ""}));
    stringArray("grid", {"a", "b", "c", "d"}, 2);
    EXPECT_EQ(split("a", ", array grid"), (Pieces{"error 96"}));
    EXPECT_EQ(where(), 23);  // at the separators' array
}

TEST_F(Split, TheTargetMayHoldTheTextOrTheSeparators)
{
    Arrr* parts = stringArray("parts", {"a;b"});
    // The text is an element of the array that is about to be overwritten, so it has to be taken
    // before the target changes.
    ASSERT_TRUE(ExecuteText("split(parts[1], parts, ';')"));
    EXPECT_EQ(parts->Strings, (Pieces{"a", "b"}));
    // Assigned again, because the helper has deleted the object the pointer stood for.
    parts = stringArray("parts", {";"});
    ASSERT_TRUE(ExecuteText("split('x;y;z', parts, array parts)"));
    EXPECT_EQ(parts->Strings, (Pieces{"x", "y", "z"}));
}

}  // namespace
}  // namespace qarven::test
