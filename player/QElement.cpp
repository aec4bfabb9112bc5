/*
 * Ties an element to one Qt control: geometry kept in grid units is turned into pixels for the
 * control, and the control carries a pointer back to its element as a property, through which
 * pop-up and font lookup find it. A bound variable is held as text, compiled when first shown,
 * then evaluated from the kept node until that fails or the name changes. SetControl has to run
 * before the setters, which work on the control directly.
 */
#include "QElement.h"

#include "Errors.h"
#include "FrontDoor.h"
#include "GridUnits.h"
#include "NumberText.h"
#include "QArg_Module.h"
#include "QUForm.h"
#include "QtColors.h"
#include "QvsForm.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QMenu>

#include <cmath>

namespace qarven {

namespace {

constexpr const char* ElementProperty = "qarvenElement";

}  // namespace

TQElement::TQElement(TQvsForm* owner) : ownerForm_(owner)
{
    if (owner)
        owner->Elements.Append(this);
}

TQElement::~TQElement()
{
    // The kind's part is gone: signals that the control sends while it is freed reach no handler.
    if (control_)
        QObject::disconnect(control_, nullptr, nullptr, nullptr);
    // The control is held by a QPointer, so if Qt already freed it with its parent widget this
    // deletes null, which does nothing.
    delete control_.data();
}

bool& GridReset()
{
    static bool reset = false;
    return reset;
}

TQElement* ElementOf(const QObject* control)
{
    return control ? reinterpret_cast<TQElement*>(control->property(ElementProperty).value<quintptr>()) : nullptr;
}

void TQElement::SetControl(QWidget* control)
{
    control_ = control;
    tag(control);
}

void TQElement::tag(QWidget* widget)
{
    widget->setProperty(ElementProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

TQvForm* TQElement::Window() const { return ownerForm_->Form(); }

void TQElement::BindMouse()
{
    // A scrolling control gets its mouse events on its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(control_.data());
    QWidget* target = area ? area->viewport() : control_.data();
    // The viewport is a widget of its own, so it needs its own tag for ElementOf to find the
    // element from it.
    if (area)
        tag(target);
    target->installEventFilter(Window());
    target->setMouseTracking(true);
}

void TQElement::BindPopup()
{
    control_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control_, &QWidget::customContextMenuRequested, control_, [control = control_.data()](QPoint at) {
        if (TQvForm* window = ElementOf(control)->Window())
            window->PopupMenu2->popup(control->mapToGlobal(at));
    });
}

void TQElement::Refresh() { control_->update(); }

void TQElement::SetEnabled(bool flag)
{
    if (flag) {
        control_->setEnabled(true);
        if (WasFocused)
            control_->setFocus();
        return;
    }
    // Read before disabling, because Qt takes the focus from a widget that is disabled.
    WasFocused = control_->hasFocus();
    control_->setEnabled(false);
}

void TQElement::SetLeft(long double x)
{
    Left = x;
    control_->move(ToPixelsX(x), control_->y());
}

void TQElement::SetTop(long double y)
{
    Top = y;
    control_->move(control_->x(), ToPixelsY(y));
}

void TQElement::SetWidth(long double x)
{
    Width = x;
    control_->resize(ToPixelsX(x), control_->height());
}

void TQElement::SetHeight(long double y)
{
    Height = y;
    control_->resize(control_->width(), ToPixelsY(y));
}

void TQElement::SetBoundsGrid(long double left, long double top, long double width, long double height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    control_->setGeometry(ToPixelsX(left), ToPixelsY(top), ToPixelsX(width), ToPixelsY(height));
}

void TQElement::SetBoundsPixels(int32_t left, int32_t top, int32_t width, int32_t height)
{
    Left = ToGridX(left);
    Top = ToGridY(top);
    Width = ToGridX(width);
    Height = ToGridY(height);
    control_->setGeometry(left, top, width, height);
}

void TQElement::SetValueName(const std::string& text)
{
    // Dropping the node and its kind makes evaluate return false at once, which sends GetValueText
    // to compile the new name.
    ValueNode.reset();
    ValueKind = 0;
    ValueName = text;
}

void TQElement::SetFontSize(long double size)
{
    // The size is stored even when no font is set below; unless the control was given a font
    // earlier, GetFontSize then finds no WA_SetFont and asks the container.
    FontSize = size;
    const int32_t pixels = FontPixelHeight(size);
    if (pixels <= 0)
        return;  // no size of its own: the container's font serves
    QFont font = control_->font();
    font.setPixelSize(pixels);
    control_->setFont(font);
}

void TQElement::SetColor(int32_t color)
{
    ParentColor = 0;
    Color = color;
    showColor(ToQColor(static_cast<TColor>(color)), true);
}

void TQElement::SetParentColor()
{
    ParentColor = 1;
    QWidget* parent = control_->parentWidget();
    showColor(parent ? parent->palette().color(QPalette::Window) : QColor(), false);
}

void TQElement::showColor(const QColor& color, bool own)
{
    QPalette palette = control_->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, color);
    control_->setPalette(palette);
    control_->setAutoFillBackground(own);
}

void TQElement::SetAlign(uint8_t align)
{
    Align = align;
    Dock();
}

void TQElement::Dock()
{
    QWidget* parent = control_->parentWidget();
    if (!parent || Align == 0)
        return;
    const QRect area = parent->contentsRect();
    QRect bounds = control_->geometry();
    switch (Align) {
    case 1:
        bounds = QRect(area.left(), area.top(), area.width(), bounds.height());
        break;
    case 2:
        // QRect::bottom() is top + height - 1, hence the + 1: in an area 300 high from 0, a
        // control 40 high lands at 299 + 1 - 40 = 260.
        bounds = QRect(area.left(), area.bottom() + 1 - bounds.height(), area.width(), bounds.height());
        break;
    case 3:
        bounds = QRect(area.left(), area.top(), bounds.width(), area.height());
        break;
    case 4:
        bounds = QRect(area.right() + 1 - bounds.width(), area.top(), bounds.width(), area.height());
        break;
    default:
        bounds = area;
        break;
    }
    SetBoundsPixels(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

long double TQElement::GetFontSize() const
{
    // The form element ends the walk up through the containers; elsewhere a size counts only if it
    // is non-zero and the control has a font of its own.
    if (this == ownerForm_ || (FontSize != 0 && control_->testAttribute(Qt::WA_SetFont)))
        return FontSize;
    const TQElement* container = ElementOf(control_->parentWidget());
    return (container ? container : ownerForm_)->GetFontSize();
}

QFont TQElement::GetFont() const { return control_->font(); }

long double TQElement::CharsWidth(int32_t n) const
{
    return ToGridX(QFontMetrics(GetFont()).horizontalAdvance(QString(n, QChar('A'))));
}

int32_t TQElement::CharsFitting(long double width) const
{
    // One character is held back: a width of 21 with characters 2 wide gives 10 - 1 = 9. A width
    // below one character gives -1.
    return static_cast<int32_t>(std::trunc(width / CharsWidth(1))) - 1;
}

// A kept node that fails is dropped by evaluate and compiled once more from the name, so a
// reference that has gone stale can recover. A second failure gives the fallback text.
std::string TQElement::GetValueText(bool full)
{
    std::string text;
    if (evaluate(full, text))
        return text;
    compile();
    if (evaluate(full, text))
        return text;
    return "undefined";
}

bool TQElement::evaluate(bool full, std::string& text)
{
    if (ValueKind == 0)
        return false;
    // Evaluation can fail by an exception or by leaving an error pending; both fall through to the
    // cleanup, which clears the error and drops the node.
    try {
        if (ValueKind == 1) {
            const long double value = ValueNode->GetReal();
            text = full ? RealToStr(value) : RealToText(CharsFitting(Width), value);
            ShowsNumber = 1;
        } else {
            ValueNode->GetString(text);
        }
        if (!ErrorPending())
            return true;
    } catch (const std::exception&) {
    }
    ClearError();
    ValueNode.reset();
    ValueKind = 0;
    return false;
}

void TQElement::compile()
{
    TModuleScope scope(ownerForm_->Module());
    try {
        // A numeric reference is tried first, then text. If neither parses, the kind stays 0 and
        // the next evaluate returns false.
        if (TNode* real = ParseRealRef(ValueName)) {
            ValueNode.reset(real);
            ValueKind = 1;
        } else if (TNode* string = ParseStringRef(ValueName)) {
            ValueNode.reset(string);
            ValueKind = 2;
        }
    } catch (const std::exception&) {
    }
    ClearError();
}

void CopyElementFont(const TQElement& from, TQElement& to)
{
    QFont font = from.GetFont();
    const QColor colour = from.Control()->palette().color(QPalette::WindowText);
    // The whole font goes first, since SetFontSize changes just the pixel size of the font it
    // finds. It is given the size in effect, so a size the source inherits is stored as the copy's
    // own.
    to.Control()->setFont(font);
    to.SetFontSize(from.GetFontSize());
    QPalette palette = to.Control()->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    to.Control()->setPalette(palette);
}

void CopyElementProperties(const TQElement& from, TQElement& to)
{
    if (!to.HasFixedBounds())
        to.SetBoundsGrid(from.Left, from.Top, from.Width, from.Height);
    to.Command = from.Command;
    to.SetValueName(from.ValueName);
    to.Help = from.Help;
    to.Name = from.Name;
    to.ActiveWhileRunning = from.ActiveWhileRunning;
    // Last, because docking replaces the bounds copied above and takes the docked control's height
    // or width from them.
    to.SetAlign(from.Align);
}

}  // namespace qarven
