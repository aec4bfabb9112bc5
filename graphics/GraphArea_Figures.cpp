// The figure commands: in retained mode each makes a figure of the list, otherwise the area's prototype of the
// class is filled in and drawn at once.
#include "GraphArea.h"

#include "GraphArea_Prototypes.h"
#include "Rotate.h"

#include <algorithm>

namespace qarven {

namespace {

// Used for each rotated arc, chord and pie alike, whatever its size or the angle it spans.
constexpr int32_t RotatedArcVertices = 400;

// Rotated figures turn counter-clockwise as the language counts angles, the opposite of the rotation helpers.
TRealPoint turned(TRealPoint point, long double angle, long double xc, long double yc)
{
    // The sign is changed in this one place; callers pass the angle as they received it.
    return RotateAbout(point, {xc, yc}, -angle);
}

// Pairs the coordinates up to the shorter span: five x values with three y values give three
// points, and an empty span gives none.
std::vector<TRealPoint> pointList(std::span<const long double> x, std::span<const long double> y)
{
    std::vector<TRealPoint> points;
    const size_t n = std::min(x.size(), y.size());
    points.reserve(n);
    for (size_t i = 0; i < n; ++i)
        points.push_back({x[i], y[i]});
    return points;
}

// Works on its own copy of the points, so a list passed as a variable stays unturned.
std::vector<TRealPoint> turnedAll(std::vector<TRealPoint> points, long double angle, long double xc, long double yc)
{
    for (TRealPoint& point : points)
        point = turned(point, angle, xc, yc);
    return points;
}

// The arc's vertices around its centre, turned.
std::vector<TRealPoint> turnedArc(long double x, long double y, long double width, long double height, long double a1,
                                  long double a2, long double angle, long double xc, long double yc)
{
    // The helper takes height before width and returns vertices around (0, 0). The centre is added
    // before turning, because the pivot is given in world coordinates.
    std::vector<TRealPoint> points = RotatedArcPoints(RotatedArcVertices, a1, a2, height, width);
    for (TRealPoint& point : points)
        point = turned({x + point.X, y + point.Y}, angle, xc, yc);
    return points;
}

// Repeats the first vertex at the end, so four corners become five points; an empty list stays
// empty.
void closed(std::vector<TRealPoint>& points)
{
    if (!points.empty())
        points.push_back(points.front());
}

// Takes the base class, so it also serves rectangles, round rectangles, arcs, chords, pies and
// rotated ellipses.
void setBox(TGEllipse& box, long double x, long double y, long double width, long double height)
{
    box.X = x;
    box.Y = y;
    box.W = width;
    box.H = height;
}

// Arrows and pictures are passed here as lines too, their two points being stored in the same
// fields.
void setSegment(TGLine& line, TRealPoint from, TRealPoint to)
{
    line.X1 = from.X;
    line.Y1 = from.Y;
    line.X2 = to.X;
    line.Y2 = to.Y;
}

void setArc(TGArc& arc, long double x, long double y, long double width, long double height, long double a1, long double a2)
{
    setBox(arc, x, y, width, height);
    // The angles are stored in ascending order: 270 and 90 give Start 90 and End 270, the same arc
    // as 90 and 270.
    arc.Start = std::min(a1, a2);
    arc.End = std::max(a1, a2);
}

}  // namespace

// Shared by all the commands below, which supply only the class and a function that sets its
// fields. Either branch calls that function exactly once, so it may move its data into the figure.
template <class T, class Fill>
void TGraphArea::makeFigure(Fill&& fill)
{
    if (retainedMode_) {
        auto figure = std::make_unique<T>();
        fill(*figure);
        // Ownership goes to AddFigure, so the fields have to be filled in before this call.
        AddFigure(std::move(figure));
        return;
    }
    // Selected by type at compile time: a class that Shapes does not hold exactly once fails to
    // compile.
    T& prototype = std::get<T>(prototypes_->Shapes);
    // The prototype is reused by each command of its class and may still be marked as drawn from
    // the last one.
    prototype.Drawn = 0;
    // Fields that the function leaves out keep the values of the previous command, so it must set
    // whatever differs between calls.
    fill(prototype);
    DrawFigureNow(prototype);
}

void TGraphArea::AddLine(long double x1, long double y1, long double x2, long double y2)
{
    makeFigure<TGLine>([&](TGLine& f) { setSegment(f, {x1, y1}, {x2, y2}); });
}

void TGraphArea::AddArrow(long double x1, long double y1, long double x2, long double y2)
{
    makeFigure<TGArrow>([&](TGArrow& f) { setSegment(f, {x1, y1}, {x2, y2}); });
}

void TGraphArea::AddFloodFill(long double x, long double y)
{
    makeFigure<TGFillArea>([&](TGFillArea& f) {
        f.X = x;
        f.Y = y;
    });
}

void TGraphArea::AddEllipse(long double x, long double y, long double width, long double height)
{
    makeFigure<TGEllipse>([&](TGEllipse& f) { setBox(f, x, y, width, height); });
}

void TGraphArea::AddRectangle(long double x, long double y, long double width, long double height)
{
    makeFigure<TGRectangle>([&](TGRectangle& f) { setBox(f, x, y, width, height); });
}

void TGraphArea::AddRoundRect(long double x, long double y, long double width, long double height, long double corner)
{
    makeFigure<TGRoundRect>([&](TGRoundRect& f) {
        setBox(f, x, y, width, height);
        f.Corner = corner;
    });
}

void TGraphArea::AddArc(long double x, long double y, long double width, long double height, long double a1, long double a2)
{
    // The two angles may come in either order, as setArc sorts them; the same goes for chords and
    // pies.
    makeFigure<TGArc>([&](TGArc& f) { setArc(f, x, y, width, height, a1, a2); });
}

void TGraphArea::AddChord(long double x, long double y, long double width, long double height, long double a1, long double a2)
{
    makeFigure<TGChord>([&](TGChord& f) { setArc(f, x, y, width, height, a1, a2); });
}

void TGraphArea::AddPie(long double x, long double y, long double width, long double height, long double a1, long double a2)
{
    makeFigure<TGPie>([&](TGPie& f) { setArc(f, x, y, width, height, a1, a2); });
}

// Copies the coordinates, so the caller's arrays may change afterwards. Excess values in the
// longer span are ignored.
void TGraphArea::AddPolygon(std::span<const long double> x, std::span<const long double> y)
{
    makeFigure<TGPolygon>([&](TGPolygon& f) { f.Points = pointList(x, y); });
}

void TGraphArea::AddPolyLine(std::span<const long double> x, std::span<const long double> y)
{
    makeFigure<TGPolyLine>([&](TGPolyLine& f) { f.Points = pointList(x, y); });
}

// Records the name, the two points and the colour; this method itself does not open the file.
void TGraphArea::AddPicture(const std::string& fileName, TColor transparent, long double x1, long double y1,
                            long double x2, long double y2)
{
    makeFigure<TGPicture>([&](TGPicture& f) {
        setSegment(f, {x1, y1}, {x2, y2});
        f.FileName = fileName;
        f.TransparentColour = transparent;
    });
}

void TGraphArea::AddText(const std::string& text, long double x, long double y)
{
    makeFigure<TGText>([&](TGText& f) {
        f.Text = text;
        f.X = x;
        f.Y = y;
    });
}

// Unlike the rotated shapes built from points, the figure keeps its unturned box together with the
// angle and the pivot. The angle is passed on without the sign change of turned.
void TGraphArea::AddRotatedEllipse(long double x, long double y, long double width, long double height,
                                   long double degrees, long double xc, long double yc)
{
    makeFigure<TGRotatedEllipse>([&](TGRotatedEllipse& f) {
        setBox(f, x, y, width, height);
        f.Angle = degrees;
        f.PivX = xc;
        f.PivY = yc;
    });
}

// Text also keeps its position, angle and pivot separately instead of being turned here; the angle
// is a whole number.
void TGraphArea::AddRotatedText(const std::string& text, int32_t degrees, long double x, long double y, long double xc,
                                long double yc)
{
    makeFigure<TGRotatedText>([&](TGRotatedText& f) {
        f.Text = text;
        f.Angle = degrees;
        f.X = x;
        f.Y = y;
        f.PivX = xc;
        f.PivY = yc;
    });
}

// Turning a circle moves only its centre, so an ordinary ellipse with equal width and height is
// enough. Half a turn about (1, 0) takes the centre (3, 0) to (-1, 0).
void TGraphArea::AddRotatedCircle(long double x, long double y, long double size, long double xc, long double yc,
                                  long double angle)
{
    const TRealPoint centre = turned({x, y}, angle, xc, yc);
    makeFigure<TGEllipse>([&](TGEllipse& f) { setBox(f, centre.X, centre.Y, size, size); });
}

// Turns both ends and stores an ordinary line; the angle and the pivot are not kept.
void TGraphArea::AddRotatedLine(long double x1, long double y1, long double x2, long double y2, long double angle,
                                long double xc, long double yc)
{
    makeFigure<TGLine>([&](TGLine& f) { setSegment(f, turned({x1, y1}, angle, xc, yc), turned({x2, y2}, angle, xc, yc)); });
}

// The coordinates are paired first, then each vertex is turned about the pivot, giving an ordinary
// polygon.
void TGraphArea::AddRotatedPolygon(std::span<const long double> x, std::span<const long double> y, long double angle,
                                   long double xc, long double yc)
{
    makeFigure<TGPolygon>([&](TGPolygon& f) { f.Points = turnedAll(pointList(x, y), angle, xc, yc); });
}

// Like the rotated polygon, but the result stays an open line, with no vertex added.
void TGraphArea::AddRotatedPolyLine(std::span<const long double> x, std::span<const long double> y, long double angle,
                                    long double xc, long double yc)
{
    makeFigure<TGPolyLine>([&](TGPolyLine& f) { f.Points = turnedAll(pointList(x, y), angle, xc, yc); });
}

void TGraphArea::AddRotatedRectangle(long double x, long double y, long double width, long double height,
                                     long double angle, long double xc, long double yc)
{
    const long double w = width / 2, h = height / 2;
    // The given point is the centre. A 4 by 2 rectangle at (10, 20) has corners (8, 19), (12, 19),
    // (12, 21) and (8, 21), listed in order around the outline so that its sides do not cross.
    std::vector<TRealPoint> corners{{x - w, y - h}, {x + w, y - h}, {x + w, y + h}, {x - w, y + h}};
    closed(corners);
    makeFigure<TGPolygon>([&](TGPolygon& f) { f.Points = turnedAll(corners, angle, xc, yc); });
}

// The figure receives finished vertices, already turned, and the list is left open.
void TGraphArea::AddRotatedArc(long double x, long double y, long double width, long double height, long double a1,
                               long double a2, long double angle, long double xc, long double yc)
{
    makeFigure<TGRotatedArc>([&](TGRotatedArc& f) { f.Points = turnedArc(x, y, width, height, a1, a2, angle, xc, yc); });
}

void TGraphArea::AddRotatedChord(long double x, long double y, long double width, long double height, long double a1,
                                 long double a2, long double angle, long double xc, long double yc)
{
    std::vector<TRealPoint> points = turnedArc(x, y, width, height, a1, a2, angle, xc, yc);
    // The repeated first vertex adds the straight side from the arc's end back to its start.
    closed(points);
    // Moving is allowed because makeFigure runs this function once; the local list is not used
    // afterwards.
    makeFigure<TGPolygon>([&](TGPolygon& f) { f.Points = std::move(points); });
}

// The outline is the arc, then the centre, then the arc's first vertex, which adds the two radii.
// An arc without vertices gives an empty polygon.
void TGraphArea::AddRotatedPie(long double x, long double y, long double width, long double height, long double a1,
                               long double a2, long double angle, long double xc, long double yc)
{
    std::vector<TRealPoint> points = turnedArc(x, y, width, height, a1, a2, angle, xc, yc);
    if (!points.empty()) {
        const TRealPoint first = points.front();
        // The centre turns about the same pivot as the arc; left unturned, it would lie away from
        // the sector's tip.
        points.push_back(turned({x, y}, angle, xc, yc));
        points.push_back(first);
    }
    makeFigure<TGPolygon>([&](TGPolygon& f) { f.Points = std::move(points); });
}

}  // namespace qarven
