// The frame of a 2D plot: the x and y axes with their titles around the data rectangle, and beside it, for
// maps, a z axis with the colour-bar area.
#pragma once

#include "QGraph_Axes.h"
#include "QGraph_Titles.h"

namespace qarven {

enum class TGridMode : uint8_t { gmNone = 0, gmXZero = 1, gmYZero = 2, gmXYZero = 3, gmRough = 4, gmFine = 5 };

class TGraph2d : public TGObject {
public:
    TGraph2d();

    // Places axes and titles inside the area and sets the inner area to the data rectangle.
    void Layout(const TPlotArea& area);
    void Draw(const TPlotArea& area) override;

    TPlotArea Inner;  // the data rectangle
    int32_t LeftMargin = 0, RightMargin = 0, TopMargin = 0, BottomMargin = 0;
    std::unique_ptr<TAxis> XAxis, YAxis;
    std::unique_ptr<TAxisTitle> XTitle, YTitle;
    std::string XText, YText;
    uint8_t VerticalY = 0;  // the y title reads upwards, ticks point inwards
    uint8_t GridMode = 0;   // a TGridMode

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGraph2d>(); }
    void CopyFrom(const TGObject& source) override;
};

class TGraph : public TGObject {
public:
    TGraph();

    // Lays out the frame, with the z axis when it is shown; a frame that does not fit leaves a bare data
    // rectangle inside the margins and nothing to draw.
    void Layout(const TPlotArea& area);
    void Draw(const TPlotArea& area) override;

    std::unique_ptr<TGraph2d> Graph2d;
    std::unique_ptr<TAxis> ZAxis;
    std::unique_ptr<TAxisTitle> ZTitle;
    std::string ZText;
    long double ZMin = 0, ZMax = 0;
    TPlotArea Legend;  // the colour bar; Right = -1 when there is none
    TPlotArea Frame;
    uint8_t ZShown = 0;
    uint8_t Fits = 0;

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<TGraph>(); }
    void CopyFrom(const TGObject& source) override;
};

}  // namespace qarven
