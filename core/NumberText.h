// The language's conversions between numbers and texts, and the formatting of number texts in columns.
// All of them use the C locale, whatever the user's locale.
#pragma once

#include <cfloat>
#include <cstdint>
#include <stdexcept>
#include <string>

static_assert(LDBL_MANT_DIG == 64, "the language's number type is the x87 80-bit extended real");

namespace qarven {

// The run time's conversion error (texts that are too long or are not numbers).
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The undefined value: a real whose bytes 7, 8 and 9 are all 0xFF (recognised by its bytes, never by a
// comparison). UndefinedReal() has all ten bytes 0xFF, as new numeric arrays are filled.
bool IsUndefined(const long double& x);
long double UndefinedReal();

// The number text: the fixed form for decimal exponents -3 to 5, else the exponent form ("E", exponent sign,
// exponent without leading zeros), within maxLen characters where the exponent form allows; the first character
// is the sign position (a blank for positive values and zeros). 18 significant digits at most.
// Infinities give "infinity" and "-infinity", NaNs "NAN".
std::string RealToText(int maxLen, long double x);
// RealToText(30, x): the standard number text of the language.
std::string RealToStr(long double x);
// The empty text for the undefined value; infinities give "INF" and "-INF", other NaNs "NAN"; else RealToStr.
std::string RealToStrUndef(long double x);

// Decimal text to number: optional blanks, sign, digits with an optional point, an optional exponent
// ("E" or "e", sign, digits), optional blanks. Anything else (also an empty text, "inf", "nan", hexadecimal
// forms) raises EMathError (General) "Invalid floating value"; a value beyond the range raises the overflow
// error; one below the smallest subnormal gives 0.
long double StrToReal(const std::string& s);

// The digits of value in base 2 to 36 ("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), most significant first;
// "0" for 0; the empty text for a base outside 2 to 36.
std::string IntToBase(uint32_t value, int base);

// Blanks on the left up to width. A text of 256 characters or more raises EConvertError
// "Error: string length>255, length=<length>".
std::string PadLeft(const std::string& s, int width);

// Aligns a number text in a column of width characters with decimals decimals (points aligned): blanks are
// removed, missing decimals are filled with blanks while the text is shorter than width (for a text without
// a point, one blank for the point and one per decimal), decimals beyond decimals are cut (before an exponent),
// then PadLeft. More than one "." or more than one "e"/"E" raises EConvertError
// "Error: string \"<text>\" is not a number"; a text of 256 characters or more raises as PadLeft.
std::string FormatNumberText(const std::string& s, int width, int decimals);

}  // namespace qarven
