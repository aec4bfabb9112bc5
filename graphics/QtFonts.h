// Fonts at the Qt boundary: the Windows font names of applications mapped to the installed Liberation fonts,
// texts of the Symbol font mapped to Unicode, and text sizes as Qt renders them.
#pragma once

#include "Canvas.h"

#include <QFont>
#include <QString>

namespace qarven {

// The font as the painter canvas renders it: no antialiasing, no kerning, sized as Windows sizes it.
QFont MakeQFont(const TFont& font);
// The text as the font shows it: a Symbol font's own code, or Windows-1251.
QString FontText(const TFont& font, std::string_view text);
// The Unicode character that the Symbol font shows for a byte.
char32_t SymbolToUnicode(unsigned char byte);

class TQtTextMetrics : public TTextMetrics {
public:
    TSize TextExtent(const TFont& font, std::string_view text) const override;
};

// One shared instance, the default of every painter canvas.
std::shared_ptr<const TTextMetrics> QtTextMetrics();

}  // namespace qarven
