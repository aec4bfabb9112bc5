/*
 * Draws an image file over the rectangle between the two world points inherited from the line,
 * loading it on the first paint that needs it and keeping it for later paints.
 */
#include "QFigures_Picture.h"

#include "PictureLoader.h"
#include "QFigures_Geometry.h"
#include "TextUtils.h"

namespace qarven {

void TGPicture::Paint(const TPlotArea& area)
{
    if (FileName != loadedName_) {
        picture_ = LoadPicture(QString::fromStdString(NativePath(FileName)));
        // Set after the load has returned, so a load that throws is tried again at the next paint.
        loadedName_ = FileName;
    }
    const std::optional<TColor> transparent = TransparentColour > 0 ? std::optional(TransparentColour) : std::nullopt;
    area.Canvas->StretchDraw({PX1, PY1, PX2 + 1, PY2 + 1}, picture_, transparent);
}

bool TGPicture::HitTest(const TPlotArea& area, long double x, long double y) { return Between(X1, X2, x) && Between(Y1, Y2, y); }

void TGPicture::CopyFrom(const TGObject& source)
{
    TGLine::CopyFrom(source);
    const auto& picture = static_cast<const TGPicture&>(source);
    FileName = picture.FileName;
    TransparentColour = picture.TransparentColour;
    // Copied together with the image, so the copy paints without reading the file again.
    loadedName_ = picture.loadedName_;
    picture_ = picture.picture_;
}

}  // namespace qarven
