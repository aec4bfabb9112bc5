/*
 * Checks drawing down to single pixels: lines walked into a list of points, a painter canvas over
 * an in-memory image, and fonts with their text metrics. A canvas test starts from an image of one
 * colour, draws, and compares the coloured pixels with the expected ones. Flush has to come before
 * the image itself is read, while GetPixel on the canvas is used without it. Rectangles are
 * half-open: left and top belong to them, right and bottom don't.
 */
#include "LinePixels.h"
#include "PainterCanvas.h"
#include "QtColors.h"
#include "QtFonts.h"

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <set>
#include <utility>
#include <vector>

using namespace qarven;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

QImage blank(int width, int height, TColor colour = Colors::White)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(colour));
    return image;
}

PixelSet pixelsOf(const QImage& image, TColor colour)
{
    PixelSet set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (FromQRgb(image.pixel(x, y)) == colour)
                set.insert({x, y});
    return set;
}

// Whatever is not white counts, so the image must come from blank with its default colour; on a
// blue ground the whole image would be returned.
PixelSet changed(const QImage& image) {
    PixelSet set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (FromQRgb(image.pixel(x, y)) != Colors::White)
                set.insert({x, y});
    return set;
}

// Both ends are included, unlike the right edge of a rectangle: row(2, 2, 4) holds x = 2, 3 and 4.
PixelSet row(int y, int from, int to)
{
    PixelSet set;
    for (int x = from; x <= to; ++x)
        set.insert({x, y});
    return set;
}

}  // namespace

TEST(LinePixels, EndPixelIsLeftOutInEveryDirection)
{
    const TRect all{-100, -100, 100, 100};
    struct Case {
        TPoint from, to;
        std::vector<TPoint> pixels;
    };
    // Leaving out the end means that chained segments don't draw a joint twice, and that a line of
    // no length yields nothing. Along (0, 0)-(4, 2) y is 0.5 at x = 1 and 1.5 at x = 3, which
    // become 1 and 2. The reverse line rounds the same way, so the two directions differ just in
    // the end they omit.
    const std::vector<Case> cases{
        {{2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {{6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {{0, 0}, {0, -3}, {{0, 0}, {0, -1}, {0, -2}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},  // halves round up
        {{4, 2}, {0, 0}, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        {{5, 5}, {5, 5}, {}},
    };
    for (const Case& c : cases) {
        std::vector<TPoint> pixels;
        AppendLinePixels(c.from, c.to, all, false, pixels);
        EXPECT_EQ(pixels, c.pixels) << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y;
    }
}

TEST(LinePixels, OnlyVisiblePixelsAreWalked)
{
    std::vector<TPoint> pixels;
    const auto start = std::chrono::steady_clock::now();
    // The x distance is 4000000000, more than a 32-bit int holds, and walking it pixel by pixel
    // would miss the time limit. The second line passes far from the window: at y = 0 its x is
    // near 1000000000.
    AppendLinePixels({-2000000000, 5}, {2000000000, 5}, {0, 0, 10, 10}, false, pixels);
    AppendLinePixels({-5, -2000000000}, {2000000000, 2000000000}, {0, 0, 10, 10}, false, pixels);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    ASSERT_GE(pixels.size(), 10u);
    EXPECT_EQ(pixels.front(), (TPoint{0, 5}));
    EXPECT_EQ(pixels[9], (TPoint{9, 5}));
    for (const TPoint& p : pixels)
        EXPECT_TRUE(p.X >= 0 && p.X < 10 && p.Y >= 0 && p.Y < 10);
}

TEST(LinePixels, DotsAreThreeOnThreeOff)
{
    std::vector<TPoint> pixels;
    // On at 0-2, off at 3-5, on at 6-8, off at 9-11, on again from 12; 14 is the end and left out.
    AppendLinePixels({0, 0}, {14, 0}, {0, 0, 20, 20}, true, pixels);
    std::vector<int32_t> xs;
    for (const TPoint& p : pixels)
        xs.push_back(p.X);
    EXPECT_EQ(xs, (std::vector<int32_t>{0, 1, 2, 6, 7, 8, 12, 13}));
}

TEST(PainterCanvas, RectanglesExcludeRightAndBottom)
{
    QImage image = blank(8, 8);
    TPainterCanvas canvas(image);
    canvas.Pen = {Colors::Black, 1, TPenStyle::Solid};
    canvas.Brush = {Colors::Red, TBrushStyle::Solid};
    // Covers x 1 to 4 and y 1 to 3. The pen draws its border inside that box, which leaves (2, 2)
    // and (3, 2) for the brush.
    canvas.Rectangle({1, 1, 5, 4});
    canvas.Flush();
    PixelSet outline = row(1, 1, 4);
    outline.merge(row(3, 1, 4));
    outline.insert({{1, 2}, {4, 2}});
    EXPECT_EQ(pixelsOf(image, Colors::Black), outline);
    EXPECT_EQ(pixelsOf(image, Colors::Red), row(2, 2, 3));

    QImage filled = blank(8, 8);
    TPainterCanvas fill(filled);
    fill.Brush = {Colors::Blue, TBrushStyle::Solid};
    // Normalised this is (2, 2)-(5, 4), so x 2 to 4 in rows 2 and 3 turn blue, without a border.
    fill.FillRect({5, 4, 2, 2});  // corners in either order
    fill.Flush();
    PixelSet box = row(2, 2, 4);
    box.merge(row(3, 2, 4));
    EXPECT_EQ(pixelsOf(filled, Colors::Blue), box);
}

TEST(PainterCanvas, WidePensAreCentredOnTheLine)
{
    QImage image = blank(12, 9);
    TPainterCanvas canvas(image);
    canvas.Pen = {Colors::Black, 3, TPenStyle::Solid};
    // Width 3 around row 4 gives rows 3, 4 and 5. Unlike the ends in the LinePixels tests, the end
    // (8, 4) must be covered too. The second loop allows one more row on either side and two more
    // columns.
    canvas.Line({3, 4}, {8, 4});
    canvas.Flush();
    const PixelSet drawn = pixelsOf(image, Colors::Black);
    for (int y : {3, 4, 5})
        for (int x = 3; x <= 8; ++x)
            EXPECT_TRUE(drawn.count({x, y})) << x << "," << y;
    for (const auto& [x, y] : drawn)
        EXPECT_TRUE(y >= 2 && y <= 6 && x >= 1 && x <= 10) << x << "," << y;
}

TEST(PainterCanvas, EllipseStaysInItsBoxAndTouchesEachSide)
{
    QImage image = blank(30, 30);
    TPainterCanvas canvas(image);
    canvas.Pen = {Colors::Black, 1, TPenStyle::Solid};
    canvas.Brush = {Colors::Red, TBrushStyle::Solid};
    canvas.Ellipse({3, 5, 24, 16});
    canvas.Flush();
    // Start values outside the 30 x 30 image, so that an empty drawing fails the checks below.
    int left = 99, right = -1, top = 99, bottom = -1;
    for (const auto& [x, y] : changed(image)) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 23);
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, 15);
    EXPECT_EQ(FromQRgb(image.pixel(13, 10)), Colors::Red);
}

TEST(PainterCanvas, ArcsRunCounterClockwiseFromStartRayToEndRay)
{
    // Quadrants of the box (0, 0)-(41, 41) around its centre (20, 20): which hold pixels of the shape.
    const auto quadrants = [](const QImage& image) {
        std::set<int> found;
        for (const auto& [x, y] : changed(image)) {
            if (std::abs(x - 20) < 3 || std::abs(y - 20) < 3)
                continue;  // near the axes both neighbours could claim the pixel
            // Numbered from 1 at the upper right and on counter-clockwise; y grows downwards, so y
            // below 20 is the upper half.
            found.insert(x > 20 ? (y < 20 ? 1 : 4) : (y < 20 ? 2 : 3));
        }
        return found;
    };
    const TRect box{0, 0, 41, 41};
    struct Case {
        const char* what;
        TPoint start, end;
        std::set<int> quadrants;
    };
    // The two points merely give directions from the centre and needn't lie on the ellipse. In the
    // last case they are offset from (20, 20) by (20, -20) and (60, -60), which is one ray, and
    // this must give the full turn rather than an empty arc.
    const std::vector<Case> cases{
        {"right to top", {40, 20}, {20, 0}, {1}},
        {"top to right, the long way", {20, 0}, {40, 20}, {2, 3, 4}},
        {"left to right through the bottom", {0, 20}, {40, 20}, {3, 4}},
        {"lower right round to lower left, rays outside the box", {1000, 1000}, {-1000, 1000}, {1, 2, 3, 4}},
        {"equal rays: the whole ellipse", {40, 0}, {80, -40}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        QImage arc = blank(41, 41);
        TPainterCanvas canvas(arc);
        canvas.Arc(box, c.start, c.end);
        canvas.Flush();
        EXPECT_EQ(quadrants(arc), c.quadrants) << c.what;
    }
    QImage pie = blank(41, 41);
    TPainterCanvas canvas(pie);
    canvas.Brush = {Colors::Red, TBrushStyle::Solid};
    canvas.Pie(box, {40, 20}, {20, 0});
    canvas.Flush();
    EXPECT_EQ(FromQRgb(pie.pixel(28, 12)), Colors::Red);
    EXPECT_EQ(FromQRgb(pie.pixel(12, 28)), Colors::White);
}

TEST(PainterCanvas, FloodFillFillsTheRegionOfTheSeedColourOnly)
{
    QImage image = blank(12, 12);
    TPainterCanvas canvas(image);
    canvas.Pen = {Colors::Black, 1, TPenStyle::Solid};
    // A clear brush keeps the inside white, which the fill below needs as its seed colour.
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.Rectangle({2, 2, 9, 9});
    canvas.Brush = {Colors::Red, TBrushStyle::Solid};
    canvas.FloodFill(5, 5, Colors::White, TFillStyle::Surface);
    canvas.Flush();
    EXPECT_EQ(pixelsOf(image, Colors::Red).size(), 25u);  // the 5 x 5 inside
    EXPECT_EQ(FromQRgb(image.pixel(0, 0)), Colors::White);

    canvas.Brush = {Colors::Blue, TBrushStyle::Solid};
    // Border mode spreads until it meets black, so it takes the 144 pixels less the 7 x 7 box with
    // its outline.
    canvas.FloodFill(0, 0, Colors::Black, TFillStyle::Border);
    canvas.FloodFill(5, 5, Colors::Green, TFillStyle::Surface);  // the seed is not green: nothing
    canvas.Flush();
    EXPECT_EQ(pixelsOf(image, Colors::Blue).size(), 144u - 49u);
    EXPECT_EQ(pixelsOf(image, Colors::Red).size(), 25u);
}

TEST(PainterCanvas, ClipLimitsEveryKindOfDrawing)
{
    QImage image = blank(10, 10);
    TPainterCanvas canvas(image);
    canvas.SetClipRect(TRect{2, 2, 6, 6});
    EXPECT_EQ(canvas.ClipRect(), (TRect{2, 2, 6, 6}));
    canvas.Pen = {Colors::Black, 1, TPenStyle::Solid};
    canvas.Line({0, 3}, {10, 3});
    canvas.SetPixel(8, 8, Colors::Black);
    canvas.Brush = {Colors::Red, TBrushStyle::Solid};
    // The fill from (4, 4) is held by the black row above it and by the clip on the other sides.
    canvas.FloodFill(4, 4, Colors::White, TFillStyle::Surface);
    canvas.Flush();
    for (const auto& [x, y] : changed(image))
        EXPECT_TRUE(x >= 2 && x < 6 && y >= 2 && y < 6) << x << "," << y;
    EXPECT_EQ(pixelsOf(image, Colors::Black), row(3, 2, 5));
    canvas.SetClipRect(std::nullopt);
    EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 10, 10}));
    EXPECT_EQ(canvas.GetPixel(10, 0), InvalidColor);
}

TEST(PainterCanvas, ColourKeyLeavesOutTransparentPixels)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(ToQColor(Colors::Green));
    picture.setPixel(1, 0, ToQColor(Colors::Red).rgb());
    QImage image = blank(8, 8, Colors::Blue);
    TPainterCanvas canvas(image);
    canvas.Draw(2, 3, picture, Colors::Green);
    EXPECT_EQ(canvas.GetPixel(3, 3), Colors::Red);
    EXPECT_EQ(canvas.GetPixel(2, 3), Colors::Blue);
    EXPECT_EQ(canvas.GetPixel(3, 4), Colors::Blue);
    canvas.Draw(2, 3, picture, std::nullopt);
    EXPECT_EQ(canvas.GetPixel(2, 3), Colors::Green);

    // Stretched without smoothing, and mirrored when the box runs right to left.
    canvas.StretchDraw({7, 0, 1, 2}, picture, std::nullopt);
    // The box spans x 1 to 6, two pixels per picture column. Mirrored, column 0 covers 5 and 6,
    // the red column 1 covers 3 and 4, and column 2 covers 1 and 2.
    EXPECT_EQ(canvas.GetPixel(4, 0), Colors::Red);
    EXPECT_EQ(canvas.GetPixel(5, 0), Colors::Green);
    EXPECT_EQ(canvas.GetPixel(0, 0), Colors::Blue);
    EXPECT_EQ(canvas.GetPixel(7, 0), Colors::Blue);
}

TEST(PainterCanvas, TextOutDrawsInTheFontColourOnTheBrush)
{
    QImage image = blank(60, 30);
    TPainterCanvas canvas(image);
    canvas.Font = {"Arial", -16, Colors::Blue, false, 0};
    canvas.Brush = {Colors::Red, TBrushStyle::Solid};
    canvas.TextOut(5, 4, "Hg");
    canvas.Flush();
    const TSize extent = canvas.TextExtent("Hg");
    EXPECT_FALSE(pixelsOf(image, Colors::Blue).empty());
    for (const auto& [x, y] : changed(image))
        EXPECT_TRUE(x >= 5 && x < 5 + extent.Width && y >= 4 && y < 4 + extent.Height) << x << "," << y;
    // The brush fills the whole text box, so even its corner is red.
    EXPECT_EQ(FromQRgb(image.pixel(5, 4)), Colors::Red);
}

TEST(Fonts, WindowsNamesAndHeights)
{
    EXPECT_EQ(MakeQFont({"courier new", -20}).families().front(), "Liberation Mono");
    EXPECT_EQ(MakeQFont({"Times New Roman", -20}).families().front(), "Liberation Serif");
    // A negative height is the character height and becomes the pixel size directly.
    EXPECT_EQ(MakeQFont({"Arial", -20}).pixelSize(), 20);
    // A positive height is the cell height, which is larger than the character height.
    const TSize cell = TQtTextMetrics().TextExtent({"Arial", 20}, "X");
    EXPECT_NEAR(cell.Height, 20, 1);
    EXPECT_LT(MakeQFont({"Arial", 20}).pixelSize(), 20);
    // Courier New stays monospaced.
    const TQtTextMetrics metrics;
    EXPECT_EQ(metrics.TextExtent({"Courier New", -20}, "iiii").Width, metrics.TextExtent({"Courier New", -20}, "MMMM").Width);
}

TEST(Fonts, SymbolFontShowsGreekAndMathematics)
{
    const TFont symbol{"Symbol", -13};
    EXPECT_EQ(FontText(symbol, "abpq"), QString::fromUtf8("αβπθ"));
    EXPECT_EQ(FontText(symbol, "W\xB0\xB1\xA5\xD6"), QString::fromUtf8("Ω°±∞√"));
    EXPECT_EQ(FontText(symbol, "1+2"), "1+2");
    // Other fonts read Windows-1251.
    EXPECT_EQ(FontText(TFont{"Arial", -13}, "a\xC0\xFF"), QString::fromUtf8("aАя"));
}

TEST(Fonts, FixedMetricsScaleWithTheFontHeight)
{
    // A character takes 7 x 16 pixels at height 13. Height -26 doubles both, height 0 counts as
    // unscaled, and empty text still has the full line height.
    const TFixedTextMetrics metrics(7, 16, 13);
    EXPECT_EQ(metrics.TextExtent({"Arial", -13}, "abc"), (TSize{21, 16}));
    EXPECT_EQ(metrics.TextExtent({"Arial", -26}, "abc"), (TSize{42, 32}));
    EXPECT_EQ(metrics.TextExtent({"Arial", 0}, ""), (TSize{0, 16}));
}
