#include "Canvas.h"

#include <cstdlib>

namespace qarven {

TBrushStyle BrushStyleFromByte(uint8_t value)
{
    return value <= static_cast<uint8_t>(TBrushStyle::DiagCross) ? static_cast<TBrushStyle>(value) : TBrushStyle::Clear;
}

TSize TFixedTextMetrics::TextExtent(const TFont& font, std::string_view text) const
{
    const int64_t height = font.Height == 0 ? ReferenceHeight : std::llabs(font.Height);
    const auto scaled = [&](int64_t size) { return static_cast<int32_t>((size * height + ReferenceHeight / 2) / ReferenceHeight); };
    return {scaled(CharWidth) * static_cast<int32_t>(text.size()), scaled(LineHeight)};
}

void TCanvas::LineTo(int32_t x, int32_t y)
{
    Line(PenPos, {x, y});
    PenPos = {x, y};
}

}  // namespace qarven
