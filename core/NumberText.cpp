/*
 * Converts reals to text and back, writes unsigned integers in a chosen base and lines up number
 * texts in columns. Finite reals pass through one 18-digit decimal expansion, which is then laid
 * out in fixed or exponent form; infinities and NaNs are answered before that. Parsing checks the
 * syntax itself first and leaves the conversion to strtold_l. Both directions share one C locale
 * object, so the decimal separator is a point.
 */
#include "NumberText.h"

#include "FloatPolicy.h"
#include "TextUtils.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace qarven {

namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// The 18 significant digits (rounded) and the decimal exponent of a finite, non-negative x.
void decimalDigits(long double x, std::string& digits, int& exponent)
{
    char buffer[64];
    // uselocale switches the calling thread only; the previous locale has to be put back once
    // snprintf is done.
    const locale_t previous = uselocale(cLocale());
    std::snprintf(buffer, sizeof buffer, "%.17Le", x);  // d.ddddddddddddddddde+XX
    uselocale(previous);
    digits.assign(1, buffer[0]);
    digits.append(buffer + 2, 17);
    // Index 1 is the point, 2 to 18 the decimals and 19 the "e", so the signed exponent starts at
    // 20: "+06" reads as 6.
    exponent = std::atoi(buffer + 20);
}

std::string exponentForm(int maxLen, char sign, const std::string& digits, int exponent)
{
    std::string mantissa = std::string(1, sign) + digits[0] + "." + digits.substr(1);
    std::string tail;
    if (exponent != 0)
        tail = std::string("E") + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    // Drops trailing zeros, then further digits until mantissa and tail fit; digits are cut, not
    // rounded. 1234567 with maxLen 10 has the tail "E+6", leaving 7 characters for " 1.2345". The
    // loop stops at the point, so the sign and first digit stay even if maxLen is smaller.
    while (mantissa.back() != '.'
           && (mantissa.back() == '0' || mantissa.size() + tail.size() > static_cast<size_t>(std::max(maxLen, 0))))
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    return mantissa + tail;
}

std::string fixedForm(char sign, const std::string& digits, int exponent)
{
    // Leading zeros bring the first digit to its place: 0.05 has exponent -2, so "00" goes before
    // "5..." and one whole digit is split off, giving " 0.05".
    std::string all = exponent < 0 ? std::string(-exponent, '0') + digits : digits;
    const size_t whole = static_cast<size_t>(std::max(exponent, 0)) + 1;
    std::string text = std::string(1, sign) + all.substr(0, whole) + "." + all.substr(whole);
    // The point ends this loop, so the zeros of a whole number such as 100000 survive.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string finiteText(int maxLen, long double x)
{
    // Negative zero gets the blank sign too.
    const char sign = std::signbit(x) && x != 0 ? '-' : ' ';
    std::string digits;
    int exponent = 0;
    decimalDigits(std::fabs(x), digits, exponent);
    if (exponent >= -3 && exponent <= 5) {
        std::string fixed = fixedForm(sign, digits, exponent);
        // The exponent form wins only if it is really shorter. With maxLen 30 this branch is not
        // reached, as the longest fixed text has 23 characters: sign, point, three zeros and 18
        // digits.
        if (fixed.size() > static_cast<size_t>(std::max(maxLen, 0))) {
            std::string shorter = exponentForm(maxLen, sign, digits, exponent);
            if (shorter.size() < fixed.size())
                return shorter;
        }
        return fixed;
    }
    return exponentForm(maxLen, sign, digits, exponent);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number syntax that StrToReal accepts, between optional blanks.
bool wellFormed(const std::string& s)
{
    size_t i = 0;
    const size_t n = s.size();
    while (i < n && s[i] == ' ')
        ++i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && isDigit(s[i]))
        ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i]))
            ++i, ++digits;
    }
    // Digits on either side of the point suffice: "5." and ".5" pass, "." does not.
    if (digits == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < n && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    while (i < n && s[i] == ' ')
        ++i;
    return i == n;
}

}  // namespace

bool IsUndefined(const long double& x)
{
    // Copies only the ten value bytes, leaving out the padding of a long double. The test needs
    // byte 7 to be 0xFF, so the default x87 NaN, with 0xC0 there, is not taken for undefined.
    unsigned char bytes[10];
    std::memcpy(bytes, &x, sizeof bytes);
    return bytes[7] == 0xFF && bytes[8] == 0xFF && bytes[9] == 0xFF;
}

long double UndefinedReal()
{
    long double x = 0;
    std::memset(&x, 0xFF, 10);
    return x;
}

std::string RealToText(int maxLen, long double x)
{
    if (std::isinf(x))
        return x > 0 ? "infinity" : "-infinity";
    if (std::isnan(x))
        return "NAN";
    return finiteText(maxLen, x);
}

std::string RealToStr(long double x)
{
    return RealToText(30, x);
}

std::string RealToStrUndef(long double x)
{
    // Must precede RealToStr, which would show this NaN as "NAN".
    if (IsUndefined(x))
        return "";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";
    return RealToStr(x);
}

long double StrToReal(const std::string& s)
{
    static const char* const message = "Invalid floating value";
    if (!wellFormed(s))
        throw EMathError(MathErrorKind::General, message);
    // strtold_l leaves errno alone on success, so an old ERANGE has to be cleared. Underflow can
    // set ERANGE as well, hence the extra test for infinity.
    errno = 0;
    char* end = nullptr;
    const long double value = strtold_l(s.c_str(), &end, cLocale());
    if (errno == ERANGE && std::isinf(value))
        throw EMathError(MathErrorKind::Overflow);
    return value;
}

std::string IntToBase(uint32_t value, int base)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (base < 2 || base > 36)
        return "";
    std::string text;
    // Runs at least once so that 0 yields "0". Remainders come lowest digit first and are put in
    // front: 10 in base 2 gives 0, 1, 0, 1 and so "1010".
    do {
        text.insert(text.begin(), digits[value % static_cast<uint32_t>(base)]);
        value /= static_cast<uint32_t>(base);
    } while (value != 0);
    return text;
}

namespace {

void checkLength(const std::string& s)
{
    if (s.size() >= 256)
        throw EConvertError("Error: string length>255, length=" + std::to_string(s.size()));
}

}  // namespace

std::string PadLeft(const std::string& s, int width)
{
    checkLength(s);
    if (width <= 0 || s.size() >= static_cast<size_t>(width))
        return s;
    return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

std::string FormatNumberText(const std::string& s, int width, int decimals)
{
    std::string t = StripBlanks(s);
    checkLength(t);
    size_t points = 0, exponents = 0;
    for (char c : t) {
        points += c == '.';
        exponents += c == 'e' || c == 'E';
    }
    if (points > 1 || exponents > 1)
        throw EConvertError("Error: string \"" + t + "\" is not a number");
    const size_t wanted = static_cast<size_t>(std::max(decimals, 0));
    const auto shorterThanWidth = [&] { return width > 0 && t.size() < static_cast<size_t>(width); };
    // With width 8 and decimals 2, "3.14159" is cut to "3.14", "3.5" gains one blank and "42"
    // three; after PadLeft the point, or the blank standing for it, is the sixth character in all
    // three.
    if (const size_t point = t.find('.'); point != std::string::npos) {
        size_t endOfDecimals = t.find_first_of("eE", point + 1);
        if (endOfDecimals == std::string::npos)
            endOfDecimals = t.size();
        const size_t present = endOfDecimals - point - 1;
        if (present > wanted) {
            t.erase(point + 1 + wanted, present - wanted);
        } else {
            for (size_t missing = wanted - present; missing > 0 && shorterThanWidth(); --missing)
                t += ' ';
        }
    } else {
        for (size_t missing = wanted + 1; missing > 0 && shorterThanWidth(); --missing)
            t += ' ';
    }
    return PadLeft(t, width);
}

}  // namespace qarven
