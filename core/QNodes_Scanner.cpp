/*
 * Reads numbers, names and quoted strings from the source text into nodes. Each Check function
 * returns null when its token cannot start at pos; otherwise a local position runs ahead through
 * the text. pos moves past the token only after the node is made with the starting position, so a
 * failure leaves it unchanged. Positions count from 1, so the character at p has index p - 1.
 */
#include "QNodes_Scanner.h"

#include "Errors.h"
#include "NumberText.h"
#include "QNodes.h"

#include <stdexcept>

namespace qarven {

namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
unsigned char upper(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

// The character at a 1-based position; the NUL that ends the text past its end.
unsigned char at(const std::string& s, int32_t p)
{
    return p >= 1 && static_cast<size_t>(p) <= s.size() ? static_cast<unsigned char>(s[static_cast<size_t>(p - 1)]) : 0;
}

// A number in a base of its own: "#" for 16, or "0(base)" before the digits.
long double basedNumber(const std::string& s, int32_t& p)
{
    long double base = 16;
    if (at(s, p) == '#') {
        ++p;
    } else {
        p += 2;  // "0("
        const int32_t start = p;
        while (isDigit(at(s, p)))
            ++p;
        const std::string digits = s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(p - start));
        if (digits.empty())
            throw std::runtime_error("'' is not a valid integer value");
        // Ten or more digits could overflow stoi, so 99 stands in and fails the range test below.
        base = digits.size() > 9 ? 99 : std::stoi(digits);
        if (base < 2 || base > 36)
            throw std::runtime_error("Base out of range");
        if (at(s, p) != ')')
            throw std::runtime_error("Missing \")\"");
        ++p;
    }
    if (!isDigit(at(s, p)) && !isLetter(at(s, p)))
        throw std::runtime_error("Missing figure");
    long double value = 0;
    // Each digit shifts the value by the base: "#1F" gives 1 * 16 + 15 = 31 and "0(2)101" gives 5.
    for (;;) {
        const unsigned char c = upper(at(s, p));
        int digit;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        else
            break;
        // Any letter or digit counts as part of the number, so "0(2)12" fails at the last 2
        // instead of ending after the 1.
        if (digit >= base) {
            SetError(s, p, 2);
            throw std::runtime_error("Figure out of range");
        }
        value = value * base + digit;
        ++p;
    }
    return value;
}

long double decimalNumber(const std::string& s, int32_t& p)
{
    const int32_t start = p;
    while (isDigit(at(s, p)))
        ++p;
    // A point belongs to the number only with a digit after it: from "5." just the 5 is taken.
    if (at(s, p) == '.' && isDigit(at(s, p + 1))) {
        ++p;
        while (isDigit(at(s, p)))
            ++p;
    }
    // The E is taken even with no digits after it, leaving StrToReal to judge text such as "2E".
    if (at(s, p) == 'E' || at(s, p) == 'e') {
        ++p;
        if (at(s, p) == '+' || at(s, p) == '-')
            ++p;
        while (isDigit(at(s, p)))
            ++p;
    }
    try {
        return StrToReal(s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(p - start)));
    } catch (const std::exception&) {
        throw std::runtime_error("Invalid number");
    }
}

// Reads up to the closing character of one section of a literal; an opening character of the other kind
// starts a nested section, inside which escapes are kept as they stand.
void readSection(const std::string& s, int32_t& p, unsigned char closing, unsigned char other, bool outermost,
                 int32_t opening, std::string& value)
{
    for (;;) {
        const unsigned char c = at(s, p);
        // A NUL inside the text also reads as 0; the size test tells the end apart, so such a NUL
        // is kept as a character.
        if (c == 0 && static_cast<size_t>(p) > s.size())
            RaiseError(s, opening, 112);
        if (c == closing) {
            ++p;
            return;
        }
        if (c == other) {
            value += static_cast<char>(c);
            ++p;
            // Sections nest by alternating quotes, and inner quotes stay in the value: 'say "it"'
            // gives say "it". Here p - 1 is the inner opening quote, where an unclosed section is
            // reported.
            readSection(s, p, other, closing, false, p - 1, value);
            value += static_cast<char>(other);
            continue;
        }
        // "&X;" stands for X, but only where the text goes on after the ";".
        if (c == '&' && at(s, p + 2) == ';' && static_cast<size_t>(p + 3) <= s.size()) {
            // Index p is the X after the "&", so "&';" adds a lone quote in the outermost section
            // and all three characters in a nested one. Skipping X here keeps a quote from closing
            // the section.
            value += outermost ? s.substr(static_cast<size_t>(p), 1) : s.substr(static_cast<size_t>(p - 1), 3);
            p += 3;
            continue;
        }
        value += static_cast<char>(c);
        ++p;
    }
}

}  // namespace

bool& ImaginaryUnitReserved()
{
    static bool on = false;
    return on;
}

TNode* CheckNumber(const SourceText& text, int32_t& pos, TNode**, int32_t, TUserData)
{
    const std::string& s = *text;
    const unsigned char c = at(s, pos);
    if (c != '#' && c != '.' && !isDigit(c))
        return nullptr;
    int32_t p = pos;
    const long double value = c == '#' || (c == '0' && at(s, p + 1) == '(') ? basedNumber(s, p) : decimalNumber(s, p);
    auto* node = new TNmbNode(text, pos, value);
    pos = p;
    return node;
}

TNode* CheckName(const SourceText& text, int32_t& pos, TNode**, int32_t, TUserData data)
{
    const std::string& s = *text;
    if (!isLetter(at(s, pos)) && at(s, pos) != '_')
        return nullptr;
    int32_t p = pos;
    while (isLetter(at(s, p)) || isDigit(at(s, p)) || at(s, p) == '_')
        ++p;
    std::string name = s.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(p - pos));
    if (ImaginaryUnitReserved() && name == "i") {
        // Cleared before raising, so that the reservation does not outlast this error. Only the
        // exact name "i" is caught; "I" and "i2" pass.
        ImaginaryUnitReserved() = false;
        RaiseError(s, p - 1, 153);
    }
    // The comparison is exact, case included; without a keyword list no word is reserved.
    if (data.keywords)
        for (const std::string& reserved : *data.keywords)
            if (reserved == name)
                return nullptr;
    auto* node = new TStrNode(text, pos, std::move(name));
    pos = p;
    return node;
}

TNode* CheckString(const SourceText& text, int32_t& pos, TNode**, int32_t, TUserData)
{
    const std::string& s = *text;
    const unsigned char quote = at(s, pos);
    if (quote != '\'' && quote != '"')
        return nullptr;
    const unsigned char other = quote == '\'' ? '"' : '\'';
    int32_t p = pos + 1;
    std::string value;
    readSection(s, p, quote, other, true, pos, value);
    auto* node = new TStrNode(text, pos, std::move(value));
    pos = p;
    return node;
}

}  // namespace qarven
