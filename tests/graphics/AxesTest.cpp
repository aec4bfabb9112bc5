/*
 * Checks axes, titles and the frame around a graph by letting them draw on a canvas that keeps a
 * text record of its calls, then comparing those records and the computed fields with numbers
 * worked out by hand. Fixed text metrics make the pixel positions independent of the installed
 * fonts. An axis gets its range and end points first, then MeasureText, then ChooseTicks or Draw.
 * A graph needs Layout before its rectangles, axes and titles can be read or drawn, and a title
 * needs Render before its size or image is used.
 */
#include "QGraph_Frame.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qarven;

namespace {

// Every character 7 pixels wide, every text 16 high (at the default height of 13).
std::shared_ptr<const TTextMetrics> fixedMetrics() { return std::make_shared<TFixedTextMetrics>(7, 16); }

// The box edges are inclusive, so {0, 0, 399, 299} covers a whole canvas of 400 by 300, while
// Width and Height keep the full canvas size. The area holds the address of the canvas, which must
// therefore outlive it.
TPlotArea areaOn(TCanvas& canvas, TRect box, long double xMin, long double xMax, long double yMin, long double yMax)
{
    TPlotArea a;
    a.Canvas = &canvas;
    a.Width = canvas.Width();
    a.Height = canvas.Height();
    a.Left = box.Left;
    a.Top = box.Top;
    a.Right = box.Right;
    a.Bottom = box.Bottom;
    a.XMin = xMin;
    a.XMax = xMax;
    a.YMin = yMin;
    a.YMax = yMax;
    return a;
}

// Returns the drawn labels in drawing order, taking from each TextOut record what stands between
// its first two quotes. Lines and other records are skipped. A label that itself contained a quote
// would come back cut short.
std::vector<std::string> texts(const TRecordingCanvas& canvas)
{
    std::vector<std::string> result;
    for (const std::string& record : canvas.Records)
        if (record.rfind("TextOut", 0) == 0) {
            const size_t open = record.find('\'');
            result.push_back(record.substr(open + 1, record.find('\'', open + 1) - open - 1));
        }
    return result;
}

// Along y = 100 from x = 20 to x = 320, labels below.
void placeHorizontally(TAxis& axis, long double min, long double max)
{
    axis.Min = min;
    axis.Max = max;
    axis.X0 = 20;
    axis.X1 = 320;
    // Equal Y ends make the axis horizontal, and 20 to 320 gives it 300 pixels, so a range of 0 to
    // 10 has 30 pixels per unit.
    axis.Y0 = axis.Y1 = 100;
    axis.Side = static_cast<uint8_t>(TAxisSide::Below);
}

}  // namespace

TEST(Axes, TickChoiceForRanges)
{
    // The three "every" numbers count steps, not values. For 0 to 10 on 300 pixels a step of 0.5
    // is 15 pixels, a middle tick comes every 2 steps (each whole number) and a labelled major
    // tick every 4 (0, 2, 4 and so on). For 1 to 1.0001 labels are 10 steps of 5e-6 apart, which
    // is 5e-5 and needs 5 decimals.
    struct Case {
        long double min, max;
        bool vertical;
        int32_t exponent;
        long double step;
        int32_t majorEvery, middleEvery, labelEvery, decimals;
    };
    // Axes of 300 pixels (horizontal) or 200 pixels (vertical).
    const std::vector<Case> cases{
        {0, 10, false, 0, 0.5L, 4, 2, 4, 0},
        {0, 1000, false, 3, 50, 4, 2, 4, 1},
        {0, 999, false, 0, 50, 2, 2, 4, 0},
        {-1, 1, true, 0, 0.5L, 1, 1, 1, 1},
        {1, 1.0001L, false, 0, 5e-6L, 10, 2, 10, 5},
    };
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    for (const Case& c : cases) {
        TAxis axis;
        axis.Min = c.min;
        axis.Max = c.max;
        // Just one end is set per direction; the other coordinates keep their defaults. Canvas y
        // grows downwards, so a vertical axis starts at its lower end, Y0 = 200.
        axis.X1 = c.vertical ? 0 : 300;
        axis.Y0 = c.vertical ? 200 : 0;
        // MeasureText already settles the exponent, which is why it can be checked before
        // ChooseTicks. The step is in unscaled units all the same: 0 to 1000 has exponent 3 and a
        // step of 50.
        axis.MeasureText(canvas);
        EXPECT_EQ(axis.Exponent, c.exponent) << static_cast<double>(c.max);
        ASSERT_FALSE(axis.ChooseTicks(canvas));
        // The ratio is compared with 1 so that one relative tolerance suits steps as far apart as
        // 5e-6 and 50.
        EXPECT_NEAR(static_cast<double>(axis.Step / c.step), 1, 1e-12) << static_cast<double>(c.max);
        EXPECT_EQ(axis.MajorEvery, c.majorEvery) << static_cast<double>(c.max);
        EXPECT_EQ(axis.MiddleEvery, c.middleEvery) << static_cast<double>(c.max);
        EXPECT_EQ(axis.LabelEvery, c.labelEvery) << static_cast<double>(c.max);
        EXPECT_EQ(axis.Decimals, c.decimals) << static_cast<double>(c.max);
    }
}

// The lengths are about a third, a half and two thirds of the text height of 16, so ticks grow
// with the font.
TEST(Axes, TickLengthsFollowTheTextHeight)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    TAxis axis;
    axis.MeasureText(canvas);
    EXPECT_EQ(axis.TextHeight, 16);
    EXPECT_EQ(axis.MinorLen, 5);
    EXPECT_EQ(axis.MiddleLen, 8);
    EXPECT_EQ(axis.MajorLen, 11);
}

TEST(Axes, LabelsShareTheExponent)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    TAxis axis;
    placeHorizontally(axis, 0, 1000);
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 1, 0, 1);
    axis.MeasureText(canvas);
    axis.Draw(area);
    // The values are divided by ten to the exponent 3: labels stand every 4 steps of 50, and 200
    // is printed as 0.2.
    EXPECT_EQ(texts(canvas), (std::vector<std::string>{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));

    canvas.Records.clear();
    // A fresh axis is used so that nothing chosen for the first range carries over. At 300 pixels
    // for 999 units the value 1000 falls at 300.3, that is 0.3 pixels past the end.
    TAxis plain;
    placeHorizontally(plain, 0, 999);
    plain.MeasureText(canvas);
    plain.Draw(area);
    // The tick at 1000 lies beyond the end by less than half a pixel: it is drawn at the end.
    EXPECT_EQ(texts(canvas), (std::vector<std::string>{"0", "200", "400", "600", "800", "1000"}));
}

TEST(Axes, TicksOfThreeLengthsPointOutwardUnlessInward)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    TAxis axis;
    placeHorizontally(axis, 0, 10);
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 1, 0, 1);
    axis.MeasureText(canvas);
    axis.Draw(area);
    // Below the line: major ticks at labels, middle ticks halfway, minor ticks at every step.
    EXPECT_EQ(canvas.Records[0], "Line 20,100 320,100 pen=000000/1");
    // The major tick at 0 is 11 long, hence 111. Its label is 7 wide and centred on x = 20, so it
    // starts at 17, and it stands 5 pixels below the end of the tick.
    EXPECT_EQ(canvas.Records[1], "Line 20,100 20,111 pen=000000/1");
    EXPECT_EQ(canvas.Records[2], "TextOut 17,116 '0' font=Arial/-13/000000 brush=clear");
    // The first step, 0.5, is 15 pixels from the start and gets a minor tick of 5; the next, at 1,
    // gets a middle tick of 8.
    EXPECT_EQ(canvas.Records[3], "Line 35,100 35,105 pen=000000/1");
    EXPECT_EQ(canvas.Records[4], "Line 50,100 50,108 pen=000000/1");
    EXPECT_EQ(texts(canvas), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));

    // A label that would leave the canvas is left out.
    canvas.Records.clear();
    // With the axis starting at x = 0 the centred label "0" would begin left of the canvas, so "2"
    // becomes the first label. The measurements stay valid, as neither font nor range has changed.
    axis.X0 = 0;
    axis.X1 = 300;
    axis.Draw(area);
    EXPECT_EQ(texts(canvas).front(), "2");

    // Inward ticks point up into the plot, and the labels come closer to the line.
    canvas.Records.clear();
    axis.X0 = 20;
    axis.X1 = 320;
    axis.Inward = 1;
    axis.Draw(area);
    // An inward tick runs from 100 up to 89. The label needs no room for it and moves from 116 to
    // 111.
    EXPECT_EQ(canvas.Records[1], "Line 20,100 20,89 pen=000000/1");
    EXPECT_EQ(canvas.Records[2], "TextOut 17,111 '0' font=Arial/-13/000000 brush=clear");
}

TEST(Axes, ZeroTickHasNoMinusSign)
{
    TRecordingCanvas canvas(400, 400, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 399}, 0, 1, 0, 1);
    // Steps that are not exact binary fractions reach zero as a tiny value of either sign.
    for (const auto& [min, max] : std::vector<std::pair<long double, long double>>{{-0.7L, 0.7L}, {-0.3L, 0.9L}, {-1.3L, 1.1L}, {-0.03L, 0.07L}}) {
        canvas.Records.clear();
        TAxis axis;
        axis.Min = min;
        axis.Max = max;
        // Equal X ends make this axis vertical, running 360 pixels upwards from y = 380 to y = 20.
        axis.X0 = axis.X1 = 60;
        axis.Y0 = 380;
        axis.Y1 = 20;
        axis.MeasureText(canvas);
        axis.Draw(area);
        const std::vector<std::string> labels = texts(canvas);
        int zeros = 0;
        for (const std::string& label : labels) {
            // The condition holds for text that starts with "-0" and has no other characters than
            // minus, zero and point, such as "-0.0". A real negative label such as "-0.2" passes.
            EXPECT_NE(label.rfind("-0", 0) == 0 && label.find_first_not_of("-0.") == std::string::npos, true) << label;
            zeros += label.find_first_not_of("0.") == std::string::npos;
        }
        // Exactly one label may consist of zeros and a point. This also catches a zero tick that
        // is missing, or one printed as some tiny nonzero value.
        EXPECT_EQ(zeros, 1) << static_cast<double>(min);
    }
}

TEST(Axes, EmptyAxisDrawsOnlyItsLine)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 1, 0, 1);
    TAxis axis;
    // Min equals Max, so there is no range to divide into steps: the line is still drawn, Empty is
    // set, and no tick or label follows.
    placeHorizontally(axis, 5, 5);
    axis.MeasureText(canvas);
    axis.Draw(area);
    EXPECT_EQ(canvas.Records, (std::vector<std::string>{"Line 20,100 320,100 pen=000000/1"}));
    EXPECT_EQ(axis.Empty, 1);
    EXPECT_EQ(axis.BoundsRect.Right, WholeBoundsRight);
}

TEST(Axes, AxisWithoutLengthEnds)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 1, 0, 1);
    TAxis axis;
    axis.Min = 0;
    axis.Max = 1;
    // Both ends are the same point although the range is 0 to 1, so there are no pixels to spread
    // ticks over. The limit of 100 records is a loose bound that shows the tick drawing ends; it
    // is not an expected count.
    axis.X0 = axis.X1 = 50;
    axis.Y0 = axis.Y1 = 50;
    axis.MeasureText(canvas);
    axis.Draw(area);
    EXPECT_LT(canvas.Records.size(), 100u);
}

TEST(Axes, GridLinesCollectedByLevel)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 1, 0, 1);
    // Grid lines span this smaller rectangle and not the whole area. The axis keeps a pointer to
    // it, so it must live as long as the axis draws.
    TPlotArea data = area;
    data.Left = 20;
    data.Right = 320;
    data.Top = 10;
    data.Bottom = 90;
    struct Case {
        uint8_t level;
        size_t lines;
    };
    // 0..10 over 300 pixels: labels every 2 (6 of them), middle ticks every 1, the zero line at the start.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {2, 6}, {3, 11}}) {
        TAxis axis;
        placeHorizontally(axis, 0, 10);
        axis.GridArea = &data;
        axis.GridLevel = c.level;
        axis.MeasureText(canvas);
        // Draw collects the grid segments in Grid but leaves painting them to DrawGrid. Level 1
        // gives the zero line, level 2 a line per major tick and level 3 adds the middle ticks.
        axis.Draw(area);
        EXPECT_EQ(axis.Grid.size(), c.lines) << int(c.level);
        if (c.level == 1) {
            EXPECT_EQ(axis.Grid.front(), (TGridSegment{20, 10, 20, 90}));
        }
        // The records of the axis line, ticks and labels are dropped so that the count below
        // covers grid lines alone.
        canvas.Records.clear();
        // The two numbers shift the lines: the segment at x = 20 from 10 to 90 is drawn at x = 23
        // from 14 to 94. Afterwards the pen must be solid again, or later drawing would be dotted.
        axis.DrawGrid(canvas, 3, 4);
        EXPECT_EQ(canvas.Records.size(), c.lines);
        if (c.level == 1) {
            EXPECT_EQ(canvas.Records.front(), "Line 23,14 23,94 pen=000000/1/dot");
        }
        EXPECT_EQ(canvas.Pen.Style, TPenStyle::Solid);
    }
}

TEST(Titles, ExponentReplacesTheLastCommaOutsideBrackets)
{
    TAxis axis;
    TAxisTitle title;
    struct Case {
        int32_t exponent;
        std::string text, title;
    };
    // These marks raise the power and bring the text back to the line.
    const std::string up = "\x01+", down = "\x01-";
    // The power goes in right after the last comma outside brackets, and the rest follows with its
    // space: "Force, N" becomes "Force,10", the raised 3, then " N". With no such comma, as in
    // "f(a,b)", it is appended with a comma of its own. Exponent 0 leaves the text alone.
    const std::vector<Case> cases{
        {0, "Force, N", "Force, N"},
        {3, "Force, N", "Force,10" + up + "3" + down + " N"},
        {3, "X", "X,10" + up + "3" + down},
        {3, "f(a,b)", "f(a,b),10" + up + "3" + down},
        {-4, "v[i,j], m/s", "v[i,j],10" + up + "-4" + down + " m/s"},
        {5, "a, b, c", "a, b,10" + up + "5" + down + " c"},
    };
    for (const Case& c : cases) {
        axis.Exponent = c.exponent;
        SetTitleWithExponent(axis, title, c.text);
        EXPECT_EQ(title.Text, c.title) << c.text;
    }
}

TEST(Titles, MarkupSetsTheBandOfTheRenderedText)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 1, 0, 1);
    struct Case {
        std::string text;
        int32_t w, h;
    };
    // Base 8 (a quarter of twice the text height); small pieces are 4 wide and 10 high.
    const std::vector<Case> cases{
        {"abc", 23, 16},
        {"x\x01+2\x01-y", 20, 24},      // raised to the top
        {"x\x01-2", 13, 16},            // lowered by half the font height: still inside the band
        {"\x01" "ap", 9, 16},           // the Symbol font: same metrics here
        {"x\x01+\x01+2\x01oy", 20, 24}, // raised once only; "o" returns to level 0
        {"", 2, 0},
    };
    for (const Case& c : cases) {
        TAxisTitle title;
        title.Text = c.text;
        title.Render(area);
        EXPECT_EQ(title.W, c.w) << c.text;
        EXPECT_EQ(title.H, c.h) << c.text;
    }
}

TEST(Titles, OrientationsTurnTheImageAndPlaceTheAnchor)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 1, 0, 1);
    canvas.Font = {"Arial", -20, Colors::Black, false, 0};
    TAxisTitle horizontal;
    horizontal.Text = "Fq";
    horizontal.Colour = Colors::Red;
    horizontal.Render(area);
    // This copy keeps the unturned pixels for the comparisons below, even when the title is
    // rendered again later.
    const QImage straight = horizontal.Rendered();
    ASSERT_EQ(straight.width(), horizontal.W);
    ASSERT_EQ(straight.height(), horizontal.H);
    struct Case {
        TTitleOrientation orientation;
        std::string draw;
    };
    const int32_t w = horizontal.W, h = horizontal.H;
    // The corner where the text begins stays on the anchor pixel 100,50 in each orientation.
    // Upwards text is an image h wide and w high that begins at its bottom left, so its top is at
    // 50 - w + 1; the + 1 makes the last row land on 50 itself.
    const std::vector<Case> cases{
        {TTitleOrientation::UpsideDown, "Draw " + std::to_string(100 - w + 1) + "," + std::to_string(50 - h + 1)},
        {TTitleOrientation::Upwards, "Draw 100," + std::to_string(50 - w + 1)},
        {TTitleOrientation::Horizontal, "Draw 100,50"},
        {TTitleOrientation::Downwards, "Draw " + std::to_string(100 - h + 1) + ",50"},
    };
    for (const Case& c : cases) {
        TAxisTitle title;
        title.Text = horizontal.Text;
        title.Colour = Colors::Red;
        title.Orientation = static_cast<uint8_t>(c.orientation);
        title.Render(area);
        // The position is set after Render, since the image depends on text, colour and
        // orientation but not on where it goes.
        title.X = 100;
        title.Y = 50;
        canvas.Records.clear();
        title.Draw(area);
        ASSERT_EQ(canvas.Records.size(), 1u);
        EXPECT_EQ(canvas.Records[0].substr(0, c.draw.size()), c.draw);
        // White is passed as the transparent colour, so the background of the title does not cover
        // what lies beneath it.
        EXPECT_NE(canvas.Records[0].find("transparent=FFFFFF"), std::string::npos);
        const QImage& turned = title.Rendered();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Each pixel of the straight image must turn up at its turned place. For upwards
                // text the pixel 0,0 moves to 0,w - 1, the bottom left corner.
                const QRgb p = straight.pixel(x, y);
                switch (c.orientation) {
                case TTitleOrientation::UpsideDown: ASSERT_EQ(turned.pixel(w - 1 - x, h - 1 - y), p); break;
                case TTitleOrientation::Upwards: ASSERT_EQ(turned.pixel(y, w - 1 - x), p); break;
                case TTitleOrientation::Downwards: ASSERT_EQ(turned.pixel(h - 1 - y, x), p); break;
                case TTitleOrientation::Horizontal: ASSERT_EQ(turned.pixel(x, y), p); break;
                }
            }
    }
    // Red text was drawn; rendering again with the same settings keeps the image.
    EXPECT_NE(straight.pixel(straight.width() / 3, straight.height() / 2), 0u);
    // Qt gives different image contents different cache keys, so an equal key shows that no new
    // image was made.
    const qint64 key = horizontal.Rendered().cacheKey();
    horizontal.Render(area);
    EXPECT_EQ(horizontal.Rendered().cacheKey(), key);
    horizontal.Colour = Colors::Blue;
    horizontal.Render(area);
    EXPECT_NE(horizontal.Rendered().cacheKey(), key);
}

TEST(Frame, LayoutAroundTheDataRectangle)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 10, 0, 1);
    TGraph graph;
    graph.Graph2d->XText = "X";
    graph.Graph2d->YText = "Y";
    graph.Layout(area);
    ASSERT_EQ(graph.Fits, 1);
    const TGraph2d& g = *graph.Graph2d;
    // The data rectangle lies inside the axis lines at x = 37 and y = 267. The rows above 17 hold
    // the Y title, which is 16 high and starts at 0.
    EXPECT_EQ(g.Inner.Left, 38);
    EXPECT_EQ(g.Inner.Top, 17);
    EXPECT_EQ(g.Inner.Right, 398);
    EXPECT_EQ(g.Inner.Bottom, 250);
    EXPECT_EQ((TRect{g.YAxis->X0, g.YAxis->Y0, g.YAxis->X1, g.YAxis->Y1}), (TRect{37, 267, 37, 0}));
    EXPECT_EQ((TRect{g.XAxis->X0, g.XAxis->Y0, g.XAxis->X1, g.XAxis->Y1}), (TRect{37, 267, 399, 267}));
    // The axes reach beyond the data rectangle with the values of its mapping.
    EXPECT_NEAR(static_cast<double>(g.XAxis->Min), -10.0 / 360, 1e-15);
    EXPECT_NEAR(static_cast<double>(g.YAxis->Max), 250.0 / 233, 1e-15);
    EXPECT_EQ((TPoint{g.XTitle->X, g.XTitle->Y}), (TPoint{385, 249}));
    EXPECT_EQ((TPoint{g.YTitle->X, g.YTitle->Y}), (TPoint{42, 0}));
    // With the default grid mode no grid area is attached, so the axis collects no grid lines.
    EXPECT_EQ(g.XAxis->GridArea, nullptr);

    graph.Draw(area);
    EXPECT_EQ(canvas.Records.front(), "Line 37,267 399,267 pen=000000/1");
}

TEST(Frame, GridModesSetTheLevels)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 10, 0, 1);
    struct Case {
        TGridMode mode;
        uint8_t x, y;
    };
    for (const Case& c : std::vector<Case>{{TGridMode::gmXZero, 1, 0}, {TGridMode::gmYZero, 0, 1}, {TGridMode::gmXYZero, 1, 1},
                                           {TGridMode::gmRough, 2, 2}, {TGridMode::gmFine, 3, 3}}) {
        TGraph2d graph;
        graph.GridMode = static_cast<uint8_t>(c.mode);
        graph.Layout(area);
        // The area is attached even when the level for that axis is 0, as in gmYZero. It points
        // into the graph itself, so lines end at the current data rectangle.
        EXPECT_EQ(graph.XAxis->GridArea, &graph.Inner);
        EXPECT_EQ(graph.XAxis->GridLevel, c.x);
        EXPECT_EQ(graph.YAxis->GridLevel, c.y);
    }
}

TEST(Frame, VerticalTitleAndZAxisWithLegend)
{
    TRecordingCanvas canvas(500, 300, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {5, 5, 494, 294}, 0, 10, 0, 1);
    TGraph graph;
    graph.Graph2d->VerticalY = 1;
    graph.Graph2d->YText = "Y";
    graph.ZShown = 1;
    graph.ZMin = 0;
    // A maximum of 5000 gives the z axis exponent 3, and as "Z" has no comma the power is appended
    // to it.
    graph.ZMax = 5000;
    graph.ZText = "Z";
    graph.Layout(area);
    ASSERT_EQ(graph.Fits, 1);
    const TGraph2d& g = *graph.Graph2d;
    EXPECT_EQ(g.YTitle->Orientation, static_cast<uint8_t>(TTitleOrientation::Upwards));
    EXPECT_EQ(g.YAxis->Inward, 1);
    EXPECT_EQ(graph.ZAxis->Exponent, 3);
    EXPECT_EQ(graph.ZTitle->Text, "Z,10\x01+3\x01-");
    // Frame, z axis, colour bar and z title from left to right.
    EXPECT_LT(g.Inner.Right, graph.Frame.Right);
    EXPECT_GT(graph.ZAxis->X0, graph.Frame.Right);
    // The colour bar fills the gap between z axis and z title with 2 pixels free on either side,
    // and takes the full height of the area, 5 to 294.
    EXPECT_EQ(graph.Legend.Left, graph.ZAxis->X0 + 2);
    EXPECT_EQ(graph.Legend.Right, graph.ZTitle->X - 2);
    EXPECT_LT(graph.Legend.Left, graph.Legend.Right);
    EXPECT_EQ(graph.Legend.Top, 5);
    EXPECT_EQ(graph.Legend.Bottom, 294);
}

TEST(Frame, TooSmallForAFrame)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    struct Case {
        TRect box;
        uint8_t zShown;
    };
    // 12 widths of "0" are 84 pixels, 6 heights 96; with the z axis the frame itself must still be 84 wide.
    for (const Case& c : std::vector<Case>{{{0, 0, 83, 200}, 0}, {{0, 0, 200, 95}, 0}, {{0, 0, 120, 200}, 1}}) {
        const TPlotArea area = areaOn(canvas, c.box, 0, 10, 0, 1);
        TGraph graph;
        graph.ZShown = c.zShown;
        graph.ZMax = 1;
        // When the frame does not fit, the data rectangle is the box less 2 pixels on each side,
        // plus this margin on the left: 0 + 2 + 3 = 5.
        graph.Graph2d->LeftMargin = 3;
        graph.Layout(area);
        EXPECT_EQ(graph.Fits, 0);
        EXPECT_EQ(graph.Legend.Right, -1);
        const TPlotArea& inner = graph.Graph2d->Inner;
        EXPECT_EQ((TRect{inner.Left, inner.Top, inner.Right, inner.Bottom}), (TRect{5, 2, c.box.Right - 2, c.box.Bottom - 2}));
        canvas.Records.clear();
        // Drawing after such a layout must leave the canvas untouched, without even an axis line.
        graph.Draw(area);
        EXPECT_TRUE(canvas.Records.empty());
    }
    // The limits compare edge differences and are inclusive: right minus left of exactly 84 and
    // bottom minus top of exactly 96 still fit.
    const TPlotArea fits = areaOn(canvas, {0, 0, 84, 96}, 0, 10, 0, 1);
    TGraph graph;
    graph.Layout(fits);
    EXPECT_EQ(graph.Fits, 1);
}

TEST(Frame, CloneCopiesSettingsAndAxes)
{
    TRecordingCanvas canvas(400, 300, fixedMetrics());
    const TPlotArea area = areaOn(canvas, {0, 0, 399, 299}, 0, 10, 0, 1);
    TGraph graph;
    graph.Graph2d->XText = "Time, s";
    graph.Graph2d->GridMode = static_cast<uint8_t>(TGridMode::gmFine);
    graph.Graph2d->XAxis->Colour = Colors::Red;
    // With the automatic choice off, the exponent stays at 2, although a range of 0 to 10 would
    // otherwise get 0.
    graph.Graph2d->XAxis->AutoExponent = 0;
    graph.Graph2d->XAxis->Exponent = 2;
    graph.ZText = "Z";
    // The layout is done before cloning so that computed values such as Inner are there to be
    // copied too.
    graph.Layout(area);
    const std::unique_ptr<TGraph> copy = CloneOf(graph);
    EXPECT_EQ(copy->Graph2d->XText, "Time, s");
    EXPECT_EQ(copy->Graph2d->GridMode, graph.Graph2d->GridMode);
    EXPECT_EQ(copy->Graph2d->XAxis->Colour, Colors::Red);
    EXPECT_EQ(copy->Graph2d->XAxis->Exponent, 2);
    EXPECT_EQ(copy->Graph2d->XAxis->AutoExponent, 0);
    EXPECT_EQ(copy->Graph2d->Inner.Left, graph.Graph2d->Inner.Left);
    EXPECT_EQ(copy->ZText, "Z");
    // The copy must own separate axes; a shared one would let changes to either graph show in the
    // other.
    EXPECT_NE(copy->Graph2d->XAxis.get(), graph.Graph2d->XAxis.get());
    // A new layout of the copy must still respect the fixed exponent, which puts the power 2
    // between "Time" and its unit.
    copy->Layout(area);
    EXPECT_EQ(copy->Graph2d->XTitle->Text, "Time,10\x01+2\x01- s");
}
