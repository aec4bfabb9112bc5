/*
 * Lays out, draws and hit-tests elliptical arcs, pies and chords. Layout turns the two angles into
 * pixel rays that the Paint methods hand to the canvas, so it has to run first; hit tests work in
 * world units from the angles themselves. Pie and chord reuse the arc's outline test and add their
 * own straight edges and inside.
 */
#include "QFigures_Arcs.h"

#include "QFigures_Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qarven {

namespace {

constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;

TPoint toPixels(const TPlotArea& area, TRealPoint p) { return {area.XToPixel(p.X), area.YToPixel(p.Y)}; }

// Positive on one side of the line from a to b, negative on the other, 0 on it.
long double cross(TRealPoint a, TRealPoint b, long double x, long double y) { return (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X); }

}  // namespace

TRealPoint TGArc::arcPoint(long double angle) const { return EllipsePoint(angle, std::fabs(H) / 2, std::fabs(W) / 2, Y, X); }

void TGArc::Layout(const TPlotArea& area)
{
    TGEllipse::Layout(area);
    // The rays end outside the ellipse: W = 10 and H = 4 put them 10 from the centre, so rounding
    // to pixels turns them little.
    const long double r = std::max(std::fabs(W), std::fabs(H));
    StartRay = toPixels(area, {X + r * std::cos(Start), Y + r * std::sin(Start)});
    EndRay = toPixels(area, {X + r * std::cos(End), Y + r * std::sin(End)});
    EndPoint = toPixels(area, arcPoint(End));
}

void TGArc::Paint(const TPlotArea& area)
{
    area.Canvas->Arc({PL, PT, PR + 1, PB + 1}, StartRay, EndRay);
    area.Canvas->SetPixel(EndPoint.X, EndPoint.Y, Settings.PenColor);
}

bool TGArc::onArc(const TPlotArea& area, long double x, long double y) const
{
    // The outline is a band tol wide. If a side is no longer than tol, the inner ellipse vanishes
    // and the whole outer one counts.
    const long double tol = Tolerance(area), w = std::fabs(W), h = std::fabs(H);
    return InEllipse((w + tol) / 2, (h + tol) / 2, X, Y, x, y) && !InEllipse((w - tol) / 2, (h - tol) / 2, X, Y, x, y) &&
           AngleBetween(PointAngle(x, y, X, Y), Start, End);
}

bool TGArc::inSector(long double x, long double y) const
{
    return InEllipse(std::fabs(W) / 2, std::fabs(H) / 2, X, Y, x, y) && AngleBetween(PointAngle(x, y, X, Y), Start, End);
}

bool TGArc::HitTest(const TPlotArea& area, long double x, long double y) { return onArc(area, x, y); }

void TGArc::CopyFrom(const TGObject& source)
{
    TGEllipse::CopyFrom(source);
    const auto& arc = static_cast<const TGArc&>(source);
    Start = arc.Start;
    End = arc.End;
}

void TGPie::Paint(const TPlotArea& area) { area.Canvas->Pie({PL, PT, PR + 1, PB + 1}, StartRay, EndRay); }

bool TGPie::HitTest(const TPlotArea& area, long double x, long double y)
{
    const long double tol = Tolerance(area);
    const TRealPoint a = arcPoint(Start), b = arcPoint(End);
    return onArc(area, x, y) || NearSegment(tol, {X, Y, a.X, a.Y}, x, y) || NearSegment(tol, {X, Y, b.X, b.Y}, x, y) ||
           (!clearBrush() && inSector(x, y));
}

void TGChord::Paint(const TPlotArea& area) { area.Canvas->Chord({PL, PT, PR + 1, PB + 1}, StartRay, EndRay); }

bool TGChord::HitTest(const TPlotArea& area, long double x, long double y)
{
    const TRealPoint a = arcPoint(Start), b = arcPoint(End);
    if (onArc(area, x, y) || NearSegment(Tolerance(area), {a.X, a.Y, b.X, b.Y}, x, y))
        return true;
    if (clearBrush() || !InEllipse(std::fabs(W) / 2, std::fabs(H) / 2, X, Y, x, y))
        return false;
    // Inside the ellipse on the arc's side of the chord.
    long double sweep = std::fmod(End - Start, TwoPi);
    // fmod keeps the sign: from 3π/2 to π/2 it gives -π, corrected to π, which puts the arc's
    // middle at angle 2π.
    if (sweep < 0)
        sweep += TwoPi;
    // A full turn leaves a sweep of 0, and the middle would fall on Start, on the chord itself.
    if (End - Start >= TwoPi)
        return true;
    const TRealPoint middle = arcPoint(Start + sweep / 2);
    const long double side = cross(a, b, x, y);
    return side == 0 || (side > 0) == (cross(a, b, middle.X, middle.Y) > 0);
}

}  // namespace qarven
