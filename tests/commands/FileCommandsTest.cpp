// The file and folder statements, in a private folder that serves as the application folder.
#include "FileHelpers.h"
#include "FilePaths.h"
#include "LanguageFixture.h"
#include "QNodes_Decl.h"
#include "ShellLinks.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace qarven::test {
namespace {

namespace fs = std::filesystem;

// Records the application file named to run next.
class NextFileLinks : public ShellLinks {
public:
    // Answers an empty name, as UrlQuery answers an empty query; of the three calls RunNext alone
    // leaves something for a test to check.
    std::string FileDialog(const std::string&, const std::string&, int32_t, const std::string&, bool) override
    {
        return {};
    }
    std::string UrlQuery() override { return {}; }
    void RunNext(const std::string& fileName) override { next = fileName; }

    std::string next;
};

// Relative names in the statements resolve against ApplicationFolder(), so pointing it at folder_
// keeps the tests' files together. The application folder, the current folder and the shell links
// are state of the whole process; SetUp saves all three and TearDown puts them back.
class FileCommands : public Language {
protected:
    void SetUp() override
    {
        Language::SetUp();
        // The process id keeps two test programs running at once apart. A folder left by an
        // earlier run with the same id is removed first, so each test starts with an empty one.
        folder_ = fs::temp_directory_path() / ("qarven-filecmd-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The application folder is kept with its closing slash; the test that chains to another
        // file expects the same form after a change.
        savedApplication_ = std::exchange(ApplicationFolder(), folder_.string() + "/");
        savedCurrent_ = fs::current_path();
        previousLinks_ = SetShellLinks(&links_);
    }
    void TearDown() override
    {
        // links_ is a member of the fixture and ends with it, so the pointer to it has to be
        // withdrawn here.
        SetShellLinks(previousLinks_);
        // A statement may have moved the current folder into folder_, so the process leaves it
        // before it is removed.
        fs::current_path(savedCurrent_);
        ApplicationFolder() = savedApplication_;
        // With an error code the calls below report failure instead of throwing, so cleaning up
        // cannot end a test with an exception.
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    fs::path at(const std::string& name) const { return folder_ / name; }
    void write(const std::string& name, const std::string& bytes) const
    {
        // Makes the parent folders too, so "tree/inner/b.txt" can be written without preparing
        // tree and inner.
        fs::create_directories(at(name).parent_path());
        // The stream is a temporary: it is closed at the end of this line, and the bytes are in
        // the file before a statement looks at it.
        std::ofstream(at(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        // A file that cannot be opened reads as an empty string, so a test that expects "" does
        // not prove the file exists.
        std::ifstream in(at(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The code the statement left pending (a quit included), 0 when it ran; the error name is kept for the test.
    int32_t run(const std::string& statement)
    {
        // The code and the name are both wiped first; otherwise a statement that succeeds could
        // show what the one before it left.
        ClearError();
        ErrorState().errorName.clear();
        ExecuteText(statement);
        return code();
    }

    fs::path folder_;
    NextFileLinks links_;

private:
    std::string savedApplication_;
    fs::path savedCurrent_;
    ShellLinks* previousLinks_ = nullptr;
};

TEST_F(FileCommands, CopyMoveAppendAndDeleteFiles)
{
    // Two whole blocks and a part: the copy is exact whatever the block size.
    std::string big(250000, '\0');
    // 7 and 256 have no common factor, so the bytes run through all 256 values before they repeat:
    // i = 36 gives 252 and i = 37 gives 259 - 256 = 3. A block dropped or written twice shows up
    // unless its length is a multiple of 256.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7);
    write("big.bin", big);
    // Five hours back, so a copy stamped with the present time would be noticed.
    const auto stamp = fs::last_write_time(at("big.bin")) - std::chrono::hours(5);
    fs::last_write_time(at("big.bin"), stamp);
    // The copy has to take over the permissions as well, which also provides the read-only file
    // for the deletion below.
    fs::permissions(at("big.bin"), fs::perms::owner_read);

    EXPECT_EQ(run("copyFile(\"big.bin\", \"copy.bin\")"), 0);
    EXPECT_EQ(read("copy.bin"), big);
    EXPECT_EQ(fs::last_write_time(at("copy.bin")), stamp);
    EXPECT_EQ(fs::status(at("copy.bin")).permissions(), fs::perms::owner_read);

    // A read-only file is deleted all the same.
    EXPECT_EQ(run("deleteFile(\"copy.bin\")"), 0);
    EXPECT_FALSE(fs::exists(at("copy.bin")));

    write("a.txt", "one");
    write("b.txt", "two");
    // The first file is the source and the second grows: "two" followed by "one". The next call
    // shows that a missing target is created.
    EXPECT_EQ(run("appendFile(\"a.txt\", \"b.txt\")"), 0);
    EXPECT_EQ(read("b.txt"), "twoone");
    EXPECT_EQ(run("appendFile(\"a.txt\", \"new.txt\")"), 0);
    EXPECT_EQ(read("new.txt"), "one");
    // Appended to itself, a file doubles once.
    EXPECT_EQ(run("appendFile(\"a.txt\", \"a.txt\")"), 0);
    EXPECT_EQ(read("a.txt"), "oneone");
    // Copied onto itself, a file stays as it is.
    EXPECT_EQ(run("copyFile(\"b.txt\", \"" + at("b.txt").string() + "\")"), 0);
    EXPECT_EQ(read("b.txt"), "twoone");

    fs::create_directory(at("sub"));
    // Backslashes separate folders in the language's file names; the file is then looked up with a
    // forward slash.
    EXPECT_EQ(run("moveFile(\"b.txt\", \"sub\\\\moved.txt\")"), 0);
    EXPECT_FALSE(fs::exists(at("b.txt")));
    EXPECT_EQ(read("sub/moved.txt"), "twoone");
}

TEST_F(FileCommands, FileErrorsNameTheFileAtItsPosition)
{
    write("a.txt", "one");
    const struct {
        std::string statement;
        int32_t code;
        // Counted from 1, at the opening quote of the file name at fault: in
        // deleteFile("gone.txt") the name of the statement takes 10 characters and the bracket 1,
        // so the quote is at 12.
        int32_t pos;
        std::string name;
    } cases[] = {
        {"deleteFile(\"gone.txt\")", 64, 12, "gone.txt"},
        {"copyFile(\"gone.txt\", \"b.txt\")", 155, 10, "gone.txt"},
        {"copyFile(\"a.txt\", \"no/such/b.txt\")", 156, 19, "no/such/b.txt"},
        {"moveFile(\"gone.txt\", \"b.txt\")", 155, 10, "gone.txt"},
        // A folder is no file.
        {"deleteFile(\"sub\")", 64, 12, "sub"},
    };
    // Made before the loop, because the last case needs a real folder under that name.
    fs::create_directory(at("sub"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        ASSERT_EQ(run(c.statement), c.code);
        EXPECT_EQ(where(), c.pos);
        // The error holds the full path, although the statement gave a relative name.
        EXPECT_EQ(ErrorState().errorName, (folder_ / c.name).string());
    }
    EXPECT_TRUE(fs::is_directory(at("sub")));
}

TEST_F(FileCommands, FoldersAreCopiedMovedAndDeletedWithTheirContents)
{
    write("tree/a.txt", "a");
    write("tree/inner/b.txt", "b");
    // No file inside would bring this folder along, so it shows that folders are copied for their
    // own sake.
    fs::create_directory(at("tree/empty"));

    EXPECT_EQ(run("copyFolder(\"tree\", \"copy\\\\\")"), 0);
    EXPECT_EQ(read("copy/a.txt"), "a");
    EXPECT_EQ(read("copy/inner/b.txt"), "b");
    EXPECT_TRUE(fs::is_directory(at("copy/empty")));
    EXPECT_EQ(read("tree/a.txt"), "a");

    // Into a folder that exists the contents are merged.
    write("other/c.txt", "c");
    EXPECT_EQ(run("copyFolder(\"other\", \"copy\")"), 0);
    EXPECT_EQ(read("copy/c.txt"), "c");

    EXPECT_EQ(run("moveFolder(\"copy\", \"moved\")"), 0);
    EXPECT_FALSE(fs::exists(at("copy")));
    // This file came with the first copy, so it has survived both the merge and the move.
    EXPECT_EQ(read("moved/inner/b.txt"), "b");

    fs::permissions(at("moved/inner/b.txt"), fs::perms::owner_read);
    EXPECT_EQ(run("deleteFolder(\"moved/\")"), 0);
    EXPECT_FALSE(fs::exists(at("moved")));

    EXPECT_EQ(run("createFolder(\"made\")"), 0);
    EXPECT_TRUE(fs::is_directory(at("made")));
    EXPECT_EQ(run("createFolder(\"made\")"), 0);
}

TEST_F(FileCommands, FolderErrors)
{
    write("tree/a.txt", "a");
    EXPECT_EQ(run("deleteFolder(\"gone\")"), 54);
    EXPECT_EQ(ErrorState().errorName, at("gone").string());
    // The two names share code 65, and the position tells them apart: 12 is the quote of the
    // source, 20 that of the target after "tree", a comma and a blank.
    EXPECT_EQ(run("copyFolder(\"gone\", \"copy\")"), 65);
    EXPECT_EQ(where(), 12);
    EXPECT_EQ(run("copyFolder(\"\", \"copy\")"), 65);
    EXPECT_EQ(where(), 12);
    EXPECT_EQ(run("copyFolder(\"tree\", \"\")"), 65);
    EXPECT_EQ(where(), 20);
    // Into itself a folder would grow without end.
    EXPECT_EQ(run("copyFolder(\"tree\", \"tree/inside\")"), 65);
    EXPECT_EQ(where(), 20);
    EXPECT_EQ(run("moveFolder(\"tree\", \"tree\\\\inside\")"), 65);
    // The refusal comes before anything is created in the source.
    EXPECT_FALSE(fs::exists(at("tree/inside")));
    // A file of the source that cannot be read stops the copy with its name.
    fs::permissions(at("tree/a.txt"), fs::perms::none);
    // Root can read a file whatever its permissions say, so this part is skipped when the file is
    // still readable.
    if (access(at("tree/a.txt").c_str(), R_OK) != 0) {
        EXPECT_EQ(run("copyFolder(\"tree\", \"copy\")"), 155);
        EXPECT_EQ(ErrorState().errorName, at("tree").string() + "/a.txt");
    }
    // Just the last folder of a path is created; the missing parents make the statement fail.
    EXPECT_EQ(run("createFolder(\"no/such/folder\")"), 154);
}

TEST_F(FileCommands, LinesAreWrittenAtTheEndAndReadBack)
{
    EXPECT_EQ(run("writeLines(\"lines.txt\", string \"a\", 2.5)"), 0);
    // Numbers are written as the language shows them, with a blank for the sign.
    EXPECT_EQ(read("lines.txt"), "a\r\n 2.5\r\n");
    EXPECT_EQ(run("writeLines(\"lines.txt\", string \"b\" + \"c\", 1/4)"), 0);
    EXPECT_EQ(read("lines.txt"), "a\r\n 2.5\r\nbc\r\n 0.25\r\n");

    // Three line ends in one file: CR LF, a bare LF and none at all.
    write("in.txt", "12*3\r\nword\nlast");
    Varr* x = real("x", 0);
    Strn* s = string("s");
    Strn* t = string("t");
    Strn* u = string("u");
    EXPECT_EQ(run("readLines(\"in.txt\", x, s, t, u)"), 0);
    // A line read into a number is evaluated as an expression: 12*3 gives 36.
    EXPECT_EQ(x->Value, 36);
    EXPECT_EQ(s->Value, "word");
    EXPECT_EQ(t->Value, "last");
    EXPECT_EQ(u->Value, "");

    // One line for three items: the line, then empty lines.
    write("one.txt", "only\r\n");
    EXPECT_EQ(run("readLines(\"one.txt\", s, t, u)"), 0);
    EXPECT_EQ(s->Value, "only");
    EXPECT_EQ(t->Value, "");
    EXPECT_EQ(u->Value, "");

    EXPECT_EQ(run("readLines(\"gone.txt\", s)"), 155);
    EXPECT_EQ(where(), 11);
    EXPECT_EQ(ErrorState().errorName, at("gone.txt").string());
    EXPECT_EQ(run("writeLines(\"no/such/file.txt\", 1)"), 156);
}

TEST_F(FileCommands, AWholeFileIntoAString)
{
    write("whole.bin", std::string("a\0b\r\nc", 6));
    Strn* s = string("s");
    EXPECT_EQ(run("readFile(\"whole.bin\", s)"), 0);
    EXPECT_EQ(s->Value, std::string("a\0b\r\nc", 6));
    EXPECT_EQ(run("readFile(\"gone.bin\", s)"), 92);
    // Here the position is behind the variable, not at the file name: the closing bracket of
    // readFile("gone.bin", s) is character 23.
    EXPECT_EQ(where(), 23);
    EXPECT_EQ(ErrorState().errorName, at("gone.bin").string());
    fs::create_directory(at("sub"));
    EXPECT_EQ(run("readFile(\"sub\", s)"), 41);
}

TEST_F(FileCommands, ObjectsAreSavedAndModulesMerged)
{
    Varr* x = real("x", 5);
    string("s", "kept");
    EXPECT_EQ(run("saveObjects(x) to \"objects.qvm\""), 0);
    // Changed after saving, so a 5 found later can only come from the file.
    x->Value = 7;
    EXPECT_EQ(run("mergeModules from \"objects.qvm\""), 0);
    // Looked up again by name, so the check does not depend on the merge keeping the old object.
    EXPECT_EQ(static_cast<Varr*>(FindObject(MainModule->Members, "x"))->Value, 5);
    EXPECT_NE(FindObject(MainModule->Members, "s"), nullptr);

    // A filter that names no module of the file merges nothing.
    static_cast<Varr*>(FindObject(MainModule->Members, "x"))->Value = 7;
    EXPECT_EQ(run("mergeModules(elsewhere) from \"objects.qvm\""), 0);
    EXPECT_EQ(static_cast<Varr*>(FindObject(MainModule->Members, "x"))->Value, 7);

    EXPECT_EQ(run("mergeModules from \"\""), 0);
    write("damaged.qvm", "not a module file");
    EXPECT_EQ(run("mergeModules from \"damaged.qvm\""), 73);
    EXPECT_EQ(run("saveObjects(x) to \"no/such/objects.qvm\""), 157);
    EXPECT_EQ(where(), 19);
}

TEST_F(FileCommands, RunningAnApplicationFileChainsToItInItsFolder)
{
    write("next/other.QVX", "packed");
    // The statement hands the name to the shell links and ends the running application with Quit;
    // the file's contents do not matter here.
    EXPECT_EQ(run("runFile(\"next\\\\other.QVX\")"), Code::Quit);
    EXPECT_EQ(where(), 1);
    EXPECT_EQ(links_.next, at("next").string() + "/other.QVX");
    EXPECT_EQ(fs::current_path(), at("next"));
    EXPECT_EQ(ApplicationFolder(), at("next").string() + "/");

    // Other files go to the desktop's opener; one that is not there cannot be run.
    const std::string opener = std::exchange(DocumentOpener(), "true");
    // The application folder is now next, so the plain name in the following statement is found
    // there.
    write("next/notes.txt", "text");
    EXPECT_EQ(run("runFile(\"notes.txt\")"), 0);
    EXPECT_EQ(run("runFile(\"gone.qvx\")"), 106);
    EXPECT_EQ(ErrorState().errorName, at("next").string() + "/gone.qvx");
    DocumentOpener() = opener;
    EXPECT_TRUE(links_.next.find("gone") == std::string::npos);
}

TEST_F(FileCommands, NothingHappensInAVariableDefinition)
{
    write("a.txt", "one");
    TDefinitionScope definition;
    for (const char* statement : {"deleteFile(\"a.txt\")", "writeLines(\"a.txt\", 1)", "mergeModules from \"a.txt\""}) {
        SCOPED_TRACE(statement);
        // a.txt is no module file and would give 73 if it were opened, so 125 shows that the
        // refusal comes first.
        EXPECT_EQ(run(statement), 125);
    }
    EXPECT_EQ(read("a.txt"), "one");
}

}  // namespace
}  // namespace qarven::test
