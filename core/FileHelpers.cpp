/*
 * Gathers helpers for reading files, searching them, starting programs and counting folder
 * entries, along with small text and number conversions. File names and texts arrive in the
 * language's Windows-1251 form and are converted where they reach the system. Reading goes through
 * readWholeFile, which reports a result code; ReadFileToString turns that into an exception and a
 * FileErrorCode, whereas FindTextInFile just returns 0. ShellOpen decides whether a name is an
 * address, a program or a document and leaves the launch to startDetached.
 */
#include "FileHelpers.h"

#include "Cp1251.h"
#include "FloatPolicy.h"
#include "NumberText.h"
#include "TextUtils.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qarven {

namespace fs = std::filesystem;

// One shared value, returned by reference so that callers can read and set it. ReadFileToString
// clears it before reading.
int32_t& FileErrorCode()
{
    static int32_t code = 0;
    return code;
}

namespace {

enum class ReadResult { Ok, NotFound, OpenFailed, ReadFailed };

ReadResult readWholeFile(const std::string& nativeName, std::string& out)
{
    out.clear();
    struct stat info {};
    // A missing file, or a path that runs through something that is not a folder, is told apart
    // from other failures, because ReadFileToString reports it as 92 instead of 41.
    if (::stat(nativeName.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::NotFound : ReadResult::OpenFailed;
    // On Linux a folder can be opened for reading and fails only at the first read, so it is
    // turned away here as an open failure.
    if (S_ISDIR(info.st_mode))
        return ReadResult::OpenFailed;
    std::FILE* file = std::fopen(nativeName.c_str(), "rb");
    if (!file)
        return ReadResult::OpenFailed;
    // The size serves only to reserve memory. The loop reads to the end of the file, so a file
    // that reports size 0 or grows meanwhile is still read as far as it goes.
    if (info.st_size > 0)
        out.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.append(buffer, got);
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? ReadResult::ReadFailed : ReadResult::Ok;
}

bool isNumberCharacter(char c)
{
    // Signs belong to the set so that an exponent such as 1.5e-3 stays in one piece; for the same
    // reason "1-2" reaches StrToReal as a single text.
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ReadFileToString(const std::string& name)
{
    FileErrorCode() = 0;
    std::string text;
    switch (readWholeFile(NativePath(name), text)) {
    case ReadResult::Ok:
        return text;
    case ReadResult::NotFound:
        FileErrorCode() = 92;
        throw EInOutError("File not found: " + name, 92);
    case ReadResult::OpenFailed:
        FileErrorCode() = 41;
        throw EInOutError("File open error: " + name, 41);
    case ReadResult::ReadFailed:
        break;
    }
    FileErrorCode() = 41;
    throw EInOutError("File read error: " + name, 41);
}

NumberFileData ReadNumberFile(const std::string& name)
{
    const std::string text = ReadFileToString(name);
    FileErrorCode() = 128;
    NumberFileData result;
    result.data.reserve(1000);
    // Tracks whether the line of the first number is still being read, since its numbers alone
    // count as columns. For "1 2 3" followed by a line "4 5 6", columns grows by 3 and count
    // becomes 6. Blank or comment lines ahead of the first number do not matter.
    enum { NoNumberYet, FirstLine, Later } state = NoNumberYet;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        const auto code = static_cast<unsigned char>(c);
        // Control characters and blanks separate numbers; a zero byte is not among them and ends
        // in the format error.
        if (code >= 1 && code <= 32) {
            if (state == FirstLine && (c == '\n' || c == '\r'))
                state = Later;
            ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            if (state == FirstLine)
                state = Later;
            // Stops at the line break without consuming it; the next round takes it as a
            // separator.
            while (i < n && text[i] != '\n' && text[i] != '\r')
                ++i;
        } else if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < n && isNumberCharacter(text[end]))
                ++end;
            result.data.push_back(StrToReal(text.substr(i, end - i)));
            // The state changes before the column count below, so the first number counts itself.
            if (state == NoNumberYet)
                state = FirstLine;
            if (state == FirstLine)
                ++result.columns;
            i = end;
        } else {
            throw EInOutError("Invalid data format in the file", 128);
        }
    }
    result.data.shrink_to_fit();
    result.count = result.data.size();
    return result;
}

void AddRecent(const std::string& s, std::vector<std::string>& list)
{
    // Removing earlier copies first makes a repeated entry move to the front instead of appearing
    // twice.
    list.erase(std::remove(list.begin(), list.end(), s), list.end());
    // The cut comes before the insertion, so the list holds at most 101 entries afterwards.
    if (list.size() > 100)
        list.resize(100);
    list.insert(list.begin(), s);
}

// Returns false when the literal was found and skipped, true when it is absent, in which case pos
// stays put. pos counts from 1: in "a:=b" with pos 2, skipping ":=" moves pos to 4.
bool SkipLiteral(const std::string& text, int32_t& pos, const std::string& s)
{
    // The bounds are tested first because compare throws when its start lies beyond the text.
    if (pos >= 1 && static_cast<size_t>(pos) - 1 + s.size() <= text.size()
        && text.compare(static_cast<size_t>(pos) - 1, s.size(), s) == 0) {
        pos += static_cast<int32_t>(s.size());
        return false;
    }
    return true;
}

std::string QuoteDoubling(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        out += c;
        // Each single quote is written twice: it's becomes it''s.
        if (c == '\'')
            out += c;
    }
    return out;
}

int32_t RealToIntClamp(long double x)
{
    // NaN fails both comparisons below and would reach the rounding, so it is caught first.
    if (std::isnan(x))
        throw EMathError(MathErrorKind::InvalidOperation);
    if (x > 2147483647.0L)
        return 2147483647;
    // The range is symmetric: the smallest 32-bit value, -2147483648, also comes back as
    // -2147483647.
    if (x < -2147483647.0L)
        return -2147483647;
    return RoundToInt32(x);
}

uint32_t SwapRB(uint32_t colour)
{
    // Exchanges the lowest and the third byte and drops the top one: 0xFF112233 becomes 0x332211.
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

// Takes the extension from one filter entry: "Data|*.dat" gives "dat". More than one bar, no
// point, an extension longer than three characters, wildcards as in "*.*", and "txt" all give an
// empty result.
std::string FilterExtension(const std::string& entry)
{
    if (std::count(entry.begin(), entry.end(), '|') > 1)
        return "";
    const size_t point = entry.rfind('.');
    // The difference includes the point itself, so 2 to 4 means one to three characters after it.
    if (point == std::string::npos || entry.size() - point > 4 || entry.size() - point < 2)
        return "";
    const std::string extension = entry.substr(point + 1);
    if (extension == "txt" || extension.find_first_of("*?") != std::string::npos)
        return "";
    return extension;
}

// The program that opens addresses and documents. The reference is writable, and ShellOpen reads
// it at each launch, so a change takes effect from the next one.
std::string& DocumentOpener()
{
    static std::string opener = "xdg-open";
    return opener;
}

namespace {

// Splits a parameter text like a command line: blanks separate arguments, double quotes group (two double
// quotes inside a quoted part stand for one).
std::vector<std::string> splitParameters(const std::string& text)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false, quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Must be tested before the plain quote, or a doubled one would close and reopen the
            // quoted part and be lost.
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            // Set for quotes as well, so that "" yields an empty argument: a "b c" "" splits into
            // a, b c and an empty text.
            inArgument = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inArgument)
                arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.push_back(current);
    return arguments;
}

// Starts program with its arguments, without a shell, and reaps it in the background. False when it could
// not be started.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder)
{
    std::vector<char*> argv;
    std::vector<std::string> all = {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers are taken once all is complete, because a growing vector could move its
    // strings; all must also outlive the spawn call.
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder of the child only; an empty folder leaves it in the caller's.
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    // A name without a slash is looked up on the search path, any other is used as a path.
    const int failure = program.find('/') == std::string::npos
                            ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                            : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        return false;
    // Waiting for the child keeps it from staying behind as a zombie. pid is captured by value
    // because the thread outlives this function, and the exit status is dropped.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

bool isRemoteAddress(const std::string& name)
{
    const std::string lower = LowerCaseStr(name.substr(0, 8));
    for (const char* scheme : {"http://", "https://", "ftp://", "mailto:", "news:", "www."})
        if (lower.rfind(scheme, 0) == 0)
            return true;
    return false;
}

}  // namespace

// Returns 33 when something was started and otherwise 2, 5 or 31 for the stage that failed.
// Success says nothing about how the program ended. The unnamed last parameter is ignored.
int32_t ShellOpen(const std::string& name, const std::string& parameters, const std::string& folder, int)
{
    constexpr int32_t Success = 33, FileNotFound = 2, AccessDenied = 5, NoAssociation = 31;
    std::string given = name;
    if (given.size() >= 2 && given.front() == '"' && given.back() == '"')
        given = given.substr(1, given.size() - 2);
    if (given.empty())
        return FileNotFound;
    // Tested before the file system is consulted, so an address is not looked up as a file name.
    if (isRemoteAddress(given)) {
        const std::string address = LowerCaseStr(given.substr(0, 4)) == "www." ? "http://" + given : given;
        return startDetached(DocumentOpener(), {Cp1251ToUtf8(address)}, "") ? Success : NoAssociation;
    }
    const std::string native = NativePath(given);
    const std::string workFolder = folder.empty() ? std::string() : NativePath(folder);
    std::vector<std::string> arguments;
    for (const std::string& a : splitParameters(parameters))
        arguments.push_back(Cp1251ToUtf8(a));
    std::error_code error;
    const std::string path = fs::absolute(native, error).string();  // the child may change its folder
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // A bare program name is looked up on the search path.
        if (native.find('/') != std::string::npos)
            return FileNotFound;
        return startDetached(native, arguments, workFolder) ? Success : FileNotFound;
    }
    // An executable regular file is run directly, and a failure to start it is final; folders and
    // other files go to the document opener with the parameters left out.
    if (S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0)
        return startDetached(path, arguments, workFolder) ? Success : AccessDenied;
    return startDetached(DocumentOpener(), {path}, workFolder) ? Success : NoAssociation;
}

namespace {

// Kinds 0 and 1 count files and folders in this folder alone, 2 and 3 do so through all levels.
// With a.txt and a folder sub holding b.txt, kinds 0 to 3 give 1, 1, 2 and 1.
int32_t countEntries(const fs::path& folder, int kind)
{
    std::error_code error;
    fs::directory_iterator it(folder, error), end;
    int32_t count = 0;
    // An error ends the walk quietly with the count so far; a folder that cannot be opened adds 0.
    for (; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        // Follows links, so a link to a folder counts as a folder, while a broken link counts as a
        // file.
        const bool isFolder = it->is_directory(statusError);
        const bool isLink = it->is_symlink(statusError);
        if (kind == 0 || kind == 2)
            count += isFolder ? 0 : 1;
        else
            count += isFolder ? 1 : 0;
        // Linked folders are counted but not entered, since a link to a parent folder would make
        // the recursion endless.
        if (kind >= 2 && isFolder && !isLink)
            count += countEntries(it->path(), kind);
    }
    return count;
}

}  // namespace

int32_t CountFolderEntries(const std::string& folder, int kind)
{
    if (folder.empty() || kind < 0 || kind > 3)
        return 0;
    return countEntries(fs::path(NativePath(folder)), kind);
}

// Gives the position, counted from 1, of the first match that lies wholly between start and end,
// or 0 when there is none, the arguments do not fit or the file cannot be read. A start of 0 means
// the beginning and an end of 0 the end of the file. In "abcABC", searching "bc" from 3 gives 5.
int32_t FindTextInFile(const std::string& name, const std::string& text, int32_t start, int32_t end)
{
    if (start < 0 || end < 0 || text.empty())
        return 0;
    std::string content;
    if (readWholeFile(NativePath(name), content) != ReadResult::Ok)
        return 0;
    const size_t first = start == 0 ? 1 : static_cast<size_t>(start);
    const size_t last = end == 0 ? content.size() : std::min(static_cast<size_t>(end), content.size());
    if (last < text.size())
        return 0;
    for (size_t p = first; p + text.size() - 1 <= last; ++p) {
        bool match = true;
        // Case is ignored for A to Z only; other letters must match byte for byte.
        for (size_t k = 0; k < text.size() && match; ++k)
            match = asciiLower(content[p - 1 + k]) == asciiLower(text[k]);
        if (match)
            return static_cast<int32_t>(p);
    }
    return 0;
}

}  // namespace qarven
