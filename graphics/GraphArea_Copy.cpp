// Copies of the picture: a deep copy of the area (printing, bitmaps, separate windows), the BMP file, and the
// world coordinates of the picture's edges.
#include "GraphArea.h"

#include "FileHelpers.h"
#include "FilePaths.h"
#include "ModalService.h"
#include "TextUtils.h"

namespace qarven {

namespace {

// The item of the copy at the position that the item has in the original.
template <class T>
T* samePlace(const TGCollect& original, const TGCollect& copy, const T* item)
{
    for (int32_t i = 1; item && i <= original.Items.Count(); ++i)
        if (original.Items.At(i) == item)
            return static_cast<T*>(copy.Items.At(i));
    return nullptr;
}

}  // namespace

// Not copied: monochrome mode, automatic colours, palettes, map mode, autoscale source, marker shape and fill,
// retained mode, insert position, the zoom history.
std::unique_ptr<TGraphArea> TGraphArea::Clone() const
{
    auto copy = std::make_unique<TGraphArea>();
    copy->graph_ = CloneOf(*graph_);
    copy->list_ = CloneOf(*list_);
    copy->dataMapping_ = dataMapping_;
    copy->frameMapping_ = frameMapping_;
    copy->dataMapping_.Canvas = copy->frameMapping_.Canvas = &copy->main_.Canvas();
    for (int32_t i = 0; i < 6; ++i)
        copy->SetLimit(i, limits_[i]);
    copy->limitAuto_ = limitAuto_;
    for (int32_t axis = 1; axis <= 3; ++axis) {
        copy->GetAxis(axis).Exponent = GetAxis(axis).Exponent;
        copy->GetAxis(axis).AutoExponent = GetAxis(axis).AutoExponent;
        copy->GetAxis(axis).LabelWidthSetting = GetAxis(axis).LabelWidthSetting;
        copy->SetTitle(axis, Title(axis));
    }
    // The figure colours first: their setters would overwrite the styles' colours.
    copy->figureSettings_.PenColor = figureSettings_.PenColor;
    copy->figureSettings_.BrushColor = figureSettings_.BrushColor;
    for (int32_t style = 0; style < StyleCount; ++style) {
        copy->styles_[style].Size = styles_[style].Size;
        copy->styles_[style].Colour = styles_[style].Colour;
    }
    copy->surfaceColour_ = surfaceColour_;
    copy->gridSurfaceColour_ = gridSurfaceColour_;
    copy->mapColour_ = mapColour_;
    copy->currentStyle_.Style = currentStyle_.Style;
    copy->surfaceStyle_ = surfaceStyle_;
    copy->view_ = view_;
    copy->viewVariant_ = viewVariant_;
    copy->SetAxesColor(AxesColor());
    copy->SetTitlesColor(TitlesColor());
    copy->SetScaleGrid(ScaleGrid());
    copy->MouseScaleEnabled = MouseScaleEnabled;
    copy->SetVerticalYTitle(VerticalYTitle());
    copy->ClipToData = ClipToData;
    copy->hasFigures_ = hasFigures_;
    copy->bufferInUse_ = bufferInUse_;
    if (bufferInUse_)
        copy->buffer_.Assign(buffer_.Image());
    copy->hasAxes_ = hasAxes_;
    copy->first2d_ = samePlace(*list_, *copy->list_, first2d_);
    // Surfaces: the copy's surface takes the copy's axes and titles here.
    copy->mapObject_ = samePlace(*list_, *copy->list_, mapObject_);
    copy->plotKind_ = plotKind_;
    return copy;
}

void TGraphArea::SaveImageAs()
{
    if (!ShownBitmap())
        return;
    FileDialogRequest request;
    request.filter = "Bitmap files|*.bmp|All files|*.*";
    request.initialName = "Figure1.bmp";
    request.save = true;
    const std::optional<FileDialogAnswer> answer = Modal().FileDialog(request);
    if (!answer || answer->fileName.empty())
        return;
    std::string name = answer->fileName;
    if (SplitFileName(name).extension.empty())
        name += ".bmp";
    if (!ShownBitmap()->save(QString::fromStdString(NativePath(name)), "BMP"))
        throw EInOutError("Can't create file: " + name, 156);
}

long double TGraphArea::GetEdge(int32_t k) const
{
    switch (k) {
    case 1: return dataMapping_.PixelToX(0);
    case 2: return dataMapping_.PixelToY(height() - 1);
    case 3: return dataMapping_.PixelToX(width() - 1);
    case 4: return dataMapping_.PixelToY(0);
    default: return 0;
    }
}

}  // namespace qarven
