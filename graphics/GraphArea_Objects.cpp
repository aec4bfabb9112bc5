// Plot objects and the editing of the list of plot objects and figures.
#include "GraphArea.h"

#include <algorithm>

namespace qarven {

namespace {

// Maps and surfaces, once they exist, count as plot objects here too.
bool isPlotObject(const TFigure* item) { return dynamic_cast<const TPlot2dObject*>(item) != nullptr; }

}  // namespace

TFigure* TGraphArea::AddObject(std::unique_ptr<TFigure> item)
{
    if (ResetHistoryOnAdd && history_.Count() > 0)
        ResetScaleHistory();
    // A surface fills the whole picture: whatever comes after it starts a new one.
    if (plotKind_ == TAreaPlotKind::Surface)
        Clear();
    // The picture moves from the figure buffer to the main bitmap, which takes the buffer in only when drawn whole.
    if (!hasFigures_ && bufferInUse_)
        markFullRedraw();
    hasFigures_ = true;
    figuresAppended_ = true;
    TFigure* added = item.release();
    if (insertPosition_ != 0) {
        list_->Items.Insert(added, insertPosition_);
        figuresChanged_ = true;
        ++insertPosition_;
    } else
        list_->Items.Add(added);
    return added;
}

void TGraphArea::AddFigure(std::unique_ptr<TGFig> figure)
{
    TGFig* added = figure.get();
    AddObject(std::move(figure));
    added->Settings = figureSettings_;
}

void TGraphArea::addPlot2d(std::unique_ptr<TPlot2dObject> object)
{
    auto* added = static_cast<TPlot2dObject*>(AddObject(std::move(object)));
    // Only the first item of an empty list brings the axes.
    if (GetObjectCount() == 1) {
        if (!hasAxes_)
            markFullRedraw();
        hasAxes_ = true;
        plotKind_ = TAreaPlotKind::Plot2d;
        first2d_ = added;
    }
}

void TGraphArea::AddCurve(std::span<const long double> x, std::span<const long double> y)
{
    const size_t n = std::min(x.size(), y.size());
    auto curve = std::make_unique<TCurve2d>(std::vector<long double>(x.begin(), x.begin() + n),
                                            std::vector<long double>(y.begin(), y.begin() + n));
    applyStyle(*curve, true);
    addPlot2d(std::move(curve));
}

void TGraphArea::AddPoint(long double x, long double y)
{
    auto point = std::make_unique<TPoint2d>();
    point->X1 = x;
    point->Y1 = y;
    point->X0 = lastPoint_ ? lastPoint_->X1 : x;
    point->Y0 = lastPoint_ ? lastPoint_->Y1 : y;
    applyStyle(*point, false);
    TPoint2d* added = point.get();
    addPlot2d(std::move(point));
    lastPoint_ = added;
}

void TGraphArea::PutPoint(long double x, long double y)
{
    // A point on its own: a marker in the current style's size and colour, whatever the style draws otherwise.
    AddPoint(x, y);
    lastPoint_->PlotStyle.Style = static_cast<uint8_t>(TPlotKind::Markers);
}

void TGraphArea::AddGrid(std::span<const long double> z, int32_t nx, int32_t ny, long double x0, long double x1,
                         long double y0, long double y1)
{
    // Maps and surfaces are not built yet. Their classes come in here: map modes 1 and 2 make a map (plot kind Map,
    // added through AddObject), map mode 0 clears the area and appends a surface (plot kind Surface). The rest of
    // the area already knows both kinds.
}

void TGraphArea::ForgetObject(const TFigure* item)
{
    if (item == first2d_) {
        first2d_ = nullptr;
        plotKind_ = TAreaPlotKind::None;
    }
    if (item == mapObject_) {
        mapObject_ = nullptr;
        plotKind_ = TAreaPlotKind::None;
    }
    if (item == lastPoint_)
        lastPoint_ = nullptr;
}

void TGraphArea::deleteItem(int32_t n)
{
    TFigure* gone = item(n);
    addDirty(gone->BoundsRect);
    ForgetObject(gone);
    list_->Items.FreeAt(n);
    figuresChanged_ = true;
}

void TGraphArea::DeletePlotObject(int32_t n)
{
    int32_t seen = 0;
    for (int32_t i = 1; i <= GetObjectCount(); ++i)
        if (isPlotObject(item(i)) && ++seen == n) {
            deleteItem(i);
            return;
        }
}

void TGraphArea::Clear()
{
    hasFigures_ = bufferInUse_ = hasAxes_ = false;
    markFullRedraw();
    list_->Items.FreeItems();
    list_->Items.Clear();
    plotKind_ = TAreaPlotKind::None;
    first2d_ = nullptr;
    mapObject_ = nullptr;
    lastPoint_ = nullptr;
    for (TStyleSlot& style : styles_)
        if (style.AutoColour)
            style.Colour = Colors::Green;
    ResetScaleHistory();
}

void TGraphArea::DeleteFigure(int32_t n)
{
    if (n >= 1 && n <= GetObjectCount())
        deleteItem(n);
}

void TGraphArea::DeleteFigures(int32_t a, int32_t b)
{
    if (a < 1 || a > GetObjectCount())
        return;
    b = std::clamp(b, a, GetObjectCount());
    for (int32_t k = a; k <= b; ++k)
        deleteItem(a);
    insertPosition_ = a;
}

void TGraphArea::HideFigures(int32_t first, int32_t last)
{
    if (first < 1 || first > last || last > GetObjectCount())
        return;
    for (int32_t i = first; i <= last; ++i) {
        TFigure* figure = item(i);
        if (!figure->Visible)
            continue;
        figure->Visible = 0;
        figure->Drawn = 0;
        addDirty(figure->BoundsRect);
        figuresChanged_ = true;
    }
}

void TGraphArea::ShowFigures(int32_t first, int32_t last)
{
    if (first < 1 || first > last || last > GetObjectCount())
        return;
    for (int32_t i = first; i <= last; ++i) {
        TFigure* figure = item(i);
        if (figure->Visible)
            continue;
        figure->Visible = 1;
        addDirty(figure->BoundsRect);
        figuresChanged_ = true;
    }
}

void TGraphArea::MoveFigures(int32_t first, int32_t last, long double dx, long double dy)
{
    for (int32_t i = std::max(1, first); i <= std::min(GetObjectCount(), last); ++i) {
        TFigure* figure = item(i);
        if (figure->Drawn)
            addDirty(figure->BoundsRect);
        figure->MoveBy(dx, dy);
        figure->Drawn = 0;
        figuresChanged_ = true;
    }
}

}  // namespace qarven
