// Layout and drawing: a full redraw lays out and draws everything; otherwise only the figures that changed or
// were added are drawn again, and only the pixels they cover are shown anew.
#include "GraphArea.h"

#include "GraphArea_Limits.h"
#include "QtColors.h"
#include "QtGuard.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace qarven {

namespace {

// The frame keeps this far from the control's edges, and the data this far inside the frame's axes.
constexpr int32_t FrameInset = 5;

// A marker rather than a real rectangle: only Right carries the meaning, so test with isWhole
// before reading any edge as a pixel.
constexpr TRect WholeBounds{0, 0, WholeBoundsRight, 0};

bool isWhole(const TRect& r) { return r.Right == WholeBoundsRight; }
bool isEmpty(const TRect& r) { return r.Right == EmptyBoundsRight; }

// A rectangle given by its edge pixels, both included.
TRect inclusive(int32_t left, int32_t top, int32_t right, int32_t bottom) { return {left, top, right + 1, bottom + 1}; }

// Lifts the clip on every way out.
class ClipScope {
public:
    // Sets no clip itself. The caller sets one afterwards, and the destructor lifts it even when a
    // figure's Draw throws. The canvas must outlive the scope.
    explicit ClipScope(TCanvas& canvas) : canvas_(canvas) {}
    ~ClipScope() { canvas_.SetClipRect(std::nullopt); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    TCanvas& canvas_;
};

// Leaves the canvas with this solid brush; the previous brush is not restored.
void fill(TCanvas& canvas, TColor colour, const TRect& box)
{
    canvas.Brush = {colour, TBrushStyle::Solid};
    canvas.FillRect(box);
}

}  // namespace

// Runs in a fixed order: blank the picture, collect marker margins and automatic limits, separate
// equal limits, then lay out with or without the frame. The buffer's mapping is derived last
// because it copies the data mapping.
void TGraphArea::ComputeLayout()
{
    main_.SetSize(width(), height());
    TCanvas& canvas = main_.Canvas();
    // A clip left in place would keep the fill below from reaching the whole picture.
    canvas.SetClipRect(std::nullopt);
    const TRect whole{0, 0, main_.Width(), main_.Height()};
    fill(canvas, Color(), whole);
    // Both canvases get the same font, since a figure may be drawn through either the data mapping
    // or the buffer mapping.
    canvas.Font = buffer_.Canvas().Font = CanvasFont();

    // Markers and columns ask for room in pixels before the data rectangle is known: they measure against the
    // frame's rectangle.
    TPlotArea probe;
    probe.Canvas = &canvas;
    probe.Width = whole.Right;
    probe.Height = whole.Bottom;
    probe.Left = probe.Top = FrameInset;
    // Right and Bottom are the last pixels inside: a width of 400 gives 400 - 5 - 1 = 394, which
    // leaves pixels 395 to 399 free.
    probe.Right = whole.Right - FrameInset - 1;
    probe.Bottom = whole.Bottom - FrameInset - 1;
    const TMarkerMargins margins = autoscale(probe);
    // Must follow autoscale, which can itself deliver equal limits, for example when all points
    // share one x, and must precede the layout that builds a scale from them.
    WidenEqualLimits(limits_[Limit::XMin], limits_[Limit::XMax]);
    WidenEqualLimits(limits_[Limit::YMin], limits_[Limit::YMax]);

    // Becomes true only once layoutWithFrame has returned, so an exception on the way leads to the
    // layout without a frame.
    bool framed = false;
    if (hasAxes_) {
        try {
            layoutWithFrame(margins);
            framed = true;
        } catch (const std::exception&) {
            // Limits that the frame cannot lay out: the picture goes without it, and without what it half drew.
            fill(canvas, Color(), whole);
        }
    }
    if (!framed)
        layoutWithoutFrame();

    // The same world range as the data rectangle, moved to the buffer's origin. Data pixels 40 to
    // 339 become 0 to 299, so a figure lands on the same spot once the buffer is drawn at the data
    // rectangle's corner.
    bufferMapping_ = dataMapping_;
    bufferMapping_.Canvas = &buffer_.Canvas();
    bufferMapping_.Left = bufferMapping_.Top = 0;
    bufferMapping_.Right = dataMapping_.Right - dataMapping_.Left;
    bufferMapping_.Bottom = dataMapping_.Bottom - dataMapping_.Top;
}

// Joins the bounds of the plots taking part, takes the largest margin on each side, and writes
// only those x and y limits that are automatic. Returns the margins, which are collected even when
// all limits are fixed.
TMarkerMargins TGraphArea::autoscale(const TPlotArea& probe)
{
    // Only the first four flags count here: the x and y limits, in the same order as the entries
    // of found.
    const bool anyAuto = std::any_of(limitAuto_.begin(), limitAuto_.begin() + 4, [](bool a) { return a; });
    // The range from -1 to 1 stays in force for automatic limits when no plot reports bounds.
    std::array<long double, 4> found{-1, 1, -1, 1};
    TMarkerMargins margins;
    bool first = true;
    const auto contribute = [&](TFigure* item) {
        // Maps and surfaces, once they exist, contribute their x and y ranges here.
        auto* plot = dynamic_cast<TPlot2dObject*>(item);
        // Items that are not two-dimensional plots affect neither limits nor margins.
        if (!plot)
            return;
        if (anyAuto)
            if (const std::optional<TDataBounds> b = plot->GetDataBounds()) {
                // The first bounds replace the default instead of joining it; otherwise data from
                // 5 to 9 would give -1 to 9.
                if (first)
                    found = {b->XMin, b->XMax, b->YMin, b->YMax};
                else
                    found = {std::min(found[0], b->XMin), std::max(found[1], b->XMax), std::min(found[2], b->YMin),
                             std::max(found[3], b->YMax)};
                first = false;
            }
        const TMarkerMargins m = plot->MarkerMargins(probe);
        margins = {std::max(margins.Left, m.Left), std::max(margins.Right, m.Right), std::max(margins.Top, m.Top),
                   std::max(margins.Bottom, m.Bottom)};
    };
    if (plotKind_ != TAreaPlotKind::None) {
        // Style 1 takes the first plot in the list, style 2 the last one, since each later plot
        // overwrites chosen. Any other value lets all plots contribute.
        if (bndStyle_ == 1 || bndStyle_ == 2) {
            TFigure* chosen = nullptr;
            for (int32_t i = 1; i <= GetObjectCount(); ++i)
                if (dynamic_cast<TPlot2dObject*>(item(i)) && (!chosen || bndStyle_ == 2))
                    chosen = item(i);
            if (chosen)
                contribute(chosen);
        } else
            for (int32_t i = 1; i <= GetObjectCount(); ++i)
                contribute(item(i));
    }
    for (int32_t i = 0; i < 4; ++i)
        if (limitAuto_[i])
            limits_[i] = found[i];
    return margins;
}

// Lays out and draws the axes, then derives two mappings from the inner rectangle: one for the
// whole frame, one for the data including the markers' room. May throw; ComputeLayout then falls
// back to layoutWithoutFrame.
void TGraphArea::layoutWithFrame(const TMarkerMargins& margins)
{
    TPlotArea frame;
    frame.Canvas = &main_.Canvas();
    frame.Width = main_.Width();
    frame.Height = main_.Height();
    frame.Left = frame.Top = FrameInset;
    frame.Right = frame.Width - FrameInset - 1;
    frame.Bottom = frame.Height - FrameInset - 1;
    frame.XMin = limits_[Limit::XMin];
    frame.XMax = limits_[Limit::XMax];
    frame.YMin = limits_[Limit::YMin];
    frame.YMax = limits_[Limit::YMax];
    frame.BackColor = Color();
    TGraph2d& graph2d = *graph_->Graph2d;
    // The limits end this far inside the axes: the markers' own room plus the fixed inset.
    graph2d.LeftMargin = margins.Left + FrameInset;
    graph2d.RightMargin = margins.Right + FrameInset;
    graph2d.TopMargin = margins.Top + FrameInset;
    graph2d.BottomMargin = margins.Bottom + FrameInset;
    // Maps: the frame shows the map's z range in a colour bar (ZShown with the map's ZMin and ZMax).
    graph_->ZShown = 0;
    graph_->Layout(frame);
    graph_->Draw(frame);

    // The limits sit inside the frame; the frame's own pixels and the room of the markers get world values
    // through the same mapping.
    const TPlotArea inner = graph2d.Inner;
    // Pixel rows count downwards, so the lowest y value belongs to the Bottom edge.
    frame.XMin = inner.PixelToX(frame.Left);
    frame.XMax = inner.PixelToX(frame.Right);
    frame.YMin = inner.PixelToY(frame.Bottom);
    frame.YMax = inner.PixelToY(frame.Top);
    TPlotArea data = inner;
    // Pixel edges move first and world values follow from them. On a linear scale with 0 at pixel
    // 50 and 10 at pixel 150, a left margin of 5 gives Left 45 and XMin -0.5.
    data.Left -= margins.Left;
    data.Right += margins.Right;
    data.Top -= margins.Top;
    data.Bottom += margins.Bottom;
    data.XMin = inner.PixelToX(data.Left);
    data.XMax = inner.PixelToX(data.Right);
    data.YMin = inner.PixelToY(data.Bottom);
    data.YMax = inner.PixelToY(data.Top);
    data.BackColor = Color();
    // Stored only at the end, so an exception above leaves these members as they were.
    frameMapping_ = frame;
    dataMapping_ = data;
    axesMappingValid_ = true;
}

// The data rectangle takes the whole picture and serves as frame mapping too. Clearing
// axesMappingValid_ turns off grid lines, the redrawing of the frame and zooming by band.
void TGraphArea::layoutWithoutFrame()
{
    TPlotArea data;
    data.Canvas = &main_.Canvas();
    data.Width = main_.Width();
    data.Height = main_.Height();
    data.Right = data.Width - 1;
    data.Bottom = data.Height - 1;
    data.XMin = limits_[Limit::XMin];
    data.XMax = limits_[Limit::XMax];
    data.YMin = limits_[Limit::YMin];
    data.YMax = limits_[Limit::YMax];
    data.BackColor = Color();
    dataMapping_ = frameMapping_ = data;
    axesMappingValid_ = false;
}

// Keeps the buffer as large as the data rectangle. Its figures are not in the list and cannot be
// drawn again, so their pixels are stretched to the new size.
void TGraphArea::FitFigureBuffer()
{
    if (!bufferInUse_)
        return;
    // Right and Bottom are included pixels, hence the added one: 40 to 339 is 300 wide.
    const int32_t w = dataMapping_.Right - dataMapping_.Left + 1, h = dataMapping_.Bottom - dataMapping_.Top + 1;
    if (buffer_.Width() == w && buffer_.Height() == h)
        return;
    // Taken before SetSize, because the old pixels are the source of the stretching.
    const QImage old = buffer_.Image();
    buffer_.SetSize(w, h);
    buffer_.Canvas().StretchDraw({0, 0, buffer_.Width(), buffer_.Height()}, old, std::nullopt);
}

// Starts an empty buffer: sized to the data rectangle and filled with the background, so it hides
// nothing when drawn at the start of a composition.
void TGraphArea::ClearFigureBuffer()
{
    buffer_.SetSize(dataMapping_.Right - dataMapping_.Left + 1, dataMapping_.Bottom - dataMapping_.Top + 1);
    buffer_.Canvas().SetClipRect(std::nullopt);
    fill(buffer_.Canvas(), Color(), {0, 0, buffer_.Width(), buffer_.Height()});
}

// Only sets the clip; callers hold a ClipScope that removes it.
void TGraphArea::clipToData()
{
    main_.Canvas().SetClipRect(inclusive(dataMapping_.Left, dataMapping_.Top, dataMapping_.Right, dataMapping_.Bottom));
}

// Both callers draw the grid after the buffer's image and before the list's figures, so it lies
// between them.
void TGraphArea::drawGridLines()
{
    // The grid lines are those the axes collected when they were drawn last.
    if (!axesMappingValid_ || !graph_->Fits || ScaleGrid() == TGridMode::gmNone)
        return;
    graph_->Graph2d->XAxis->DrawGrid(main_.Canvas(), 0, 0);
    graph_->Graph2d->YAxis->DrawGrid(main_.Canvas(), 0, 0);
}

// Builds on ComputeLayout, which has just blanked the picture and drawn the axes. The order gives
// the layers: buffer, grid, figures.
void TGraphArea::Compose()
{
    TCanvas& canvas = main_.Canvas();
    const ClipScope unclip(canvas);
    if (ClipToData)
        clipToData();
    if (bufferInUse_)
        canvas.Draw(dataMapping_.Left, dataMapping_.Top, buffer_.Image(), std::nullopt);
    drawGridLines();
    if (hasFigures_)
        list_->Draw(dataMapping_);
}

// Redraws without a new layout. On entry dirty_ names the pixels to erase; on return it also
// covers the figures drawn for the first time, ready for showDirty.
void TGraphArea::RedrawFigures()
{
    if (!hasFigures_)
        return;
    TCanvas& canvas = main_.Canvas();
    const ClipScope unclip(canvas);
    if (ClipToData)
        clipToData();
    else {
        // Unclipped figures may have marked the axes or the margins, so the whole picture is
        // blanked and the frame drawn again.
        dirty_ = WholeBounds;
        fill(canvas, Color(), {0, 0, main_.Width(), main_.Height()});
        if (axesMappingValid_)
            graph_->Draw(frameMapping_);
    }
    const TPlotArea& d = dataMapping_;
    const TRect dataRect = inclusive(d.Left, d.Top, d.Right, d.Bottom);
    // With a buffer in use, erasing means putting its pixels back; without one, the background
    // colour is enough.
    if (bufferInUse_) {
        if (isWhole(dirty_))
            canvas.Draw(d.Left, d.Top, buffer_.Image(), std::nullopt);
        else if (!isEmpty(dirty_)) {
            const QImage& buffer = buffer_.Image();
            // Control pixels become buffer pixels, cut to the buffer's size. With d.Left 40, dirty
            // columns 30 to 60 become -10 to 20, then 0 to 20, and are drawn from column 40.
            const QRect part = QRect(QPoint(dirty_.Left - d.Left, dirty_.Top - d.Top), QPoint(dirty_.Right - d.Left, dirty_.Bottom - d.Top))
                                   .intersected(buffer.rect());
            if (!part.isEmpty())
                canvas.Draw(part.left() + d.Left, part.top() + d.Top, buffer.copy(part), std::nullopt);
        }
    } else if (ClipToData && !isEmpty(dirty_))
        fill(canvas, Color(), isWhole(dirty_) ? dataRect : inclusive(dirty_.Left, dirty_.Top, dirty_.Right, dirty_.Bottom));
    drawGridLines();
    for (int32_t i = 1; i <= GetObjectCount(); ++i) {
        TFigure* figure = item(i);
        if (!figure->Visible)
            continue;
        // Figures already drawn are repainted without adding to dirty_; the others are drawn in
        // full and report the pixels they cover.
        if (figure->Drawn)
            figure->Repaint(d);
        else {
            figure->Draw(d);
            addDirty(figure->BoundsRect);
        }
    }
}

// Adds figures on top of the existing picture and erases nothing, so it suits only figures
// appended at the end of the list.
void TGraphArea::DrawNewFigures()
{
    if (!hasFigures_)
        return;
    const ClipScope unclip(main_.Canvas());
    if (ClipToData)
        clipToData();
    // Searches backwards for the last figure already drawn. With Drawn set on items 1, 2 and 4 of
    // 5, only item 5 is drawn now; with none set, drawing starts at item 1.
    int32_t lastDrawn = GetObjectCount();
    while (lastDrawn >= 1 && !item(lastDrawn)->Drawn)
        --lastDrawn;
    for (int32_t i = lastDrawn + 1; i <= GetObjectCount(); ++i)
        if (item(i)->Visible) {
            item(i)->Draw(dataMapping_);
            addDirty(item(i)->BoundsRect);
        }
}

// Draws a figure into the buffer instead of keeping it in the list. The screen follows at the next
// rebuild, which figuresChanged_ triggers.
void TGraphArea::DrawFigureNow(TFigure& figure)
{
    if (auto* settled = dynamic_cast<TGFig*>(&figure))
        settled->Settings = figureSettings_;
    // A pending layout must come first, since the figure is placed through bufferMapping_.
    // Existing buffer contents are scaled to the new size; an unused buffer starts blank.
    if (fullRedraw_) {
        ComputeLayout();
        if (bufferInUse_)
            FitFigureBuffer();
        else
            ClearFigureBuffer();
        Compose();
        fullRedraw_ = false;
        dirty_ = WholeBounds;
    } else if (!bufferInUse_)
        ClearFigureBuffer();
    figure.Draw(bufferMapping_);
    TRect bounds = figure.BoundsRect;
    // The bounds come back in buffer pixels and dirty_ holds control pixels. The whole and empty
    // markers stay unshifted, or they would no longer be recognised.
    if (!isEmpty(bounds) && !isWhole(bounds))
        bounds = {bounds.Left + dataMapping_.Left, bounds.Top + dataMapping_.Top, bounds.Right + dataMapping_.Left,
                  bounds.Bottom + dataMapping_.Top};
    addDirty(bounds);
    figuresChanged_ = true;
    // Set last, because the code above reads the old value to choose between keeping and clearing
    // the buffer.
    bufferInUse_ = true;
}

// Does the largest pending job only: a full redraw includes changed figures, and RedrawFigures
// also draws appended ones.
void TGraphArea::rebuild()
{
    // Monochrome pictures are masked whole: in that mode every change draws the whole picture again.
    if (monochrome_ && (figuresChanged_ || figuresAppended_))
        fullRedraw_ = true;
    if (fullRedraw_) {
        dirty_ = WholeBounds;
        ComputeLayout();
        FitFigureBuffer();
        Compose();
        // Maps: the map draws its colour legend here, into the frame's legend area.
        if (monochrome_)
            main_.Mask(Color());
    } else if (figuresChanged_)
        RedrawFigures();
    else if (figuresAppended_)
        DrawNewFigures();
    // Reached only without an exception; after a failure the flags stay set and the next call
    // tries again.
    fullRedraw_ = figuresChanged_ = figuresAppended_ = false;
    // Axes or listed figures need the composed picture. A buffer alone is shown directly, and with
    // nothing to show the pointer is null.
    shown_ = hasAxes_ || hasFigures_ ? &main_ : bufferInUse_ ? &buffer_ : nullptr;
}

// Passes the collected region to Qt, which paints later, and starts collecting afresh. QRect built
// from two points includes both corners.
void TGraphArea::showDirty()
{
    if (isWhole(dirty_))
        update();
    else if (!isEmpty(dirty_))
        update(QRect(QPoint(dirty_.Left, dirty_.Top), QPoint(dirty_.Right, dirty_.Bottom)));
    dirty_ = EmptyBounds;
}

void TGraphArea::Redraw()
{
    rebuild();
    showDirty();
}

// Null while there is nothing to show. The image belongs to the area, so callers must not keep the
// pointer across a redraw.
const QImage* TGraphArea::ShownBitmap() { return shown_ ? &shown_->Image() : nullptr; }

void TGraphArea::paintEvent(QPaintEvent* event)
{
    CatchAtQtFrame("paint", [&] {
        // Read before rebuild, which clears these flags.
        const bool stale = fullRedraw_ || figuresChanged_ || figuresAppended_;
        const TRect pending = dirty_;
        rebuild();
        // Pixels still waiting for showDirty are kept. What rebuild added needs no record, since a
        // stale picture is either painted whole now or updated whole below.
        dirty_ = pending;
        // What changed may reach beyond the part being painted now.
        if (stale && !event->region().contains(rect()))
            update();
    });
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color()));
    if (shown_)
        painter.drawImage(0, 0, shown_->Image());
    // Painted on the control only, so the band does not enter the bitmap that ShownBitmap returns.
    if (bandActive_) {
        // Inverted, so that the band shows on any picture.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        // The colour has no effect, because this raster operation inverts the destination and
        // ignores the source.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(std::min(bandX0_, bandX1_), std::min(bandY0_, bandY1_)),
                               QPoint(std::max(bandX0_, bandX1_), std::max(bandY0_, bandY1_))));
    }
}

void TGraphArea::resizeEvent(QResizeEvent* event)
{
    // The layout depends on the control's size, so Redraw has to start from a new one.
    markFullRedraw();
    CatchAtQtFrame("resize", [&] { Redraw(); });
    QWidget::resizeEvent(event);
}

}  // namespace qarven
