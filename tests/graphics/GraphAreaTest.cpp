/*
 * Checks what a graph area computes and draws: axis limits, curve colours and styles, editing of
 * the figure list, and the pixels that result. Most tests add curves or figures, call picture(),
 * and then read limits, mappings or colours, because automatic limits are worked out while
 * drawing. Figures live in one list numbered from 1, which curves share with lines, rectangles and
 * ellipses, and whether the first item is a curve decides if axes appear. The FigurePicture
 * fixture fixes the limits so that world points fall on known pixels, and its at() draws anew for
 * each colour it reads.
 */
#include "GraphAreaFixture.h"
#include "GraphArea_Limits.h"
#include "QFigures_Lines.h"

#include <cstring>
#include <set>
#include <tuple>

using namespace qarven;
using namespace qarven::test;

namespace {

struct LimitsCase {
    long double min, max, expectedMin, expectedMax;
};

class WidenLimits : public ::testing::TestWithParam<LimitsCase> {};

// Equal limits move apart by a millionth of their magnitude on each side: 5 becomes 5 - 5e-6 and 5
// + 5e-6. Using the magnitude keeps min below max for -3 as well. Limits that differ stay as they
// are, even in reverse order such as 3 and 1.
TEST_P(WidenLimits, MovesOnlyEqualLimitsApart)
{
    const LimitsCase c = GetParam();
    long double min = c.min, max = c.max;
    WidenEqualLimits(min, max);
    EXPECT_EQ(min, c.expectedMin);
    EXPECT_EQ(max, c.expectedMax);
}

// Zero has no magnitude to scale, so it gets a fixed tiny distance. 1e-4000L is far below the
// range of a double, so these cases need the 80-bit extended long double.
INSTANTIATE_TEST_SUITE_P(Cases, WidenLimits,
                         ::testing::Values(LimitsCase{5, 5, 5 - 5e-6L, 5 + 5e-6L}, LimitsCase{-3, -3, -3 - 3e-6L, -3 + 3e-6L},
                                           LimitsCase{0, 0, -1e-4000L, 1e-4000L}, LimitsCase{3, 1, 3, 1},
                                           LimitsCase{1, 2, 1, 2}));

TEST(WidenLimitsBytes, ZeroLimitsAreTheNearestExtendedValues)
{
    long double min = 0, max = 0;
    WidenEqualLimits(min, max);
    // The two values differ in the sign bit alone: 0x8C17 is 0x0C17 with the top bit set.
    for (const auto& [value, exponent] : {std::pair{min, 0x8C17}, std::pair{max, 0x0C17}}) {
        uint64_t significand;
        uint16_t signAndExponent;
        std::memcpy(&significand, &value, 8);
        // In memory the extended format has eight bytes of significand followed by two of sign and
        // exponent. The bytes after those ten are padding and must not be compared.
        std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
        EXPECT_EQ(significand, 0x9C3D73864F3805C0u);
        EXPECT_EQ(signAndExponent, exponent);
    }
}

struct AutoscaleCase {
    const char* name;
    std::vector<long double> x, y;
    long double xMin, xMax, yMin, yMax;
};

// WithParamInterface supplies only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one PaneTest already has.
class Autoscale : public PaneTest, public ::testing::WithParamInterface<AutoscaleCase> {};

TEST_P(Autoscale, LimitsFollowTheData)
{
    const AutoscaleCase& c = GetParam();
    curve(c.x, c.y);
    picture();
    EXPECT_EQ(area().GetLimit(Limit::XMin), c.xMin);
    EXPECT_EQ(area().GetLimit(Limit::XMax), c.xMax);
    EXPECT_EQ(area().GetLimit(Limit::YMin), c.yMin);
    EXPECT_EQ(area().GetLimit(Limit::YMax), c.yMax);
    EXPECT_TRUE(area().HasAxes());
    EXPECT_TRUE(area().AxesMappingValid());
}

// Minimum and maximum are found whatever the order of the points. An axis whose values are all
// equal is widened as in WidenLimits, on its own: equalX widens X but leaves Y at 1..3. A curve
// without points still brings axes, with -1..1 on both.
INSTANTIATE_TEST_SUITE_P(
    DataSets, Autoscale,
    ::testing::Values(AutoscaleCase{"spread", {1, 3, 2}, {4, 6, 5}, 1, 3, 4, 6},
                      AutoscaleCase{"descending", {3, 2, 1}, {-1, -2, -8}, 1, 3, -8, -1},
                      AutoscaleCase{"equalX", {5, 5, 5}, {1, 2, 3}, 5 - 5e-6L, 5 + 5e-6L, 1, 3},
                      AutoscaleCase{"allZero", {0, 0}, {0, 0}, -1e-4000L, 1e-4000L, -1e-4000L, 1e-4000L},
                      AutoscaleCase{"onePoint", {2}, {-7}, 2 - 2e-6L, 2 + 2e-6L, -7 - 7e-6L, -7 + 7e-6L},
                      AutoscaleCase{"noPoints", {}, {}, -1, 1, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaneTest, FixedLimitsStayAsSetEvenReversed)
{
    curve({0, 10}, {0, 10});
    area().SetLimit(Limit::XMin, 8);
    area().SetLimit(Limit::XMax, 2);
    // Setting a limit turns its automatic mode off. The Y limits are untouched and still follow
    // the data.
    EXPECT_FALSE(area().GetLimitAuto(Limit::XMin));
    picture();
    EXPECT_EQ(area().GetLimit(Limit::XMin), 8);
    EXPECT_EQ(area().GetLimit(Limit::XMax), 2);
    EXPECT_EQ(area().GetLimit(Limit::YMin), 0);
    // The reversed range runs from right to left across the data rectangle.
    EXPECT_GT(area().DataMapping().XMin, area().DataMapping().XMax);
    area().SetLimitAuto(Limit::XMin, true);
    picture();
    EXPECT_EQ(area().GetLimit(Limit::XMin), 0);
}

TEST_F(PaneTest, AutoscaleSourceChoosesTheCurves)
{
    curve({0, 1}, {0, 1});
    curve({5, 10}, {-5, 5});
    // Source 0 takes all curves together, here 0..10; a number n takes the nth curve only, so 1
    // gives 0..1 and 2 gives 5..10.
    for (const auto& [source, xMin, xMax] : {std::tuple{0, 0, 10}, std::tuple{1, 0, 1}, std::tuple{2, 5, 10}}) {
        area().SetBndStyle(static_cast<uint8_t>(source));
        picture();
        EXPECT_EQ(area().GetLimit(Limit::XMin), xMin) << source;
        EXPECT_EQ(area().GetLimit(Limit::XMax), xMax) << source;
    }
}

TEST_F(PaneTest, FiguresAloneShowNoAxesAndALaterCurveDoesNotBringThem)
{
    // The line is the first item, so the area gets no plot kind. The curve added after it changes
    // neither that nor the limits, which stay at the default -1..1.
    area().AddLine(0.5L, 0.5L, 3, 3);
    curve({0, 10}, {0, 10});
    picture();
    EXPECT_FALSE(area().HasAxes());
    EXPECT_EQ(area().PlotKind(), TAreaPlotKind::None);
    EXPECT_EQ(area().GetLimit(Limit::XMin), -1);
    EXPECT_EQ(area().GetLimit(Limit::YMax), 1);
    // Without axes the data rectangle is the whole control.
    EXPECT_EQ(area().DataMapping().Right, Width - 1);
}

// The next colour is looked up by value, not by a counter. A colour that is not in the palette,
// such as 9, leads to the first entry, and an empty palette gives the colour back unchanged.
TEST(Palette, NextColourWraps)
{
    const TPalette three{1, 2, 3};
    EXPECT_EQ(NextPaletteColour(three, 1), 2);
    EXPECT_EQ(NextPaletteColour(three, 3), 1);
    EXPECT_EQ(NextPaletteColour(three, 9), 1);
    EXPECT_EQ(NextPaletteColour({7}, 7), 7);
    EXPECT_EQ(NextPaletteColour({}, 7), 7);
}

TEST_F(PaneTest, CurvesTakeThePaletteInTurnAndClearStartsItAgain)
{
    // The cast holds only while the list contains nothing but plot objects; a rectangle or line
    // among them would make it invalid.
    const auto colours = [&] {
        std::vector<TColor> result;
        for (int32_t i = 1; i <= area().GetObjectCount(); ++i)
            result.push_back(static_cast<TPlot2dObject&>(*area().Figures().Items.At(i)).PlotStyle.Colour);
        return result;
    };
    for (int i = 0; i < 4; ++i)
        curve({0, 1}, {0, 1});
    EXPECT_EQ(colours(), (std::vector<TColor>{0x008000, 0x0000FF, 0xFF0000, 0xFF00FF}));
    area().Clear();
    curve({0, 1}, {0, 1});
    EXPECT_EQ(colours(), (std::vector<TColor>{0x008000}));

    // A palette of the language's own; a colour set by hand stays.
    area().Clear();
    area().Palette(0) = {0x111111, 0x222222};
    // The current colour is used first and then moved on: 0x222222 is the last entry, so the
    // second curve wraps to 0x111111.
    area().SetStyleColor(1, 0x222222);
    area().SetAutoColor(0, true);
    for (int i = 0; i < 3; ++i)
        curve({0, 1}, {0, 1});
    EXPECT_EQ(colours(), (std::vector<TColor>{0x222222, 0x111111, 0x222222}));
    // Setting a colour by hand also ends the automatic change. Otherwise the fifth curve would
    // have taken 0x111111, because 0x333333 is not in the palette.
    area().SetStyleColor(1, 0x333333);
    curve({0, 1}, {0, 1});
    curve({0, 1}, {0, 1});
    EXPECT_EQ(colours().back(), 0x333333);
    EXPECT_EQ(colours()[3], 0x333333);
    // Points join their predecessor and do not move the palette on.
    area().SetAutoColor(0, true);
    area().AddPoint(1, 1);
    area().AddPoint(2, 3);
    EXPECT_EQ(colours().back(), 0x333333);
    const auto& point = static_cast<TPoint2d&>(*area().Figures().Items.At(area().GetObjectCount()));
    // The second point keeps the coordinates of the first, (1, 1), as the start of the line that
    // joins them.
    EXPECT_EQ(point.X0, 1);
    EXPECT_EQ(point.Y0, 1);
}

TEST_F(PaneTest, NegativeStyleSizesAreTenthsOfAPercent)
{
    area().SetStyleSize(2, -25);
    area().SetStyle(1);
    curve({0, 1}, {0, 1});
    area().SetStyle(7);  // no such style: the current one stays
    curve({0, 1}, {0, 1});
    for (int32_t i = 1; i <= 2; ++i) {
        const TPlotStyle& style = static_cast<TPlot2dObject&>(*area().Figures().Items.At(i)).PlotStyle;
        EXPECT_EQ(style.Style, 1);
        // For a negative size the setting itself is stored as -1 and the amount goes into
        // SizePercent: -25 tenths are 2.5 percent.
        EXPECT_EQ(style.SizeSetting, -1);
        EXPECT_EQ(style.SizePercent, 2.5L);
    }
}

std::vector<long double> anchors(TGraphArea& area)
{
    std::vector<long double> xs;
    for (int32_t i = 1; i <= area.GetObjectCount(); ++i)
        xs.push_back(static_cast<TFigure*>(area.Figures().Items.At(i))->GetX());
    return xs;
}

TEST_F(PaneTest, FigureListEditing)
{
    for (int i = 1; i <= 4; ++i)
        area().AddLine(i, 0, i, 1);
    // A range deletion also sets where the next figures go. Each insertion moves that place on, so
    // 10 and 11 keep their order in front of 3.
    area().DeleteFigures(2, 2);  // the insert position becomes 2
    area().AddLine(10, 0, 10, 1);
    area().AddLine(11, 0, 11, 1);
    EXPECT_EQ(anchors(area()), (std::vector<long double>{1, 10, 11, 3, 4}));
    area().AppendFigures();
    area().AddLine(12, 0, 12, 1);
    EXPECT_EQ(anchors(area()).back(), 12);

    // An end before the start counts as the start alone.
    area().DeleteFigures(3, 1);  // only item 3
    EXPECT_EQ(anchors(area()), (std::vector<long double>{1, 10, 3, 4, 12}));
    // With five items, a start of 0 or 6 lies outside the list and nothing is deleted. Only the
    // end is cut to the list, as 4..99 below shows by removing items 4 and 5.
    area().DeleteFigures(0, 5);
    area().DeleteFigures(6, 9);
    area().DeleteFigure(0);
    area().DeleteFigure(6);
    EXPECT_EQ(area().GetObjectCount(), 5);
    area().DeleteFigures(4, 99);
    EXPECT_EQ(anchors(area()), (std::vector<long double>{1, 10, 3}));

    // The reversed range must not reach back to item 1, and the range past the end must do no harm
    // to a list of three.
    area().HideFigures(2, 1);
    area().HideFigures(2, 4);
    area().HideFigures(2, 3);
    const auto visible = [&](int32_t i) { return area().Figures().Items.At(i)->Visible; };
    EXPECT_EQ(visible(1), 1);
    EXPECT_EQ(visible(2), 0);
    EXPECT_EQ(visible(3), 0);
    area().ShowFigures(3, 3);
    EXPECT_EQ(visible(3), 1);

    // Unlike deletion, moving accepts a start before the list and begins at item 1. Item 2 moves
    // along although it is hidden.
    area().MoveFigures(-5, 2, 0.5L, 0);
    EXPECT_EQ(anchors(area()), (std::vector<long double>{1.5L, 10.5L, 3}));
}

TEST_F(PaneTest, DeletingPlotObjectsCountsOnlyThem)
{
    area().AddLine(0, 0, 1, 1);
    curve({0, 1}, {0, 1});  // not the first item: no axes
    area().Clear();
    curve({0, 1}, {0, 1});
    area().AddLine(0, 0, 1, 1);
    curve({5, 6}, {0, 1});
    EXPECT_EQ(area().PlotKind(), TAreaPlotKind::Plot2d);
    // The number counts curves and skips the line between them, so the second plot object is list
    // item 3.
    area().DeletePlotObject(2);
    EXPECT_EQ(anchors(area()), (std::vector<long double>{0, 0}));
    EXPECT_EQ(area().PlotKind(), TAreaPlotKind::Plot2d);
    area().DeletePlotObject(2);  // there is no second any more
    area().DeletePlotObject(1);  // the curve that brought the axes
    EXPECT_EQ(area().GetObjectCount(), 1);
    EXPECT_EQ(area().PlotKind(), TAreaPlotKind::None);
    // Deleting the curve that brought the axes clears the plot kind at once, while HasAxes() still
    // reports true.
    EXPECT_TRUE(area().HasAxes());
}

// Figures only, on 0..40 by 0..30 world units: ten pixels a unit.
class FigurePicture : public PaneTest {
protected:
    FigurePicture()
    {
        // The last pixel column, 399, stands for 39.9, which makes a unit exactly ten pixels; a
        // limit of 40 would spoil this.
        area().SetLimit(Limit::XMin, 0);
        area().SetLimit(Limit::XMax, 39.9L);
        area().SetLimit(Limit::YMin, 0);
        area().SetLimit(Limit::YMax, 29.9L);
    }
    // Applies to figures added afterwards; those already in the list keep the settings they were
    // added with.
    void solid(TColor colour)
    {
        area().FigureSettings().BrushColor = colour;
        area().FigureSettings().PenColor = colour;
        area().FigureSettings().BrushStyle = 0;
    }
    // The pixel of a world point.
    TColor at(long double x, long double y)
    {
        // The picture comes first, since drawing brings the mapping up to date with the limits.
        const QImage image = picture();
        const TPlotArea& d = area().DataMapping();
        return FromQRgb(image.pixel(d.XToPixel(x), d.YToPixel(y)));
    }
};

TEST_F(FigurePicture, OnlyChangedFiguresAreDrawnAgain)
{
    solid(Colors::Red);
    area().AddRectangle(10, 10, 6, 6);
    EXPECT_EQ(at(10, 10), Colors::Red);
    // A change behind the area's back shows only when that figure is drawn again.
    static_cast<TGFig&>(*area().Figures().Items.At(1)).Settings.BrushColor = Colors::Blue;
    solid(Colors::Green);
    area().AddEllipse(30, 20, 4, 4);
    // Adding the ellipse must draw the ellipse alone. If all figures were drawn again, the
    // rectangle would turn blue at this point.
    EXPECT_EQ(at(30, 20), Colors::Green);
    EXPECT_EQ(at(10, 10), Colors::Red);
    // A move by nothing still marks the figure as changed, so the new brush colour appears.
    area().MoveFigures(1, 1, 0, 0);
    EXPECT_EQ(at(10, 10), Colors::Blue);

    area().HideFigures(1, 1);
    EXPECT_EQ(at(10, 10), Colors::White);
    EXPECT_EQ(at(30, 20), Colors::Green);
    area().ShowFigures(1, 1);
    EXPECT_EQ(at(10, 10), Colors::Blue);
    // The rectangle now covers x from 12 to 18, so its old centre at 10 must be cleared, not just
    // painted over at the new place.
    area().MoveFigures(1, 2, 5, 0);
    EXPECT_EQ(at(10, 10), Colors::White);
    EXPECT_EQ(at(15, 10), Colors::Blue);
    EXPECT_EQ(at(30, 20), Colors::White);
    area().DeleteFigure(2);
    EXPECT_EQ(at(35, 20), Colors::White);
    EXPECT_EQ(at(15, 10), Colors::Blue);
}

TEST_F(FigurePicture, ImmediateFiguresAreDrawnAtOnceAndNotKept)
{
    area().SetRetainedMode(false);
    solid(Colors::Red);
    area().AddRectangle(10, 10, 6, 6);
    solid(Colors::Blue);
    area().AddRectangle(30, 10, 6, 6);
    // Figures added without retained mode are painted into the figure buffer and leave no list
    // item, so they cannot be moved or deleted one by one.
    EXPECT_EQ(area().GetObjectCount(), 0);
    EXPECT_TRUE(area().FigureBufferInUse());
    EXPECT_EQ(at(10, 10), Colors::Red);
    EXPECT_EQ(at(30, 10), Colors::Blue);
    // Kept figures are drawn over the figure buffer.
    area().SetRetainedMode(true);
    solid(Colors::Green);
    area().AddEllipse(30, 10, 2, 2);
    EXPECT_EQ(at(30, 10), Colors::Green);
    // This point lies beside the small ellipse but inside the rectangle, so the buffer still shows
    // around the kept figure.
    EXPECT_EQ(at(32, 12), Colors::Blue);
    EXPECT_EQ(at(10, 10), Colors::Red);
    // Hiding the buffer leaves the kept figures.
    area().SetFigureBufferInUse(false);
    EXPECT_EQ(at(10, 10), Colors::White);
    EXPECT_EQ(at(30, 10), Colors::Green);
    area().Clear();
    EXPECT_TRUE(picture().isNull());
}

TEST_F(FigurePicture, EdgesInWorldUnits)
{
    area().AddLine(1, 1, 2, 2);
    picture();
    // Edges 1 to 4 are left, bottom, right and top. Without axes they equal the limits, and a
    // number outside this range, such as 5, gives 0.
    EXPECT_EQ(area().GetEdge(1), 0);
    EXPECT_EQ(area().GetEdge(2), 0);
    EXPECT_EQ(area().GetEdge(3), 39.9L);
    EXPECT_EQ(area().GetEdge(4), 29.9L);
    EXPECT_EQ(area().GetEdge(5), 0);
    // With a frame the control reaches beyond the limits.
    area().Clear();
    curve({0, 10}, {0, 10});
    picture();
    EXPECT_LT(area().GetEdge(1), area().GetLimit(Limit::XMin));
    EXPECT_GT(area().GetEdge(3), area().GetLimit(Limit::XMax));
    EXPECT_LT(area().GetEdge(2), area().GetLimit(Limit::YMin));
    EXPECT_GT(area().GetEdge(4), area().GetLimit(Limit::YMax));
}

TEST_F(FigurePicture, ClippingKeepsFiguresInsideTheData)
{
    curve({0, 10}, {0, 10});  // brings the frame
    area().SetLimit(Limit::XMin, 0);
    area().SetLimit(Limit::XMax, 10);
    solid(Colors::Red);
    // Centred on x = 0 and 8 wide, the rectangle runs from -4 to 4, so half of it lies left of the
    // data.
    area().AddRectangle(0, 5, 8, 2);  // reaches beyond the left edge
    picture();
    const TPlotArea& d = area().DataMapping();
    const int32_t row = d.YToPixel(5);
    EXPECT_EQ(pixel(d.Left + 1, row), Colors::Red);
    EXPECT_NE(pixel(d.Left - 3, row), Colors::Red);
    area().ClipToData = false;
    // The figure is already drawn, so switching clipping off shows only once it is drawn again;
    // the move by nothing brings that about.
    area().MoveFigures(2, 2, 0, 0);
    EXPECT_EQ(pixel(d.Left - 3, row), Colors::Red);
}

TEST_F(PaneTest, MonochromePicturesAreBlackOnWhite)
{
    pane.SetColor(0xC0C0C0);
    curve({0, 1, 2}, {0, 1, 0});
    area().AddRectangle(1, 0.5L, 0.5L, 0.2L);
    area().SetMonochromeMode(true);
    const auto colours = [&] {
        std::set<QRgb> found;
        const QImage image = picture();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y) & 0xFFFFFF);
        return found;
    };
    // The set must match exactly, so a single grey pixel, for instance from smoothed edges or the
    // grey pane colour, fails the test.
    EXPECT_EQ(colours(), (std::set<QRgb>{0x000000, 0xFFFFFF}));
    EXPECT_EQ(pixel(1, 1), Colors::White);
    // Later figures are masked as well.
    area().FigureSettings().BrushStyle = 0;
    area().AddEllipse(0.5L, 0.5L, 0.3L, 0.3L);
    EXPECT_EQ(colours(), (std::set<QRgb>{0x000000, 0xFFFFFF}));
    area().SetMonochromeMode(false);
    // The mode leaves the pane's own colour intact, and it returns when the mode ends.
    EXPECT_EQ(pixel(1, 1), 0xC0C0C0);
}

}  // namespace
