/*
 * Turns Qt events of an application window into element commands and keeps the other open windows
 * in step. Showing the window runs FormShow, which restricts the windows already listed; FormClose
 * and the destructor both end in leaveOpenForms, which hands use back to the last window left.
 * Mouse events set CurrentElement, and the help item searches outwards from it for a help text.
 * The busy count from FormsBusy gates the commands: Stop acts only above zero, Exit only when
 * nothing runs, and button commands depend on ActiveWhileRunning in between.
 */
#include "QUForm.h"

#include "ElementCommands.h"
#include "Errors.h"
#include "EventPump.h"
#include "FrontDoor.h"
#include "InPlaceEditor.h"
#include "LockForm.h"
#include "QarvenGraph.h"
#include "QElements_Buttons.h"
#include "QvsForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace qarven {

namespace {

// The help text of an element: its own, else its containers' in turn, up to the form element's.
std::string helpOf(TQElement* element, TQvsForm* formElement)
{
    // Climbs the Qt parent chain, not the element tree. A parent widget without an element ends
    // the climb, and the form's own text is then the answer, which may be empty.
    for (TQElement* at = element; at && at != formElement;) {
        if (!at->Help.empty())
            return at->Help;
        QWidget* parent = at->Control()->parentWidget();
        at = parent ? ElementOf(parent) : nullptr;
    }
    return formElement->Help;
}

bool allowedWhileRunning(const TQElement* element) { return element->ActiveWhileRunning || FormsBusy() <= 0; }

}  // namespace

bool& HelpRequest()
{
    static bool pending = false;
    return pending;
}

FormKey& LastFormKey()
{
    static FormKey key;
    return key;
}

void MinimizeApplication()
{
    // Hidden windows are skipped because showMinimized would also make them visible.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

void RestoreApplication()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isMinimized())
            window->showNormal();
}

TQvForm::TQvForm(TQvsForm* formElement) : FormElement(formElement)
{
    // Without this, closing the last visible application window could end the whole program
    // through Qt's quit-on-last-window rule.
    setAttribute(Qt::WA_QuitOnClose, false);
    // CustomizeWindowHint switches off the default title bar buttons, so only the hints listed
    // here apply: a system menu and a close box, but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    Edit1 = new TInPlaceEditor(new QLineEdit(this));
    Edit2 = new TInPlaceEditor(new QLineEdit(this));

    PopupMenu2 = new QMenu(this);
    Help1 = PopupMenu2->addAction(QString::fromUtf8("Помощь"), this, &TQvForm::Help1Click);
    Stop1 = PopupMenu2->addAction(QString::fromUtf8("Стоп"), this, &TQvForm::Stop1Click);
    Stop1->setEnabled(false);
    Exit1 = PopupMenu2->addAction(QString::fromUtf8("Выход"), this, &TQvForm::Exit1Click);
    PopupMenu2->addSeparator();
    Minimize1 = PopupMenu2->addAction(QString::fromUtf8("Свернуть"), this, &TQvForm::Minimize1Click);

    PopupMenu3 = new QMenu(this);
    N4 = PopupMenu3->addAction(QString::fromUtf8("Помощь"), this, &TQvForm::Help1Click);
    PopupMenu3->addSeparator();
    Scaleback1 = PopupMenu3->addAction(QString::fromUtf8("Назад"), this, &TQvForm::Scaleback1Click);
    Scaleforward1 = PopupMenu3->addAction(QString::fromUtf8("Вперед"), this, &TQvForm::Scaleforward1Click);
    Scalereset1 = PopupMenu3->addAction(QString::fromUtf8("Восстановить"), this, &TQvForm::Scalereset1Click);
    PopupMenu3->addSeparator();
    Saveimageas1 = PopupMenu3->addAction(QString::fromUtf8("Сохранить как..."), this, &TQvForm::Saveimageas1Click);
    Copytowindow1 = PopupMenu3->addAction(QString::fromUtf8("Скопировать в отдельное окно"));
    Options1 = PopupMenu3->addAction(QString::fromUtf8("Параметры..."));
}

TQvForm::~TQvForm()
{
    // A form deleted while its window is open: the window goes as if closed, so that the list holds no freed
    // window and the others become usable again.
    if (FindByForm(OpenFormsList(), this))
        leaveOpenForms();
}

void TQvForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They must not run FormShow again, or the window would be noted as shown twice.
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TQvForm::FormShow()
{
    // The request is used up by the first window shown, so that a window opened later is not
    // marked as help too.
    if (HelpRequest()) {
        IsHelpWindow = 1;
        HelpRequest() = false;
    }
    // Runs before this window is noted as shown. With A (the head) and B open and neither active
    // while running, showing C disables B and its menu, while A loses only its menu and stays
    // enabled.
    for (TMember* m = OpenFormsList().Head; m; m = m->Next) {
        TQvForm* other = static_cast<TCard*>(m)->Form;
        if (other == this || other->FormElement->ActiveWhileRunning)
            continue;
        if (m != OpenFormsList().Head)
            other->setEnabled(false);
        EnableMenuItems(other->MainMenu, false);
    }
    NoteFormShown(this);
    FormElement->Refresh();
}

void TQvForm::closeEvent(QCloseEvent* event)
{
    // The user's close box: a window without one does nothing; the main application window closes the player.
    if (event->spontaneous() && (NoClose || IsMainAppWindow)) {
        // NoClose wins over IsMainAppWindow: such a window ignores the click and the player stays
        // open. A close() called from code is not spontaneous and goes on to FormClose.
        event->ignore();
        if (!NoClose)
            FormsRun().ClosePlayer();
        return;
    }
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Returning false happens before the list is touched, so a refused close leaves the other windows'
// state as it was.
bool TQvForm::FormClose()
{
    // An edit still open is committed first; an invalid one keeps the window open at the error.
    if (Edit1->IsOpen()) {
        Edit1->Commit(false);
        // An editor still open after Commit means that its text was not accepted. For Edit1 a
        // cleared CommitOk refuses the close as well, even when the editor itself has closed.
        if (Edit1->IsOpen() || !CommitOk)
            return false;
    } else if (Edit2->IsOpen()) {
        Edit2->Commit(false);
        if (Edit2->IsOpen())
            return false;
    }
    leaveOpenForms();
    return true;
}

void TQvForm::leaveOpenForms()
{
    // Must come first: TailForm has to find a remaining window, not the one that is leaving.
    NoteFormClosed(this);
    if (TQvForm* tail = TailForm()) {
        tail->setEnabled(true);
        EnableMenuItems(tail->MainMenu, true);
        tail->activateWindow();
        tail->setFocus();
    } else if (ProcessingMessages()) {
        ShowLockWindow();  // the application still runs without a window of its own
    }
}

void TQvForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TQvForm::FormResize()
{
    // geometry() leaves out the window frame, so the form element holds the bounds of the client
    // area. They are set before the elements dock.
    const QRect bounds = geometry();
    FormElement->SetBoundsPixels(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    for (TMember* m = FormElement->Elements.Head; m; m = m->Next)
        static_cast<TQElement*>(m)->Dock();
}

void TQvForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && IsMainAppWindow && isMinimized())
        MinimizeApplication();
}

void TQvForm::keyPressEvent(QKeyEvent* event)
{
    // Only keys that no focused child widget has accepted arrive here, since Qt passes ignored key
    // events up to the parent.
    LastFormKey() = {event->key(), event->modifiers(), this};
    QWidget::keyPressEvent(event);
}

void TQvForm::mousePressEvent(QMouseEvent* event)
{
    ElementMouseDown(FormElement);
    QWidget::mousePressEvent(event);
}

void TQvForm::mouseMoveEvent(QMouseEvent* event)
{
    ElementMouseMove(FormElement);
    QWidget::mouseMoveEvent(event);
}

bool TQvForm::eventFilter(QObject* watched, QEvent* event)
{
    TQElement* element = ElementOf(watched);
    if (!element)
        return QWidget::eventFilter(watched, event);
    // CurrentElement is set before MousePressed, so whatever the press starts already sees the new
    // element. The filter consumes nothing itself, and the widget still handles the event.
    RunGuarded([&] {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            ElementMouseDown(element);
            element->MousePressed();
            break;
        case QEvent::MouseMove:
            ElementMouseMove(element);
            break;
        case QEvent::MouseButtonRelease:
            element->MouseReleased();
            break;
        default:
            break;
        }
    });
    return QWidget::eventFilter(watched, event);
}

void TQvForm::ElementMouseDown(TQElement* element) { CurrentElement = element; }

void TQvForm::ElementMouseMove(TQElement* element)
{
    // While nothing runs, the current element changes by pressing only; during a run it also
    // follows the mouse.
    if (FormsBusy() == 0)
        return;
    CurrentElement = element;
    // changeOverrideCursor replaces the top of Qt's cursor stack instead of pushing, so the single
    // restoreOverrideCursor at the end of the busy state still suffices.
    if (QApplication::overrideCursor()) {
        const bool usable = element->ActiveWhileRunning || FormElement->ActiveWhileRunning;
        QApplication::changeOverrideCursor(usable ? Qt::ArrowCursor : Qt::WaitCursor);
    }
}

void TQvForm::ButtonClick(TQElement* element)
{
    if (allowedWhileRunning(element))
        RunElementCommand(element, element->Command);
}

void TQvForm::BtnMouseDown(TQElement* element)
{
    if (!allowedWhileRunning(element))
        return;
    CurrentElement = element;
    // The cast is unchecked: callers must pass a button element.
    RunElementCommand(element, static_cast<TQvsButton*>(element)->MouseDownCommand);
}

void TQvForm::BtnMouseUp(TQElement* element)
{
    if (allowedWhileRunning(element))
        RunElementCommand(element, static_cast<TQvsButton*>(element)->MouseUpCommand);
}

void TQvForm::Help1Click()
{
    if (FormsBusy() >= 1 && !FormElement->ActiveWhileRunning)
        return;
    // Clears the request on each way out, including an empty help text or a statement that showed
    // no window; otherwise the next ordinary window would be marked as help.
    struct ClearRequest {
        ~ClearRequest() { HelpRequest() = false; }
    } clear;
    HelpRequest() = true;
    const std::string help = helpOf(CurrentElement, FormElement);
    if (help.empty())
        return;
    try {
        // For the help text Topic this runs try act("Form(Topic).activate()") onException
        // act("Topic") _try: the text is first taken as a form name, then as a statement.
        RunElementCommand(FormElement, "try act(\"Form(" + help + ").activate()\") onException act(\"" + help +
                                           "\") _try");
    } catch (const EQarvenError&) {
    }
    ClearError();
}

void TQvForm::MenuItemClick(const std::string& command) { RunElementCommand(FormElement, command); }

void TQvForm::Stop1Click()
{
    // With nothing running the error state is left alone, so no stop code stays behind for the
    // next command.
    if (FormsBusy() > 0)
        SetError("", 1, Code::Stop);
}

void TQvForm::Minimize1Click() { MinimizeApplication(); }

void TQvForm::Exit1Click()
{
    if (FormsBusy() <= 0)
        ExecuteTextReport("application.quit()");
}

template <class Step>
void TQvForm::onSubwindow(Step&& step)
{
    // CurrentSubwindow is null until a sub-window has been chosen; the four items below then do
    // nothing.
    if (CurrentSubwindow)
        step(*CurrentSubwindow);
}

void TQvForm::Scaleback1Click() { onSubwindow([](TQarvenGraph& graph) { graph.ScaleBack(); }); }
void TQvForm::Scaleforward1Click() { onSubwindow([](TQarvenGraph& graph) { graph.ScaleForward(); }); }
void TQvForm::Scalereset1Click() { onSubwindow([](TQarvenGraph& graph) { graph.ScaleReset(); }); }
void TQvForm::Saveimageas1Click() { onSubwindow([](TQarvenGraph& graph) { graph.SaveImageAs(); }); }

}  // namespace qarven
