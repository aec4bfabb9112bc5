/*
 * Computes where the axes, titles and data rectangle of a plot go, then draws them from the stored
 * positions. TGraph decides whether the area is large enough and, for a shown z axis, reserves a
 * strip on the right; TGraph2d divides the remaining rectangle. Texts are measured before
 * positions are set, because the room left for data depends on their size. Layout has to run
 * before Draw, which relies on these positions and on the Fits flag.
 */
#include "QGraph_Frame.h"

#include "PixelMath.h"

namespace qarven {

namespace {

constexpr uint8_t GridLevelOfZeroLine = 1;

}  // namespace

TGraph2d::TGraph2d()
    : XAxis(std::make_unique<TAxis>()), YAxis(std::make_unique<TAxis>()), XTitle(std::make_unique<TAxisTitle>()),
      YTitle(std::make_unique<TAxisTitle>())
{
}

void TGraph2d::Layout(const TPlotArea& area)
{
    TAxis& x = *XAxis;
    TAxis& y = *YAxis;
    const TCanvas& canvas = *area.Canvas;
    Inner.Assign(area);
    x.Min = Inner.XMin;
    x.Max = Inner.XMax;
    y.Min = Inner.YMin;
    y.Max = Inner.YMax;
    x.Inward = y.Inward = VerticalY;
    x.Side = static_cast<uint8_t>(TAxisSide::Below);
    y.Side = static_cast<uint8_t>(TAxisSide::Left);
    x.MeasureText(canvas);
    y.MeasureText(canvas);
    SetTitleWithExponent(x, *XTitle, XText);
    SetTitleWithExponent(y, *YTitle, YText);
    XTitle->Orientation = static_cast<uint8_t>(TTitleOrientation::Horizontal);
    YTitle->Orientation = static_cast<uint8_t>(VerticalY ? TTitleOrientation::Upwards : TTitleOrientation::Horizontal);
    XTitle->Render(area);
    YTitle->Render(area);

    if (VerticalY) {
        y.Y0 = area.Bottom - x.TextHeight - XTitle->H - 2 * x.MinorLen;
        Inner.Top = area.Top + TopMargin + 1;
        Inner.Bottom = y.Y0 - x.MajorLen - BottomMargin - 1;
    } else {
        y.Y0 = area.Bottom - x.TextHeight - x.MinorLen - x.MajorLen;
        Inner.Top = area.Top + YTitle->H + TopMargin + 1;
        Inner.Bottom = y.Y0 - XTitle->H - BottomMargin - 1;
    }
    y.Y1 = area.Top;
    // Column 0 is provisional: it makes the extent below relative to the axis line. Without an
    // upright title, an extent.Left of -40 in an area starting at column 10 puts the axis at
    // column 50, so its labels begin at the area's edge.
    y.X0 = y.X1 = 0;
    // The axis runs past the data rectangle at both ends, so its limits are extrapolated through
    // Inner, whose Top and Bottom must be final by now. With Bottom 200, Top 100 and a range of 0
    // to 10, an axis starting at row 210 gets Min = -1.
    y.Min = Inner.PixelToY(y.Y0);
    y.Max = Inner.PixelToY(y.Y1);
    const TRect extent = y.GetExtent(area);
    if (VerticalY) {
        y.X0 = YTitle->H + area.Left - extent.Left + 3;
        YTitle->X = area.Left;
        // Upright text starts at its lower end, so half its length is added to the middle: rows
        // 200 and 0 with W = 60 give a start at row 130.
        YTitle->Y = (y.Y0 + y.Y1 + YTitle->W) / 2;
    } else {
        y.X0 = area.Left - extent.Left;
        YTitle->X = y.X0 + 5;
        YTitle->Y = area.Top;
    }
    y.X1 = y.X0;
    x.X0 = y.X0;
    x.Y0 = x.Y1 = y.Y0;
    x.X1 = area.Right;
    Inner.Left = y.X0 + extent.Right + LeftMargin + 1;
    Inner.Right = area.Right - RightMargin - 1;
    // As for y, this needs the final Inner.Left and Inner.Right.
    x.Min = Inner.PixelToX(x.X0);
    x.Max = Inner.PixelToX(x.X1);
    if (VerticalY) {
        XTitle->X = (x.X0 + x.X1 - XTitle->W) / 2;
        XTitle->Y = area.Bottom - XTitle->H;
    } else {
        XTitle->X = area.Right - XTitle->W - 5;
        XTitle->Y = x.Y0 - XTitle->H - 2;
    }

    const auto mode = static_cast<TGridMode>(GridMode);
    // The axes receive a pointer to the member Inner itself, so it is valid only as long as this
    // object lives.
    const TPlotArea* gridArea = mode == TGridMode::gmNone ? nullptr : &Inner;
    x.GridArea = y.GridArea = gridArea;
    switch (mode) {
    case TGridMode::gmNone: x.GridLevel = y.GridLevel = 0; break;
    case TGridMode::gmXZero:
        x.GridLevel = GridLevelOfZeroLine;
        y.GridLevel = 0;
        break;
    case TGridMode::gmYZero:
        x.GridLevel = 0;
        y.GridLevel = GridLevelOfZeroLine;
        break;
    // The remaining modes map to consecutive levels: gmXYZero gives 1, the zero-line level, on
    // both axes, gmRough gives 2 and gmFine 3.
    default: x.GridLevel = y.GridLevel = static_cast<uint8_t>(GridMode - 2); break;
    }
}

void TGraph2d::Draw(const TPlotArea& area)
{
    XAxis->Draw(area);
    YAxis->Draw(area);
    XTitle->Draw(area);
    YTitle->Draw(area);
    BoundsRect.Right = WholeBoundsRight;
}

void TGraph2d::CopyFrom(const TGObject& source)
{
    TGObject::CopyFrom(source);
    const auto& graph = static_cast<const TGraph2d&>(source);
    Inner = graph.Inner;
    LeftMargin = graph.LeftMargin;
    RightMargin = graph.RightMargin;
    TopMargin = graph.TopMargin;
    BottomMargin = graph.BottomMargin;
    XAxis = CloneOf(*graph.XAxis);
    YAxis = CloneOf(*graph.YAxis);
    XTitle = CloneOf(*graph.XTitle);
    YTitle = CloneOf(*graph.YTitle);
    XText = graph.XText;
    YText = graph.YText;
    VerticalY = graph.VerticalY;
    GridMode = graph.GridMode;
}

TGraph::TGraph() : Graph2d(std::make_unique<TGraph2d>()), ZAxis(std::make_unique<TAxis>()), ZTitle(std::make_unique<TAxisTitle>()) {}

void TGraph::Layout(const TPlotArea& area)
{
    Legend.Assign(area);
    Frame.Assign(area);
    const TCanvas& canvas = *area.Canvas;
    const int32_t h = canvas.TextHeight("0");
    // Room for twelve digits, plus two text heights when the y title stands upright. Digits 7
    // pixels wide and 14 high need 84 + 28 = 112 pixels.
    const int32_t need = 12 * canvas.TextWidth("0") + (Graph2d->VerticalY ? 2 * h : 0);
    const int32_t width = area.Right - area.Left;
    Fits = width >= need && area.Bottom - area.Top >= 6 * h;
    bool laidOut = false;
    if (Fits && !ZShown) {
        Graph2d->Layout(Frame);
        laidOut = true;
    } else if (Fits) {
        TAxis& z = *ZAxis;
        z.X0 = z.X1 = 0;
        z.Y0 = area.Bottom;
        z.Y1 = area.Top;
        z.Min = ZMin;
        z.Max = ZMax;
        z.Inward = 0;
        z.Side = static_cast<uint8_t>(TAxisSide::Left);
        z.MeasureText(canvas);
        SetTitleWithExponent(z, *ZTitle, ZText);
        ZTitle->Orientation = static_cast<uint8_t>(TTitleOrientation::Upwards);
        ZTitle->Render(area);
        const TRect extent = z.GetExtent(area);
        const int32_t e = extent.Right - extent.Left;
        // For an area 400 pixels wide from column 0, a title height of 14 and an axis extent of
        // 30, the frame ends at 400 - 14 - 20 - 30 - 4 = 332. The z axis then stands at 362 and
        // the colour bar spans 364 to 382.
        Frame.Right = area.Right - ZTitle->H - RoundPixel(0.05L * width) - e - 4;
        // The z axis has taken part of the width, so the narrower frame must pass the width test
        // again.
        if (Frame.Right - Frame.Left >= need) {
            Graph2d->Layout(Frame);
            z.X0 = z.X1 = e + Frame.Right;
            ZTitle->X = area.Right - ZTitle->H - 2;
            ZTitle->Y = (z.Y0 + z.Y1 + ZTitle->W) / 2;
            Legend.Left = z.X0 + 2;
            Legend.Top = z.Y1;
            Legend.Right = ZTitle->X - 2;
            Legend.Bottom = z.Y0;
            laidOut = true;
        }
    }
    if (laidOut)
        return;
    // Too small for a frame: the data rectangle keeps to the margins, and nothing of the frame is drawn.
    TPlotArea& inner = Graph2d->Inner;
    // Graph2d->Layout has not run on this path, so Inner takes its canvas and world limits from
    // the area here.
    inner.Assign(area);
    inner.Left = area.Left + Graph2d->LeftMargin + 2;
    inner.Right = area.Right - Graph2d->RightMargin - 2;
    inner.Top = area.Top + Graph2d->TopMargin + 2;
    inner.Bottom = area.Bottom - Graph2d->BottomMargin - 2;
    Legend.Right = -1;
    // Needed when only the narrowed frame failed: Fits is still 1 then, and Draw would use
    // positions that were not laid out.
    Fits = 0;
}

void TGraph::Draw(const TPlotArea& area)
{
    BoundsRect.Right = WholeBoundsRight;
    if (!Fits)
        return;
    Graph2d->Draw(Frame);
    if (ZShown) {
        ZAxis->Draw(area);
        ZTitle->Draw(area);
    }
}

// Fits, Legend and Frame are not copied, so a new copy draws nothing until its own Layout has run.
void TGraph::CopyFrom(const TGObject& source)
{
    TGObject::CopyFrom(source);
    const auto& graph = static_cast<const TGraph&>(source);
    Graph2d = CloneOf(*graph.Graph2d);
    ZAxis = CloneOf(*graph.ZAxis);
    ZTitle = CloneOf(*graph.ZTitle);
    ZText = graph.ZText;
    ZMin = graph.ZMin;
    ZMax = graph.ZMax;
    ZShown = graph.ZShown;
}

}  // namespace qarven
