/*
 * Sets up the plot widget and keeps the settings its pictures are made from. Many setters only
 * store a value and raise the full-redraw flag, leaving the drawing to a later Redraw; some store
 * the value alone. Curve styles work by copying: applyStyle stamps the current style into a plot
 * object, so later changes to a style slot do not reach objects already stamped. Style numbers
 * count from 0 in some methods and from 1 in others.
 */
#include "GraphArea.h"

#include "Cp1251.h"
#include "GraphArea_Prototypes.h"
#include "PixelMath.h"
#include "QtColors.h"
#include "QtGuard.h"

#include <QEvent>
#include <QMenu>

#include <cmath>

namespace qarven {

namespace {

constexpr TColor DefaultAxisColour = Colors::White;
constexpr TColor DefaultTitleColour = Colors::Red;
// Windows sizes fonts given in points at 96 pixels per inch.
constexpr long double PixelsPerPoint = 96.0L / 72.0L;

}  // namespace

TGraphArea::TGraphArea(QWidget* parent)
    : QWidget(parent), graph_(std::make_unique<TGraph>()), prototypes_(std::make_unique<TFigurePrototypes>()),
      list_(std::make_unique<TGCollect>())
{
    // Qt no longer erases the background before a paint event, so painting has to cover every
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    for (int32_t axis = 1; axis <= 3; ++axis) {
        GetAxis(axis).Colour = DefaultAxisColour;
        GetTitleObject(axis).Colour = DefaultTitleColour;
    }
    graph_->Graph2d->XText = "X";
    graph_->Graph2d->YText = "Y";
    graph_->ZText = "Z";
    graph_->Graph2d->GridMode = static_cast<uint8_t>(TGridMode::gmYZero);
    for (int32_t slot = 0; slot < PaletteCount; ++slot)
        ResetPalette(slot);

    ownPopupMenu_ = new QMenu(this);
    // The lambda keeps the bare pointer text, so callers must pass strings that outlive the menu,
    // as the literals below do. Each action runs inside CatchAtQtFrame because exceptions must not
    // pass through Qt's signal delivery.
    const auto addItem = [this](const char* text, auto action) {
        QObject::connect(ownPopupMenu_->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
                         [this, action, text] { CatchAtQtFrame(text, [&] { (this->*action)(); }); });
    };
    addItem("Scale back", &TGraphArea::ScaleBack);
    addItem("Scale forward", &TGraphArea::ScaleForward);
    addItem("Scale reset", &TGraphArea::ScaleReset);
    ownPopupMenu_->addSeparator();
    addItem("Save image as", &TGraphArea::SaveImageAs);
    popupMenu_ = ownPopupMenu_;
}

TGraphArea::~TGraphArea()
{
    history_.FreeItems();
    history_.Clear();
}

QObject* TGraphArea::eventSender() const { return parentWidget(); }

TColor TGraphArea::Color() const { return FromQRgb(palette().color(QPalette::Window).rgb()); }

// Nothing is marked here: setPalette makes Qt send a PaletteChange, and changeEvent then marks the
// full redraw.
void TGraphArea::SetColor(TColor color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color));
    setPalette(colours);
}

// Derived from Qt's own flag, which is set while the widget has palette entries of its own, so
// there is no second state to keep in step.
bool TGraphArea::ParentColor() const { return !testAttribute(Qt::WA_SetPalette); }

// Switching off freezes the colour inherited at this moment by storing it as the area's own.
void TGraphArea::SetParentColor(bool on)
{
    if (on)
        setPalette(QPalette());  // a palette that sets nothing inherits everything
    else
        SetColor(Color());
}

TFont TGraphArea::CanvasFont() const
{
    if (canvasFont_)
        return *canvasFont_;
    const QFont qt = font();
    TFont result;
    result.Name = Utf8ToCp1251(qt.family().toStdString());
    // A negative height means character height in the Windows convention. pixelSize() is -1 for a
    // font given in points, which is then converted: 9 points * 96 / 72 = 12 pixels, so Height is
    // -12.
    result.Height = -(qt.pixelSize() > 0 ? qt.pixelSize() : RoundPixel(qt.pointSizeF() * PixelsPerPoint));
    result.Bold = qt.bold();
    return result;
}

void TGraphArea::SetCanvasFont(const TFont& font)
{
    canvasFont_ = font;
    markFullRedraw();
}

void TGraphArea::changeEvent(QEvent* event)
{
    // A new background or font shows in the next picture, not only in the parts redrawn later.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        markFullRedraw();
        update();
    }
    QWidget::changeEvent(event);
}

// Curves already stamped by applyStyle keep their colour; the new one serves what is made
// afterwards.
void TGraphArea::SetPenColor(TColor color)
{
    styles_[0].Colour = color;
    gridSurfaceColour_ = color;
    figureSettings_.PenColor = color;
}

void TGraphArea::SetBrushColor(TColor color)
{
    for (int32_t style = 1; style < StyleCount; ++style)
        styles_[style].Colour = color;
    surfaceColour_ = color;
    mapColour_ = color;
    figureSettings_.BrushColor = color;
}

TColor TGraphArea::AxisColor(int32_t axis) const { return GetAxis(axis).Colour; }

void TGraphArea::SetAxisColor(int32_t axis, TColor color) { GetAxis(axis).Colour = color; }

void TGraphArea::SetAxesColor(TColor color)
{
    for (int32_t axis = 1; axis <= 3; ++axis)
        SetAxisColor(axis, color);
    markFullRedraw();
}

TColor TGraphArea::TitleColor(int32_t axis) const { return GetTitleObject(axis).Colour; }

void TGraphArea::SetTitleColor(int32_t axis, TColor color) { GetTitleObject(axis).Colour = color; }

void TGraphArea::SetTitlesColor(TColor color)
{
    for (int32_t axis = 1; axis <= 3; ++axis)
        SetTitleColor(axis, color);
    markFullRedraw();
}

// Gives write access from a const method, since the strings live in the model behind graph_;
// SetTitle relies on this.
std::string& TGraphArea::titleText(int32_t axis) const
{
    return axis == 1 ? graph_->Graph2d->XText : axis == 2 ? graph_->Graph2d->YText : graph_->ZText;
}

void TGraphArea::SetTitle(int32_t axis, const std::string& text)
{
    titleText(axis) = text;
    markFullRedraw();
}

void TGraphArea::SetScaleGrid(TGridMode mode)
{
    graph_->Graph2d->GridMode = static_cast<uint8_t>(mode);
    markFullRedraw();
}

void TGraphArea::SetVerticalYTitle(bool on)
{
    graph_->Graph2d->VerticalY = on;
    markFullRedraw();
}

void TGraphArea::SetMonochromeMode(bool on)
{
    monochrome_ = on;
    markFullRedraw();
    // SetSize keeps an image whose size already fits, so the bitmap is emptied here to force a new
    // one. This and the redraw mark must come before Redraw, which runs at once.
    if (!on)
        main_.Reset();
    Redraw();
}

void TGraphArea::SetLimit(int32_t index, long double value)
{
    long double& limit = limits_[limitSlot(index)];
    if (limit != value) {
        limit = value;
        markFullRedraw();
    }
    // Cleared even when the value is unchanged: setting a limit to what it already shows pins it,
    // without a redraw.
    limitAuto_[limitSlot(index)] = false;
}

void TGraphArea::SetLimitAuto(int32_t index, bool flag)
{
    limitAuto_[limitSlot(index)] = flag;
    markFullRedraw();
}

TAxis& TGraphArea::GetAxis(int32_t axis) const
{
    return axis == 1 ? *graph_->Graph2d->XAxis : axis == 2 ? *graph_->Graph2d->YAxis : *graph_->ZAxis;
}

TAxisTitle& TGraphArea::GetTitleObject(int32_t axis) const
{
    return axis == 1 ? *graph_->Graph2d->XTitle : axis == 2 ? *graph_->Graph2d->YTitle : *graph_->ZTitle;
}

// The automatic exponent is switched off too, so that the given one stays in force.
void TGraphArea::SetAxisExponent(int32_t axis, int32_t exponent)
{
    GetAxis(axis).Exponent = exponent;
    GetAxis(axis).AutoExponent = 0;
}

void TGraphArea::SetBndStyle(uint8_t source)
{
    bndStyle_ = source;
    markFullRedraw();
}

void TGraphArea::SetStyle(int32_t style)
{
    // The table has four styles; another number would select none of them.
    if (style >= 0 && style < StyleCount)
        currentStyle_.Style = static_cast<uint8_t>(style);
}

// Counts from 1, unlike SetStyle: index 1 is styles_[0]. Other indexes are ignored.
void TGraphArea::SetStyleSize(int32_t index, int32_t size)
{
    if (index >= 1 && index <= StyleCount)
        styles_[index - 1].Size = size;
}

// An index outside 1..6 reads the map colour, whereas SetStyleColor accepts only 7 for it.
TColor TGraphArea::GetStyleColor(int32_t index) const
{
    if (index >= 1 && index <= StyleCount)
        return styles_[index - 1].Colour;
    return index == 5 ? surfaceColour_ : index == 6 ? gridSurfaceColour_ : mapColour_;
}

void TGraphArea::SetStyleColor(int32_t index, TColor color)
{
    if (index >= 1 && index <= StyleCount) {
        styles_[index - 1].Colour = color;
        // Otherwise applyStyle could move on to the next palette colour after one curve;
        // SetAutoColor turns the advance on again.
        styles_[index - 1].AutoColour = false;
    } else if (index == 5)
        surfaceColour_ = color;
    else if (index == 6)
        gridSurfaceColour_ = color;
    else if (index == 7)
        mapColour_ = color;
}

// The style counts from 0 here, so SetStyleColor(1, ...) and SetAutoColor(0, ...) concern the same
// slot.
void TGraphArea::SetAutoColor(int32_t style, bool flag)
{
    if (style >= 0 && style < StyleCount)
        styles_[style].AutoColour = flag;
}

void TGraphArea::ResetPalette(int32_t slot)
{
    if (slot >= 0 && slot < StyleCount)
        palettes_[slot] = DefaultCurvePalette();
    else if (slot == 4)
        palettes_[slot] = DefaultMapPalette();
    else if (slot == 5)
        palettes_[slot] = DefaultContourPalette();
}

// Copies the current style into the object. With advanceColour the slot moves on only after its
// colour was taken, so this object gets the present colour and the next one its successor in the
// palette.
void TGraphArea::applyStyle(TPlot2dObject& object, bool advanceColour)
{
    TStyleSlot& slot = styles_[currentStyle_.Style];
    if (slot.Size < 0) {
        currentStyle_.SizeSetting = -1;
        // A size of -25 becomes SizeSetting -1 and SizePercent 2.5. The cast comes before the
        // minus, so even the smallest int32_t does not overflow.
        currentStyle_.SizePercent = -static_cast<long double>(slot.Size) * 0.1L;
    } else
        currentStyle_.SizeSetting = slot.Size;
    currentStyle_.Colour = slot.Colour;
    if (advanceColour && slot.AutoColour)
        slot.Colour = NextPaletteColour(palettes_[currentStyle_.Style], slot.Colour);
    object.PlotStyle = currentStyle_;
}

void TGraphArea::SetFigureBufferInUse(bool on)
{
    bufferInUse_ = on;
    markFullRedraw();
}

}  // namespace qarven
