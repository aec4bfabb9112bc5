/*
 * Checks the mapping between world and pixel coordinates, segment clipping, the union of bounding
 * rectangles and the drawing collection. The coordinate tests build a TPlotArea from pixel edges
 * and world limits and query it directly, with no widget involved. The collection test fills a
 * list with probes that append to one shared string, so the text of that string shows which items
 * were drawn, cloned and destroyed, and in what order.
 */
#include "FloatPolicy.h"
#include "QGraph_PlotArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace qarven;

namespace {

TPlotArea area(int32_t left, int32_t top, int32_t right, int32_t bottom, long double xMin, long double xMax, long double yMin,
               long double yMax)
{
    TPlotArea a;
    a.Left = left;
    a.Top = top;
    a.Right = right;
    a.Bottom = bottom;
    a.XMin = xMin;
    a.XMax = xMax;
    a.YMin = yMin;
    a.YMax = yMax;
    return a;
}

}  // namespace

TEST(PlotArea, WorldToPixelAndBack)
{
    // Ten x units span 100 pixels, so x = 5 lands at 10 + 50 = 60. Two y units span 200 pixels and
    // YMax sits at Top, so y = 0.5 is 50 pixels below 20, at 70.
    const TPlotArea a = area(10, 20, 110, 220, 0, 10, -1, 1);
    struct Case {
        long double x;
        int32_t px;
    };
    // Ties round to even: 0.05 is half a pixel, 0.15 one and a half.
    for (const Case& c : std::vector<Case>{{0, 10}, {10, 110}, {5, 60}, {0.05L, 10}, {0.15L, 12}, {-2, -10}, {1e9L, 1000000}, {-1e9L, -1000000}})
        EXPECT_EQ(a.XToPixel(c.x), c.px) << static_cast<double>(c.x);
    struct YCase {
        long double y;
        int32_t py;
    };
    // Pixel rows grow downwards, so a far positive y saturates at the negative limit and a far
    // negative y at the positive one.
    for (const YCase& c : std::vector<YCase>{{-1, 220}, {1, 20}, {0, 120}, {0.5L, 70}, {1e12L, -1000000}, {-1e12L, 1000000}})
        EXPECT_EQ(a.YToPixel(c.y), c.py) << static_cast<double>(c.y);
    EXPECT_EQ(a.PixelToX(60), 5);
    EXPECT_EQ(a.PixelToX(10), 0);
    EXPECT_EQ(a.PixelToY(120), 0);
    EXPECT_EQ(a.PixelToY(20), 1);
}

TEST(PlotArea, ClampIgnoresTheBase)
{
    EXPECT_EQ(ClampPixel(500, 1000001), 1000000);
    EXPECT_EQ(ClampPixel(-500, -2e300L), -1000000);
    // The limit applies to the offset before the base is added: 1000000 still passes and gives
    // 1000500, while 1000001 above yields the bare limit without the 500.
    EXPECT_EQ(ClampPixel(500, 1000000), 1000500);
    // The offset 2.5 rounds to the even 2, hence 7 + 2 = 9.
    EXPECT_EQ(ClampPixel(7, 2.5L), 9);
}

TEST(PlotArea, LengthsAreAtLeastOnePixel)
{
    // The scale is 10 pixels per x unit and 50 per y unit. A length of 0.01 would be 0.1 pixel and
    // is raised to 1; -2.5 counts by its magnitude and gives 25.
    TPlotArea a = area(0, 0, 100, 200, 0, 10, 0, 4);
    EXPECT_EQ(a.XLengthToPixels(0), 1);
    EXPECT_EQ(a.XLengthToPixels(0.01L), 1);
    EXPECT_EQ(a.XLengthToPixels(-2.5L), 25);
    EXPECT_EQ(a.YLengthToPixels(1), 50);
    EXPECT_EQ(a.PixelsToXLength(30), 3);
    a.Right = 0;  // no width: the length is per one pixel
    EXPECT_EQ(a.PixelsToXLength(3), 30);
}

TEST(PlotArea, MappingsWithoutAnswerRaise)
{
    // XMin equals XMax, so the scale divides by zero: x = 6 leads to 1/0 and x = 5 to 0/0, and
    // both must raise.
    const TPlotArea flat = area(0, 0, 100, 100, 5, 5, 0, 1);
    EXPECT_THROW(flat.XToPixel(6), EMathError);
    EXPECT_THROW(flat.XToPixel(5), EMathError);
    const TPlotArea a = area(0, 0, 100, 100, 0, 1, 0, 1);
    EXPECT_THROW(a.XToPixel(std::numeric_limits<long double>::quiet_NaN()), EMathError);
    // Lengths are not clamped as positions are: 1e32 pixels do not fit the integer result, so this
    // raises, while the infinite position below saturates.
    EXPECT_THROW(a.XLengthToPixels(1e30L), EMathError);
    EXPECT_EQ(a.XToPixel(std::numeric_limits<long double>::infinity()), 1000000);
}

TEST(PlotArea, AssignCanvasTakesCanvasAndSizeOnly)
{
    TPlotArea source = area(1, 2, 3, 4, 5, 6, 7, 8);
    source.Width = 640;
    source.Height = 480;
    // Source and target differ in each compared field, so a wrongly copied edge or limit would
    // show up as Left 1 or XMax 6.
    TPlotArea target = area(10, 20, 30, 40, 50, 60, 70, 80);
    target.AssignCanvas(source);
    EXPECT_EQ(target.Width, 640);
    EXPECT_EQ(target.Height, 480);
    EXPECT_EQ(target.Left, 10);
    EXPECT_EQ(target.XMax, 60);
}

TEST(PlotArea, ClipSegmentTable)
{
    struct Case {
        const char* what;
        long double x1, y1, x2, y2;
        bool visible;
        long double cx1, cy1, cx2, cy2;
    };
    // The slanted segment rises 2 per unit of x, so it reaches y = 10 at x = 4.5. The one that
    // misses the corner follows y = x + 13 and is already at 13 when it reaches x = 0.
    const std::vector<Case> cases{
        {"inside", 1, 2, 3, 4, true, 1, 2, 3, 4},
        {"leaves on the right", 5, 5, 15, 5, true, 5, 5, 10, 5},
        {"enters from the right, direction kept", 15, 5, 5, 5, true, 10, 5, 5, 5},
        {"crosses the box diagonally", -5, -5, 15, 15, true, 0, 0, 10, 10},
        {"crosses it the other way", 15, 15, -5, -5, true, 10, 10, 0, 0},
        {"slanted through the top", 2, 5, 6, 13, true, 2, 5, 4.5L, 10},
        {"lies on the left edge", 0, -5, 0, 15, true, 0, 0, 0, 10},
        {"wholly left", -3, 1, -1, 9, false, 0, 0, 0, 0},
        {"wholly above", 1, 11, 9, 20, false, 0, 0, 0, 0},
        {"wholly right", 11, 1, 19, 9, false, 0, 0, 0, 0},
        {"misses the corner", -5, 8, 8, 21, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        long double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The box may be given in either order.
        for (const bool reversedBox : {false, true}) {
            const bool visible = reversedBox ? ClipSegment(x1, y1, x2, y2, c.x1, c.y1, c.x2, c.y2, 10, 10, 0, 0)
                                             : ClipSegment(x1, y1, x2, y2, c.x1, c.y1, c.x2, c.y2, 0, 0, 10, 10);
            ASSERT_EQ(visible, c.visible) << c.what;
            // The coordinates in the table's rejected rows are fillers; outputs are compared for
            // visible segments only.
            if (!visible)
                continue;
            EXPECT_NEAR(static_cast<double>(x1), static_cast<double>(c.cx1), 1e-12) << c.what;
            EXPECT_NEAR(static_cast<double>(y1), static_cast<double>(c.cy1), 1e-12) << c.what;
            EXPECT_NEAR(static_cast<double>(x2), static_cast<double>(c.cx2), 1e-12) << c.what;
            EXPECT_NEAR(static_cast<double>(y2), static_cast<double>(c.cy2), 1e-12) << c.what;
        }
    }
}

TEST(PlotArea, UnionBoundsSkipsEmptyRectangles)
{
    TRect r{1, 2, 3, 4};
    UnionBounds(r, EmptyBounds);
    EXPECT_EQ(r, (TRect{1, 2, 3, 4}));
    TRect empty = EmptyBounds;
    UnionBounds(empty, TRect{5, 6, 7, 8});
    EXPECT_EQ(empty, (TRect{5, 6, 7, 8}));
    // Left and Top take the smaller value, Right and Bottom the larger: (1, 2, 3, 4) with (-1, 3,
    // 2, 10) gives (-1, 2, 3, 10).
    UnionBounds(r, TRect{-1, 3, 2, 10});
    EXPECT_EQ(r, (TRect{-1, 2, 3, 10}));
    // Top and Bottom are equal here, yet Right still reaches the result, so a rectangle of no
    // height is not skipped on that ground.
    UnionBounds(r, TRect{0, 0, WholeBoundsRight, 0});
    EXPECT_EQ(r.Right, WholeBoundsRight);
}

namespace {

// Writes its tag into a shared log when drawn and when destroyed.
class Probe : public TGObject {
public:
    // Both arguments need defaults because Create makes a blank probe that CopyFrom fills in
    // afterwards.
    explicit Probe(std::string tag = {}, std::string* log = nullptr) : tag_(std::move(tag)), log_(log) {}
    ~Probe() override
    {
        if (log_)
            *log_ += "~" + tag_;
    }
    void Draw(const TPlotArea&) override
    {
        if (log_)
            *log_ += tag_;
    }

protected:
    std::unique_ptr<TGObject> Create() const override { return std::make_unique<Probe>(); }
    void CopyFrom(const TGObject& source) override
    {
        TGObject::CopyFrom(source);
        // The added apostrophe tells a clone's entries from those of its original in the shared
        // log.
        tag_ = static_cast<const Probe&>(source).tag_ + "'";
        log_ = static_cast<const Probe&>(source).log_;
    }

private:
    std::string tag_;
    // Not owned: the string must outlive each probe that points to it, clones included. Null keeps
    // the probe silent.
    std::string* log_;
};

}  // namespace

TEST(PlotArea, CollectionDrawsVisibleItemsInOrderAndOwnsThem)
{
    // Declared outside the inner block, so it still exists when the list and its copy write their
    // destruction entries.
    std::string log;
    {
        TGCollect list;
        EXPECT_EQ(list.BoundsRect.Right, EmptyBoundsRight);
        EXPECT_EQ(list.Visible, 1);
        list.Items.Add(new Probe("a", &log));
        list.Items.Add(new Probe("b", &log));
        list.Items.Add(new Probe("c", &log));
        // Items count from 1, so this hides "b".
        list.Items.At(2)->Visible = 0;
        list.Draw(TPlotArea{});
        EXPECT_EQ(log, "ac");
        EXPECT_EQ(list.BoundsRect.Right, WholeBoundsRight);

        log.clear();
        const std::unique_ptr<TGCollect> copy = CloneOf(list);
        ASSERT_EQ(copy->Items.Count(), 3);
        EXPECT_EQ(copy->Items.At(2)->Visible, 0);  // a hidden item stays hidden in a copy
        copy->Draw(TPlotArea{});
        EXPECT_EQ(log, "a'c'");
        log.clear();
    }
    // The copy was created last and so goes first. Each collection deletes its items from first to
    // last, the hidden one included.
    EXPECT_EQ(log, "~a'~b'~c'~a~b~c");
}
