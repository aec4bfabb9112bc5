/*
 * Checks the helpers for files, folders, starting programs and small conversions, mostly against
 * real files in a temporary folder. A test writes its input there, calls the helper and compares
 * results, exceptions or the bytes read back. Programs started by ShellOpen report through a file
 * that awaitOutput polls. The current folder, application folder, document opener and TMPDIR
 * belong to the whole process, so a test that changes one restores it at its end.
 */
#include "FileHelpers.h"
#include "FilePaths.h"
#include "FloatPolicy.h"
#include "TextUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include <unistd.h>

using namespace qarven;
namespace fs = std::filesystem;

namespace {

// A fresh temporary folder for each test, removed afterwards.
class FileHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a string
        // it may modify. If it fails, GoogleTest skips the test body.
        std::string pattern = GetTempFolder() + "qarven-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(dir, error);
    }
    std::string write(const std::string& name, const std::string& content)
    {
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(dir + name, std::ios::binary) << content;
        return dir + name;
    }
    std::string dir;
};

std::string readBack(const std::string& path)
{
    // A file that cannot be opened yields an empty string, which awaitOutput takes as not written
    // yet.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Waits up to five seconds for a file that a started program writes, ending with a line feed.
std::string awaitOutput(const std::string& path)
{
    for (int i = 0; i < 500; ++i) {
        const std::string text = readBack(path);
        if (!text.empty() && text.back() == '\n')
            return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "(nothing written)";
}

struct ReadFailure {
    std::string message;
    int32_t code = -1;
    int32_t fileErrorCode = -1;
};

// Runs f and turns its exception into a record that can be compared. The file error code is read
// in the handler, before another file call could change it.
template <class F>
ReadFailure failureOf(F&& f)
{
    ReadFailure failure;
    try {
        f();
        failure.message = "(no error)";
    } catch (const EInOutError& e) {
        failure = {e.what(), e.code(), FileErrorCode()};
    } catch (const EMathError& e) {
        failure = {e.what(), -1, FileErrorCode()};
    }
    return failure;
}

}  // namespace

TEST_F(FileHelpersTest, NumberFilesGiveValuesAndTheColumnsOfTheFirstLine)
{
    // The column count comes from the first line that holds numbers: in the third case a comment
    // and a blank line come first, and 1.5 and -2000 give 2. Text without numbers gives 0 columns.
    const std::tuple<const char*, std::vector<long double>, int32_t> cases[] = {
        {"1 2 3\r\n4 5 6\r\n", {1, 2, 3, 4, 5, 6}, 3},
        {"1 2 3 // three values\r\n4 5 6", {1, 2, 3, 4, 5, 6}, 3},
        {"// header\r\n\r\n  1.5\t-2e3\r\n+3 .25\r\n", {1.5L, -2000, 3, 0.25L}, 2},
        {"1 2\n3 4\n5 6\n", {1, 2, 3, 4, 5, 6}, 2},  // line feeds alone end lines too
        {"1 2 3 4", {1, 2, 3, 4}, 4},
        {"", {}, 0},
        {"// nothing but a comment //", {}, 0},
    };
    for (const auto& [text, values, columns] : cases) {
        const NumberFileData file = ReadNumberFile(write("numbers.txt", text));
        EXPECT_EQ(file.data, values) << text;
        EXPECT_EQ(file.columns, columns) << text;
        EXPECT_EQ(file.count, values.size()) << text;
    }
    // The name may use the separators of application files written on Windows.
    write("win.txt", "7 8\r\n");
    EXPECT_EQ(ReadNumberFile(SlashToBackslash(dir) + "win.txt").count, 2u);
}

TEST_F(FileHelpersTest, BadNumberFilesRaiseWithFileErrorCode128)
{
    // A character that cannot belong to a number gives the format message, as does a single slash.
    // A malformed number gives the other one: 1-2 is not read as two numbers.
    const std::pair<const char*, const char*> cases[] = {
        {"1,2", "Invalid data format in the file"},
        {"1 2\r\nx 3", "Invalid data format in the file"},
        {"1 / 2", "Invalid data format in the file"},
        {"1e 2", "Invalid floating value"},
        {"1-2", "Invalid floating value"},
        {"1.2.3", "Invalid floating value"},
    };
    for (const auto& [text, message] : cases) {
        const std::string name = write("bad.txt", text);
        const ReadFailure failure = failureOf([&] { ReadNumberFile(name); });
        EXPECT_EQ(failure.message, message) << text;
        EXPECT_EQ(failure.fileErrorCode, 128) << text;
    }
    const std::string missing = dir + "missing.txt";
    const ReadFailure failure = failureOf([&] { ReadNumberFile(missing); });
    EXPECT_EQ(failure.message, "File not found: " + missing);
    EXPECT_EQ(failure.fileErrorCode, 92);
}

TEST_F(FileHelpersTest, WholeFileReadsAndTheirErrorCodes)
{
    // The explicit length carries the string past its inner zero byte. The 16 bytes are the 15
    // written characters and the closing zero of the literal.
    const std::string content("binary\0\r\n\xFF data", 16);
    EXPECT_EQ(ReadFileToString(write("data.bin", content)), content);
    EXPECT_EQ(FileErrorCode(), 0);
    EXPECT_EQ(ReadFileToString(write("empty.txt", "")), "");

    const std::string missing = dir + "none.txt";
    ReadFailure failure = failureOf([&] { ReadFileToString(missing); });
    EXPECT_EQ(failure.message, "File not found: " + missing);
    EXPECT_EQ(failure.code, 92);
    EXPECT_EQ(failure.fileErrorCode, 92);

    failure = failureOf([&] { ReadFileToString(dir); });  // a folder cannot be opened as a file
    EXPECT_EQ(failure.message, "File open error: " + dir);
    EXPECT_EQ(failure.code, 41);
    EXPECT_EQ(failure.fileErrorCode, 41);

    // Root may open files whatever their permission bits, so this case can only fail to open for
    // another user.
    if (geteuid() != 0) {
        const std::string locked = write("locked.txt", "x");
        fs::permissions(locked, fs::perms::none);
        failure = failureOf([&] { ReadFileToString(locked); });
        EXPECT_EQ(failure.message, "File open error: " + locked);
        EXPECT_EQ(failure.code, 41);
    }
    if (fs::exists("/proc/self/mem")) {  // opens, but reading its first bytes fails
        failure = failureOf([] { ReadFileToString("/proc/self/mem"); });
        EXPECT_EQ(failure.message, "File read error: /proc/self/mem");
        EXPECT_EQ(failure.code, 41);
        EXPECT_EQ(failure.fileErrorCode, 41);
    }
    // Pseudo-files report a size of 0 and are read to their end all the same.
    if (fs::exists("/proc/self/status")) {
        EXPECT_NE(ReadFileToString("/proc/self/status").find("Name:"), std::string::npos);
    }
}

TEST_F(FileHelpersTest, SaveStringToFileCreatesOrTruncates)
{
    const std::string name = SlashToBackslash(dir) + "out.bin";
    // The longer text goes first, so that bytes left over from it would show after the second
    // write.
    SaveStringToFile(name, std::string("long content\0!", 14));
    SaveStringToFile(name, "short");
    EXPECT_EQ(readBack(dir + "out.bin"), "short");
    try {
        SaveStringToFile(dir + "no-such-folder/x.txt", "x");
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.code(), 156);
        EXPECT_EQ(std::string(e.what()), "Can't create file: " + dir + "no-such-folder/x.txt");
    }
}

TEST(FilePaths, SplitFileNameOnLinuxAndWindowsNames)
{
    // The folder runs to the last slash, backslash or drive colon. The extension starts at the
    // first dot after it, so the dot in u.d is ignored and .hidden has an empty name.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"C:\\data\\run.test.qvx", "C:\\data\\", "run", ".test.qvx"},
        {"/home/u/a.b.c", "/home/u/", "a", ".b.c"},
        {"noext", "", "noext", ""},
        {"dir/", "dir/", "", ""},
        {"C:x.txt", "C:", "x", ".txt"},
        {"/home/u.d/file", "/home/u.d/", "file", ""},
        {".hidden", "", "", ".hidden"},
    };
    for (const auto& [path, folder, name, extension] : cases) {
        const SplitName parts = SplitFileName(path);
        EXPECT_EQ(parts.folder, folder) << path;
        EXPECT_EQ(parts.name, name) << path;
        EXPECT_EQ(parts.extension, extension) << path;
    }
}

TEST_F(FileHelpersTest, FoldersOfTheSystem)
{
    const std::string temp = GetTempFolder();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), '/');
    EXPECT_TRUE(fs::is_directory(temp));
    {
        // The value is copied, since setenv may invalidate the text behind this pointer.
        // Afterwards the pointer only tells whether the variable was set.
        const char* saved = std::getenv("TMPDIR");
        const std::string savedValue = saved ? saved : "";
        setenv("TMPDIR", dir.c_str(), 1);
        EXPECT_EQ(GetTempFolder(), dir);
        if (saved)
            setenv("TMPDIR", savedValue.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    EXPECT_EQ(GetWindowsFolder().back(), '/');
    EXPECT_EQ(GetSystemFolder().back(), '/');

    const std::string savedCurrent = CurrentFolder(), savedApplication = ApplicationFolder();
    // Three steps follow. An existing current folder is returned as it is. If it is gone, the
    // application folder is returned and also stored as current. If both are gone, the program
    // folder takes the place of the application folder.
    CurrentFolder() = dir;
    EXPECT_EQ(GetCurrentFolder(), dir);
    CurrentFolder() = dir + "gone/";
    ApplicationFolder() = dir;
    EXPECT_EQ(GetCurrentFolder(), dir);
    EXPECT_EQ(CurrentFolder(), dir);
    CurrentFolder() = dir + "gone/";
    ApplicationFolder() = dir + "gone too/";
    EXPECT_EQ(GetCurrentFolder(), GetProgramFolder());
    EXPECT_EQ(ApplicationFolder(), GetProgramFolder());
    CurrentFolder() = savedCurrent;
    ApplicationFolder() = savedApplication;
}

TEST_F(FileHelpersTest, CountFolderEntriesByKind)
{
    write("a.txt", "a");
    write("b.txt", "b");
    fs::create_directories(dir + "d1/d2");
    write("d1/c.txt", "c");
    write("d1/d2/e.txt", "e");
    fs::create_directory(dir + "d3");
    const std::string windowsName = SlashToBackslash(dir);
    // The folder itself holds two files and two folders, the 2 of kinds 0 and 1. The whole tree
    // holds four files, kind 2, and three folders, kind 3. Kind 4 counts nothing.
    const std::pair<int, int32_t> cases[] = {{0, 2}, {1, 2}, {2, 4}, {3, 3}, {4, 0}};
    for (const auto& [kind, count] : cases) {
        EXPECT_EQ(CountFolderEntries(dir, kind), count) << "kind " << kind;
        EXPECT_EQ(CountFolderEntries(windowsName, kind), count) << "kind " << kind;
    }
    EXPECT_EQ(CountFolderEntries("", 0), 0);
    EXPECT_EQ(CountFolderEntries(dir + "none/", 2), 0);
}

TEST_F(FileHelpersTest, FindTextInFileIgnoresAsciiCase)
{
    const std::string name = write("find.txt", "xxABCxxabc");
    // A row is text, start, end and result, with positions from 1. ABC stands at 3 to 5 and abc at
    // 8 to 10. An end of 4 cuts off the first match, 5 just admits it, and 0 means no limit.
    // Negative bounds and an empty text find nothing.
    const std::tuple<const char*, int32_t, int32_t, int32_t> cases[] = {
        {"abc", 0, 0, 3}, {"abc", 1, 0, 3}, {"abc", 4, 0, 8}, {"abc", 0, 4, 0}, {"abc", 0, 5, 3},
        {"abc", -1, 0, 0}, {"abc", 0, -1, 0}, {"ABCX", 0, 0, 3}, {"zz", 0, 0, 0}, {"", 0, 0, 0},
        {"abc", 9, 0, 0}, {"abc", 0, 1000, 3},
    };
    for (const auto& [text, start, end, pos] : cases)
        EXPECT_EQ(FindTextInFile(name, text, start, end), pos) << text << " " << start << " " << end;
    EXPECT_EQ(FindTextInFile(dir + "missing.txt", "abc", 0, 0), 0);
}

TEST_F(FileHelpersTest, ShellOpenStartsProgramsAndDocumentsWithoutAShell)
{
    // A program that writes its folder and its arguments, one a line, beside itself.
    const std::string program = write("record", "#!/bin/sh\npwd > \"$0.out\"\nprintf '%s\\n' \"$@\" >> \"$0.out\"\n");
    fs::permissions(program, fs::perms::owner_all);
    fs::create_directory(dir + "work");
    // The quotes join two words into one argument, while $HOME and the semicolon arrive as
    // written, which a shell would not do. Results from 32 up mean success.
    EXPECT_GE(ShellOpen(program, "one \"two three\" $HOME;x", dir + "work"), 32);
    EXPECT_EQ(awaitOutput(program + ".out"), dir + "work\none\ntwo three\n$HOME;x\n");

    const std::string savedOpener = DocumentOpener();
    DocumentOpener() = program;
    const std::string document = write("doc 1.txt", "text");
    // Without this, awaitOutput could return at once with the output of the previous run.
    fs::remove(program + ".out");
    EXPECT_GE(ShellOpen("\"" + SlashToBackslash(document) + "\""), 32);
    const std::string opened = awaitOutput(program + ".out");
    EXPECT_EQ(opened.substr(opened.find('\n') + 1), document + "\n");

    fs::remove(program + ".out");
    EXPECT_GE(ShellOpen("file://" + dir + "doc%201.txt"), 32);
    const std::string fromUrl = awaitOutput(program + ".out");
    EXPECT_EQ(fromUrl.substr(fromUrl.find('\n') + 1), document + "\n");

    EXPECT_LT(ShellOpen(dir + "missing.txt"), 32);
    EXPECT_GE(ShellOpen("true", "ignored"), 32);  // found on the search path
    EXPECT_LT(ShellOpen("no-such-program-on-the-path"), 32);
    DocumentOpener() = dir + "no-opener";
    EXPECT_LT(ShellOpen(document), 32);
    DocumentOpener() = savedOpener;
}

TEST(FileHelpers, SmallConversions)
{
    std::vector<std::string> list = {"a", "b", "c"};
    // An entry already in the list moves to the front, and a new one is put there. Adding to 120
    // entries leaves 101 in all.
    AddRecent("b", list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "c"}));
    AddRecent("new", list);
    EXPECT_EQ(list.front(), "new");
    list.assign(120, "x");
    AddRecent("y", list);
    EXPECT_EQ(list.size(), 101u);
    EXPECT_EQ(list.front(), "y");

    // Positions count from 1. False means that the literal was there and pos moved behind it; true
    // means no match and pos stays. The blank stands at 6, so "end" matches only from 7 and leaves
    // pos at 10.
    int32_t pos = 1;
    EXPECT_FALSE(SkipLiteral("begin end", pos, "begin"));
    EXPECT_EQ(pos, 6);
    EXPECT_TRUE(SkipLiteral("begin end", pos, "end"));
    EXPECT_EQ(pos, 6);
    pos = 7;
    EXPECT_FALSE(SkipLiteral("begin end", pos, "end"));
    EXPECT_EQ(pos, 10);
    EXPECT_TRUE(SkipLiteral("begin end", pos, "x"));
    pos = 50;
    EXPECT_TRUE(SkipLiteral("begin end", pos, "x"));

    EXPECT_EQ(QuoteDoubling("it's 'x'"), "it''s ''x''");

    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The limits are symmetric, so
    // -2147483647.6, which rounds to -2147483648, ends at -2147483647.
    const std::pair<long double, int32_t> clamp[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {1e12L, 2147483647}, {-1e12L, -2147483647},
        {-2147483647.6L, -2147483647}, {2147483646.6L, 2147483647}, {0.4L, 0},
        {std::numeric_limits<long double>::infinity(), 2147483647},
    };
    for (const auto& [x, n] : clamp)
        EXPECT_EQ(RealToIntClamp(x), n) << x;
    EXPECT_THROW(RealToIntClamp(std::numeric_limits<long double>::quiet_NaN()), EMathError);

    EXPECT_EQ(SwapRB(0x00112233u), 0x00332211u);
    // The top byte is cleared, so swapping twice gives back the value only if that byte was zero.
    EXPECT_EQ(SwapRB(0xFF112233u), 0x00332211u);
    EXPECT_EQ(SwapRB(SwapRB(0x00ABCDEFu)), 0x00ABCDEFu);

    // An entry without a bar, with a second bar or with a wildcard in the extension gives an empty
    // result.
    const std::pair<const char*, const char*> filters[] = {
        {"QARVEN (.qvx)|*.qvx", "qvx"}, {"Text|*.txt", ""}, {"a|b|*.qvx", ""}, {"*.html", ""}, {"*.*", ""},
        {"x|*.q?x", ""}, {"C|*.c", "c"}, {"name.", ""}, {"noextension", ""}, {"Pictures|*.pcx", "pcx"},
    };
    for (const auto& [entry, extension] : filters)
        EXPECT_EQ(FilterExtension(entry), extension) << entry;
}
