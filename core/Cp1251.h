// Language strings are Windows-1251 bytes; they become UTF-8 only where they leave the interpreter.
// This is the one conversion of the whole program.
#pragma once

#include <string>
#include <string_view>

namespace qarven {

std::string Cp1251ToUtf8(std::string_view text);
// Characters that Windows-1251 cannot hold become "?"; malformed UTF-8 bytes are taken one by one as Latin-1.
std::string Utf8ToCp1251(std::string_view text);
// The Unicode code point of one Windows-1251 byte.
char32_t Cp1251ToUnicode(unsigned char byte);

}  // namespace qarven
