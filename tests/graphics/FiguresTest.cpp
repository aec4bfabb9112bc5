/*
 * Checks the drawable figures: which points hit them, which canvas calls they make, which pixel
 * bounds they report, and what moving and cloning keep. Figures hold world coordinates; a plot
 * area maps them to pixels with x = 10 * X and y = 100 - 10 * Y, and a recording canvas writes
 * each call down as text. Draw and Layout leave the bounds in BoundsRect, so they have to run
 * before it is read. Tests that draw several times clear the records in between or look at the
 * last one.
 */
#include "QFigures_Arcs.h"
#include "QFigures_Fill.h"
#include "QFigures_Lines.h"
#include "QFigures_Picture.h"
#include "QFigures_Polygons.h"
#include "QFigures_Texts.h"
#include "PictureLoader.h"
#include "RecordingCanvas.h"
#include "Rotate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace qarven;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// 100 x 100 pixels showing 0..10 by 0..10: a pixel is 0.1 world units, the hit tolerance 0.3.
struct Scene {
    TRecordingCanvas canvas{120, 120};
    TPlotArea area;
    Scene()
    {
        area.Canvas = &canvas;
        area.Width = 120;
        area.Height = 120;
        area.Left = 0;
        area.Top = 0;
        area.Right = 100;
        area.Bottom = 100;
        area.XMin = 0;
        area.XMax = 10;
        area.YMin = 0;
        area.YMax = 10;
    }
};

// X and Y are the centre. W and H may be negative, which two cases below use.
template <class Box>
std::unique_ptr<Box> box(long double x, long double y, long double w, long double h, uint8_t brush)
{
    auto figure = std::make_unique<Box>();
    figure->X = x;
    figure->Y = y;
    figure->W = w;
    figure->H = h;
    figure->Settings.BrushStyle = brush;
    return figure;
}

// A quarter circle of radius 2 around (5, 5), from (7, 5) counter-clockwise to (5, 7).
template <class Arc>
std::unique_ptr<Arc> arc(uint8_t brush)
{
    auto figure = box<Arc>(5, 5, 4, 4, brush);
    figure->Start = 0;
    figure->End = Pi / 2;
    return figure;
}

// The edge from (5, 9) back to (1, 1) is not among the points, which matters to the hit tests and
// to the outline drawn without a fill.
template <class Polygon>
std::unique_ptr<Polygon> triangle(uint8_t brush)
{
    auto figure = std::make_unique<Polygon>();
    figure->Points = {{1, 1}, {9, 1}, {5, 9}};
    figure->Settings.BrushStyle = brush;
    return figure;
}

constexpr uint8_t Solid = 0, Clear = 1;

}  // namespace

TEST(Figures, HitTestsPerClass)
{
    Scene scene;
    auto line = std::make_unique<TGLine>();
    line->X1 = line->Y1 = line->Y2 = 1;
    line->X2 = 9;
    auto text = std::make_unique<TGText>();
    text->X = 2;
    text->Y = 8;
    text->Text = "abc";  // 21 x 16 pixels: 2..4.1 by 6.4..8
    auto rotatedText = std::make_unique<TGRotatedText>();
    rotatedText->X = rotatedText->PivX = 2;
    rotatedText->Y = rotatedText->PivY = 8;
    rotatedText->Text = "abc";
    rotatedText->Angle = 90;  // reads upwards from (2, 8): 2..3.6 by 8..10.1
    auto rotatedEllipse = box<TGRotatedEllipse>(5, 5, 4, 1, Solid);
    rotatedEllipse->PivX = rotatedEllipse->PivY = 5;
    rotatedEllipse->Angle = 90;
    auto picture = std::make_unique<TGPicture>();
    picture->X1 = 6;
    picture->Y1 = 2;
    picture->X2 = 3;
    picture->Y2 = 4;
    auto fill = std::make_unique<TGFillArea>();
    fill->X = fill->Y = 5;

    struct Case {
        const char* what;
        TFigure* figure;
        long double x, y;
        bool hit;
    };
    // The cases hold raw pointers; the unique_ptrs around them own the figures and live to the end
    // of the test.
    auto clearEllipse = box<TGEllipse>(5, 5, 4, 2, Clear);
    auto solidEllipse = box<TGEllipse>(5, 5, -4, 2, Solid);
    auto clearRectangle = box<TGRectangle>(5, 5, 4, 2, Clear);
    auto solidRectangle = box<TGRoundRect>(5, 5, 4, 2, Solid);
    auto clearArc = arc<TGArc>(Clear);
    auto clearPie = arc<TGPie>(Clear);
    auto solidPie = arc<TGPie>(Solid);
    auto clearChord = arc<TGChord>(Clear);
    auto solidChord = arc<TGChord>(Solid);
    auto solidPolygon = triangle<TGPolygon>(Solid);
    auto clearPolygon = triangle<TGPolygon>(Clear);
    auto solidPolyLine = triangle<TGPolyLine>(Solid);
    // Across the line the limit lies between 0.14 and 0.2, past its end between 0.25 and 0.35.
    // With a clear brush the inside of a shape is no hit, with a solid one it is, except for the
    // polyline. The chord runs from (7, 5) to (5, 7), where x + y = 12: (6.2, 6.2) is between
    // chord and arc, (5.5, 5.5) on the centre's side. (3, 5) is the middle of the triangle's
    // missing edge.
    const std::vector<Case> cases{
        {"line, near the middle", line.get(), 5, 1.14L, true},
        {"line, off the middle", line.get(), 5, 1.2L, false},
        {"line, near its end", line.get(), 9.25L, 1, true},
        {"line, past its end", line.get(), 9.35L, 1, false},
        {"clear ellipse, centre", clearEllipse.get(), 5, 5, false},
        {"clear ellipse, outline", clearEllipse.get(), 7.1L, 5, true},
        {"clear ellipse, outside", clearEllipse.get(), 7.2L, 5, false},
        {"solid ellipse, centre", solidEllipse.get(), 5, 5, true},
        {"solid ellipse, outline", solidEllipse.get(), 5, 6.1L, true},
        {"clear rectangle, centre", clearRectangle.get(), 5, 5, false},
        {"clear rectangle, inside the band", clearRectangle.get(), 6, 5.5L, false},
        {"clear rectangle, near the top", clearRectangle.get(), 6, 5.9L, true},
        {"clear rectangle, near the right", clearRectangle.get(), 7.1L, 5, true},
        {"clear rectangle, outside", clearRectangle.get(), 7.2L, 5, false},
        {"solid rounded rectangle, centre", solidRectangle.get(), 5, 5, true},
        {"arc, at its start", clearArc.get(), 7, 5, true},
        {"arc, at 45 degrees", clearArc.get(), 5 + std::sqrt(2.0L), 5 + std::sqrt(2.0L), true},
        {"arc, beyond its end", clearArc.get(), 3, 5, false},
        {"arc, centre", clearArc.get(), 5, 5, false},
        {"clear pie, on a radius", clearPie.get(), 6, 5, true},
        {"clear pie, inside", clearPie.get(), 5.5L, 5.8L, false},
        {"solid pie, inside", solidPie.get(), 5.5L, 5.8L, true},
        {"solid pie, outside its angles", solidPie.get(), 4, 4, false},
        {"clear chord, on the chord", clearChord.get(), 6, 6, true},
        {"solid chord, beyond the chord", solidChord.get(), 6.2L, 6.2L, true},
        {"clear chord, beyond the chord", clearChord.get(), 6.2L, 6.2L, false},
        {"solid chord, on the centre's side", solidChord.get(), 5.5L, 5.5L, false},
        {"solid polygon, inside", solidPolygon.get(), 5, 4, true},
        {"solid polygon, outside", solidPolygon.get(), 1, 8, false},
        {"clear polygon, inside", clearPolygon.get(), 5, 4, false},
        {"clear polygon, near an edge", clearPolygon.get(), 5, 1.1L, true},
        {"clear polygon, the closing edge is not drawn", clearPolygon.get(), 3, 5, false},
        {"solid polyline, inside", solidPolyLine.get(), 5, 4, false},
        {"solid polyline, near an edge", solidPolyLine.get(), 7, 5, true},
        {"text, inside", text.get(), 3, 7, true},
        {"text, on its bottom edge", text.get(), 4.1L, 6.4L, true},
        {"text, outside", text.get(), 5, 7, false},
        {"rotated text, where it is drawn", rotatedText.get(), 2.5L, 9, true},
        {"rotated text, where it would be unrotated", rotatedText.get(), 3, 7, false},
        {"rotated ellipse, along its turned axis", rotatedEllipse.get(), 5, 6.5L, true},
        {"rotated ellipse, along its unturned axis", rotatedEllipse.get(), 6.5L, 5, false},
        {"picture, inside", picture.get(), 4, 3, true},
        {"picture, outside", picture.get(), 7, 3, false},
        {"flood fill", fill.get(), 5, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.figure->HitTest(scene.area, c.x, c.y), c.hit) << c.what;
    // A wider pen widens the tolerance.
    line->Settings.PenWidth = 1;
    // The point is 0.45 away, well beyond the 0.2 that missed with the thin pen.
    EXPECT_TRUE(line->HitTest(scene.area, 5, 1.45L));
}

TEST(Figures, ArrowHeadsGrowWithTheArrow)
{
    struct Case {
        int32_t length;
        std::vector<std::string> records;
    };
    // The tip lies length pixels to the right of (10, 50). The head is 14 pixels long for a shaft
    // of 30 and 24 for one of 100, so it grows more slowly than the shaft. At length 3 its two
    // strokes fall on one line, and at length 0 a single pixel still marks the place.
    const std::vector<Case> cases{
        {0, {"SetPixel 10,50 000000"}},
        {3, {"Line 13,50 11,50 pen=000000/1", "Line 13,50 11,50 pen=000000/1", "Line 13,50 10,50 pen=000000/1"}},
        {30, {"Line 40,50 26,47 pen=000000/1", "Line 40,50 26,53 pen=000000/1", "Line 40,50 10,50 pen=000000/1"}},
        {100, {"Line 110,50 86,44 pen=000000/1", "Line 110,50 86,56 pen=000000/1", "Line 110,50 10,50 pen=000000/1"}},
    };
    for (const Case& c : cases) {
        TRecordingCanvas canvas(200, 100);
        DrawArrow(canvas, 10, 50, c.length, 0);
        EXPECT_EQ(canvas.Records, c.records) << c.length;
    }
}

TEST(Figures, LineAndArrowPaint)
{
    Scene scene;
    TGLine line;
    line.X1 = 1;
    line.Y1 = 2;
    line.X2 = 5;
    line.Y2 = 2;
    line.Settings.PenColor = Colors::Red;
    line.Settings.PenWidth = 0.3L;
    // 0.3 units are 3 pixels. The canvas leaves out the end of a line, so the figure sets (50, 80)
    // itself. The bounds add 3 / 2 + 1 = 2 pixels on each side.
    line.Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"Line 10,80 50,80 pen=0000FF/3", "SetPixel 50,80 0000FF"}));
    EXPECT_EQ(line.BoundsRect, (TRect{8, 78, 52, 82}));
    EXPECT_EQ(line.GetKindName(), "Line");

    scene.canvas.Records.clear();
    TGArrow arrow;
    arrow.X1 = 1;
    arrow.Y1 = 1;
    arrow.X2 = 1;
    arrow.Y2 = 4;
    arrow.Draw(scene.area);
    // The shaft comes after the two strokes of the head and runs from the tip, (1, 4), back to the
    // start.
    EXPECT_EQ(scene.canvas.Records.back(), "Line 10,60 10,90 pen=000000/1");
}

TEST(Figures, ShapesPaintTheirBoxes)
{
    Scene scene;
    struct Case {
        std::unique_ptr<TGFig> figure;
        std::string record;
    };
    auto roundRect = box<TGRoundRect>(5, 5, 4, 2, Solid);
    roundRect->Corner = 0.5L;
    auto pie = arc<TGPie>(Clear);
    auto chord = arc<TGChord>(Solid);
    // Rays at 180 and 270 degrees. The points handed to the canvas lie 40 pixels from the centre,
    // twice the radius; as y grows downwards, 270 degrees is (50, 90).
    chord->Start = Pi;
    chord->End = 3 * Pi / 2;
    // Filled by push_back, because a Case holds a unique_ptr and an initializer list would have to
    // copy it.
    std::vector<Case> cases;
    // Centre 5 and width 4 give pixels 30 to 70; the right edge is passed as 71 because the canvas
    // excludes it. The height -2 yields the same box as 2.
    cases.push_back({box<TGEllipse>(5, 5, 4, -2, Clear), "Ellipse 30,40,71,61 pen=000000/1 brush=clear"});
    cases.push_back({box<TGRectangle>(5, 5, 4, 2, Solid), "Rectangle 30,40,71,61 pen=000000/1 brush=000000"});
    cases.push_back({std::move(roundRect), "RoundRect 30,40,71,61 5,5 pen=000000/1 brush=000000"});
    cases.push_back({std::move(pie), "Pie 30,30,71,71 90,50 50,10 pen=000000/1 brush=clear"});
    cases.push_back({std::move(chord), "Chord 30,30,71,71 10,50 50,90 pen=000000/1 brush=000000"});
    for (Case& c : cases) {
        scene.canvas.Records.clear();
        c.figure->Draw(scene.area);
        EXPECT_EQ(scene.canvas.Records.front(), c.record);
    }
    // The arc adds its end pixel, which the canvas's arc leaves out.
    scene.canvas.Records.clear();
    auto plain = arc<TGArc>(Clear);
    plain->Settings.PenColor = Colors::Blue;
    plain->Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records,
              (std::vector<std::string>{"Arc 30,30,71,71 90,50 50,10 pen=FF0000/1", "SetPixel 50,30 FF0000"}));
}

TEST(Figures, PolygonFillsOnlyWithASolidBrush)
{
    Scene scene;
    auto solid = triangle<TGPolygon>(Solid);
    solid->Draw(scene.area);
    // A hatched brush is neither Solid nor Clear, yet the figure draws just its outline, and the
    // polyline doesn't return to the first vertex.
    auto hatched = triangle<TGPolygon>(static_cast<uint8_t>(TBrushStyle::Cross));
    hatched->Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"Polygon 10,90 90,90 50,10 pen=000000/1 brush=000000",
                                                              "Polyline 10,90 90,90 50,10 pen=000000/1"}));
    EXPECT_EQ(solid->BoundsRect, (TRect{9, 9, 91, 91}));
    EXPECT_EQ(solid->GetX(), 1);
}

TEST(Figures, TextFontFromSettings)
{
    Scene scene;
    // Differs from the text's settings, so the record shows where each part comes from: face and
    // height stay, colour and weight are replaced.
    scene.canvas.Font = {"Courier New", -11, Colors::Black, true, 0};
    TGText text;
    text.Text = "Hi";
    text.X = 1;
    text.Y = 9;
    text.Settings.PenColor = Colors::Red;
    text.Settings.BrushStyle = Solid;
    text.Draw(scene.area);
    // PenWidth 0: not bold; FontSize 0 keeps the canvas font's height; the text goes on a clear brush.
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"TextOut 10,10 'Hi' font=Courier New/-11/0000FF brush=clear"}));
    // The clear brush has to be taken back after the text, or whatever is drawn next would lose
    // its fill.
    EXPECT_EQ(scene.canvas.Brush.Style, TBrushStyle::Solid);
    EXPECT_EQ(text.BoundsRect, (TRect{10, 10, 23, 25}));

    scene.canvas.Records.clear();
    text.Settings.FontName = "Times New Roman";
    // 2 world units are 20 pixels, passed as the character height -20. A pen width of 0.1 is
    // enough for bold.
    text.Settings.FontSize = 2;
    text.Settings.PenWidth = 0.1L;
    text.Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"TextOut 10,10 'Hi' font=Times New Roman/-20/0000FF/bold brush=clear"}));
}

TEST(Figures, RotatedTextAndEllipse)
{
    Scene scene;
    TGRotatedText text;
    text.Text = "abc";
    text.X = 5;
    text.Y = 5;
    text.PivX = 4;
    text.PivY = 5;
    text.Angle = 90;
    // (5, 5) turned by 90 degrees about (4, 5) is (4, 6), which is pixel (40, 40). The escapement
    // counts tenths of a degree, hence 900.
    text.Draw(scene.area);
    // The top-left corner turns about the pivot; the font turns with it, and the canvas font comes back.
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"TextOut 40,40 'abc' font=Arial/-13/000000/esc900 brush=000000"}));
    EXPECT_EQ(scene.canvas.Font.Escapement, 0);
    // The text's width of 21 pixels now runs upwards from row 40 to 19, and its height of 16
    // across from 40 to 56; right and bottom add one.
    EXPECT_EQ(text.BoundsRect, (TRect{40, 19, 57, 41}));

    scene.canvas.Records.clear();
    TRecordingCanvas& canvas = scene.canvas;
    DrawRotatedEllipse(canvas, 50, 50, 3, 1, 50, 50, 0);
    DrawRotatedEllipse(canvas, 50, 50, 3, 1, 50, 50, 90);
    ASSERT_EQ(canvas.Records.size(), 2u);
    // The first vertex is the end of the long axis, 50 + 3. The prefix stops inside the fifth
    // vertex and leaves its last digit open.
    EXPECT_EQ(canvas.Records[0].substr(0, 36), "Polygon 53,50 52,51 51,51 50,51 49,5");
    // In these records commas stand between x and y, so counting them counts the vertices.
    const auto count = [](const std::string& record) { return std::count(record.begin(), record.end(), ','); };
    EXPECT_EQ(count(canvas.Records[0]), 12);
    // Turned by 90 degrees, the same first vertex points up: 50 - 3 = 47.
    EXPECT_EQ(canvas.Records[1].substr(0, 14), "Polygon 50,47 ");

    TGRotatedEllipse ellipse;
    ellipse.X = 5;
    ellipse.Y = 5;
    ellipse.W = 2;
    ellipse.H = 1;
    ellipse.PivX = 3;
    ellipse.PivY = 5;
    ellipse.Angle = 180;
    // The new centre is pixel (10, 50). The half height is 5 pixels, but the box extends by the
    // larger half axis, 10 + 1, in both directions, so it holds the ellipse whatever its angle. It
    // may reach below zero.
    ellipse.Layout(scene.area);
    // The bounds follow the centre to where the turn puts it, (1, 5).
    EXPECT_EQ(ellipse.BoundsRect, (TRect{-1, 39, 21, 61}));
}

TEST(Figures, RotatedArcPointsRunCounterClockwise)
{
    // atan2 yields -180 to 180; adding 360 before the remainder brings this to 0 to 359. Rounding
    // comes first, so that 59.9999 counts as 60.
    const auto angles = [](const std::vector<TRealPoint>& points) {
        std::vector<long> degrees;
        for (const TRealPoint& p : points)
            degrees.push_back((std::lround(static_cast<double>(std::atan2(p.Y, p.X) * 180 / Pi)) + 360) % 360);
        return degrees;
    };
    // A ring of 8 vertices on the unit circle at 0, 60, 90, 120, 180, 240, 270, 300 degrees.
    EXPECT_EQ(angles(RotatedArcPoints(4, 0, Pi / 2, 2, 2)), (std::vector<long>{0, 60, 90}));
    // Angles beyond one turn are reduced and moved to a vertex of the ring: 0.1 is about 6 degrees
    // and goes to 0, not to 60.
    EXPECT_EQ(angles(RotatedArcPoints(4, 2 * Pi + 0.1L, 2 * Pi + Pi, 2, 2)), (std::vector<long>{0, 60, 90, 120, 180}));
    // Runs through zero, so the ring is read to its end and on from its beginning.
    EXPECT_EQ(angles(RotatedArcPoints(4, -Pi / 2, 0, 2, 2)), (std::vector<long>{270, 300, 0}));
    // A full turn repeats its first vertex at the end, 8 + 1, and so differs from an empty arc.
    EXPECT_EQ(RotatedArcPoints(4, 0, 2 * Pi, 2, 2).size(), 9u);
    EXPECT_TRUE(RotatedArcPoints(0, 0, 1, 2, 2).empty());
}

TEST(Figures, PictureLoadsOnceUntilItsNameChanges)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath("first.bmp");
    const QString second = folder.filePath("second.png");
    // The pixels stay unset, since the record shows just the size of a picture; the two files are
    // told apart by it.
    ASSERT_TRUE(QImage(3, 2, QImage::Format_RGB32).save(first));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(second));

    Scene scene;
    TGPicture picture;
    picture.X1 = 1;
    picture.Y1 = 3;
    picture.X2 = 2;
    picture.Y2 = 1;
    picture.TransparentColour = Colors::Red;
    picture.FileName = first.toStdString();
    // Draw is what reads the file. The corners span x 1 to 2 and y 1 to 3, hence 10 to 20 and 70
    // to 90, with one added at the right and bottom.
    picture.Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records.back(), "StretchDraw 10,70,21,91 3x2 transparent=0000FF");
    EXPECT_EQ(picture.LoadedName(), first.toStdString());
    // The file changes, the name does not: the picture is not read again.
    ASSERT_TRUE(QImage(5, 5, QImage::Format_RGB32).save(first));
    picture.Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records.back(), "StretchDraw 10,70,21,91 3x2 transparent=0000FF");
    picture.FileName = second.toStdString();
    // Colour 0 switches transparency off, so the record says none.
    picture.TransparentColour = 0;
    picture.Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records.back(), "StretchDraw 10,70,21,91 4x4 transparent=none");

    const std::unique_ptr<TGPicture> copy = CloneOf(picture);
    copy->Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records.back(), "StretchDraw 10,70,21,91 4x4 transparent=none");

    picture.FileName = folder.filePath("missing.bmp").toStdString();
    // Assigning the name doesn't throw; the failure shows in Draw, when the picture is needed.
    EXPECT_THROW(picture.Draw(scene.area), EInvalidPicture);
}

TEST(Figures, FloodFillUsesTheColourAtTheSeed)
{
    Scene scene;
    // Gives the seed a colour of its own, which the fill must read as the one to replace. The call
    // is then cleared, so that the records hold the fill alone.
    scene.canvas.SetPixel(50, 50, Colors::Blue);
    scene.canvas.Records.clear();
    TGFillArea fill;
    fill.X = fill.Y = 5;
    fill.Settings.BrushColor = Colors::Red;
    fill.Draw(scene.area);
    EXPECT_EQ(scene.canvas.Records, (std::vector<std::string>{"FloodFill 50,50 FF0000 surface brush=0000FF"}));
    EXPECT_EQ(fill.BoundsRect.Right, WholeBoundsRight);
}

TEST(Figures, MoveAndCloneKeepWorldDataAndSettings)
{
    TGRotatedEllipse ellipse;
    ellipse.X = 1;
    ellipse.Y = 2;
    ellipse.W = 3;
    ellipse.H = 4;
    ellipse.PivX = 5;
    ellipse.PivY = 6;
    ellipse.Angle = 30;
    ellipse.Settings = {0.5L, 2, Colors::Red, Colors::Blue, Clear, "Arial"};
    ellipse.Name = "e";
    ellipse.Visible = 0;
    // Centre and pivot have to move together, as a pivot left behind would turn the ellipse to
    // another place. Size and angle stay.
    ellipse.MoveBy(1, -1);
    const std::unique_ptr<TGRotatedEllipse> copy = CloneOf(ellipse);
    EXPECT_EQ(copy->X, 2);
    EXPECT_EQ(copy->Y, 1);
    EXPECT_EQ(copy->W, 3);
    EXPECT_EQ(copy->PivX, 6);
    EXPECT_EQ(copy->PivY, 5);
    EXPECT_EQ(copy->Angle, 30);
    EXPECT_EQ(copy->Settings.PenColor, Colors::Red);
    EXPECT_EQ(copy->Settings.FontName, "Arial");
    EXPECT_EQ(copy->Name, "e");
    EXPECT_EQ(copy->Visible, 0);
    EXPECT_EQ(copy->Drawn, 0);

    TGPolyLine line;
    line.Points = {{1, 1}, {2, 3}};
    line.MoveBy(0.5L, 1);
    EXPECT_EQ(CloneOf(line)->Points.back().Y, 4);
    EXPECT_EQ(CloneOf(line)->GetKindName(), "PolyLine");
}
