/*
 * Checks the helpers for letter case, code pages, locale names, searches, blanks and paths,
 * chiefly with tables of inputs and expected results. The OEM conversions are compared by way of
 * Unicode: cp1251Byte and cp866Byte turn a code point back into a byte, so the expected byte is
 * the one with the same character. Positions in the search tests count from 1, and 0 means not
 * found. The locale test changes the process environment and relies on EnvironmentGuard to put it
 * back.
 */
#include "Cp1251.h"
#include "TextUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

using namespace qarven;

namespace {

// The code points of code page 866 (made by tools/tables/make_oem_tables.py from Python's codec).
constexpr std::array<char32_t, 256> cp866 = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

std::optional<unsigned> cp1251Byte(char32_t cp)
{
    for (unsigned b = 0; b < 256; ++b)
        if (Cp1251ToUnicode(static_cast<unsigned char>(b)) == cp)
            return b;
    // No byte value could signal a missing character, since 0 is itself a valid result.
    return std::nullopt;
}

// The count form of the constructor keeps byte 0 as a string of length 1.
std::string byte(unsigned b) { return std::string(1, static_cast<char>(b)); }

std::optional<unsigned> cp866Byte(char32_t cp)
{
    for (unsigned b = 0; b < 256; ++b)
        if (cp866[b] == cp)
            return b;
    return std::nullopt;
}

// Restores an environment variable when the test ends.
class EnvironmentGuard {
public:
    // The pointer is kept, not the text, so the name must outlive the guard; a literal does.
    explicit EnvironmentGuard(const char* name) : name_(name)
    {
        // The value is copied because a later setenv can invalidate the pointer from getenv. An
        // unset variable leaves saved_ without a value, which is not the same as one set to "".
        if (const char* value = std::getenv(name))
            saved_ = value;
    }
    ~EnvironmentGuard()
    {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace

TEST(TextUtils, CaseChangesTouchAsciiLettersOnly)
{
    // Bytes from 0xC0 up are Cyrillic letters in Windows-1251 and must stay. In the next check '@'
    // and '[' are the neighbours of 'A' and 'Z', so they test both ends of the range.
    EXPECT_EQ(UpperCaseStr("abc xyz ABC 09 \xE0\xFF\xC0"), "ABC XYZ ABC 09 \xE0\xFF\xC0");
    EXPECT_EQ(LowerCaseStr("ABC xyz @[ \xC0\xDF\xE0"), "abc xyz @[ \xC0\xDF\xE0");
}

TEST(TextUtils, EveryWindows1251ByteSurvivesTheUtf8RoundTrip)
{
    for (unsigned b = 0; b < 256; ++b)
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte(b))), byte(b)) << "byte " << b;
}

TEST(TextUtils, OemTablesAgreeWithBothCodePages)
{
    for (unsigned b = 0; b < 256; ++b) {
        const auto oem = static_cast<unsigned char>(StrToOem(byte(b))[0]);
        // For example 0xCF is U+041F, which cp866 holds at 0x8F. The way back is checked in this
        // branch alone, because '?' no longer tells which byte it came from.
        if (const auto expected = cp866Byte(Cp1251ToUnicode(static_cast<unsigned char>(b)))) {
            EXPECT_EQ(oem, *expected) << "ANSI byte " << b;
            EXPECT_EQ(StrFromOem(StrToOem(byte(b))), byte(b)) << "ANSI byte " << b;
        } else {
            EXPECT_EQ(oem, '?') << "ANSI byte " << b << " has no OEM counterpart";
        }
    }
    // The box-drawing characters take the other branch: 0xB0 is U+2591, which Windows-1251 lacks,
    // so '?' is expected.
    for (unsigned o = 0; o < 256; ++o) {
        const auto ansi = static_cast<unsigned char>(StrFromOem(byte(o))[0]);
        if (const auto expected = cp1251Byte(cp866[o]))
            EXPECT_EQ(ansi, *expected) << "OEM byte " << o;
        else
            EXPECT_EQ(ansi, '?') << "OEM byte " << o << " has no ANSI counterpart";
    }
    // "Привет, мир" in both code pages.
    EXPECT_EQ(StrToOem("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0"), "\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0");
    EXPECT_EQ(StrFromOem("\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0"), "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0");
}

TEST(TextUtils, LanguageNamesComeFromTheLocale)
{
    // Russian and English get full names, and "C", "POSIX" and an empty locale count as English.
    // The other languages keep the letters before the underscore: "uk_UA" gives "uk".
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "Russian"}, {"ru_UA", "Russian"}, {"ru", "Russian"}, {"en_US.UTF-8", "English"},
        {"en_GB@euro", "English"}, {"C", "English"}, {"C.UTF-8", "English"}, {"POSIX", "English"},
        {"", "English"}, {"de_DE.UTF-8", "de"}, {"uk_UA", "uk"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(LanguageNameOfLocale(locale), name) << locale;

    // The guards stand before the first change, or they would save the test's own values.
    EnvironmentGuard all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    unsetenv("LC_ALL");
    setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(UserLanguageName(), "Russian");
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, so de_AT wins over the ru_RU.UTF-8 that is
    // still set.
    setenv("LC_ALL", "de_AT", 1);
    EXPECT_EQ(UserLanguageName(), "de");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(UserLanguageName(), "English");
    EXPECT_FALSE(SystemLanguageName().empty());
}

TEST(TextUtils, SearchesCountOverlappingOccurrences)
{
    // PosFrom takes the sought text first, while LastPos, NthPos and NthLastPos take the searched
    // text first. A start below 1 counts as 1, and an empty sought text is not found.
    EXPECT_EQ(PosFrom("b", "abcb", 3), 4);
    EXPECT_EQ(PosFrom("b", "abcb", 5), 0);
    EXPECT_EQ(PosFrom("a", "abc", 0), 1);
    EXPECT_EQ(PosFrom("", "abc", 1), 0);
    EXPECT_EQ(LastPos("aaaa", "aa"), 3);
    EXPECT_EQ(LastPos("abc", "x"), 0);
    EXPECT_EQ(LastPos("abc", ""), 0);

    const std::tuple<const char*, const char*, int, int> nth[] = {
        {"aaaa", "aa", 1, 1}, {"aaaa", "aa", 2, 2}, {"aaaa", "aa", 3, 3}, {"aaaa", "aa", 4, 0},
        {"aaaa", "aa", 0, 1}, {"aaaa", "aa", -5, 1}, {"abc", "", 1, 0},
    };
    // A number below 1 asks for the first occurrence; NthLastPos gives 0 for it instead.
    for (const auto& [s, sub, n, pos] : nth)
        EXPECT_EQ(NthPos(s, sub, n), pos) << s << " " << sub << " " << n;

    // From the end, the text is cut before each occurrence found.
    const std::tuple<const char*, const char*, int, int> nthLast[] = {
        {"aaaa", "aa", 1, 3}, {"aaaa", "aa", 2, 1}, {"aaaa", "aa", 3, 0}, {"aaaa", "aa", 0, 0},
        {"abcabcabc", "bc", 2, 5}, {"abcabcabc", "bc", 3, 2}, {"abc", "x", 1, 0},
    };
    // "aaaa" gives 3 first, is then cut to "aa" and gives 1, and then nothing is left. Overlaps
    // therefore do not count from the end: the third is 0, where NthPos finds a third at 3.
    for (const auto& [s, sub, n, pos] : nthLast)
        EXPECT_EQ(NthLastPos(s, sub, n), pos) << s << " " << sub << " " << n;
}

TEST(TextUtils, BlanksInsideQuotedPartsStay)
{
    // Control characters count as blanks. A doubled quote closes and reopens the part, so the
    // blank in 'it''s a' stays, and an unclosed quote protects the rest of the text. Bytes such as
    // 0xCF are negative where char is signed, yet must not pass for blanks.
    const std::pair<std::string, std::string> strip[] = {
        {"a b ' c'", "ab' c'"},
        {"x\t\x01y\r\n z", "xyz"},
        {"'it''s a' b", "'it''s a'b"},
        {"f( 'a b' , 'c' )", "f('a b','c')"},
        {"'open end  ", "'open end  "},
        {"\xCF\xF0 \xE8", "\xCF\xF0\xE8"},
    };
    for (const auto& [in, out] : strip)
        EXPECT_EQ(StripBlanks(in), out) << in;

    // A run shrinks to one space at the start and in the middle but vanishes at the end. CR and LF
    // belong to the run.
    const std::pair<std::string, std::string> collapse[] = {
        {"  a \t b   ", " a b"},
        {"a  'x   y'  b", "a 'x   y' b"},
        {"a\r\n\r\nb\r\n", "a b"},
        {"'a''  b'  c", "'a''  b' c"},
        {"", ""},
    };
    for (const auto& [in, out] : collapse)
        EXPECT_EQ(CollapseBlanks(in), out) << in;
}

TEST(TextUtils, FileUrlsBecomeLocalPaths)
{
    // %D0%9F%d1%80 decodes to valid UTF-8 and is converted, while %CF%F0 is not UTF-8, as F0
    // cannot follow CF. The host localhost is dropped, another host becomes //server, and the
    // slash before a drive letter goes.
    const std::pair<std::string, std::string> cases[] = {
        {"file:///home/a%20b", "/home/a b"},
        {"FILE:///tmp/x.qvx", "/tmp/x.qvx"},
        {"file://localhost/etc/hosts", "/etc/hosts"},
        {"file:///C:/data/run.qvx", "C:/data/run.qvx"},
        {"file:///c|/data", "c:/data"},
        {"file:/tmp/x", "/tmp/x"},
        {"file://server/share/x", "//server/share/x"},
        {"file:///tmp/%D0%9F%d1%80", "/tmp/\xCF\xF0"},  // UTF-8 escapes become Windows-1251 letters
        {"file:///tmp/%CF%F0", "/tmp/\xCF\xF0"},        // Windows-1251 escapes stay as they are
        {"file:///a%2", "/a%2"},                        // an incomplete escape is kept
        {"file:///a%zz", "/a%zz"},
        {"C:\\dir\\50%20off", "C:\\dir\\50%20off"},      // not a URL: unchanged
        {"http://host/%20", "http://host/%20"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(UrlToFileName(in), out) << in;
    EXPECT_EQ(SlashToBackslash("a/b/c\\d"), "a\\b\\c\\d");
}

TEST(TextUtils, NativePathTranslatesLanguageFileNames)
{
    // The result is a path for the system, so the conversion runs opposite to UrlToFileName: the
    // Windows-1251 byte 0xCF becomes the UTF-8 pair D0 9F, and backslashes become slashes.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\data\\run.qvx", "C:/data/run.qvx"},
        {"\\home\\u\\a.txt", "/home/u/a.txt"},
        {"/home/u/a.txt", "/home/u/a.txt"},
        {"data\\x.txt", "data/x.txt"},
        {"file:///home/a%20b", "/home/a b"},
        {"dir\\\xCF.txt", "dir/\xD0\x9F.txt"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(NativePath(in), out) << in;
}
