/*
 * Shows an axis title in two stages: Render paints the marked-up text into a bitmap and turns it,
 * and Draw places that bitmap by its anchor. After a change of text, font, colour or orientation
 * Render has to run first, because Draw combines the stored bitmap and sizes with the current
 * Orientation. SetTitleWithExponent writes the markup that Render parses, so a new factor shows
 * after the next Render.
 */
#include "QGraph_Titles.h"

#include "PainterCanvas.h"
#include "QGraph_Axes.h"

#include <QTransform>

#include <algorithm>
#include <cstdlib>

namespace qarven {

namespace {

constexpr const char* SymbolFontName = "Symbol";

}  // namespace

void TAxisTitle::Render(const TPlotArea& area)
{
    const TCanvas& canvas = *area.Canvas;
    const TFont& font = canvas.Font;
    if (cache_.Valid && cache_.FontName == font.Name && cache_.Text == Text && cache_.FontHeight == font.Height &&
        cache_.Orientation == Orientation && cache_.Colour == Colour)
        return;
    cache_ = {font.Name, Text, font.Height, Orientation, Colour, true};

    const int32_t value = font.Height;
    // Raised and lowered pieces get two thirds of the height with its sign kept, so -12 gives -8.
    const int32_t small = value * 2 / 3;
    H = 2 * canvas.TextHeight("Xg");
    W = canvas.TextWidth(Text) + 2;
    // Twice the line height leaves room above and below: for a line of 16, H is 32, plain text
    // starts at row 8 and raised text at row 0.
    Base = H / 4;
    if (working_.width() < W || working_.height() < H)
        working_ = QImage(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);

    int32_t x = 2, y = Base, top = Base, bottom = Base;
    {
        TPainterCanvas work(working_, canvas.Metrics());
        work.Brush = {area.BackColor, TBrushStyle::Solid};
        work.FillRect({0, 0, working_.width(), working_.height()});
        work.Font = font;
        work.Font.Escapement = 0;
        work.Font.Color = Colour;
        int32_t level = 0;
        size_t start = 0;
        for (;;) {
            const size_t command = Text.find(TitleCommand, start);
            const std::string_view piece = std::string_view(Text).substr(start, command == std::string::npos ? std::string::npos : command - start);
            if (!piece.empty()) {
                work.TextOut(x, y, piece);
                const TSize extent = work.TextExtent(piece);
                x += extent.Width;
                top = std::min(top, y);
                bottom = std::max(bottom, y + extent.Height);
            }
            // A command character at the very end stops the loop; otherwise command + 2 is at most
            // the text's length, so the next substr cannot throw.
            if (command == std::string::npos || command + 1 >= Text.size())
                break;
            switch (Text[command + 1]) {
            // Levels stay within -1 to 1, so a second raise changes nothing and one opposite
            // command leads back to the baseline.
            case '+': level = std::min(level + 1, 1); break;
            case '-': level = std::max(level - 1, -1); break;
            case 'a': work.Font.Name = SymbolFontName; break;
            case 'o':
                work.Font.Name = font.Name;
                level = 0;
                break;
            default: break;
            }
            work.Font.Height = level == 0 ? value : small;
            // A lowered piece starts half a character below the baseline, whatever the sign of the font height.
            y = level == 0 ? Base : level > 0 ? 0 : Base + std::abs(value) / 2;
            start = command + 2;
        }
    }
    W = x;
    H = bottom - top;
    transparent_ = area.BackColor;
    // Empty text leaves bottom equal to top; the null image then makes Draw return at once.
    if (W <= 0 || H <= 0) {
        rotated_ = QImage();
        return;
    }
    const QImage band = working_.copy(0, top, W, H);
    switch (static_cast<TTitleOrientation>(Orientation)) {
    case TTitleOrientation::UpsideDown: rotated_ = band.transformed(QTransform().rotate(180)); break;
    case TTitleOrientation::Upwards: rotated_ = band.transformed(QTransform().rotate(270)); break;
    case TTitleOrientation::Downwards: rotated_ = band.transformed(QTransform().rotate(90)); break;
    case TTitleOrientation::Horizontal:
    default: rotated_ = band; break;
    }
}

void TAxisTitle::Draw(const TPlotArea& area)
{
    if (rotated_.isNull())
        return;
    int32_t left = X, top = Y;
    switch (static_cast<TTitleOrientation>(Orientation)) {
    case TTitleOrientation::UpsideDown: left = X - W + 1, top = Y - H + 1; break;
    // Turned text is W pixels tall, and the + 1 puts the anchor on its last row: with W = 40 and Y
    // = 200, top is 161.
    case TTitleOrientation::Upwards: top = Y - W + 1; break;
    case TTitleOrientation::Downwards: left = X - H + 1; break;
    case TTitleOrientation::Horizontal:
    default: break;
    }
    area.Canvas->Draw(left, top, rotated_, transparent_);
    BoundsRect = {left, top, left + rotated_.width(), top + rotated_.height()};
}

void TAxisTitle::CopyFrom(const TGObject& source)
{
    TGObject::CopyFrom(source);
    const auto& title = static_cast<const TAxisTitle&>(source);
    X = title.X;
    Y = title.Y;
    H = title.H;
    W = title.W;
    Base = title.Base;
    Orientation = title.Orientation;
    Text = title.Text;
    Colour = title.Colour;
    // Cache and bitmap travel together: a valid cache without its bitmap would make Render return
    // early and leave Draw nothing to show.
    cache_ = title.cache_;
    rotated_ = title.rotated_;
    working_ = title.working_;
    transparent_ = title.transparent_;
}

void SetTitleWithExponent(const TAxis& axis, TAxisTitle& title, const std::string& text)
{
    if (axis.Exponent == 0) {
        title.Text = text;
        return;
    }
    const std::string factor = ",10" + std::string{TitleCommand, '+'} + std::to_string(axis.Exponent) + std::string{TitleCommand, '-'};
    int depth = 0;
    // Scanning from the end, closing brackets raise the depth. With exponent 3, "p(x,y),kPa" is
    // split at its last comma, while "f(x,y)" gets the factor appended.
    for (size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == ')' || c == ']' || c == '}')
            ++depth;
        else if (c == '(' || c == '[' || c == '{')
            --depth;
        else if (c == ',' && depth == 0) {
            title.Text = text.substr(0, i) + factor + text.substr(i + 1);
            return;
        }
    }
    title.Text = text + factor;
}

}  // namespace qarven
