// A picture file shown stretched over a world rectangle.
#pragma once

#include "QFigures_Lines.h"

#include <QImage>

namespace qarven {

class TGPicture : public TGLine {
public:
    std::string GetKindName() const override { return "Picture"; }
    // Loads the file when its name differs from the one loaded last; a loading failure raises EInvalidPicture.
    void Paint(const TPlotArea& area) override;
    bool HitTest(const TPlotArea& area, long double x, long double y) override;

    std::string FileName;  // a language file name
    TColor TransparentColour = 0;  // above 0: pixels of this colour are left out

    const std::string& LoadedName() const { return loadedName_; }

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGPicture>(); }
    void CopyFrom(const TGObject& source) override;

private:
    std::string loadedName_;
    QImage picture_;
};

}  // namespace qarven
