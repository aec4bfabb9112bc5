// Pictures that leave the pane: BMP files read back by an independent reader, printed pages, and reviewed
// renderings of a few scenes.
#include "GoldenImage.h"
#include "GraphAreaFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

using namespace qarven;
using namespace qarven::test;

namespace {

// Drives a whole plot pane through its public calls and checks what comes out. The Pictures tests
// fix the world limits, answer the save and print dialogs through an AnsweringModal, and look at
// the files left in a temporary folder, partly with outside programs. The Golden tests set up a
// smaller pane and compare its redrawn bitmap with a stored one. An AnsweringModal must exist
// before the call that opens a dialog, since it installs itself when built and puts the former
// service back when destroyed.
constexpr long double Pi = std::numbers::pi_v<long double>;

// Output of a program, or none when it is not installed or fails.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(path, arguments);
    // The wait fails if the program does not start or takes over 30 seconds. The exit code means
    // something only after a normal exit, so that is checked first.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Figures only on 0..40 by 0..30 world units: ten pixels a unit.
class Pictures : public PaneTest {
protected:
    Pictures()
    {
        area().SetLimit(Limit::XMin, 0);
        // Pixel 399, the last of 400, stands for 39.9, which gives exactly ten pixels a unit.
        area().SetLimit(Limit::XMax, 39.9L);
        area().SetLimit(Limit::YMin, 0);
        area().SetLimit(Limit::YMax, 29.9L);
        area().FigureSettings().BrushStyle = 0;
    }
    void box(long double x, long double y, long double w, long double h, TColor colour)
    {
        // Pen and brush share the colour, so the outline cannot be told from the inside and any
        // pixel of the box will do for a check.
        area().FigureSettings().BrushColor = area().FigureSettings().PenColor = colour;
        area().AddRectangle(x, y, w, h);
    }
    QTemporaryDir folder;
};

TEST_F(Pictures, SavedBmpReadsBackPixelForPixel)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    box(10, 10, 6, 6, 0x2040C0);  // pixels 70..130 by 170..230
    box(30, 20, 4, 4, Colors::Red);
    // Redraws first, because SaveImageAs does not even ask for a name while nothing has been
    // drawn.
    picture();
    AnsweringModal modal;
    modal.fileAnswer = FileDialogAnswer{(folder.path() + "/picture").toStdString(), 1};
    area().SaveImageAs();
    ASSERT_EQ(modal.fileRequests.size(), 1u);
    EXPECT_EQ(modal.fileRequests[0].filter, "Bitmap files|*.bmp|All files|*.*");
    EXPECT_EQ(modal.fileRequests[0].initialName, "Figure1.bmp");
    EXPECT_TRUE(modal.fileRequests[0].save);
    const QString file = folder.path() + "/picture.bmp";  // the default extension
    ASSERT_TRUE(QFileInfo::exists(file));

    const std::optional<QString> size = run("identify", {"-format", "%m %w %h", file});
    ASSERT_TRUE(size);
    // Only the start is compared, since ImageMagick may add a version to the format name, as in
    // BMP3.
    EXPECT_TRUE(size->startsWith("BMP")) << size->toStdString();
    EXPECT_TRUE(size->endsWith(QString(" %1 %2").arg(Width).arg(Height))) << size->toStdString();
    // TColor keeps red in the low byte, so 0x2040C0 reads back as #C04020. The first two points
    // lie inside the boxes. In a file with its rows upside down, (100, 200) would show row 99,
    // which is white there. The last point is the far corner of the picture.
    for (const auto& [x, y, colour] : {std::tuple{100, 200, "#C04020"}, std::tuple{300, 100, "#FF0000"},
                                       std::tuple{5, 5, "#FFFFFF"}, std::tuple{399, 299, "#FFFFFF"}}) {
        const std::optional<QString> text =
            run("convert", {file, "-crop", QString("1x1+%1+%2").arg(x).arg(y), "-depth", "8", "txt:-"});
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->contains(colour)) << x << "," << y << ": " << text->toStdString();
    }
}

TEST_F(Pictures, NothingIsSavedWithoutAPictureOrAName)
{
    AnsweringModal modal;
    // A usable answer is ready, so only the missing picture can keep the dialog from being asked
    // for.
    modal.fileAnswer = FileDialogAnswer{(folder.path() + "/picture.bmp").toStdString(), 1};
    area().SaveImageAs();  // nothing drawn yet
    EXPECT_TRUE(modal.fileRequests.empty());
    box(10, 10, 6, 6, Colors::Red);
    picture();
    // An empty answer stands for a cancelled dialog: the request is counted, but no file may
    // appear.
    modal.fileAnswer.reset();
    area().SaveImageAs();
    EXPECT_EQ(modal.fileRequests.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Pictures, PrintedPageCarriesThePictureInItsUpperHalf)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler's pdftoppm is not installed";
    // Spans -10 to 50 by -5 to 35, more than the limits on every side, so no background is left.
    box(20, 15, 60, 40, Colors::Red);  // covers the whole picture
    AnsweringModal modal;
    const QString pdf = folder.path() + "/page.pdf";
    modal.printAnswer = PrintDialogAnswer{"", pdf.toStdString(), 1, false};
    ASSERT_TRUE(pane.Print(TPixelFormat::pf24bit));
    // With -singlefile the output is named page.png, without a page number.
    ASSERT_TRUE(run("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf, folder.path() + "/page"}));
    const QImage page(folder.path() + "/page.png");
    ASSERT_FALSE(page.isNull());
    // The PDF renderer may shift colours by a step or two.
    const auto looksLike = [&](double x, double y, QColor expected) {
        // Positions are fractions of the page, so the checks do not depend on paper size or
        // resolution.
        const QColor c = page.pixelColor(static_cast<int>(x * page.width()), static_cast<int>(y * page.height()));
        return std::abs(c.red() - expected.red()) < 8 && std::abs(c.green() - expected.green()) < 8 &&
               std::abs(c.blue() - expected.blue()) < 8;
    };
    EXPECT_TRUE(looksLike(0.5, 0.25, Qt::red));
    EXPECT_TRUE(looksLike(0.2, 0.1, Qt::red));
    EXPECT_TRUE(looksLike(0.5, 0.75, Qt::white));
    // Near the right edge, to show that the picture leaves a margin there.
    EXPECT_TRUE(looksLike(0.97, 0.25, Qt::white));
}

TEST_F(Pictures, ACancelledPrintDialogPrintsNothing)
{
    box(20, 15, 10, 10, Colors::Red);
    // printAnswer is left empty, which makes the dialog count as cancelled.
    AnsweringModal modal;
    EXPECT_FALSE(pane.Print(TPixelFormat::pf24bit));
    EXPECT_EQ(modal.printDialogs, 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Reviewed renderings of whole panes.
class Golden : public PaneTest {
protected:
    Golden() { pane.resize(320, 240); }
    // Returns n evenly spaced values with both ends included: sweep(3, 1.5, 5.5) gives 1.5, 3.5
    // and 5.5. n must be at least 2, because the step divides by n - 1.
    static std::vector<long double> sweep(int n, long double from, long double to)
    {
        std::vector<long double> values;
        for (int i = 0; i < n; ++i)
            values.push_back(from + (to - from) * i / (n - 1));
        return values;
    }
};

TEST_F(Golden, PlotWithGridMarkersAndTitles)
{
    pane.SetTitle(1, "Time, s");
    pane.SetTitle(2, "Amplitude");
    pane.SetScale_Grid(TGridMode::gmRough);
    const std::vector<long double> t = sweep(81, 0, 4 * Pi);
    std::vector<long double> y;
    for (const long double v : t)
        y.push_back(1.5L * std::sin(v) * std::exp(-v / 8));
    area().AddCurve(t, y);
    area().SetStyle(1);
    area().SetStyleSize(2, 7);
    area().SetMarkerShape(3);
    // Nine points over 4 Pi are Pi / 2 apart, so the cosine runs 1, 0, -1, 0 and the markers sit
    // on peaks and crossings.
    std::vector<long double> tm = sweep(9, 0, 4 * Pi), ym;
    for (const long double v : tm)
        ym.push_back(std::cos(v));
    area().AddCurve(tm, ym);
    CheckGolden(picture(), "area-plot");
}

TEST_F(Golden, ColumnsWithAVerticalTitle)
{
    pane.SetYTitle_VerticalStyle(true);
    pane.SetTitle(1, "Month");
    pane.SetTitle(2, "Rain, mm");
    area().SetStyle(2);
    // The -8 makes one column hang below zero among the rising ones.
    curve(sweep(6, 1, 6), {12, 30, 22, -8, 15, 40});
    area().SetStyle(3);
    area().SetStyleSize(4, 10);
    area().SetStyleColor(4, 0x0070D0);
    // The x values 1.5, 3.5 and 5.5 fall halfway between the whole numbers of the first set.
    curve(sweep(3, 1.5L, 5.5L), {5, 18, 9});
    CheckGolden(picture(), "area-columns");
}

TEST_F(Golden, FiguresKeptAndDrawnAtOnce)
{
    area().SetLimit(Limit::XMin, 0);
    area().SetLimit(Limit::XMax, 32);
    area().SetLimit(Limit::YMin, 0);
    area().SetLimit(Limit::YMax, 24);
    // A reference to the area's own settings, so each change below is in force for the figures
    // added after it and the order of these lines shapes the picture.
    TCanvasSettings& s = area().FigureSettings();
    s = {0.2L, 0, Colors::Blue, 0xA0E0FF, 0, ""};
    area().AddRectangle(8, 16, 12, 8);
    s.PenColor = Colors::Red;
    s.BrushStyle = 1;
    // Turned about (8, 16), its own centre and that of the rectangle before it.
    area().AddRotatedEllipse(8, 16, 10, 4, 30, 8, 16);
    s.PenWidth = 0;
    s.PenColor = 0x008000;
    area().AddArrow(18, 4, 30, 12);
    s.FontSize = 2;
    s.FontName = "Times New Roman";
    area().AddText("Qarven", 18, 22);
    // Retained mode is off for the pie alone and must be on again before the polygon, which is
    // meant to be kept.
    area().SetRetainedMode(false);
    s.BrushStyle = 0;
    s.BrushColor = 0x40C0FF;
    s.PenColor = Colors::Black;
    area().AddPie(8, 5, 8, 8, Pi / 6, 1.5L * Pi);
    area().SetRetainedMode(true);
    const long double px[] = {20, 28, 24}, py[] = {14, 14, 19};
    // Pi / 12 is 15 degrees, and the pivot (24, 16) lies inside the triangle. The polygon still
    // uses the black pen and the brush set for the pie.
    area().AddRotatedPolygon(px, py, Pi / 12, 24, 16);
    CheckGolden(picture(), "area-figures");
}

}  // namespace
