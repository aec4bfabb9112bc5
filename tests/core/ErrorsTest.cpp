/*
 * Checks the text composed for an error code and the window that ShowError opens for it. A test
 * fills the error state and parse record, then calls CatalogueMessage for the bare text or
 * ShowError for the whole path. ShowError reports through the ModalService in force, here a
 * recorder, so captions, excerpts, selections and name lists can be compared without a window.
 * These records and the service outlive a test, so the fixture sets them up before it and clears
 * or restores them after it.
 */
#include "Errors.h"
#include "GrammarEngine.h"
#include "MessageCatalogue.h"
#include "ModalService.h"
#include "ShowError.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <optional>

using namespace qarven;

namespace {

// Keeps the content of the last window of each kind instead of showing it. Nothing empties the
// optionals between two ShowError calls of one test, so a filled one may stem from the earlier
// call.
struct Recorder : ModalService {
    void MessageBox(const std::string& text, const std::string& caption) override { ++messageBoxes; }
    void ShowExpected(const ExpectedWindowContent& content) override { expected = content; }
    void ShowFError(const ErrorWindowContent& content) override { error = content; }

    int messageBoxes = 0;
    std::optional<ExpectedWindowContent> expected;
    std::optional<ErrorWindowContent> error;
};

// A clean error state and parse record, and the recorder in force.
class ErrorsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ErrorState() = ErrorStateRecord{};
        TProcessRecord& parse = CurrentParseRecord();
        parse.ExpectedCount = 0;
        parse.Message.clear();
        // SetModal hands back the service it replaces. The recorder lives only as long as the
        // fixture object, so TearDown has to take it out of force again.
        previous = SetModal(&recorder);
    }
    void TearDown() override
    {
        SetModal(previous);
        ErrorState() = ErrorStateRecord{};
        CurrentParseRecord().ExpectedCount = 0;
    }

    // Positions count from 1: pos 30 means text[29]. Zero and negative values mean that there is
    // no position to mark.
    static void setError(const std::string& text, int32_t pos) { SetError(text, pos, 0); }
    // Fills the parse record's list, which ShowError shows for code 1. The count ends equal to the
    // number of names, so a second call replaces the first list. The names must fit in
    // ExpectedNames.
    static void setParseList(std::initializer_list<const char*> names)
    {
        TProcessRecord& parse = CurrentParseRecord();
        parse.ExpectedCount = 0;
        for (const char* name : names)
            parse.ExpectedNames[static_cast<size_t>(parse.ExpectedCount++)] = name;
    }
    // Fills the error state's list, the one shown for code 253. Different names in the two lists
    // tell which one was used.
    static void setStateList(std::initializer_list<const char*> names)
    {
        ErrorStateRecord& state = ErrorState();
        state.expectedCount = 0;
        for (const char* name : names)
            state.expectedNames[static_cast<size_t>(state.expectedCount++)] = name;
    }

    Recorder recorder;
    ModalService* previous = nullptr;
};

// One code and its full text. The comparison is exact, so spelling, punctuation and double blanks
// of the messages are part of what is fixed here.
struct CatalogueCase {
    int32_t code;
    const char* message;
};

// Every code with a message, composed with the error name "Name", the values 0, 1 and 2 and the parse
// message "Unexpected end".
const CatalogueCase catalogueCases[] = {
    {2, "Invalid symbol"},
    {3, "This command was not run"},
    {4, "This standard name is not valid here"},
    {5, "Expected the name"},
    {6, "Duplicate name: \"Name\""},
    {7, "Function name expected"},
    {8, "Unknown name :Name"},
    {9, "Invalid number of points"},
    {10, "Invalid argument name"},
    {11, "Break error: Cycle not found."},
    {12, "Invalid name"},
    {13, "Too few parameters"},
    {14, "Function undefined with this argument"},
    {15, "Reserved name"},
    {16, "Dividing by zero"},
    {17, "Extremum not found"},
    {18, "Parameter must be in [ 0 .. 1 ], but equal to 2"},
    {19, "Power base <= 0"},
    {20, "Invalid file name"},
    {21, "Incompatible version of QARVEN"},
    {22, "Warning : 0 unknown names:"},
    {23, "Invalid string length"},
    {24, "Error in expression"},
    {25, "Invalid element type"},
    {26, "It is impossible to do anything with CURRENT module"},
    {27, "Expected function of 1 variable"},
    {28, "The function table not found"},
    {29, "Table name expected"},
    {30, "Variable or function name expected"},
    {31, "Table argument out of range"},
    {32, "Module not found"},
    {33, "Bad seequence convergence"},
    {34, "Invalid symbolName"},
    {35, "Don't use standard name in this command"},
    {36, "Calculations terminated"},
    {37, "Expected 1-dimensional table"},
    {38, "Expected 2-dimensional table"},
    {39, "Invalid type of parameter"},
    {40, "Invalid file extention"},
    {41, "File Name reading error"},
    {42, "Invalid parameter"},
    {43, "Root not found"},
    {44, "Too many parameters"},
    {45, "Expected one parameter"},
    {46, "This operation is disabled"},
    {47, "Process is already running"},
    {48, "Error in string expression"},
    {49, "Expected \";\" or end of text"},
    {50, "Interval is not defined"},
    {51, "LSM parameters not found"},
    {52, "\"Name\" may be used only for function definition"},
    {53, "Invalid table for DAC"},
    {54, "Can't delete directory: Name"},
    {55, "I/O error"},
    {56, "Expected form name"},
    {57, "Tabled functions have different sizes or bounds"},
    {58, "Too large parameter"},
    {59, "Invalid bounds of the table in the file"},
    {60, "Invalid bounds for LSM"},
    {61, "Expected \"save\" or \"open\""},
    {62, "Variable name expected"},
    {63, "Out of memory!!!"},
    {64, "Can't delete file: Name"},
    {65, "Invalid directory"},
    {66, "Can't create directory: Name"},
    {67, "Invalid array type"},
    {68, "Expected string or string variable"},
    {69, "The name \"Name\" is already used"},
    {70, "Too long string"},
    {71, "Invalid drive Name:"},
    {72, "Output error"},
    {73, "Input error"},
    {74, "Fatal error!"},
    {75, "Invalid number of indexes"},
    {76, "Undefined value"},
    {77, "Command name expected"},
    {78, "Function parameter name expected"},
    {79, "String variable name expected"},
    {80, "Expected a function of 0 parameters"},
    {81, "External device error"},
    {82, "Invalid interval bounds"},
    {83, "Can't use together  \"Name\""},
    {84, "Window not found"},
    {85, "This form is already opened"},
    {86, "Expected '\"'"},
    {87, "Incorrect string length"},
    {88, "Invalid floating point operation"},
    {89, "Floating point overflow"},
    {90, "String expected but this is not a string"},
    {91, "Invalid number of arguments"},
    {92, "File not found: \"Name\""},
    {93, "Too large table"},
    {94, "Table bounds are not defined"},
    {95, "Expected square matrix"},
    {96, "Expected 1-dimensional array"},
    {97, "Expected a table of 1024 points"},
    {99, "System of equations is not compatible"},
    {100, "This window is already used"},
    {101, "Invalid size or dimension of tabled function"},
    {102, "Function or command is called through itself more then  0 times"},
    {103, "Internal error. Incorrect QARVEN syntax."},
    {104, "Attempt to delete running command \"Name\""},
    {105, "Attempt to delete running function \"Name\""},
    {106, "Can't execute file \"Name\""},
    {107, "Unexpected end"},
    {108, "Expected 2-dimensional array"},
    {109, "Invalid strings count in the array"},
    {110, "The variable \"Name\" was deleted while calculations"},
    {111, "Table values are undefined"},
    {112, "Unclosed string"},
    {113, "Unclosed ampercent"},
    {114, "This mode is not supported for Windows NT"},
    {115, "Sound mixer device not found"},
    {116, "Sound mixer device operation general error"},
    {117, "Invalid data are specified for sound mixer device"},
    {118, "Specified data correspond other sound mixer device or driver"},
    {119, "Invalid matrix size"},
    {120, "Expected 1- or 2-dimensional array"},
    {121, "Can't assign this field here"},
    {122, "Expected form name"},
    {123, "Function's result is not defined"},
    {124, "Invalid signature of function or procedure"},
    {125, "This operation is not allowed in variable definition"},
    {126, "The time is out"},
    {127, "The string is not compressed"},
    {128, "Invalid data format in the file"},
    {129, "DDE error: Can't connect with PROGMAN!"},
    {130, "Registry error!"},
    {136, "Continue error: Cycle not found."},
    {137, "Impossible use Name"},
    {139, "Expected \"(\""},
    {140, "Expected \")\""},
    {141, "Expected \",\""},
    {142, "Can't differentiate function-subroutine"},
    {143, "Can't differentiate TabledFunction"},
    {144, "Unknown enumeration type: Name"},
    {145, "enumeration variable of type: Name"},
    {153, "Name \"i\" reserved for imaginary unit.\r\nExpected name of defined element."},
    {154, "ERROR: Name"},
    {155, "Can't open file: Name"},
    {156, "Can't create file: Name"},
    {157, "Error writing file: Name"},
    {158, "Error reading file: Name"},
    {159, "Can't copy file to itself"},
    {160, "Too small length of array"},
    {161, "Dimension of arrays is not matched"},
    {162, "The set of inequalities is inconsistent"},
    {163, "NNLS stop with error: 'Iteration count is exceeded'"},
    {164, "Kalmo version of QARVEN has no WWW or multimedia possibilities!"},
};

}  // namespace

TEST_F(ErrorsTest, EveryCodeHasItsExactMessage)
{
    ErrorStateRecord& state = ErrorState();
    state.errorName = "Name";
    // Three different values show which one lands where: code 18 must give "[ 0 .. 1 ], but equal
    // to 2", so the first two are the bounds and the third is the offending number.
    state.errorValue1 = 0;
    state.errorValue2 = 1;
    state.errorValue3 = 2;
    // Code 107 has no fixed text and returns this message, so its row expects it unchanged.
    CurrentParseRecord().Message = "Unexpected end";
    for (const CatalogueCase& c : catalogueCases)
        EXPECT_EQ(CatalogueMessage(c.code), c.message) << "code " << c.code;
}

// The codes are gaps in the table, such as 98 and 138, values beyond its last row and the extremes
// of int32_t, for which a lookup has to check its range.
TEST_F(ErrorsTest, CodesWithoutMessageGiveEmptyText)
{
    ErrorState().errorName = "Name";
    for (int32_t code : {INT_MIN, -1, 0, 1, 98, 131, 132, 133, 134, 135, 138, 146, 150, 152, 165, 200, 252, 253,
                         254, 255, INT_MAX})
        EXPECT_EQ(CatalogueMessage(code), "") << "code " << code;
}

TEST_F(ErrorsTest, NumberTextsLoseTheirBlanksExceptForTheRecursionLimit)
{
    ErrorStateRecord& state = ErrorState();
    // The three values are exact in binary, so no rounding digits can enter the texts. A million
    // comes out in exponent form as 1E+6, while 1234.5 keeps plain digits.
    state.errorValue1 = -1.5L;
    state.errorValue2 = 1e6L;
    state.errorValue3 = 1234.5L;
    EXPECT_EQ(CatalogueMessage(18), "Parameter must be in [ -1.5 .. 1E+6 ], but equal to 1234.5");
    state.errorValue1 = 5;
    EXPECT_EQ(CatalogueMessage(22), "Warning : 5 unknown names:");
    EXPECT_EQ(CatalogueMessage(80), "Expected a function of 5 parameters");
    // In code 102 a blank in front of the number stays, which gives two blanks before 1000, just
    // as before the 0 in the table.
    state.errorValue1 = 1000;
    EXPECT_EQ(CatalogueMessage(102), "Function or command is called through itself more then  1000 times");
}

TEST_F(ErrorsTest, StopHasNoCaptionAndBreakHasErrorCaption)
{
    ShowError(Code::Stop);
    ASSERT_TRUE(recorder.error);
    EXPECT_EQ(recorder.error->caption, "");
    EXPECT_EQ(recorder.error->message, "Calculations terminated");

    ShowError(Code::Break);
    EXPECT_EQ(recorder.error->caption, "Error");
    EXPECT_EQ(recorder.error->message, "Break error: Cycle not found.");
    EXPECT_FALSE(recorder.expected);
}

TEST_F(ErrorsTest, ReturnShowsNothing)
{
    // There is a text and a position to report, so the silence comes from the code and not from an
    // empty error state.
    setError("return", 1);
    ShowError(Code::Return);
    EXPECT_FALSE(recorder.error);
    EXPECT_FALSE(recorder.expected);
    EXPECT_EQ(recorder.messageBoxes, 0);
}

// A code without text is not swallowed: the window still opens, with its usual caption and an
// empty message.
TEST_F(ErrorsTest, UnknownCodeShowsErrorWindowWithEmptyMessage)
{
    ShowError(200);
    ASSERT_TRUE(recorder.error);
    EXPECT_EQ(recorder.error->caption, "Error");
    EXPECT_EQ(recorder.error->message, "");
}

TEST_F(ErrorsTest, ErrorWindowShowsFortyCharactersFromTwentyBeforeTheError)
{
    const std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Position 30 is index 29, the letter D. The excerpt starts 20 characters earlier at index 9
    // and takes 40 characters, up to index 48, so D stands at offset 20 and is the one selected.
    setError(text, 30);
    ShowError(16);
    ASSERT_TRUE(recorder.error);
    EXPECT_EQ(recorder.error->excerpt.text, text.substr(9, 40));
    EXPECT_EQ(recorder.error->excerpt.selectionStart, 20);
    EXPECT_EQ(recorder.error->excerpt.selectionLength, 1);
    EXPECT_EQ(recorder.error->message, "Dividing by zero");
}

TEST_F(ErrorsTest, ExpectedWindowShowsHundredCharactersFromTwentyBeforeTheError)
{
    const std::string text(150, 'x');
    // Replaces the character at index 29 and keeps the length at 150. The excerpt covers indexes 9
    // to 108, so the question mark must turn up at offset 20.
    setError(text.substr(0, 29) + "?" + text.substr(30), 30);
    setStateList({"\"then\""});
    ShowError(253);
    ASSERT_TRUE(recorder.expected);
    EXPECT_EQ(recorder.expected->heading, "Error: Invalid symbol");
    EXPECT_EQ(recorder.expected->excerpt.text.size(), 100u);
    EXPECT_EQ(recorder.expected->excerpt.text[20], '?');
    EXPECT_EQ(recorder.expected->excerpt.selectionStart, 20);
    EXPECT_EQ(recorder.expected->excerpt.selectionLength, 1);
}

TEST_F(ErrorsTest, ExcerptNearTheStartBeginsAtTheFirstCharacter)
{
    // Position 3 is index 2, the equals sign. Fewer than 20 characters precede it, so the excerpt
    // starts at index 0 and the selection moves to offset 2 instead of 20.
    setError("a = b +", 3);
    ShowError(24);
    ASSERT_TRUE(recorder.error);
    EXPECT_EQ(recorder.error->excerpt.text, "a = b +");
    EXPECT_EQ(recorder.error->excerpt.selectionStart, 2);
    EXPECT_EQ(recorder.error->excerpt.selectionLength, 1);
}

// One position at or past the end of the text and what both windows make of it. The heading speaks
// of an invalid symbol only while the position is inside the text.
struct BeyondEndCase {
    int32_t pos;
    const char* heading;
    const char* expectedExcerpt;
    int32_t expectedSelection;  // the selected character of the expected window
    int32_t errorSelectionLength;  // the error window selects only a character of the text
};

TEST_F(ErrorsTest, ErrorBeyondTheEndGetsASelectedBlankInTheExpectedWindow)
{
    // The text has three characters, and position 3 is still the last one. Positions 4 and 5 both
    // select the blank added at index 3. For 50 the excerpt would start at index 29, past the
    // text, so only the blank is left, at offset 0.
    const BeyondEndCase cases[] = {
        {3, "Error: Invalid symbol", "abc", 2, 1},
        {4, "Error: Error", "abc ", 3, 0},
        {5, "Error: Error", "abc ", 3, 0},
        {50, "Error: Error", " ", 0, 0},
    };
    for (const BeyondEndCase& c : cases) {
        SCOPED_TRACE(c.pos);
        setError("abc", c.pos);
        setParseList({"\";\""});
        ShowError(1);
        ASSERT_TRUE(recorder.expected);
        EXPECT_EQ(recorder.expected->heading, c.heading);
        EXPECT_EQ(recorder.expected->excerpt.text, c.expectedExcerpt);
        EXPECT_EQ(recorder.expected->excerpt.selectionStart, c.expectedSelection);
        EXPECT_EQ(recorder.expected->excerpt.selectionLength, 1);

        // The error window adds no blank, so it selects nothing from position 4 on. The length 1
        // for position 3 also requires that the first ShowError left the position in place.
        ShowError(2);
        ASSERT_TRUE(recorder.error);
        EXPECT_EQ(recorder.error->excerpt.selectionLength, c.errorSelectionLength);
    }
}

TEST_F(ErrorsTest, NoPendingPositionSelectsNothing)
{
    for (int32_t pos : {0, -1}) {
        setError("abc", pos);
        ShowError(2);
        ASSERT_TRUE(recorder.error);
        EXPECT_EQ(recorder.error->excerpt.text, "abc");
        EXPECT_EQ(recorder.error->excerpt.selectionLength, 0);
    }
}

TEST_F(ErrorsTest, ParseFailureListsParseRecordNamesSortedWithoutDuplicates)
{
    setError("if x tehn", 6);
    // The double entry must collapse into one, and the order must come from sorting. The other
    // list holds a name that would show up in the entries if code 1 read it.
    setParseList({"\"then\"", "\"do\"", "\"then\"", "\"and\""});
    setStateList({"\"other\""});
    ShowError(1);
    ASSERT_TRUE(recorder.expected);
    EXPECT_EQ(recorder.expected->entries, (std::vector<std::string>{"\"and\"", "\"do\"", "\"then\""}));
    EXPECT_FALSE(recorder.expected->centred);
    EXPECT_EQ(recorder.expected->listCaption, "Expected one of the following:");
    EXPECT_FALSE(recorder.error);
}

TEST_F(ErrorsTest, MissingItemListsErrorStateNames)
{
    setError("colour = purple", 10);
    setParseList({"\"parse\""});
    setStateList({"Colour", "red", "green", "blue"});
    ShowError(253);
    ASSERT_TRUE(recorder.expected);
    // Byte order puts the capital C before the small letters; an order that ignored case would
    // start with blue.
    EXPECT_EQ(recorder.expected->entries, (std::vector<std::string>{"Colour", "blue", "green", "red"}));
}

TEST_F(ErrorsTest, SingleExpectedNameIsCentredUnderExpected)
{
    setError("x", 2);
    // The second round gives the same name twice and must look like the first, so duplicates have
    // to be dropped before the number of names decides on centring and caption.
    for (auto names : {std::initializer_list<const char*>{"\")\""}, {"\")\"", "\")\""}}) {
        setParseList(names);
        ShowError(1);
        ASSERT_TRUE(recorder.expected);
        EXPECT_EQ(recorder.expected->entries, (std::vector<std::string>{"\")\""}));
        EXPECT_TRUE(recorder.expected->centred);
        EXPECT_EQ(recorder.expected->listCaption, "Expected:");
    }
}

TEST_F(ErrorsTest, ParseMessageIsTheMessageOfItsCode)
{
    setError("x y", 3);
    // This is also the text of code 2, but it reaches the window through the parse record: code
    // 107 passes on the message that stands there.
    CurrentParseRecord().Message = "Invalid symbol";
    ShowError(107);
    ASSERT_TRUE(recorder.error);
    EXPECT_EQ(recorder.error->message, "Invalid symbol");
}
