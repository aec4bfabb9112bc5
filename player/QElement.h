// The elements of application windows: each owns one control, keeps its geometry in grid units, may show the
// value of a bound variable and runs a command from the control's main event.
#pragma once

#include "Lists.h"
#include "Node.h"
#include "WidgetText.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

namespace qarven {

class TQvForm;
class TQvsForm;

class TQElement : public TMember {
public:
    // Appends the element to the Elements of owner (none: a form element, which belongs to its Boxx).
    explicit TQElement(TQvsForm* owner);
    ~TQElement() override;  // frees the control

    // Binds the control's events to the window's handlers and sets its pop-up menu.
    virtual void Activate() = 0;
    // Shows the current value; the base repaints the control.
    virtual void Refresh();
    // Disabling remembers whether the control had the focus; enabling gives it back.
    virtual void SetEnabled(bool flag);
    // What a kind adds to the window's bookkeeping of a mouse press or release on its control.
    virtual void MousePressed() {}
    virtual void MouseReleased() {}
    // Tool buttons and tool bars are placed by their bar: copies keep their own bounds.
    virtual bool HasFixedBounds() const { return false; }

    void SetLeft(long double x);
    void SetTop(long double y);
    void SetWidth(long double x);
    void SetHeight(long double y);
    void SetBoundsGrid(long double left, long double top, long double width, long double height);
    void SetBoundsPixels(int32_t left, int32_t top, int32_t width, int32_t height);
    // The bound variable is compiled again when it is next shown.
    void SetValueName(const std::string& text);
    void SetFontSize(long double size);
    // The background: the element's own colour (0x00BBGGRR) or its container's.
    void SetColor(int32_t color);
    void SetParentColor();
    // Docks the control in its container (0 none, 1 top, 2 bottom, 3 left, 4 right, 5 the whole client area).
    void SetAlign(uint8_t align);
    // Follows the container's size when docked.
    void Dock();
    // The size in effect: the element's own, else its container's.
    long double GetFontSize() const;
    QFont GetFont() const;
    // The grid width of n characters "A" in the element's font.
    long double CharsWidth(int32_t n) const;
    // How many digits a number may take in width w.
    int32_t CharsFitting(long double width) const;
    // The bound variable's value as text ("undefined" when it cannot be had); a number in full, or cut to the
    // element's width.
    std::string GetValueText(bool full);

    // The window that shows the element.
    TQvForm* Window() const;
    QWidget* Control() const { return control_; }
    // The form element of the window.
    TQvsForm* OwnerForm() const { return ownerForm_; }

    long double FontSize = 0;
    long double Left = 0, Top = 0, Height = 0, Width = 0;
    std::string ValueName;
    std::unique_ptr<TNode> ValueNode;
    uint8_t ValueKind = 0;  // 0 not compiled, 1 real, 2 string
    uint8_t ShowsNumber = 0;
    std::string Command, Help, Name;
    uint8_t WasFocused = 0;
    uint8_t ActiveWhileRunning = 0;
    uint8_t ParentColor = 1;
    int32_t Color = 0;
    uint8_t Align = 0;

protected:
    // Shows a background colour; a kind whose look depends on the focus keeps it for later.
    virtual void showColor(const QColor& color, bool own);
    // Takes the control; its tag is this element.
    void SetControl(QWidget* control);
    // The control's events go to the window's event filter (mouse bookkeeping) and its pop-up is the window's.
    void BindMouse();
    void BindPopup();
    // The bound variable's text (not full) through set when there is one and it differs from current; else
    // the base refresh.
    template <class Set>
    void RefreshCaption(const QString& current, Set&& set);

    TQvsForm* ownerForm_;

private:
    void tag(QWidget* widget);
    bool evaluate(bool full, std::string& text);
    void compile();

    QPointer<QWidget> control_;
};

// On while the grid-refresh statement refreshes a window: text tables put their selection on their first cell.
bool& GridReset();

// The element whose control this is (none for a widget of no element).
TQElement* ElementOf(const QObject* control);

// Font name, effective size, style and colour.
void CopyElementFont(const TQElement& from, TQElement& to);
// Bounds (not for tool buttons and tool bars), command, bound variable, help, name, active while running and
// the control's alignment.
void CopyElementProperties(const TQElement& from, TQElement& to);

template <class Set>
void TQElement::RefreshCaption(const QString& current, Set&& set)
{
    if (ValueName.empty()) {
        TQElement::Refresh();
        return;
    }
    const QString text = ToWidgetText(GetValueText(false));
    if (text != current)
        set(text);
    control_->update();
}

}  // namespace qarven
