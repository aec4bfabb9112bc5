/*
 * Exercises a TQarvenGraph pane together with the TGraphArea it contains. Many tests set a value
 * on the pane and read it back through the area, since limits, colours, handlers and the popup
 * menu pass from one to the other. The tests based on PaneTest plot a curve on the fixture's pane
 * and compare rendered images, which shows that making bitmaps and clones leaves the original pane
 * as it was.
 */
#include "GraphAreaFixture.h"
#include "QFigures_Arcs.h"

#include <QFocusEvent>
#include <QMenu>

#include <set>

using namespace qarven;
using namespace qarven::test;

namespace {

TEST(QarvenGraph, NewPaneDefaults)
{
    TQarvenGraph pane;
    EXPECT_EQ(pane.width(), 150);
    EXPECT_EQ(pane.height(), 100);
    EXPECT_EQ(pane.GetColor(), Colors::White);
    EXPECT_EQ(pane.GetAxesColor(), Colors::Black);
    EXPECT_EQ(pane.GetAxesTitleColor(), Colors::Red);
    EXPECT_EQ(pane.GetGrMode(), TGrMode::GraphMode);
    EXPECT_EQ(pane.GetScale_Grid(), TGridMode::gmYZero);
    EXPECT_EQ(pane.GetPenColor(), 0x008000);
    EXPECT_TRUE(pane.GetScale_MouseEnabled());
    EXPECT_FALSE(pane.GetYTitle_VerticalStyle());
    EXPECT_TRUE(pane.GetRetainedMode());
    EXPECT_EQ(pane.GetTitle(1) + pane.GetTitle(2) + pane.GetTitle(3), "XYZ");
    // The area fills the pane and takes its colour.
    EXPECT_EQ(pane.GraphArea().parentWidget(), &pane);
    EXPECT_EQ(pane.GraphArea().Color(), Colors::White);
    EXPECT_EQ(pane.GetFigBrushStyle(), 1);
    EXPECT_TRUE(pane.ParentFont());
    pane.SetParentFont(false);
    EXPECT_FALSE(pane.ParentFont());
    pane.SetParentFont(true);
    EXPECT_TRUE(pane.ParentFont());
}

TEST(QarvenGraph, ABackgroundInTheAxesColourTurnsTheAxesToItsComplement)
{
    TQarvenGraph pane;
    // The axes are black by default, so a black background would hide them; the complement of
    // 0x000000 is white.
    pane.SetColor(Colors::Black);
    EXPECT_EQ(pane.GetAxesColor(), Colors::White);
    pane.SetAxesColor(0x123456);
    // Each channel is subtracted from 0xFF: 0x12, 0x34 and 0x56 become 0xED, 0xCB and 0xA9.
    pane.SetColor(0x123456);
    EXPECT_EQ(pane.GetAxesColor(), 0xEDCBA9);
    EXPECT_EQ(pane.GraphArea().Color(), 0x123456);
    // Blue differs from the current axes colour, so nothing is adjusted, and the earlier 0x123456
    // is not restored either.
    pane.SetColor(Colors::Blue);
    EXPECT_EQ(pane.GetAxesColor(), 0xEDCBA9);

    // An area with a colour of its own keeps it until it follows the pane again.
    TGraphArea& area = pane.GraphArea();
    EXPECT_TRUE(area.ParentColor());
    // Setting a colour directly also ends following the pane, which is why the pane's next change
    // passes the area by.
    area.SetColor(Colors::Red);
    pane.SetColor(Colors::Green);
    EXPECT_FALSE(area.ParentColor());
    EXPECT_EQ(area.Color(), Colors::Red);
    // Following again takes effect at once with the pane's present colour, without waiting for its
    // next change.
    area.SetParentColor(true);
    EXPECT_EQ(area.Color(), Colors::Green);
    EXPECT_FALSE(pane.ParentColor());
    pane.SetParentColor(true);
    EXPECT_TRUE(pane.ParentColor());
}

TEST(QarvenGraph, IndexesOutsideTheirRanges)
{
    TQarvenGraph pane;
    TGraphArea& area = pane.GraphArea();
    // For limits an index outside the range stands for ZMax in writes and reads alike: 7, 0 and -3
    // all reach it. Setting a value also turns the automatic limit off.
    pane.SetLimit(7, 42);
    EXPECT_EQ(area.GetLimit(Limit::ZMax), 42);
    EXPECT_FALSE(area.GetLimitAuto(Limit::ZMax));
    EXPECT_EQ(pane.GetLimit(0), 42);
    EXPECT_EQ(pane.GetLimit(1), -1);
    pane.SetLimit(5, -7);
    EXPECT_EQ(pane.GetLimit(5), -7);
    pane.SetLimitAuto(-3, true);
    EXPECT_TRUE(area.GetLimitAuto(Limit::ZMax));

    // Titles have no such fallback: a write to index 4 is dropped and a read gives an empty
    // string.
    pane.SetTitle(4, "nothing");
    EXPECT_EQ(pane.GetTitle(4), "");
    EXPECT_EQ(pane.GetTitle(3), "Z");
    pane.SetAxisExponent(1, 3);
    EXPECT_EQ(pane.GetAxisExponent(1), 3);
    EXPECT_FALSE(area.GetAxisExponentAuto(1));
    // Bad axis indexes behave differently for writing and reading. The writes to 0 and 9 do not
    // reach axis 3, while reads of 9 and -1 return what axis 3 holds.
    pane.SetAxisExponent(0, 5);
    pane.SetAxisLabelWidth(9, 5);
    EXPECT_EQ(pane.GetAxisExponent(3), 0);
    EXPECT_EQ(pane.GetAxisLabelWidth(9), 0);  // reads axis 3
    pane.SetAxisLabelWidth(3, 6);
    EXPECT_EQ(pane.GetAxisLabelWidth(-1), 6);

    pane.SetStyleColor(2, 0x111111);
    pane.SetStyleColor(5, 0x555555);
    pane.SetStyleColor(6, 0x666666);
    pane.SetStyleColor(7, 0x777777);
    // Reading index 0 below still gives the 0x777777 stored under 7, so a read outside the range
    // falls back to 7 while this write leaves 7 untouched.
    pane.SetStyleColor(8, 0x888888);
    EXPECT_EQ(pane.GetStyleColor(2), 0x111111);
    // Style numbers start at 1 and slots at 0, so style 2 is slot 1. An explicit colour ends its
    // automatic one.
    EXPECT_FALSE(area.StyleSlot(1).AutoColour);
    EXPECT_EQ(pane.GetStyleColor(5), 0x555555);
    EXPECT_EQ(pane.GetStyleColor(6), 0x666666);
    EXPECT_EQ(pane.GetStyleColor(0), 0x777777);
    // Pen and brush colours reach the styles too.
    pane.SetPenColor(0xAAAAAA);
    pane.SetBrushColor(0xBBBBBB);
    // The pen colour goes to styles 1 and 6 and the brush colour to 4 and 5, replacing the colours
    // given to 5 and 6 explicitly above.
    EXPECT_EQ(pane.GetStyleColor(1), 0xAAAAAA);
    EXPECT_EQ(pane.GetStyleColor(6), 0xAAAAAA);
    EXPECT_EQ(pane.GetStyleColor(4), 0xBBBBBB);
    EXPECT_EQ(pane.GetStyleColor(5), 0xBBBBBB);
    EXPECT_EQ(pane.GetFigBrushColor(), 0xBBBBBB);
}

TEST(QarvenGraph, ArcsTakeTheMagnitudesOfTheirSizes)
{
    TQarvenGraph pane;
    // The last two arguments are 2, 1 here but 1, 2 for the pie and the chord, yet all three
    // figures must end up with Start 1 and End 2.
    pane.AddArc(1, 2, -3, -4, 2, 1);
    pane.AddPie(1, 2, 3, 4, 1, 2);
    pane.AddChord(1, 2, -3, 4, 1, 2);
    for (int32_t i = 1; i <= 3; ++i) {
        // The cast is unchecked and relies on the figures list holding just these three shapes, at
        // items 1 to 3.
        const auto& arc = static_cast<TGArc&>(*pane.GraphArea().Figures().Items.At(i));
        EXPECT_EQ(arc.W, 3);
        EXPECT_EQ(arc.H, 4);
        EXPECT_EQ(arc.Start, 1);
        EXPECT_EQ(arc.End, 2);
    }
}

TEST(QarvenGraph, EventsAndMenuLiveInTheArea)
{
    TQarvenGraph pane;
    int clicks = 0;
    pane.SetOnClick([&](QObject*) { ++clicks; });
    // Stops the test if the handler did not arrive, because the next line calls it.
    ASSERT_TRUE(pane.GraphArea().OnClick);
    pane.GraphArea().OnClick(&pane);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pane.GetOnClick());

    std::vector<std::string> focus;
    pane.OnEnter = [&](QObject* sender) { focus.push_back(sender == &pane ? "enter" : "?"); };
    pane.OnExit = [&](QObject*) { focus.push_back("exit"); };
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    // sendEvent delivers synchronously, so both handlers have run before the log is compared, and
    // the pane needs no real keyboard focus.
    QApplication::sendEvent(&pane, &in);
    QApplication::sendEvent(&pane, &out);
    EXPECT_EQ(focus, (std::vector<std::string>{"enter", "exit"}));

    QMenu menu;
    pane.SetPopupMenu(&menu);
    EXPECT_EQ(pane.GetPopupMenu(), &menu);
    EXPECT_EQ(pane.GraphArea().PopupMenu(), &menu);
    // Null does not leave the area without a menu but brings back its own. It also drops the
    // pointer to the local menu, which is destroyed before the pane.
    pane.SetPopupMenu(nullptr);
    EXPECT_EQ(pane.GraphArea().PopupMenu(), pane.GraphArea().OwnPopupMenu());
}

TEST(QarvenGraph, CurrentGraphGoesWithItsPane)
{
    {
        // The inner block destroys the pane before the check; its destructor has to reset the
        // global, which would otherwise dangle.
        TQarvenGraph pane;
        CurrentGraph = &pane;
    }
    EXPECT_EQ(CurrentGraph, nullptr);
}

TEST(QarvenGraph, ThePendingPartsDoNothing)
{
    TQarvenGraph pane;
    pane.OpenGLCreate(true);
    pane.OpenGLShow();
    const long double z[] = {1, 2, 3, 4};
    pane.AddGrid(z, 2, 0, 1, 0, 1, 2);
    pane.ShowBrowser();
    EXPECT_EQ(pane.GetGrMode(), TGrMode::MediaMode);
    EXPECT_FALSE(pane.GraphArea().isHidden());
    EXPECT_EQ(pane.GetDocUrl(), "");
    pane.Clear();
    EXPECT_EQ(pane.GetGrMode(), TGrMode::GraphMode);
}

std::set<QRgb> coloursOf(const QImage& image)
{
    std::set<QRgb> found;
    // The mask removes the alpha byte, so that opaque black compares as 0x000000.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found.insert(image.pixel(x, y) & 0xFFFFFF);
    return found;
}

TEST_F(PaneTest, BitmapsRenderACopyOnWhite)
{
    // With nothing plotted yet there is no picture to give, so the image is null; the same size
    // works once a curve exists.
    EXPECT_TRUE(pane.GetBitmap(TPixelFormat::pf24bit, 200, 100).isNull());
    pane.SetColor(0xC0C0C0);
    curve({0, 1, 2}, {0, 1, 0});
    const QImage bitmap = pane.GetBitmap(TPixelFormat::pf24bit, 200, 100);
    EXPECT_EQ(bitmap.size(), QSize(200, 100));
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB888);
    // A point near the corner shows the background: white in the bitmap, although the pane itself
    // is grey.
    EXPECT_EQ(bitmap.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(pane.GetBitmap(TPixelFormat::pf1bit, 20, 20).format(), QImage::Format_Mono);
    // QImage has no 4-bit format, so this depth is delivered as 8-bit indexed.
    EXPECT_EQ(pane.GetBitmap(TPixelFormat::pf4bit, 20, 20).format(), QImage::Format_Indexed8);
    EXPECT_EQ(pane.GetBitmap(TPixelFormat::pfDevice, 20, 20).format(), QImage::Format_RGB32);
    // The pane is left as it was.
    EXPECT_EQ(pixel(1, 1), 0xC0C0C0);

    // Monochrome renderings keep their white background whatever the pane's colour.
    pane.SetMonochromeMode(true);
    const QImage mono = pane.GetBitmap(TPixelFormat::pf8bit, 200, 100);
    // Exactly two colours are allowed, so a single smoothed grey pixel would fail the test.
    EXPECT_EQ(coloursOf(mono), (std::set<QRgb>{0x000000, 0xFFFFFF}));
    EXPECT_EQ(mono.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PaneTest, CopiesAreIndependent)
{
    pane.SetTitle(1, "Time");
    pane.SetAxesColor(0x0000A0);
    area().SetLimit(Limit::YMin, -5);
    curve({0, 10}, {0, 10});
    area().AddLine(1, 1, 2, 2);
    // Without retained mode the ellipse is painted but not kept as an object. The copy therefore
    // counts two objects, the curve and the line, yet must still show the ellipse for its picture
    // to match.
    area().SetRetainedMode(false);
    area().AddEllipse(5, 5, 1, 1);
    const QImage original = picture();

    std::unique_ptr<TQarvenGraph> copy = pane.Clone();
    // The copy needs the original's size, or the images could not be compared pixel by pixel.
    copy->resize(Width, Height);
    copy->show();
    TGraphArea& other = copy->GraphArea();
    EXPECT_EQ(other.GetObjectCount(), 2);
    EXPECT_EQ(other.PlotKind(), TAreaPlotKind::Plot2d);
    EXPECT_TRUE(other.HasAxes());
    EXPECT_TRUE(other.FigureBufferInUse());
    EXPECT_EQ(copy->GetTitle(1), "Time");
    EXPECT_EQ(copy->GetAxesColor(), 0x0000A0);
    EXPECT_EQ(other.GetLimit(Limit::YMin), -5);
    EXPECT_FALSE(other.GetLimitAuto(Limit::YMin));
    EXPECT_TRUE(other.RetainedMode());  // not copied
    other.Redraw();
    EXPECT_EQ(*other.ShownBitmap(), original);

    // Zooming the copy leaves the original; the copy's first curve is its own.
    other.SetLimit(Limit::XMax, 5);
    // Object 1 is the curve. The remaining line is a plain figure, so the copy no longer has a
    // plot kind.
    other.DeletePlotObject(1);
    EXPECT_EQ(other.PlotKind(), TAreaPlotKind::None);
    EXPECT_EQ(area().PlotKind(), TAreaPlotKind::Plot2d);
    EXPECT_EQ(area().GetLimit(Limit::XMax), 10);
    EXPECT_EQ(area().GetObjectCount(), 2);
    EXPECT_EQ(picture(), original);
}

}  // namespace
