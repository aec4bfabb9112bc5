/*
 * Turns a TFont and its byte text into what Qt needs to draw and measure them. MakeQFont picks the
 * families and works out a pixel size from the Windows height, while FontText decodes the text as
 * Windows-1251 or, for the Symbol font, through a table of Unicode characters. TQtTextMetrics
 * measures with these same two functions, so a size it reports belongs to the font and characters
 * they produce; a change to either function changes the measured sizes too. Apart from constant
 * tables and the one shared metrics object, nothing is kept between calls.
 */
#include "QtFonts.h"

#include "Cp1251.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include <array>
#include <cmath>

namespace qarven {

namespace {

constexpr int32_t DefaultPixelSize = 13;
// Fills the table slots that have no character; U+FFFD is Unicode's replacement character.
constexpr char32_t Undefined = 0xFFFD;

// Folds only A to Z, whatever the locale. Other bytes, such as Cyrillic letters in Windows-1251,
// must match exactly.
bool sameAsciiName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool isSymbolFont(const TFont& font) { return sameAsciiName(font.Name, "Symbol"); }

// Metric-compatible stand-ins for the Windows fonts; other names are asked for as they are, with a sans-serif
// fallback.
QStringList families(const std::string& name)
{
    // Symbol can map to an ordinary serif face because FontText has already turned its bytes into
    // Unicode Greek letters and signs.
    static const std::array<std::pair<std::string_view, const char*>, 4> standIns{{
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"Symbol", "Liberation Serif"},
    }};
    for (const auto& [windows, standIn] : standIns)
        if (sameAsciiName(name, windows))
            return {QString::fromLatin1(standIn)};
    return {QString::fromStdString(Cp1251ToUtf8(name)), QStringLiteral("Liberation Sans")};
}

// The Symbol font's code from 0x20 on; the letters are Greek.
constexpr std::array<char32_t, 224> SymbolTable = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212,
    0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D,
    0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D,
    0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D,
    0x223C, Undefined,
    // 0x80
    Undefined, Undefined, Undefined, Undefined, Undefined, Undefined, Undefined, Undefined, Undefined, Undefined,
    Undefined, Undefined, Undefined, Undefined, Undefined, Undefined,
    // 0x90
    Undefined, Undefined, Undefined, Undefined, Undefined, Undefined, Undefined, Undefined, Undefined, Undefined,
    Undefined, Undefined, Undefined, Undefined, Undefined, Undefined,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191,
    0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0,
    0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286,
    0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1,
    0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8,
    0x23A9, 0x23AA,
    // 0xF0
    Undefined, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC,
    0x23AD, Undefined,
};

// Pixel size of the character height for a Windows height; a positive height is the cell height.
int pixelSize(const TFont& font, const QStringList& families)
{
    // A negative height is the character height itself, so -16 gives 16 pixels. INT32_MIN has no
    // positive counterpart in 32 bits and becomes INT32_MAX.
    if (font.Height < 0)
        return font.Height == INT32_MIN ? INT32_MAX : -font.Height;
    if (font.Height == 0)
        return DefaultPixelSize;
    // Qt sizes fonts by character height, so the ratio to the cell height is measured on a probe
    // of the same families and weight. The large probe size keeps rounding in the metrics from
    // mattering.
    constexpr int reference = 1000;
    QFont probe;
    probe.setFamilies(families);
    probe.setPixelSize(reference);
    probe.setBold(font.Bold);
    const qreal cell = QFontMetricsF(probe).height();
    // If the probe's cell is 1150 pixels high, a Height of 30 gives 30 * 1000 / 1150 = 26.09, so
    // 26. The lower bound of 1 keeps tiny fonts valid, since Qt rejects a pixel size of 0.
    return cell > 0 ? std::max(1, static_cast<int>(std::lround(font.Height * reference / cell))) : font.Height;
}

}  // namespace

// Control codes pass unchanged. The 224 entries cover 0x20 to 0xFF, so every other byte has a
// slot: 0x61 reads entry 0x41, the Greek alpha.
char32_t SymbolToUnicode(unsigned char byte) { return byte < 0x20 ? byte : SymbolTable[byte - 0x20]; }

QFont MakeQFont(const TFont& font)
{
    const QStringList names = families(font.Name);
    QFont result;
    result.setFamilies(names);
    // Takes the same family list that the size was probed with; a different list would make the
    // measured ratio wrong.
    result.setPixelSize(pixelSize(font, names));
    result.setBold(font.Bold);
    result.setKerning(false);
    result.setStyleStrategy(QFont::NoAntialias);
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QString FontText(const TFont& font, std::string_view text)
{
    if (!isSymbolFont(font))
        return QString::fromStdString(Cp1251ToUtf8(text));
    // Each byte becomes exactly one character, so the reserved length is enough.
    std::u32string unicode;
    unicode.reserve(text.size());
    for (const char c : text)
        unicode.push_back(SymbolToUnicode(static_cast<unsigned char>(c)));
    return QString::fromStdU32String(unicode);
}

TSize TQtTextMetrics::TextExtent(const TFont& font, std::string_view text) const
{
    const QFontMetrics metrics(MakeQFont(font));
    // The height comes from the font alone: an empty text has width 0 but still the full line
    // height.
    return {metrics.horizontalAdvance(FontText(font, text)), metrics.height()};
}

std::shared_ptr<const TTextMetrics> QtTextMetrics()
{
    static const auto metrics = std::make_shared<const TQtTextMetrics>();
    return metrics;
}

}  // namespace qarven
