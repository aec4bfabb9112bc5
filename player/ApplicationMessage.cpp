/*
 * Key events reach the event filter, which passes on only those that start at the focus widget and
 * drops from delivery those reported as handled. While a command runs, the form's own key command
 * takes the key if it has one. Otherwise only presses count: arrows move the focus by element
 * order or by position on the form, Return, Enter and Space work a combo box's list, and Escape
 * and F1 act on the window but still travel on to it.
 */
#include "ApplicationMessage.h"

#include "ElementCommands.h"
#include "OpenForms.h"
#include "QUForm.h"
#include "QvsForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace qarven {

namespace {

// Searched from the front by Qt key; Tab and Backtab share one code, as do Return and Enter, so
// the code alone does not tell them apart.
constexpr std::array<std::pair<int, int32_t>, 22> NamedKeys{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},  {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10},    {Qt::Key_Control, 0x11},  {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, 0x13},     {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},      {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},
}};

// Controls that take the focus by mouse click alone are passed over, since the policy must include
// tabbing.
bool focusable(const QWidget* control)
{
    return control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
}

// The controls of the window's elements, in element order.
std::vector<QWidget*> controlsOf(TQvForm& form)
{
    std::vector<QWidget*> controls;
    for (TMember* m = form.FormElement->Elements.Head; m; m = m->Next)
        controls.push_back(static_cast<TQElement*>(m)->Control());
    return controls;
}

// Left and right in a combo box: the next or previous focusable control, with wrap-around.
void moveAcross(TQvForm& form, QWidget* active, int direction)
{
    const std::vector<QWidget*> controls = controlsOf(form);
    const auto count = static_cast<int>(controls.size());
    int at = 0;
    while (at < count && controls[at] != active)
        ++at;
    // Stops one short of a full circle, so the active control is not tried again and the focus
    // stays put if no other can take it. Adding count before the second remainder keeps the index
    // from going negative: with 4 controls, left from 0 gives -1, then 3.
    for (int step = 1; step < count; ++step) {
        QWidget* candidate = controls[((at + direction * step) % count + count) % count];
        if (focusable(candidate)) {
            candidate->setFocus();
            return;
        }
    }
}

// Up and down: the nearest focusable control above or below that overlaps the active one horizontally; the
// search wraps around the window's height.
void moveVertically(TQvForm& form, QWidget* active, int direction)
{
    // Positions are taken relative to the form, so controls with different parents compare
    // correctly; mapTo needs the form to be an ancestor of each control.
    const QPoint origin = active->mapTo(&form, QPoint(0, 0));
    QWidget* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (QWidget* candidate : controlsOf(form)) {
        if (candidate == active || !focusable(candidate))
            continue;
        const QPoint at = candidate->mapTo(&form, QPoint(0, 0));
        // Edges that merely touch do not overlap: an active control spanning 100 to 150 skips a
        // candidate starting at 150.
        if (at.x() + candidate->width() <= origin.x() || origin.x() + active->width() <= at.x())
            continue;
        int distance = at.y() - origin.y();
        // A control on the wrong side counts as reached by wrapping around. In a form 400 high,
        // moving down to a control 250 above gives 400 - 250 = 150, so it loses to one 100 below.
        if (direction * distance < 0)
            distance = (form.height() + direction * distance) * direction;
        // The strict comparison lets the earlier element win when distances are equal.
        if (direction * distance < bestDistance) {
            bestDistance = direction * distance;
            best = candidate;
        }
    }
    if (best)
        best->setFocus();
}

// A pane's browser takes the focus in a widget of its own, inside the browser.
bool insideBrowser(const QWidget* control)
{
    // The browser is recognised by class name, which needs no web engine header here.
    for (const QWidget* widget = control; widget; widget = widget->parentWidget())
        if (widget->inherits("QWebEngineView"))
            return true;
    return false;
}

// The controls that use up and down themselves.
bool keepsVerticalArrows(QWidget* control)
{
    // A combo box keeps the arrows only while its list is open; closed, it lets them move the
    // focus.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->view()->isVisible();
    return qobject_cast<QTableView*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
           qobject_cast<QTextEdit*>(control) || qobject_cast<QListView*>(control) ||
           qobject_cast<QLineEdit*>(control) || control->inherits("qarven::TQarvenGraph") || insideBrowser(control);
}

// Escape closes a help window, or a window that has a close box and no minimize box; F1 asks for help.
void escapeOrHelp(TQvForm& form, QWidget* active, const QKeyEvent& event)
{
    // Recorded before the checks below, so the key is known even when nothing is done with it.
    LastFormKey() = {event.key(), event.modifiers(), &form};
    // Also reached during a running command when the form has no key-down command; the window then
    // stays open.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || FormsBusy() != 0)
        return;
    if (event.key() == Qt::Key_F1) {
        TQElement* element = active ? ElementOf(active) : nullptr;
        form.CurrentElement = element ? element : form.FormElement;
        form.Help1Click();
        return;
    }
    // Escape in a line edit does not close the window.
    if (qobject_cast<QLineEdit*>(active))
        return;
    const Qt::WindowFlags flags = form.windowFlags();
    const bool closeBoxOnly = (flags & Qt::WindowCloseButtonHint) && !(flags & Qt::WindowMinimizeButtonHint);
    if (form.IsHelpWindow || closeBoxOnly) {
        form.IsHelpWindow = 0;
        form.close();
    }
}

}  // namespace

int32_t& LastKeyCode()
{
    static int32_t code = 0;
    return code;
}

int32_t VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;  // letters and digits are their own codes
    // The function keys are consecutive in both numberings: F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    for (const auto& [qt, code] : NamedKeys)
        if (qt == key)
            return code;
    return 0;
}

bool ApplicationMessage(QKeyEvent& event)
{
    TQvForm* form = ActiveAppForm();
    // When another window is active, such as a dialog, its keys are left alone.
    if (!form || QApplication::activeWindow() != form)
        return false;
    const bool down = event.type() == QEvent::KeyPress;
    if (FormsBusy() > 0) {
        const std::string& command = down ? form->FormElement->KeyDownCommand : form->FormElement->KeyUpCommand;
        // With no command set for this direction, the key falls through to the handling below even
        // while busy.
        if (!command.empty()) {
            // Stored before the command runs, so that the command can read which key started it. A
            // key without a code stores 0 and is still consumed.
            LastKeyCode() = VirtualKeyOf(event);
            FormsRun().RunCommandIn(form->FormElement->Module(), command, false);
            return true;
        }
    }
    if (!down)
        return false;
    QWidget* active = form->focusWidget();
    auto* combo = qobject_cast<QComboBox*>(active);
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Other controls keep left and right for themselves.
        if (!combo)
            return false;
        moveAcross(*form, active, event.key() == Qt::Key_Right ? 1 : -1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (active && keepsVerticalArrows(active))
            return false;
        // With no focus widget there is no position to start from, so the key is consumed without
        // effect.
        if (active)
            moveVertically(*form, active, event.key() == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F1:
        escapeOrHelp(*form, active, event);
        return false;  // the window's own handling leaves the key as it is
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!combo)
            return false;
        if (combo->view()->isVisible())
            combo->hidePopup();
        else
            combo->showPopup();
        return true;
    default:
        return false;
    }
}

bool TApplicationMessage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // A key travels from the focus widget up its parents; it is looked at once, where it starts.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Without a focus widget the active window is the starting point. Dropping this test would run
    // a key command again for each parent that an unaccepted key climbs to.
    QWidget* start = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!widget || widget != start)
        return QObject::eventFilter(watched, event);
    // Stays false unless ApplicationMessage returns true, so a call that does not complete leaves
    // the key to normal delivery.
    bool handled = false;
    RunGuarded([&] { handled = ApplicationMessage(*static_cast<QKeyEvent*>(event)); });
    return handled || QObject::eventFilter(watched, event);
}

}  // namespace qarven
