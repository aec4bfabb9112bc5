// String helpers of the language: case and code page, language names, substring searches (1-based positions,
// 0 = not found), blanks outside quoted parts, URLs and paths, and the one translation of a language file name
// into a native path.
//
// Language strings are Windows-1251 bytes. Case changes act on ASCII letters only.
#pragma once

#include <string>

namespace qarven {

std::string UpperCaseStr(std::string s);
std::string LowerCaseStr(std::string s);

// Windows-1251 to code page 866 and back. A character that the other code page lacks becomes "?".
std::string StrToOem(std::string s);
std::string StrFromOem(std::string s);

// The language of the user's locale (LC_ALL, else LC_MESSAGES, else LANG) and of the system's locale (LANG of
// /etc/default/locale or /etc/locale.conf, else the user's): "Russian" for ru*, "English" for en*, C and POSIX
// and an unset locale; otherwise the locale's language code as given ("de" for de_DE.UTF-8).
std::string UserLanguageName();
std::string SystemLanguageName();
// The mapping above for one locale name.
std::string LanguageNameOfLocale(const std::string& locale);

// Searches; occurrences may overlap.
// First occurrence of sub in s at or after from (from below 1 counts as 1); 0 for an empty sub.
int PosFrom(const std::string& sub, const std::string& s, int from);
int LastPos(const std::string& s, const std::string& sub);
// The n-th occurrence from the start; n <= 1 gives the first.
int NthPos(const std::string& s, const std::string& sub, int n);
// The n-th occurrence from the end: the last occurrence, then the last one that ends before it, and so on
// (the text is cut before each occurrence found); n <= 0 gives 0.
int NthLastPos(const std::string& s, const std::string& sub, int n);

// Blanks are characters with codes 1 to 32; quoted parts (between single quotes, two single quotes standing for
// one) are left as they are.
// Removes every blank outside quoted parts.
std::string StripBlanks(const std::string& s);
// Outside quoted parts, each run of blanks becomes one space; a run at the end of the text is removed.
std::string CollapseBlanks(const std::string& s);

// A "file:" URL (any letter case) becomes its path: "file:///home/a%20b" gives "/home/a b",
// "file://localhost/x" gives "/x", "file:///C:/x" gives "C:/x", "file://host/x" gives "//host/x"; percent escapes
// are decoded to bytes (a decoded UTF-8 sequence is converted to Windows-1251). Other texts are returned as
// they are.
std::string UrlToFileName(const std::string& s);
// Every "/" becomes "\".
std::string SlashToBackslash(std::string s);

// The native path (UTF-8, "/" separators) of a file name that comes from the language: a "file:" URL becomes
// its path, every "\" becomes "/", the bytes go from Windows-1251 to UTF-8. Absolute names stay absolute and
// relative names stay relative. Every place where a language file name meets the operating system calls this.
std::string NativePath(const std::string& languageName);

// Creates (or truncates) the file named by the language name and writes s; a failure raises EInOutError
// "Can't create file: <name>" or "Error writing file: <name>".
void SaveStringToFile(const std::string& name, const std::string& s);

}  // namespace qarven
