/*
 * Exercises the mouse handling of a graph area: dragging a band to zoom, stepping through the zoom
 * history, the event callbacks and the drawing of the band itself. The Zoom fixture draws a curve
 * before each of its tests starts, so that pixels already have a mapping to limits. A test then
 * sends drags, takes snapshots through limits() and history(), and compares them with the limits
 * that band() predicted. Zooms and history steps move the same cursor and raise the same counter,
 * so the order of calls within a test matters.
 */
#include "GraphAreaFixture.h"

#include <QMenu>

#include <cmath>

using namespace qarven;
using namespace qarven::test;

namespace {

// The defaulted comparison is exact, so a test passes only if the area stores the very values the
// mapping gives, with no rounding on the way.
struct Limits {
    long double xMin, xMax, yMin, yMax;
    friend bool operator==(const Limits&, const Limits&) = default;
};

// A curve over 0..10 by 0..10, laid out with its frame.
class Zoom : public PaneTest {
protected:
    Zoom()
    {
        curve({0, 10}, {0, 10});
        picture();
        area().OnMouseScaleChanged = [this](QObject* sender) {
            ++scaleChanges;
            EXPECT_EQ(sender, &pane);
        };
    }
    Limits limits() const
    {
        // The cast serves only to reach area() from a const method; the reference taken from it is
        // const again.
        const TGraphArea& a = const_cast<Zoom*>(this)->area();
        return {a.GetLimit(Limit::XMin), a.GetLimit(Limit::XMax), a.GetLimit(Limit::YMin), a.GetLimit(Limit::YMax)};
    }
    std::vector<Limits> history()
    {
        std::vector<Limits> entries;
        // History entries are numbered from 1, so the last one is At(Count()).
        for (int32_t i = 1; i <= area().ScaleHistory().Count(); ++i) {
            const TBndContainer& e = *area().ScaleHistory().At(i);
            entries.push_back({e.XMin, e.XMax, e.YMin, e.YMax});
        }
        return entries;
    }
    // The limits a band between these pixels zooms to.
    Limits band(int x0, int y0, int x1, int y1) const
    {
        // Pixel rows grow downwards while Y grows upwards, so the larger pixel row gives YMin.
        // Call this before the drag it predicts: the zoom changes the limits, and the same pixels
        // would then stand for other values.
        const TPlotArea& f = const_cast<Zoom*>(this)->area().FrameMapping();
        return {f.PixelToX(std::min(x0, x1)), f.PixelToX(std::max(x0, x1)), f.PixelToY(std::max(y0, y1)),
                f.PixelToY(std::min(y0, y1))};
    }
    int scaleChanges = 0;
};

// Both sides of the band must exceed ten pixels. The first drag is 10 wide and 50 high, the second
// 50 wide and 10 high, and neither zooms; 11 by 11 does.
TEST_F(Zoom, BandOfElevenPixelsZoomsAndOfTenDoesNot)
{
    const Limits before = limits();
    drag(100, 150, 110, 200);
    drag(100, 150, 150, 160);
    EXPECT_EQ(limits(), before);
    EXPECT_EQ(area().ScaleHistory().Count(), 0);
    EXPECT_EQ(scaleChanges, 0);
    const Limits first = band(100, 100, 111, 111);
    drag(100, 100, 111, 111);
    EXPECT_EQ(limits(), first);
    EXPECT_EQ(scaleChanges, 1);
    // From right to left and downwards: the corners are put in order.
    const Limits second = band(150, 100, 200, 150);
    drag(200, 100, 150, 150);
    EXPECT_EQ(limits(), second);
    // The first zoom stores the limits it started from as well as its result, so two zooms leave
    // three entries with the cursor on the third.
    EXPECT_EQ(history(), (std::vector<Limits>{before, first, second}));
    EXPECT_EQ(area().ScaleHistoryIndex(), 3);
    EXPECT_FALSE(area().GetLimitAuto(Limit::XMin));
    EXPECT_FALSE(area().GetLimitAuto(Limit::YMax));
}

TEST_F(Zoom, BackForwardAndAZoomFromAnEarlierEntry)
{
    const Limits before = limits();
    drag(100, 100, 300, 250);
    const Limits first = limits();
    drag(100, 100, 200, 200);
    EXPECT_TRUE(area().ScaleBack());
    EXPECT_EQ(limits(), first);
    EXPECT_EQ(area().ScaleHistoryIndex(), 2);
    // The cursor stands on entry 2 of 3 here. A new zoom drops the entries after the cursor before
    // adding its own, so the old third entry is replaced and nothing is left to step forward to.
    drag(150, 150, 250, 250);
    const Limits again = limits();
    EXPECT_EQ(history(), (std::vector<Limits>{before, first, again}));
    EXPECT_EQ(area().ScaleHistoryIndex(), 3);

    EXPECT_FALSE(area().ScaleForward());
    EXPECT_TRUE(area().ScaleReset());
    EXPECT_EQ(limits(), before);
    EXPECT_EQ(area().ScaleHistoryIndex(), 1);
    EXPECT_FALSE(area().ScaleBack());
    EXPECT_FALSE(area().ScaleReset());
    EXPECT_TRUE(area().ScaleForward());
    EXPECT_EQ(limits(), first);
    EXPECT_EQ(history().size(), 3u);
    // Three drags, plus the one step back, one reset and one step forward that succeeded. The
    // refused steps must not raise the event.
    EXPECT_EQ(scaleChanges, 3 + 3);
}

TEST_F(Zoom, ACursorWrittenOutOfRangeShowsNothing)
{
    drag(100, 100, 300, 250);
    const Limits zoomed = limits();
    for (const int32_t cursor : {100, -5, 0}) {
        // ScaleHistoryIndex() gives write access to the cursor, so the area has to cope with
        // values outside 1..2. Stepping back from them is refused and leaves the limits alone.
        area().ScaleHistoryIndex() = cursor;
        EXPECT_FALSE(area().ScaleBack()) << cursor;
        EXPECT_EQ(limits(), zoomed);
    }
    area().ScaleHistoryIndex() = 0;
    // From cursor 0 a step forward lands on entry 1, so the first entry can still be reached.
    EXPECT_TRUE(area().ScaleForward());
    EXPECT_EQ(area().ScaleHistoryIndex(), 1);
}

TEST_F(Zoom, ANewPlotBringsBackTheLimitsFromBeforeTheZooming)
{
    const Limits before = limits();
    drag(100, 100, 300, 250);
    drag(120, 120, 200, 200);
    curve({0, 20}, {0, 1});
    EXPECT_EQ(area().ScaleHistory().Count(), 0);
    // Adding the curve restores the old limits at once, together with their automatic state; the
    // new data is scaled only by the next picture(), which gives XMax 20.
    EXPECT_EQ(limits(), before);
    EXPECT_TRUE(area().GetLimitAuto(Limit::XMin));
    picture();
    EXPECT_EQ(area().GetLimit(Limit::XMax), 20);

    area().ResetHistoryOnAdd = false;
    drag(100, 100, 300, 250);
    const Limits zoomed = limits();
    // With ResetHistoryOnAdd off, the zoomed limits and both history entries outlive the new
    // curve.
    curve({0, 30}, {0, 1});
    EXPECT_EQ(limits(), zoomed);
    EXPECT_EQ(area().ScaleHistory().Count(), 2);
}

TEST_F(Zoom, NoBandWithoutMouseZoomOrWithTheOtherButton)
{
    const Limits before = limits();
    area().MouseScaleEnabled = false;
    drag(100, 100, 300, 250);
    EXPECT_EQ(limits(), before);
    // Mouse zoom is switched on again so that only the right button can be the reason for the
    // second drag having no effect.
    area().MouseScaleEnabled = true;
    mouse(QEvent::MouseButtonPress, 100, 100, Qt::RightButton);
    mouse(QEvent::MouseMove, 300, 250, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, 300, 250, Qt::RightButton);
    EXPECT_EQ(limits(), before);
}

TEST_F(Zoom, ThePopupMenuStepsThroughTheHistory)
{
    const Limits before = limits();
    drag(100, 100, 300, 250);
    const QList<QAction*> items = area().PopupMenu()->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), "Scale back");
    EXPECT_EQ(items[1]->text(), "Scale forward");
    EXPECT_EQ(items[2]->text(), "Scale reset");
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4]->text(), "Save image as");
    items[0]->trigger();
    EXPECT_EQ(limits(), before);
}

TEST_F(PaneTest, MouseEventsInPixelsAndWorldUnitsAndTheFigureHit)
{
    area().SetLimit(Limit::XMin, 0);
    area().SetLimit(Limit::XMax, 39.9L);
    area().SetLimit(Limit::YMin, 0);
    area().SetLimit(Limit::YMax, 29.9L);
    // The rectangles are given by centre and full size: they cover x from 5 to 15 and from 9 to
    // 19.
    area().FigureSettings().BrushStyle = 0;
    area().AddRectangle(10, 10, 10, 10);
    area().AddRectangle(14, 10, 10, 10);
    picture();
    std::vector<std::string> seen;
    area().OnMouseDown = [&](QObject* sender, TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
        EXPECT_EQ(sender, &pane);
        EXPECT_EQ(button, TMouseButton::mbLeft);
        EXPECT_TRUE(shift & Shift::ssLeft);
        seen.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    area().OnAxesMouseDown = [&](QObject*, TMouseButton, TShiftState, long double x, long double y) {
        // World units are written in rounded tenths to keep floating point noise out of the text.
        // The hit figure is read inside the handler, so it must be known before this event is
        // raised.
        seen.push_back("axes down " + std::to_string(std::lround(x * 10)) + "," + std::to_string(std::lround(y * 10)) +
                       " hit " + std::to_string(area().GetHitFigure()));
    };
    area().OnClick = [&](QObject*) { seen.push_back("click"); };
    area().OnMouseUp = [&](QObject*, TMouseButton, TShiftState, int32_t x, int32_t y) {
        seen.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    // (12, 10) lies in both rectangles, (6, 10) in the first only, (30, 25) in neither.
    for (const auto& [x, y] : {std::pair{120, 199}, std::pair{60, 199}, std::pair{300, 49}}) {
        mouse(QEvent::MouseButtonPress, x, y);
        mouse(QEvent::MouseButtonRelease, x, y);
    }
    // With ten pixels a unit, row 199 is 29.9 - 19.9 = 10. Where both rectangles lie under the
    // mouse, the later one, number 2, is hit; 0 means no figure. The click comes before the
    // button-up event.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 120,199", "axes down 120,100 hit 2", "click", "up 120,199",
                                              "down 60,199", "axes down 60,100 hit 1", "click", "up 60,199",
                                              "down 300,49", "axes down 300,250 hit 0", "click", "up 300,49"}));
}

TEST_F(PaneTest, TheBandIsDrawnInvertedWhileTheMouseMoves)
{
    curve({0, 10}, {0, 10});
    picture();
    mouse(QEvent::MouseButtonPress, 100, 100);
    mouse(QEvent::MouseMove, 200, 180);
    const QImage during = area().grab().toImage();
    // Row 100 is the top edge of the band and row 140 lies inside it, so only the outline is
    // inverted. The mask removes the alpha byte.
    EXPECT_EQ(during.pixel(150, 100) & 0xFFFFFF, 0x000000u);  // white inverted
    EXPECT_EQ(during.pixel(150, 140) & 0xFFFFFF, 0xFFFFFFu);
    mouse(QEvent::MouseMove, 105, 105);
    mouse(QEvent::MouseButtonRelease, 105, 105);  // too small to zoom
    // The release must also wipe the outline; as no zoom followed, no new limits force a fresh
    // picture that would hide a leftover line.
    const QImage after = area().grab().toImage();
    EXPECT_NE(after.pixel(150, 100) & 0xFFFFFF, 0x000000u);
}

}  // namespace
