#include "TextUtils.h"

#include "Cp1251.h"
#include "FileHelpers.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>

namespace qarven {

namespace {

// Windows-1251 to code page 866 and back, made by tools/tables/make_oem_tables.py; "?" (0x3F) where the other
// code page has no such character.
constexpr std::array<unsigned char, 256> ansiToOem = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
    0xFF, 0xF6, 0xF7, 0x3F, 0xFD, 0x3F, 0x3F, 0x3F, 0xF0, 0x3F, 0xF2, 0x3F, 0x3F, 0x3F, 0x3F, 0xF4,
    0xF8, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xFA, 0xF1, 0xFC, 0xF3, 0x3F, 0x3F, 0x3F, 0x3F, 0xF5,
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
};
constexpr std::array<unsigned char, 256> oemToAnsi = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
    0xA8, 0xB8, 0xAA, 0xBA, 0xAF, 0xBF, 0xA1, 0xA2, 0xB0, 0x3F, 0xB7, 0x3F, 0xB9, 0xA4, 0x3F, 0xA0,
};

std::string mapBytes(std::string s, const std::array<unsigned char, 256>& table)
{
    for (char& c : s)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return s;
}

bool isBlank(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

bool startsWithNoCase(const std::string& s, const char* prefix)
{
    size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= s.size())
            return false;
        char c = s[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// True when s holds a byte above 0x7F and is well-formed UTF-8 throughout.
bool isNonAsciiUtf8(const std::string& s)
{
    bool nonAscii = false;
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        size_t extra;
        if (lead < 0x80)
            extra = 0;
        else if (lead >= 0xC2 && lead < 0xE0)
            extra = 1;
        else if (lead >= 0xE0 && lead < 0xF0)
            extra = 2;
        else if (lead >= 0xF0 && lead < 0xF5)
            extra = 3;
        else
            return false;
        if (extra > 0)
            nonAscii = true;
        if (s.size() - i <= extra && extra > 0)
            return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return nonAscii;
}

std::string percentDecoded(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return isNonAsciiUtf8(out) ? Utf8ToCp1251(out) : out;
}

std::string localeLanguage(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

std::string firstSetVariable(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return "";
}

std::string systemLocaleFromFile(const char* path)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 5, "LANG=") != 0)
            continue;
        std::string value = line.substr(start + 5);
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return "";
}

}  // namespace

std::string UpperCaseStr(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string LowerCaseStr(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string StrToOem(std::string s)
{
    return mapBytes(std::move(s), ansiToOem);
}

std::string StrFromOem(std::string s)
{
    return mapBytes(std::move(s), oemToAnsi);
}

std::string LanguageNameOfLocale(const std::string& locale)
{
    const std::string language = localeLanguage(locale);
    if (language.empty() || language == "C" || language == "POSIX" || language == "en")
        return "English";
    if (language == "ru")
        return "Russian";
    return language;
}

std::string UserLanguageName()
{
    return LanguageNameOfLocale(firstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

std::string SystemLanguageName()
{
    for (const char* path : {"/etc/default/locale", "/etc/locale.conf"})
        if (std::string locale = systemLocaleFromFile(path); !locale.empty())
            return LanguageNameOfLocale(locale);
    return UserLanguageName();
}

int PosFrom(const std::string& sub, const std::string& s, int from)
{
    if (sub.empty())
        return 0;
    const size_t start = from < 1 ? 0 : static_cast<size_t>(from) - 1;
    if (start >= s.size())
        return 0;
    const size_t found = s.find(sub, start);
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

int LastPos(const std::string& s, const std::string& sub)
{
    if (sub.empty())
        return 0;
    const size_t found = s.rfind(sub);
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

int NthPos(const std::string& s, const std::string& sub, int n)
{
    int pos = PosFrom(sub, s, 1);
    for (int k = 1; k < n && pos != 0; ++k)
        pos = PosFrom(sub, s, pos + 1);
    return pos;
}

int NthLastPos(const std::string& s, const std::string& sub, int n)
{
    if (n <= 0 || sub.empty())
        return 0;
    std::string rest = s;
    int pos = 0;
    for (int k = 0; k < n; ++k) {
        pos = LastPos(rest, sub);
        if (pos == 0)
            return 0;
        rest.erase(static_cast<size_t>(pos) - 1);
    }
    return pos;
}

std::string StripBlanks(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    bool quoted = false;
    for (char c : s) {
        if (c == '\'')
            quoted = !quoted;
        if (quoted || c == '\'' || !isBlank(c))
            out += c;
    }
    return out;
}

std::string CollapseBlanks(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    bool quoted = false;
    bool pendingBlank = false;
    for (char c : s) {
        if (!quoted && isBlank(c)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank)
            out += ' ';
        pendingBlank = false;
        if (c == '\'')
            quoted = !quoted;
        out += c;
    }
    return out;
}

std::string UrlToFileName(const std::string& s)
{
    if (!startsWithNoCase(s, "file:"))
        return s;
    std::string rest = s.substr(5);
    if (rest.compare(0, 2, "//") == 0) {
        rest.erase(0, 2);  // the authority follows: empty, "localhost" or a host
        if (startsWithNoCase(rest, "localhost/"))
            rest.erase(0, 9);
        else if (!rest.empty() && rest[0] != '/')
            rest.insert(0, "//");
    }
    // "/C:/x" is the path of a Windows drive.
    if (rest.size() >= 3 && rest[0] == '/' && ((rest[1] >= 'A' && rest[1] <= 'Z') || (rest[1] >= 'a' && rest[1] <= 'z'))
        && (rest[2] == ':' || rest[2] == '|')) {
        rest.erase(0, 1);
        rest[1] = ':';
    }
    return percentDecoded(rest);
}

std::string SlashToBackslash(std::string s)
{
    for (char& c : s)
        if (c == '/')
            c = '\\';
    return s;
}

std::string NativePath(const std::string& languageName)
{
    std::string name = UrlToFileName(languageName);
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return Cp1251ToUtf8(name);
}

void SaveStringToFile(const std::string& name, const std::string& s)
{
    std::FILE* file = std::fopen(NativePath(name).c_str(), "wb");
    if (!file)
        throw EInOutError("Can't create file: " + name, 156);
    const bool written = std::fwrite(s.data(), 1, s.size(), file) == s.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        throw EInOutError("Error writing file: " + name, 157);
}

}  // namespace qarven
