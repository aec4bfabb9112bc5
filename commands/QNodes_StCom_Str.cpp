/*
 * Evaluates the language's string functions into the caller's out parameter, and runs the
 * statement that cuts a text into a string array. Operands are child nodes evaluated afresh at
 * every call; Kind.value picks the variant within a class, and optional arguments arrive as
 * children whose own Kind tells which option they are. Integer operands pass a range check before
 * they are narrowed. The nodes keep no results between calls, but the folder nodes read and change
 * settings shared by the whole process. The functions at the end build the nodes.
 */
#include "QNodes_StCom_Str.h"

#include "Compression.h"
#include "Cp1251.h"
#include "Errors.h"
#include "FilePaths.h"
#include "FloatPolicy.h"
#include "NumberText.h"
#include "QArg_Values.h"
#include "QInOut_Bytes.h"
#include "QNodes_Decl.h"
#include "ShellLinks.h"
#include "TextUtils.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

namespace qarven {

namespace {

constexpr long double MaxUInt32 = 4294967295.0L;

// The value of an option node is its child 0.
TNode* OptionValue(const TNode* option) { return option->Child(0); }

// The type of the argument alone decides the length, so callers cast to the exact width first. The
// bytes are copied in the machine's own order: on a little-endian one, uint16 258 gives the bytes
// 2, 1.
template <typename T>
std::string BytesOf(T value)
{
    std::string out(sizeof value, '\0');
    std::memcpy(out.data(), &value, sizeof value);
    return out;
}

// Checking comes before rounding, so the bounds passed in must themselves fit int32.
int32_t RoundedInRange(TNode* node, long double lo, long double hi) { return RoundToInt32(GetRealInRange(node, lo, hi)); }

// BytesOf would not serve here, because sizeof(long double) can include padding; PackReal fills a
// buffer of exactly RealBytes.
std::string ExtendedBytes(long double value)
{
    std::string out(RealBytes, '\0');
    PackReal(value, out.data());
    return out;
}

// Folder texts of the language end in a separator, as the other folders do.
std::string WithSeparator(std::string folder)
{
    // The empty test must come first, since back() on an empty string is undefined. "/tmp" becomes
    // "/tmp/", while "/" stays as it is.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

[[noreturn]] void RaiseNotCompressed() { RaiseError("", 1, 127); }

}  // namespace

void TDateTimeNode::GetString(std::string& out)
{
    RefuseInDefinition(*this);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    // A new stream takes the global locale, which may differ; the classic one fixes the forms,
    // such as 14:05:09 for %X and 03/25/24 for %x.
    text.imbue(std::locale::classic());
    text << std::put_time(&local, Kind.value == 1 ? "%X" : "%x");
    out = text.str();
}

void TStrStrNode::GetString(std::string& out)
{
    // Zero means that the option was not given; both ranges start above it. If an option is
    // repeated, the last one counts.
    int32_t base = 0;
    int32_t width = 0;
    for (int32_t i = 1; i < Count(); ++i) {
        if (Child(i)->Kind.value == 1)
            base = RoundedInRange(OptionValue(Child(i)), 2, 36);
        else
            width = RoundedInRange(OptionValue(Child(i)), 1, 100);
    }
    if (base != 0) {
        const auto value = static_cast<uint32_t>(RoundToInt64(GetRealInRange(Child(0), 0, MaxUInt32)));
        // The default width is the rounded digit count of 2147483647 plus one: base 2 gives 31 + 1
        // = 32, base 16 gives 7.75, rounded to 8, + 1 = 9.
        if (width == 0)
            width = static_cast<int32_t>(std::lround(std::log(2147483647.0) / std::log(base))) + 1;
        out = IntToBase(value, base);
        // The width is a minimum: longer digits are kept whole, shorter ones get zeros on the
        // left.
        if (static_cast<int32_t>(out.size()) < width)
            out.insert(0, static_cast<size_t>(width) - out.size(), '0');
        return;
    }
    const long double value = Child(0)->GetReal();
    if (width == 0) {
        out = StripBlanks(RealToStr(value));
        return;
    }
    out = RealToText(width, value);
    // Unlike the digits of a base, a real is padded with blanks on the right.
    if (static_cast<int32_t>(out.size()) < width)
        out.append(static_cast<size_t>(width) - out.size(), ' ');
}

// Code 0 gives a string of one zero byte, not an empty string.
void TCharNode::GetString(std::string& out) { out.assign(1, static_cast<char>(RoundedInRange(Child(0), 0, 255))); }

void TfileDialogNode::GetString(std::string& out)
{
    RefuseInDefinition(*this);
    std::string title = "Choose a file:";
    std::string initialName;
    std::string filter = "*.*";
    bool save = false;
    for (TNode* option : Children) {
        switch (option->Kind.value) {
        case 3: title = StringOf(OptionValue(option)); break;
        case 4: initialName = StringOf(OptionValue(option)); break;
        case 5: filter = StringOf(OptionValue(option)); break;
        default: save = true;
        }
    }
    // A bare pattern serves as its own description.
    if (filter.find('|') == std::string::npos)
        filter = filter + "|" + filter;
    out = Links() ? Links()->FileDialog(filter, title, 1, initialName, save) : std::string();
    // The application writes a new file in save mode; one that cannot be removed is left to its writing.
    if (save && !out.empty()) {
        // With the error_code overload a failed removal does not throw, and a name that does not
        // exist yet is no error.
        std::error_code ignored;
        std::filesystem::remove(NativePath(out), ignored);
    }
}

void TLowUpNode::GetString(std::string& out)
{
    const std::string text = StringOf(Child(0));
    switch (Kind.value) {
    case 1: out = LowerCaseStr(text); break;
    case 2: out = UpperCaseStr(text); break;
    case 3: out = CompressString(text); break;
    case 4:
        try {
            out = DecompressString(text);
        } catch (const EDecompressionError&) {
            RaiseNotCompressed();
        }
        // An empty result raises the same error 127, so Kind 4 never returns an empty string.
        if (out.empty())
            RaiseNotCompressed();
        break;
    case 5: out = StrToOem(text); break;
    default: out = StrFromOem(text);
    }
}

void TConvertStrNode::GetString(std::string& out)
{
    TNode* number = Child(0);
    switch (Kind.value) {
    case 2: out = BytesOf(static_cast<int8_t>(RoundedInRange(number, -128, 127))); break;
    case 3: out = BytesOf(static_cast<uint16_t>(RoundedInRange(number, 0, 65535))); break;
    case 4: out = BytesOf(static_cast<int16_t>(RoundedInRange(number, -32768, 32767))); break;
    // Values up to 4294967295 exceed int32, hence the rounding through int64.
    case 5: out = BytesOf(static_cast<uint32_t>(RoundToInt64(GetRealInRange(number, 0, MaxUInt32)))); break;
    case 6: out = BytesOf(RoundedInRange(number, -2147483647, 2147483647)); break;
    case 7: out = ExtendedBytes(number->GetReal()); break;
    case 8: out = BytesOf(static_cast<double>(number->GetReal())); break;
    case 9: out = BytesOf(static_cast<float>(number->GetReal())); break;
    default: out.clear();
    }
}

void TParamsNode::GetString(std::string& out)
{
    RefuseInDefinition(*this);
    const int32_t n = RoundedInRange(Child(0), 0, 2147483647);
    // Without a query, argument 1 falls through to the ordinary command line.
    if (n == 1 && Links()) {
        out = Links()->UrlQuery();
        if (!out.empty())
            return;
    }
    const QStringList arguments = QCoreApplication::arguments();
    // The range check above has excluded negatives, so only the upper end needs testing; a number
    // past the last argument gives an empty string.
    out = n < arguments.size() ? Utf8ToCp1251(arguments[n].toStdString()) : std::string();
}

void TCurrentFolderStr::GetString(std::string& out) { out = Utf8ToCp1251(CurrentFolder()); }

// Stores the path without checking that the folder exists, and leaves the process's working
// directory alone.
void TCurrentFolderStr::AssignString(std::string value) { CurrentFolder() = NativePath(value); }

void TCurrentWinFolderStr::GetString(std::string& out)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // The error is tested before the separator is added; otherwise a failure would read as the
    // root folder "/".
    out = error ? std::string() : WithSeparator(Utf8ToCp1251(folder.string()));
}

void TCurrentWinFolderStr::AssignString(std::string value)
{
    std::error_code ignored;
    // A folder that cannot be entered leaves the working directory as it was, without an error.
    std::filesystem::current_path(NativePath(value), ignored);
}

void TSplitNode::Execute()
{
    const std::string text = StringOf(Child(0));
    // The separators are taken before the target is emptied: they may be the target's own strings.
    std::vector<std::string> separators;
    if (Kind.value == 1) {
        separators.emplace_back("\r\n");
    } else if (Kind.value == 2) {
        separators.push_back(StringOf(Child(2)));
    } else {
        const auto* list = static_cast<const Arrr*>(Child(2)->GetRef());
        if (list->Dims() != 1)
            RaiseError(*Text, Child(2)->Pos, 96);
        separators = list->Strings;
    }
    auto* target = static_cast<Arrr*>(Child(1)->GetRef());

    std::vector<std::string> pieces;
    size_t start = 0;
    size_t at = 0;
    while (at < text.size()) {
        const std::string* match = nullptr;
        // At each position the first match in list order wins, not the longest: with "a" before
        // "ab", "xaby" splits into "x" and "by". Empty separators are skipped because they would
        // match without advancing, and the loop would never end.
        for (const std::string& separator : separators)
            if (!separator.empty() && text.compare(at, separator.size(), separator) == 0) {
                match = &separator;
                break;
            }
        if (!match) {
            ++at;
            continue;
        }
        pieces.push_back(text.substr(start, at - start));
        at += match->size();
        start = at;
    }
    // The rest is added even when empty, so there is at least one piece: "a,b," split at "," gives
    // "a", "b" and "", and an empty text gives one empty string.
    pieces.push_back(text.substr(start));

    // The target changes only here, after the operands are evaluated and checked, so an error
    // raised there leaves its old contents intact.
    target->FreeData();
    target->Kind = Arrr::StringKind;
    target->Lower = {1};
    // The size must be read before the move below empties pieces.
    target->Upper = {static_cast<int32_t>(pieces.size())};
    target->Strings = std::move(pieces);
}

TNode* DateTimeStr(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // Passes pos unchanged, whereas the macro below passes pos - 1, so this function is written
    // out by hand.
    return new TDateTimeNode(text, pos, args, count, data);
}

// Each expansion defines one function that returns a newly allocated node; nothing here deletes
// it, so it belongs to the caller.
#define QARVEN_STRING_ACTION(name, node)                                                                   \
    TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)          \
    {                                                                                                       \
        return new node(text, pos - 1, args, count, data);                                                 \
    }
QARVEN_STRING_ACTION(StrStr, TStrStrNode)
QARVEN_STRING_ACTION(CharStr, TCharNode)
QARVEN_STRING_ACTION(fileDialogStr, TfileDialogNode)
QARVEN_STRING_ACTION(LowUpStr, TLowUpNode)
QARVEN_STRING_ACTION(ConvertStr, TConvertStrNode)
QARVEN_STRING_ACTION(ParametersStr, TParamsNode)
QARVEN_STRING_ACTION(CurrentFolderStr, TCurrentFolderStr)
QARVEN_STRING_ACTION(CurrentWinFolderStr, TCurrentWinFolderStr)
QARVEN_STRING_ACTION(SplitCmd, TSplitNode)
#undef QARVEN_STRING_ACTION

}  // namespace qarven
