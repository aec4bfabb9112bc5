// Small composite scenes drawn on an image and compared exactly with reviewed pictures.
#include "GoldenImage.h"
#include "PainterCanvas.h"
#include "QFigures_Arcs.h"
#include "QFigures_Fill.h"
#include "QFigures_Lines.h"
#include "QFigures_Polygons.h"
#include "QFigures_Texts.h"
#include "QGraph_Curves.h"
#include "QGraph_Frame.h"
#include "QtColors.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <numbers>

using namespace qarven;

namespace {

// Three tests draw figures, curves and a framed graph straight through a canvas, with no widget
// involved. Each makes a Picture, draws through its area or a copy of it, and passes the image
// from done() to CheckGolden. Copies of the area keep the same canvas pointer, so whatever they
// draw lands in the one image.
constexpr long double Pi = std::numbers::pi_v<long double>;

// An image with a canvas and a mapping of its whole surface onto 0..width/10 by 0..height/10.
struct Picture {
    // Declared before the canvas because members are built in this order and the canvas is
    // constructed from the image.
    QImage image;
    TPainterCanvas canvas;
    TPlotArea area;
    Picture(int width, int height) : image(width, height, QImage::Format_RGB32), canvas(image)
    {
        // A new QImage has undefined pixels, so an exact comparison needs them set first.
        image.fill(Qt::white);
        // Points into this same object, so a Picture has to stay where it was built.
        area.Canvas = &canvas;
        area.Width = width;
        area.Height = height;
        // Right and Bottom are the last pixels inside: 161 pixels run from 0 to 160 and XMax is
        // 16, which makes ten pixels a unit.
        area.Right = width - 1;
        area.Bottom = height - 1;
        area.XMax = (width - 1) / 10.0L;
        area.YMax = (height - 1) / 10.0L;
    }
    QImage done()
    {
        canvas.Flush();
        return image;
    }
};

// The pen width is last here to have a default but first in the braces, which must follow the
// field order of TCanvasSettings.
TCanvasSettings settings(TColor pen, TColor brush, uint8_t brushStyle, long double penWidth = 0)
{
    return {penWidth, 0, pen, brush, brushStyle, ""};
}

// X and Y are the centre of the box. The optional callback runs after the common fields are set,
// so it can add to them or change them.
template <class Box>
void addBox(TGCollect& list, long double x, long double y, long double w, long double h, const TCanvasSettings& s,
            const std::function<void(Box&)>& more = {})
{
    auto figure = std::make_unique<Box>();
    figure->X = x;
    figure->Y = y;
    figure->W = w;
    figure->H = h;
    figure->Settings = s;
    if (more)
        more(*figure);
    // release() gives up the unique_ptr's hold, so from here the list has the pointer.
    list.Items.Add(figure.release());
}

}  // namespace

TEST(Golden, FiguresScene)
{
    Picture picture(161, 121);
    TGCollect list;
    constexpr uint8_t Solid = 0, Clear = 1, Cross = static_cast<uint8_t>(TBrushStyle::DiagCross);
    addBox<TGEllipse>(list, 2.5L, 10, 4, 3, settings(Colors::Red, 0, Clear));
    addBox<TGRectangle>(list, 7.5L, 10, 4, 3, settings(Colors::Black, Colors::Blue, Solid, 0.3L));
    addBox<TGRoundRect>(list, 12.5L, 10, 4, 3, settings(0x008080, 0x808000, Cross), [](TGRoundRect& r) { r.Corner = 1.2L; });
    addBox<TGArc>(list, 2.5L, 6, 4, 3, settings(Colors::Blue, 0, Clear), [](TGArc& a) {
        // Angles are in radians, so this arc covers three quarters of a turn.
        a.Start = 0;
        a.End = 1.5L * Pi;
    });
    addBox<TGPie>(list, 7.5L, 6, 4, 3, settings(Colors::Black, 0x00FFFF, Solid), [](TGPie& a) {
        a.Start = Pi / 4;
        a.End = 1.75L * Pi;
    });
    addBox<TGChord>(list, 12.5L, 6, 4, 4, settings(Colors::Red, Colors::Green, Solid), [](TGChord& a) {
        a.Start = Pi / 2;
        a.End = 2 * Pi;
    });
    addBox<TGRotatedEllipse>(list, 2.5L, 2, 4, 1.5L, settings(Colors::Green, 0xC0C0C0, Solid), [](TGRotatedEllipse& e) {
        // The pivot equals the centre, so the ellipse turns in place.
        e.PivX = 2.5L;
        e.PivY = 2;
        e.Angle = 30;
    });
    auto polygon = std::make_unique<TGPolygon>();
    // The edge from (6, 2) to (9, 2) crosses the right side at x = 8.5, so the outline cuts itself
    // and the picture also pins how overlapping parts are filled.
    polygon->Points = {{5.5L, 0.5L}, {9.5L, 0.5L}, {7.5L, 3.5L}, {6, 2}, {9, 2}};
    polygon->Settings = settings(Colors::Black, 0xFF00FF, Solid);
    list.Items.Add(polygon.release());
    auto arrow = std::make_unique<TGArrow>();
    arrow->X1 = 10.5L;
    arrow->Y1 = 0.5L;
    arrow->X2 = 15.5L;
    arrow->Y2 = 3.5L;
    arrow->Settings = settings(Colors::Blue, 0, Clear);
    list.Items.Add(arrow.release());
    auto line = std::make_unique<TGLine>();
    line->X1 = 10.5L;
    line->Y1 = 3.5L;
    line->X2 = 15.5L;
    line->Y2 = 3.5L;
    line->Settings = settings(Colors::Red, 0, Clear, 0.2L);
    list.Items.Add(line.release());
    // The rectangle's inside, filled with a hatch.
    auto fill = std::make_unique<TGFillArea>();
    // The centre of the rectangle, which spans 5.5 to 9.5 by 8.5 to 11.5, so the point is well
    // clear of its outline.
    fill->X = 7.5L;
    fill->Y = 10;
    fill->Settings = settings(0, Colors::White, static_cast<uint8_t>(TBrushStyle::Cross));
    list.Items.Add(fill.release());
    list.Draw(picture.area);
    qarven::test::CheckGolden(picture.done(), "figures");
}

TEST(Golden, CurvesScene)
{
    Picture picture(161, 121);
    TPlotArea data = picture.area;
    // 140 pixels for 14 units and 100 for 10 keep the scale at ten pixels a unit, with a margin
    // around the plot.
    data.Left = 10;
    data.Right = 150;
    data.Top = 10;
    data.Bottom = 110;
    data.XMin = 0;
    data.XMax = 14;
    data.YMin = -2;
    data.YMax = 8;
    picture.canvas.Pen = {0xC0C0C0, 1, TPenStyle::Dot};
    picture.canvas.Brush.Style = TBrushStyle::Clear;
    picture.canvas.Rectangle({data.Left, data.Top, data.Right + 1, data.Bottom + 1});
    TGCollect list;
    const auto add = [&](std::vector<long double> x, std::vector<long double> y, TPlotKind kind, int32_t size, TColor colour,
                         uint8_t shape = 0, uint8_t fill = 1) {
        auto curve = std::make_unique<TCurve2d>(std::move(x), std::move(y));
        curve->PlotStyle.Style = static_cast<uint8_t>(kind);
        curve->PlotStyle.SizeSetting = size;
        curve->PlotStyle.Colour = colour;
        curve->PlotStyle.MarkerShape = shape;
        curve->PlotStyle.MarkerFill = fill;
        list.Items.Add(curve.release());
    };
    // 9 and -3 lie outside the range -2 to 8, so columns that overrun both edges are covered too.
    add({0.5L, 1.5L, 2.5L, 3.5L}, {9, 3, 1, -3}, TPlotKind::Columns, 0, 0x00A0A0);
    add({5, 6.5L, 8}, {4, 10, 1}, TPlotKind::Columns3D, 12, 0xD07030);
    for (uint8_t shape = 0; shape < 7; ++shape) {
        // Seven shapes 0.9 apart run from 8.3 to 13.7, just inside XMax = 14.
        const long double x = 8.3L + shape * 0.9L;
        add({x}, {6.5L}, TPlotKind::Markers, 7, Colors::Blue, shape, 1);
        add({x}, {5}, TPlotKind::Markers, 7, Colors::Red, shape, 0);
    }
    std::vector<long double> x, y;
    // The last x is 16, beyond XMax = 14, so the line has to be cut at the right edge.
    for (int i = 0; i <= 40; ++i) {
        x.push_back(i * 0.4L);
        y.push_back(3 + 4 * std::sin(i * 0.4L));
    }
    add(x, y, TPlotKind::Line, 2, Colors::Green);
    list.Draw(data);
    qarven::test::CheckGolden(picture.done(), "curves");
}

TEST(Golden, FrameScene)
{
    Picture picture(241, 181);
    picture.canvas.Font = {"Arial", -11, Colors::Black, false, 0};
    TPlotArea frame = picture.area;
    frame.Left = 5;
    frame.Top = 5;
    frame.Right = 235;
    frame.Bottom = 175;
    frame.XMin = 0;
    frame.XMax = 12000;
    frame.YMin = -1;
    frame.YMax = 1;
    TGraph graph;
    TGraph2d& g = *graph.Graph2d;
    g.XText = "Time, s";
    // The literal is split after \x01 because a hex escape takes every hex digit that follows and
    // would swallow the a.
    g.YText = "\x01" "aw\x01o, s\x01+-1";
    g.VerticalY = 1;
    g.GridMode = static_cast<uint8_t>(TGridMode::gmFine);
    g.XAxis->Colour = g.YAxis->Colour = Colors::Black;
    g.XTitle->Colour = g.YTitle->Colour = Colors::Blue;
    // Layout comes before Draw, and the check stops the test if the graph does not fit the frame.
    graph.Layout(frame);
    ASSERT_EQ(graph.Fits, 1);
    graph.Draw(frame);
    // Drawn before the curve, so the curve lies over the grid lines.
    g.XAxis->DrawGrid(picture.canvas, 0, 0);
    g.YAxis->DrawGrid(picture.canvas, 0, 0);
    std::vector<long double> x, y;
    for (int i = 0; i <= 60; ++i) {
        // 60 steps of 200 end exactly at XMax = 12000, and the damped sine stays within -1 to 1.
        x.push_back(i * 200.0L);
        y.push_back(std::sin(i * 0.2L) * std::exp(-i * 0.02L));
    }
    TCurve2d curve(x, y);
    curve.PlotStyle.Colour = Colors::Red;
    curve.Draw(g.Inner);
    qarven::test::CheckGolden(picture.done(), "frame");
}
