/*
 * Checks how curves and single points turn world data into pixels and drawing calls. A test puts
 * its figure on a recording canvas through a plot area with known limits, then compares the pixel
 * lists, the bounds or the text of the recorded calls. With the default limits a world point lies
 * at x = 40 + 30 * X and y = 230 - 20 * Y, from which the expected numbers follow. Colours are
 * recorded in the order blue, green, red, so 0000FF is red.
 */
#include "QGraph_Curves.h"
#include "QGraph_Markers.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qarven;

namespace {

// A 400 x 300 canvas; the data rectangle (40, 30)-(340, 230) shows 0..10 by 0..10.
struct Scene {
    // area.Canvas points at this member, so use a scene where it was built: a copy would still
    // draw on the first one's canvas.
    TRecordingCanvas canvas{400, 300};
    TPlotArea area;
    Scene(long double yMin = 0, long double yMax = 10)
    {
        area.Canvas = &canvas;
        area.Width = 400;
        area.Height = 300;
        area.Left = 40;
        area.Top = 30;
        area.Right = 340;
        area.Bottom = 230;
        area.XMin = 0;
        area.XMax = 10;
        area.YMin = yMin;
        area.YMax = yMax;
    }
};

TPlotStyle style(TPlotKind kind, int32_t size = 0, uint8_t shape = 0, uint8_t fill = 1)
{
    TPlotStyle s;
    s.Style = static_cast<uint8_t>(kind);
    s.SizeSetting = size;
    s.MarkerShape = shape;
    s.MarkerFill = fill;
    s.Colour = Colors::Green;
    return s;
}

std::unique_ptr<TCurve2d> curve(std::vector<long double> x, std::vector<long double> y, TPlotStyle s)
{
    auto c = std::make_unique<TCurve2d>(std::move(x), std::move(y));
    c->PlotStyle = s;
    return c;
}

}  // namespace

TEST(Markers, OutlinesOfTheShapes)
{
    struct Case {
        TMarkerShape shape;
        int32_t size, adjusted;
        std::vector<TPoint> vertices;
    };
    // Sizes are adjusted so that corners fall on whole pixels: a plus gets a multiple of 3 (10
    // becomes 9, 2 becomes 3), a diamond an even size (7 becomes 8), a cross a multiple of 4 (7
    // and 9 both become 8). Triangles keep their size, with the apex at 7 / 2 = 3. Circle and
    // square have no vertices, as they are drawn by Ellipse and Rectangle.
    const std::vector<Case> cases{
        {TMarkerShape::Circle, 7, 7, {}},
        {TMarkerShape::Square, 7, 7, {}},
        {TMarkerShape::Plus, 10, 9, {{0, 3}, {3, 3}, {3, 0}, {6, 0}, {6, 3}, {9, 3}, {9, 6}, {6, 6}, {6, 9}, {3, 9}, {3, 6}, {0, 6}}},
        {TMarkerShape::Plus, 2, 3, {{0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 2}, {0, 2}}},
        {TMarkerShape::Diamond, 7, 8, {{0, 4}, {4, 0}, {8, 4}, {4, 8}}},
        {TMarkerShape::Diamond, 5, 6, {{0, 3}, {3, 0}, {6, 3}, {3, 6}}},
        {TMarkerShape::TriangleUp, 7, 7, {{0, 7}, {7, 7}, {3, 0}}},
        {TMarkerShape::Cross, 7, 8, {{2, 4}, {0, 2}, {2, 0}, {4, 2}, {6, 0}, {8, 2}, {6, 4}, {8, 6}, {6, 8}, {4, 6}, {2, 8}, {0, 6}}},
        {TMarkerShape::Cross, 9, 8, {{2, 4}, {0, 2}, {2, 0}, {4, 2}, {6, 0}, {8, 2}, {6, 4}, {8, 6}, {6, 8}, {4, 6}, {2, 8}, {0, 6}}},
        {TMarkerShape::TriangleDown, 6, 6, {{0, 0}, {6, 0}, {3, 6}}},
    };
    for (const Case& c : cases) {
        const TMarkerOutline outline = MarkerOutline(static_cast<uint8_t>(c.shape), c.size);
        EXPECT_EQ(outline.Size, c.adjusted) << int(c.shape);
        EXPECT_EQ(outline.Vertices, c.vertices) << int(c.shape);
    }
}

TEST(Curves, MarkerSizeFromSettingOrShareOfTheCanvas)
{
    Scene scene;
    struct Case {
        TPlotKind kind;
        int32_t setting;
        long double percent;
        int32_t size;
    };
    // 2.5 % of 300 is 7.5, which rounds to the even 8.
    for (const Case& c : std::vector<Case>{{TPlotKind::Markers, -1, 2.5L, 8}, {TPlotKind::Markers, 0, 0, 6}, {TPlotKind::Line, 0, 0, 1},
                                           {TPlotKind::Line, 4, 0, 4}, {TPlotKind::Columns, -1, 10, 30}}) {
        TPoint2d point;
        point.PlotStyle = style(c.kind, c.setting);
        point.PlotStyle.SizePercent = c.percent;
        // Stores its result in SizePx. A setting of -1 takes the percentage, 0 the default of the
        // kind (6 for markers, 1 for lines), and a positive one is used as it is.
        point.MarkerSize(scene.area);
        EXPECT_EQ(point.SizePx, c.size) << c.setting;
    }
}

TEST(Curves, MarginsAroundSamples)
{
    Scene scene;
    struct Case {
        TPlotKind kind;
        TMarkerMargins margins;
    };
    for (const Case& c : std::vector<Case>{{TPlotKind::Line, {5, 5, 5, 5}}, {TPlotKind::Markers, {5, 5, 5, 5}},
                                           {TPlotKind::Columns, {5, 5, 0, 0}}, {TPlotKind::Columns3D, {2, 5, 2, 0}}}) {
        TPoint2d point;
        point.PlotStyle = style(c.kind, 10);
        EXPECT_EQ(point.MarkerMargins(scene.area), c.margins) << int(c.kind);
    }
    // Columns of a curve share the data width.
    auto columns = curve({1, 2, 3, 4}, {1, 2, 3, 4}, style(TPlotKind::Columns, 10));
    // 300 pixels over 4 points are 75 each, and half of that, cut to 37, is the margin; the size
    // setting 10 plays no part.
    EXPECT_EQ(columns->MarkerMargins(scene.area), (TMarkerMargins{37, 37, 0, 0}));
}

TEST(Curves, LineSegmentsAreCutAtTheLimits)
{
    Scene scene;
    // PX and PY get two entries per visible segment, its start and its end, so the shared point
    // (160, 150) occurs twice.
    auto c = curve({2, 4, 12, 14, 6}, {2, 4, 4, 8, 6}, style(TPlotKind::Line));
    c->Draw(scene.area);
    // 2,2-4,4 inside; 4,4-12,4 cut at x = 10; 12,4-14,8 outside; 14,8-6,6 cut where it enters.
    EXPECT_EQ(c->PX, (std::vector<int32_t>{100, 160, 160, 340, 340, 220}));
    // On the way from (14, 8) to (6, 6) the line enters at x = 10 with y = 7, hence row 90.
    EXPECT_EQ(c->PY, (std::vector<int32_t>{190, 150, 150, 150, 90, 110}));
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"Line 100,190 160,150 pen=008000/1", "Line 160,150 340,150 pen=008000/1",
                                                              "Line 340,90 220,110 pen=008000/1"}));
    EXPECT_EQ(c->BoundsRect.Right, WholeBoundsRight);
}

TEST(Curves, OnePointCurve)
{
    Scene line;
    auto c = curve({5}, {5}, style(TPlotKind::Line));
    c->Draw(line.area);
    EXPECT_TRUE(line.canvas.Records.empty());

    Scene markers;
    // x = 20 is beyond the limit, so one marker remains. Size 7 puts its left edge at 190 - 3 =
    // 187.
    auto m = curve({5, 20}, {5, 5}, style(TPlotKind::Markers, 7, static_cast<uint8_t>(TMarkerShape::Square), 0));
    m->Draw(markers.area);
    EXPECT_EQ(markers.canvas.Records, (std::vector<std::string>{"Rectangle 187,127,194,134 pen=008000/1 brush=clear"}));
    EXPECT_EQ(m->BoundsRect.Right, WholeBoundsRight);
}

TEST(Curves, MarkersOfEveryShapeFilledOrNot)
{
    struct Case {
        TMarkerShape shape;
        uint8_t fill;
        std::string record;
        TRect bounds;
    };
    // Size 7 around (190, 130): the box starts at (187, 127); the diamond grows to the even size 8.
    const std::vector<Case> cases{
        {TMarkerShape::Circle, 1, "Ellipse 187,127,194,134 pen=008000/1 brush=008000", {186, 126, 195, 135}},
        {TMarkerShape::Diamond, 1, "Polygon 187,131 191,127 195,131 191,135 pen=008000/1 brush=008000", {186, 126, 196, 136}},
        {TMarkerShape::Diamond, 0, "Polyline 187,131 191,127 195,131 191,135 187,131 pen=008000/1", {186, 126, 196, 136}},
        {TMarkerShape::TriangleDown, 1, "Polygon 187,127 194,127 190,134 pen=008000/1 brush=008000", {186, 126, 195, 135}},
    };
    // Bounds are the box grown by one pixel on each side: 187..194 becomes 186..195. An unfilled
    // diamond is a polyline that repeats its first vertex to close.
    for (const Case& c : cases) {
        Scene scene;
        TPoint2d point;
        point.X0 = point.X1 = 5;
        point.Y0 = point.Y1 = 5;
        point.PlotStyle = style(TPlotKind::Markers, 7, static_cast<uint8_t>(c.shape), c.fill);
        point.Draw(scene.area);
        EXPECT_EQ(scene.canvas.Records, std::vector<std::string>{c.record});
        EXPECT_EQ(point.BoundsRect, c.bounds);
        EXPECT_EQ(point.Drawn, 1);
    }
    // A marker of size 1 is a single pixel.
    Scene scene;
    TPoint2d dot;
    dot.X0 = dot.X1 = 5;
    dot.Y0 = dot.Y1 = 5;
    dot.PlotStyle = style(TPlotKind::Markers, 1);
    dot.Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"SetPixel 190,130 008000"}));
    EXPECT_EQ(dot.BoundsRect, (TRect{189, 129, 191, 131}));
}

TEST(Curves, PointJoinsItsPredecessor)
{
    Scene scene;
    TPoint2d point;
    point.X0 = 1;
    point.Y0 = 1;
    point.X1 = 3;
    point.Y1 = 2;
    point.PlotStyle = style(TPlotKind::Line, 3);
    // Runs from the predecessor (X0, Y0) to the point (X1, Y1). The bounds grow by 3 / 2 + 1 = 2
    // pixels.
    point.Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"Line 70,210 130,190 pen=008000/3"}));
    EXPECT_EQ(point.BoundsRect, (TRect{68, 188, 132, 212}));
    const auto bounds = point.GetDataBounds();
    ASSERT_TRUE(bounds);
    // The data bounds start at the point itself and not at its predecessor's 1, though MoveBy
    // shifts both.
    EXPECT_EQ(bounds->XMin, 3);
    EXPECT_EQ(bounds->YMax, 2);
    point.MoveBy(1, -1);
    EXPECT_EQ(point.X0, 2);
    EXPECT_EQ(point.Y1, 1);
}

TEST(Curves, ColumnsCutAtTheDataRectangleCarryBands)
{
    Scene scene(-5, 5);
    // With limits -5..5 the rows are 130 - 20 * Y. The values 7 and -9 lie beyond them, so their
    // columns stop at rows 30 and 230 and get a band there; 2 fits and gets none.
    auto c = curve({2, 5, 8}, {7, 2, -9}, style(TPlotKind::Columns, 0));
    c->Draw(scene.area);
    // Adjacent columns 89 pixels wide (the distance of the first two points less one) on the zero line at row 130.
    EXPECT_EQ(c->SizePx, 89);
    const std::vector<std::string> expected{
        "Polygon 57,30 143,30 143,130 57,130 pen=008000/1 brush=008000",
        "Polygon 57,30 143,30 143,32 57,32 pen=0000FF/1 brush=0000FF",  // cut at the top: red
        "Polygon 145,90 233,90 233,130 145,130 pen=008000/1 brush=008000",
        "Polygon 235,130 323,130 323,230 235,230 pen=008000/1 brush=008000",
        "Polygon 235,228 323,228 323,230 235,230 pen=FF0000/1 brush=FF0000",  // cut at the bottom: blue
    };
    EXPECT_EQ(scene.canvas.Records, expected);
    // The bands switch the pen to red and blue, so the curve's own colour has to be set again
    // after them.
    EXPECT_EQ(scene.canvas.Pen.Color, Colors::Green);
}

TEST(Curves, ThreeDimensionalColumnShadesTheHiddenFaces)
{
    Scene scene;
    auto c = curve({5}, {5}, style(TPlotKind::Columns3D, 0));
    // The shaded faces halve each component: FF, 80, 40 become 7F, 40, 20. Halving the number as a
    // whole would let a bit of one component slip into the next.
    c->PlotStyle.Colour = 0x00FF8040;
    c->Draw(scene.area);
    // One point: as wide as the data rectangle; d = 75.
    const std::vector<std::string> expected{
        "Polygon 115,130 265,130 265,230 115,230 pen=FF8040/1 brush=FF8040",
        "Polygon 115,129 190,55 340,55 265,129 pen=7F4020/1 brush=7F4020",
        "Polygon 340,55 265,130 265,230 340,155 pen=7F4020/1 brush=7F4020",
    };
    EXPECT_EQ(scene.canvas.Records, expected);
}

TEST(Curves, BaselineStandsOnZeroOrOnTheLowerLimit)
{
    struct Case {
        long double yMin, yMax;
        int32_t baseline;
    };
    // The baseline is at zero if the limits include it, otherwise at the limit that is smaller by
    // value, not lower on the screen: on the reversed axis 12 to 2, the limit 2 is at the top and
    // the baseline at row 30.
    for (const Case& c : std::vector<Case>{{-5, 5, 130}, {0, 10, 230}, {-10, 0, 30}, {2, 12, 230}, {12, 2, 30}, {-12, -2, 230}}) {
        Scene scene(c.yMin, c.yMax);
        TPoint2d point;
        point.PlotStyle = style(TPlotKind::Columns);
        point.SetupCanvas(scene.area);
        EXPECT_EQ(point.BaselinePy, c.baseline) << static_cast<double>(c.yMin);
    }
}

TEST(Curves, MarkersOutsideTheLimitsAreLeftOut)
{
    Scene scene;
    auto c = curve({1, 5, 11, 5, 10}, {1, 12, 5, -1, 0}, style(TPlotKind::Markers, 1));
    // (5, 12), (11, 5) and (5, -1) drop out, while (10, 0) lies exactly on two limits and stays.
    c->Layout(scene.area);
    EXPECT_EQ(c->PX, (std::vector<int32_t>{70, 340}));
    EXPECT_EQ(c->PY, (std::vector<int32_t>{210, 230}));
}

TEST(Curves, BoundsMoveAndClone)
{
    auto c = curve({3, -1, 2}, {5, 7, -2}, style(TPlotKind::Markers, 4, 2, 0));
    c->Name = "data";
    const auto bounds = c->GetDataBounds();
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->XMin, -1);
    EXPECT_EQ(bounds->XMax, 3);
    EXPECT_EQ(bounds->YMin, -2);
    EXPECT_EQ(bounds->YMax, 7);
    // A curve without samples has no bounds, rather than a box at zero.
    EXPECT_FALSE(TCurve2d().GetDataBounds());
    c->MoveBy(1, 2);
    const std::unique_ptr<TCurve2d> copy = CloneOf(*c);
    EXPECT_EQ(copy->X, (std::vector<long double>{4, 0, 3}));
    EXPECT_EQ(copy->Y, (std::vector<long double>{7, 9, 0}));
    EXPECT_EQ(copy->PlotStyle.MarkerShape, 2);
    EXPECT_EQ(copy->PlotStyle.SizeSetting, 4);
    EXPECT_EQ(copy->GetKindName(), "Curve");
    EXPECT_EQ(copy->Name, "data");
    // A sample needs both coordinates, so lists of unequal length are refused on construction.
    EXPECT_THROW(TCurve2d({1, 2}, {1}), std::invalid_argument);
}
