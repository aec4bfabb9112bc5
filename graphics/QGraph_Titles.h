// Axis titles: a text with a small markup (after character #1: "+" raises, "-" lowers, "a" switches to the
// Symbol font, "o" returns to the plain font), rendered into a bitmap and turned in steps of 90 degrees.
#pragma once

#include "QGraph_PlotArea.h"

#include <QImage>

#include <string>

namespace qarven {

class TAxis;

// How the title is turned, and which corner of it the anchor (X, Y) gives.
enum class TTitleOrientation : uint8_t {
    UpsideDown = 0,  // turned by 180 degrees; anchor at the bottom-right corner
    Upwards = 1,     // turned 90 degrees counter-clockwise; anchor at the bottom-left corner
    Horizontal = 2,  // anchor at the top-left corner
    Downwards = 3,   // turned 90 degrees clockwise; anchor at the top-right corner
};

constexpr char TitleCommand = '\x01';

class TAxisTitle : public TGObject {
public:
    // Renders the text in the area's font, unless font, text, orientation and colour are as last time.
    void Render(const TPlotArea& area);
    void Draw(const TPlotArea& area) override;

    int32_t X = 0, Y = 0;       // the anchor
    int32_t H = 0, W = 0;       // height and width of the horizontal text
    int32_t Base = 0;           // where level-0 text starts in the working bitmap
    uint8_t Orientation = 2;    // a TTitleOrientation
    std::string Text;           // Windows-1251 with markup
    TColor Colour = Colors::Black;

    const QImage& Rendered() const { return rotated_; }

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TAxisTitle>(); }
    void CopyFrom(const TGObject& source) override;

private:
    struct Cache {
        std::string FontName, Text;
        int32_t FontHeight = 0;
        uint8_t Orientation = 0;
        TColor Colour = 0;
        bool Valid = false;
    } cache_;
    QImage rotated_, working_;
    TColor transparent_ = 0;
};

// The title of an axis: the text, with the axis's power-of-ten factor put in place of the last comma outside
// brackets (units stay behind the factor), or appended.
void SetTitleWithExponent(const TAxis& axis, TAxisTitle& title, const std::string& text);

}  // namespace qarven
