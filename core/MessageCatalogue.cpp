/*
 * Turns an error code into its English message. A compile-time table, sorted by code, is searched
 * by bisection, and the text found is copied piece by piece while its braced fields are replaced
 * with values read at that moment from the shared error state or the current parse record. Static
 * assertions check the table's size, order and field names during the build, so the run-time
 * substitution does not check the braces again. Call it while the error state still describes the
 * error to be reported.
 */
#include "MessageCatalogue.h"

#include "Errors.h"
#include "GrammarEngine.h"
#include "NumberText.h"
#include "TextUtils.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace qarven {

namespace {

struct CatalogueEntry {
    int32_t code;
    // Literal text with fields in braces: {name} the error name; {1} {2} {3} the error values as number
    // texts without blanks; {1 unstripped} the first value as it stands; {parse message} the parse record's.
    std::string_view text;
};

// Rows must stay in ascending code order for the search. Codes may be skipped, as 98 and 131 to
// 135 are, and texts may repeat: 56 and 122 read the same. A literal opening brace cannot be
// written in a text, because it starts a field.
constexpr CatalogueEntry catalogue[] = {
    {2, "Invalid symbol"},
    {3, "This command was not run"},
    {4, "This standard name is not valid here"},
    {5, "Expected the name"},
    {6, "Duplicate name: \"{name}\""},
    {7, "Function name expected"},
    {8, "Unknown name :{name}"},
    {9, "Invalid number of points"},
    {10, "Invalid argument name"},
    {11, "Break error: Cycle not found."},
    {12, "Invalid name"},
    {13, "Too few parameters"},
    {14, "Function undefined with this argument"},
    {15, "Reserved name"},
    {16, "Dividing by zero"},
    {17, "Extremum not found"},
    {18, "Parameter must be in [ {1} .. {2} ], but equal to {3}"},
    {19, "Power base <= 0"},
    {20, "Invalid file name"},
    {21, "Incompatible version of QARVEN"},
    {22, "Warning : {1} unknown names:"},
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
    {34, "Invalid symbol{name}"},
    {35, "Don't use standard name in this command"},
    {36, "Calculations terminated"},
    {37, "Expected 1-dimensional table"},
    {38, "Expected 2-dimensional table"},
    {39, "Invalid type of parameter"},
    {40, "Invalid file extention"},
    {41, "File {name} reading error"},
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
    {52, "\"{name}\" may be used only for function definition"},
    {53, "Invalid table for DAC"},
    {54, "Can't delete directory: {name}"},
    {55, "I/O error"},
    {56, "Expected form name"},
    {57, "Tabled functions have different sizes or bounds"},
    {58, "Too large parameter"},
    {59, "Invalid bounds of the table in the file"},
    {60, "Invalid bounds for LSM"},
    {61, "Expected \"save\" or \"open\""},
    {62, "Variable name expected"},
    {63, "Out of memory!!!"},
    {64, "Can't delete file: {name}"},
    {65, "Invalid directory"},
    {66, "Can't create directory: {name}"},
    {67, "Invalid array type"},
    {68, "Expected string or string variable"},
    {69, "The name \"{name}\" is already used"},
    {70, "Too long string"},
    {71, "Invalid drive {name}:"},
    {72, "Output error"},
    {73, "Input error"},
    {74, "Fatal error!"},
    {75, "Invalid number of indexes"},
    {76, "Undefined value"},
    {77, "Command name expected"},
    {78, "Function parameter name expected"},
    {79, "String variable name expected"},
    {80, "Expected a function of {1} parameters"},
    {81, "External device error"},
    {82, "Invalid interval bounds"},
    {83, "Can't use together  \"{name}\""},
    {84, "Window not found"},
    {85, "This form is already opened"},
    {86, "Expected '\"'"},
    {87, "Incorrect string length"},
    {88, "Invalid floating point operation"},
    {89, "Floating point overflow"},
    {90, "String expected but this is not a string"},
    {91, "Invalid number of arguments"},
    {92, "File not found: \"{name}\""},
    {93, "Too large table"},
    {94, "Table bounds are not defined"},
    {95, "Expected square matrix"},
    {96, "Expected 1-dimensional array"},
    {97, "Expected a table of 1024 points"},
    {99, "System of equations is not compatible"},
    {100, "This window is already used"},
    {101, "Invalid size or dimension of tabled function"},
    {102, "Function or command is called through itself more then {1 unstripped} times"},
    {103, "Internal error. Incorrect QARVEN syntax."},
    {104, "Attempt to delete running command \"{name}\""},
    {105, "Attempt to delete running function \"{name}\""},
    {106, "Can't execute file \"{name}\""},
    {107, "{parse message}"},
    {108, "Expected 2-dimensional array"},
    {109, "Invalid strings count in the array"},
    {110, "The variable \"{name}\" was deleted while calculations"},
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
    {137, "Impossible use {name}"},
    {139, "Expected \"(\""},
    {140, "Expected \")\""},
    {141, "Expected \",\""},
    {142, "Can't differentiate function-subroutine"},
    {143, "Can't differentiate TabledFunction"},
    {144, "Unknown enumeration type: {name}"},
    {145, "enumeration variable of type: {name}"},
    {153, "Name \"i\" reserved for imaginary unit.\r\nExpected name of defined element."},
    {154, "ERROR: {name}"},
    {155, "Can't open file: {name}"},
    {156, "Can't create file: {name}"},
    {157, "Error writing file: {name}"},
    {158, "Error reading file: {name}"},
    {159, "Can't copy file to itself"},
    {160, "Too small length of array"},
    {161, "Dimension of arrays is not matched"},
    {162, "The set of inequalities is inconsistent"},
    {163, "NNLS stop with error: 'Iteration count is exceeded'"},
    {164, "Kalmo version of QARVEN has no WWW or multimedia possibilities!"},
};

// Adding or removing a row stops the build until this number is changed with it.
static_assert(std::size(catalogue) == 149, "every code with a message, codes 1, 138 and 253 aside");
// lower_bound in CatalogueMessage needs this order. Equal neighbouring codes pass the check, and
// the search would then find the first of them.
static_assert(std::is_sorted(std::begin(catalogue), std::end(catalogue),
                             [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.code < b.code; }));

// Runs at compile time for the assertion below: one unclosed brace or unlisted field name in a row
// makes it false and stops the build. composed and fieldText depend on this.
constexpr bool fieldsAreKnown()
{
    // A new field needs its name here and a branch in fieldText; without the branch it would come
    // out as the parse message.
    constexpr std::string_view known[] = {"name", "1", "2", "3", "1 unstripped", "parse message"};
    for (const CatalogueEntry& entry : catalogue) {
        for (size_t open = entry.text.find('{'); open != std::string_view::npos;
             open = entry.text.find('{', open + 1)) {
            const size_t close = entry.text.find('}', open);
            // In the text of code 41 open is 5 and close is 10, so the field name is the 4
            // characters from 6. The npos test comes first because the length means nothing
            // without a closing brace.
            if (close == std::string_view::npos
                || std::find(std::begin(known), std::end(known), entry.text.substr(open + 1, close - open - 1))
                       == std::end(known))
                return false;
        }
    }
    return true;
}
static_assert(fieldsAreKnown());

std::string numberText(long double value) { return StripBlanks(RealToStr(value)); }

// Returns a copy, so a finished message keeps its text when the error state or the parse record
// changes later.
std::string fieldText(std::string_view field)
{
    const ErrorStateRecord& state = ErrorState();
    if (field == "name")
        return state.errorName;
    if (field == "1")
        return numberText(state.errorValue1);
    if (field == "2")
        return numberText(state.errorValue2);
    if (field == "3")
        return numberText(state.errorValue3);
    // Code 102 uses this form; any blanks RealToStr gives stay in the message.
    if (field == "1 unstripped")
        return RealToStr(state.errorValue1);
    return ParseMessage();  // "parse message": the table holds no other field
}

// The view is passed by value, so shortening it from the front leaves the table as it is. With the
// error name a.txt, code 92 is built in three pieces: the text up to and including the first
// quote, then a.txt, then the closing quote.
std::string composed(std::string_view text)
{
    std::string message;
    for (;;) {
        const size_t open = text.find('{');
        // When no brace is left, open is npos and substr takes the whole rest, so the tail is
        // added before the return.
        message += text.substr(0, open);
        if (open == std::string_view::npos)
            return message;
        // fieldsAreKnown has established that a closing brace exists, so close is not tested.
        const size_t close = text.find('}', open);
        // The inserted value goes straight to message and is not searched, so a name that contains
        // braces appears as it stands.
        message += fieldText(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
}

}  // namespace

std::string CatalogueMessage(int32_t code)
{
    // Gives the first row whose code is not below the one asked for. For 98 that is the row of 99,
    // and for 165 it is the end.
    const auto entry = std::lower_bound(std::begin(catalogue), std::end(catalogue), code,
                                        [](const CatalogueEntry& e, int32_t c) { return e.code < c; });
    // The end must be ruled out before the row is read; the second test rejects the neighbour
    // found for a skipped code.
    if (entry == std::end(catalogue) || entry->code != code)
        return {};
    return composed(entry->text);
}

}  // namespace qarven
