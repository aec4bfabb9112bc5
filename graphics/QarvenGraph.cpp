/*
 * Turns raw arrays and one-based indexes into calls on the single graph area that fills the pane.
 * The area is installed by adopt, in the constructor and again in Clone, and this must precede
 * whatever else touches area_, since the forwarding methods use it untested. Inheritance of colour
 * and font rests on Qt's own palette and font attributes. The pop-up menu is remembered in the
 * pane so that a newly adopted area receives it too.
 */
#include "QarvenGraph.h"

#include "CleverWebBrowser.h"
#include "QtColors.h"
#include "QtGuard.h"

#include <QResizeEvent>

#include <cmath>

namespace qarven {

TQarvenGraph* CurrentGraph = nullptr;

namespace {

// A null block or a count of zero or less becomes an empty span, so a negative n does not reach
// the cast to size_t, where it would turn into a huge length. The span borrows the caller's
// memory.
std::span<const long double> values(const long double* block, int32_t n)
{
    return n > 0 && block ? std::span(block, static_cast<size_t>(n)) : std::span<const long double>();
}

}  // namespace

TQarvenGraph::TQarvenGraph(QWidget* parent) : QWidget(parent)
{
    adopt(std::make_unique<TGraphArea>());
    resize(150, 100);
    SetColor(Colors::White);
    SetAxesColor(Colors::Black);
    // ShowMode is called directly because grMode_ starts as GraphMode, so SetGrMode would see no
    // change and do nothing.
    ShowMode(TGrMode::GraphMode);
    setFocusPolicy(Qt::StrongFocus);
}

TQarvenGraph::~TQarvenGraph()
{
    if (CurrentGraph == this)
        CurrentGraph = nullptr;
}

void TQarvenGraph::adopt(std::unique_ptr<TGraphArea> area)
{
    // On the first call area_ is null and delete does nothing; later the old area goes, together
    // with the event handlers stored in it.
    delete area_;
    area_ = area.release();
    area_->setParent(this);
    area_->setGeometry(rect());
    area_->SetPopupMenu(popupMenu_ ? popupMenu_ : area_->OwnPopupMenu());
    // setParent leaves a widget hidden, so the area has to be shown explicitly.
    area_->setVisible(true);
}

void TQarvenGraph::resizeEvent(QResizeEvent* event)
{
    area_->setGeometry(rect());
    if (browser_)
        browser_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TQarvenGraph::focusInEvent(QFocusEvent* event)
{
    CatchAtQtFrame("enter", [&] {
        if (OnEnter)
            OnEnter(this);
    });
    QWidget::focusInEvent(event);
}

void TQarvenGraph::focusOutEvent(QFocusEvent* event)
{
    CatchAtQtFrame("exit", [&] {
        if (OnExit)
            OnExit(this);
    });
    QWidget::focusOutEvent(event);
}

// The constructor gives the copy a colour of its own, so an inherited colour has to be restored
// explicitly. The pane's menu, focus handlers and browser history are not carried over.
std::unique_ptr<TQarvenGraph> TQarvenGraph::Clone() const
{
    auto copy = std::make_unique<TQarvenGraph>();
    copy->adopt(area_->Clone());
    if (ParentColor())
        copy->SetParentColor(true);
    else
        copy->setPalette(palette());
    if (ParentFont())
        copy->SetParentFont(true);
    else
        copy->setFont(font());
    return copy;
}

void TQarvenGraph::SetAxesColor(TColor color) { area_->SetAxesColor(color); }

void TQarvenGraph::SetAxesTitleColor(TColor color) { area_->SetTitlesColor(color); }

std::string TQarvenGraph::GetTitle(int32_t index) const
{
    return index >= 1 && index <= 3 ? area_->Title(index) : std::string();
}

void TQarvenGraph::SetTitle(int32_t index, const std::string& text)
{
    if (index >= 1 && index <= 3)
        area_->SetTitle(index, text);
}

TColor TQarvenGraph::GetColor() const { return FromQRgb(palette().color(QPalette::Window).rgb()); }

// When the new background matches the axes, flipping all 24 bits of their colour is sure to give a
// different one: 0x000000 becomes 0xFFFFFF.
void TQarvenGraph::SetColor(TColor color)
{
    // Axes in the background's colour would vanish.
    if (color == GetAxesColor())
        SetAxesColor(~GetAxesColor() & 0xFFFFFF);
    setOwnColour(color);
}

void TQarvenGraph::setOwnColour(TColor color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color));
    setPalette(colours);
}

// Turning inheritance off keeps the look: the colour seen so far is read back and set as the
// pane's own.
void TQarvenGraph::SetParentColor(bool on)
{
    if (on)
        setPalette(QPalette());  // a palette that sets nothing inherits everything
    else
        setOwnColour(GetColor());
}

void TQarvenGraph::SetParentFont(bool on)
{
    if (on) {
        setFont(QFont());  // likewise for fonts
        return;
    }
    // The font as it is now, every property set, so that nothing follows the parent any more.
    QFont own = font();
    // Writing back the same values is not idle: each setter marks its property as explicitly set,
    // and Qt takes unmarked ones from the parent.
    own.setFamilies(own.families().isEmpty() ? QStringList{own.family()} : own.families());
    // A QFont is sized either in pixels or in points, and the other measure reads -1, so just the
    // one in use is written back.
    if (own.pixelSize() > 0)
        own.setPixelSize(own.pixelSize());
    else
        own.setPointSizeF(own.pointSizeF());
    own.setWeight(own.weight());
    own.setItalic(own.italic());
    setFont(own);
}

void TQarvenGraph::SetLimit(int32_t index, long double value)
{
    area_->SetLimit(limitIndex(index), value);
    area_->SetLimitAuto(limitIndex(index), false);
}

void TQarvenGraph::SetAxisExponent(int32_t axis, int32_t exponent)
{
    if (axis >= 1 && axis <= 3)
        area_->SetAxisExponent(axis, exponent);
}

void TQarvenGraph::SetAxisLabelWidth(int32_t axis, int32_t width)
{
    if (axis >= 1 && axis <= 3)
        area_->SetAxisLabelWidth(axis, width);
}

void TQarvenGraph::SetStyleColor(int32_t index, TColor color) { area_->SetStyleColor(index, color); }

void TQarvenGraph::SetSurfaceStyle(uint8_t style) { area_->SetSurfaceStyle(style); }

void TQarvenGraph::SetView(uint8_t view) { area_->SetView(view); }

void TQarvenGraph::SetView3d(uint8_t variant) { area_->SetViewVariant(variant); }

void TQarvenGraph::AddCurve(const long double* x, const long double* y, int32_t n)
{
    area_->AddCurve(values(x, n), values(y, n));
}

void TQarvenGraph::AddGrid(const long double* z, int32_t nx, long double x0, long double x1, long double y0,
                           long double y1, int32_t ny)
{
    // While the OpenGL window shows, grids go there (and, for a window of its own, here too); until it exists
    // they always come here.
    const int64_t count = nx > 0 && ny > 0 ? static_cast<int64_t>(nx) * ny : 0;
    // The count is multiplied in 64 bits, as 50000 by 50000 is 2500000000 and exceeds int32_t.
    // Without usable values the span is empty, but nx and ny are passed as given.
    area_->AddGrid(count > 0 && z ? std::span(z, static_cast<size_t>(count)) : std::span<const long double>(), nx, ny,
                   x0, x1, y0, y1);
}

void TQarvenGraph::Clear()
{
    SetGrMode(TGrMode::GraphMode);
    area_->Clear();
}

// The position passes unchanged, so w = -4 gives the same arc as w = 4.
void TQarvenGraph::AddArc(long double x, long double y, long double w, long double h, long double a1, long double a2)
{
    area_->AddArc(x, y, std::fabs(w), std::fabs(h), a1, a2);
}

void TQarvenGraph::AddChord(long double x, long double y, long double w, long double h, long double a1, long double a2)
{
    area_->AddChord(x, y, std::fabs(w), std::fabs(h), a1, a2);
}

void TQarvenGraph::AddPie(long double x, long double y, long double w, long double h, long double a1, long double a2)
{
    area_->AddPie(x, y, std::fabs(w), std::fabs(h), a1, a2);
}

void TQarvenGraph::AddPolygon(const long double* x, const long double* y, int32_t n)
{
    area_->AddPolygon(values(x, n), values(y, n));
}

void TQarvenGraph::AddPolyLine(const long double* x, const long double* y, int32_t n)
{
    area_->AddPolyLine(values(x, n), values(y, n));
}

void TQarvenGraph::AddRotatedPolygon(const long double* x, const long double* y, int32_t n, long double angle,
                                     long double xc, long double yc)
{
    area_->AddRotatedPolygon(values(x, n), values(y, n), angle, xc, yc);
}

void TQarvenGraph::AddRotatedPolyLine(const long double* x, const long double* y, int32_t n, long double angle,
                                      long double xc, long double yc)
{
    area_->AddRotatedPolyLine(values(x, n), values(y, n), angle, xc, yc);
}

void TQarvenGraph::Repaint() { repaint(); }

void TQarvenGraph::SetPopupMenu(QMenu* menu)
{
    // Stored even when null, so that a later adopt also falls back to the area's own menu.
    popupMenu_ = menu;
    area_->SetPopupMenu(menu ? menu : area_->OwnPopupMenu());
}

void TQarvenGraph::SetGrMode(TGrMode mode)
{
    if (mode != grMode_)
        ShowMode(mode);
}

}  // namespace qarven
