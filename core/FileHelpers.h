// Whole files, number files, the shell, folder counts and searches in files, and a few small conversions.
//
// Every file or folder name taken here comes from the language (Windows-1251, "\" or "/" separators, or a
// "file:" URL) and goes through NativePath; messages show the name as it was given.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace qarven {

// The run time's input/output error; code is the catalogue code that describes it.
class EInOutError : public std::runtime_error {
public:
    EInOutError(const std::string& message, int32_t code) : std::runtime_error(message), code_(code) {}
    int32_t code() const { return code_; }

private:
    int32_t code_;
};

// The catalogue code of the last failed whole-file or number-file read: 0 at the start of a read, 92 when the
// file does not exist, 41 when it cannot be opened or read, 128 while the text of a number file is parsed.
int32_t& FileErrorCode();

// The whole file. Not there: 92 and EInOutError "File not found: <name>"; cannot be opened (a folder
// included): 41 and "File open error: <name>"; a read fails: 41 and "File read error: <name>". The file is
// read to its end, whatever size it reports.
std::string ReadFileToString(const std::string& name);

struct NumberFileData {
    std::vector<long double> data;  // the numbers in reading order
    int32_t columns = 0;            // the number of values on the first line that holds values
    size_t count = 0;               // data.size()
};

// The numbers of a text file, separated by characters with codes 1 to 32; "//" starts a comment that runs to
// the end of the line; a line ends at LF or CR. The read errors of ReadFileToString, then FileErrorCode 128 and
// EInOutError "Invalid data format in the file" for a character that can start no number, or the EMathError
// "Invalid floating value" of StrToReal for a malformed number.
NumberFileData ReadNumberFile(const std::string& name);

// Removes s from the list, cuts the list to 100 entries and puts s at the top.
void AddRecent(const std::string& s, std::vector<std::string>& list);
// When text at the 1-based pos begins with s, pos moves past s and the result is false; otherwise true.
bool SkipLiteral(const std::string& text, int32_t& pos, const std::string& s);
// Every single quote doubled.
std::string QuoteDoubling(const std::string& s);
// Rounded to the nearest integer (ties to even), clamped to -2147483647 .. 2147483647; a NaN raises EMathError
// (invalid operation).
int32_t RealToIntClamp(long double x);
// The lowest and the third byte exchanged; the top byte becomes 0.
uint32_t SwapRB(uint32_t colour);
// The default extension of a file-dialog filter entry: empty when it holds more than one "|"; else the one to
// three characters after the last "." when that point is among the last four characters; "txt" and extensions
// with "*" or "?" give the empty text.
std::string FilterExtension(const std::string& entry);

// Opens a file or address with the desktop: an executable file, or a bare program name that is not a file here
// but is found on the search path, is started with the parameters (split like a command line: blanks separate,
// double quotes group), in folder when one is given; any other file, folder or
// address is handed to the document opener (xdg-open), as one argument. No shell is involved. The show mode is
// accepted for the callers and not used. The result is 33 on success; 2 when the file does not exist, 5 when
// an executable cannot be started, 31 when the document opener cannot be started (below 32 is a failure).
int32_t ShellOpen(const std::string& name, const std::string& parameters = "", const std::string& folder = "",
                  int showMode = 1);
// The program that opens documents and addresses ("xdg-open"); tests replace it.
std::string& DocumentOpener();

// Entries of the folder (a name with its trailing separator) other than "." and "..": kind 0 plain files,
// 1 subfolders, 2 plain files at all depths, 3 subfolders at all depths. Symbolic links count as what they
// point to, but linked folders are not entered. An empty or unreadable folder gives 0.
int32_t CountFolderEntries(const std::string& folder, int kind);

// The first 1-based position p >= start where text matches the file's bytes without regard to ASCII case and
// p + length - 1 <= end; start 0 counts as 1, end 0 (or beyond the file) as the file's length. 0 when start or
// end is negative, text is empty, there is no match, or the file cannot be read.
int32_t FindTextInFile(const std::string& name, const std::string& text, int32_t start, int32_t end);

}  // namespace qarven
