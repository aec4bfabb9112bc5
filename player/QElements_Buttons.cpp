/*
 * Builds the push button, the tool button and the clickable label around Qt widgets and turns
 * their clicks into work for the program. Each constructor creates its widget and hands it to
 * SetControl; the typed accessors cast Control() back, so they must not be used before that.
 * Activate connects the handlers, so until it has run an element shows but does not answer clicks.
 * The two buttons report to the window's ButtonClick, while the hyperlink runs its command itself;
 * both ways go through RunGuarded.
 */
#include "QElements_Buttons.h"

#include "ElementCommands.h"
#include "QElements_Containers.h"
#include "QUForm.h"
#include "QvsForm.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace qarven {

namespace {

// The hyperlink's bevels: raised inside, lowered outside while it has the focus; none otherwise.
void showFocusBevel(QFrame& panel, bool focused)
{
    panel.setFrameStyle(focused ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    panel.setMidLineWidth(focused ? 1 : 0);
}

}  // namespace

TQvsButton::TQvsButton(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    SetControl(new QPushButton(QStringLiteral("Button"), parent));
    SetHeight(2.2L);
    SetWidth(10);
}

QPushButton* TQvsButton::Button() const { return static_cast<QPushButton*>(Control()); }

void TQvsButton::Activate()
{
    BindMouse();
    BindPopup();
    // The button is also the context object of the connection, so Qt drops the handler, with the
    // element pointer it captured, when the button is destroyed.
    QObject::connect(Button(), &QPushButton::clicked, Button(), [this] { RunGuarded([this] { Window()->ButtonClick(this); }); });
}

void TQvsButton::Refresh()
{
    RefreshCaption(Button()->text(), [this](const QString& text) { Button()->setText(text); });
}

void TQvsButton::MousePressed() { Window()->BtnMouseDown(this); }
void TQvsButton::MouseReleased() { Window()->BtnMouseUp(this); }

TQvsToolButton::TQvsToolButton(TQvsToolBar* bar, int32_t left, ToolButtonStyle style, TQvsForm* owner)
    : TQElement(owner), Style(style), bar_(bar)
{
    auto* button = new QToolButton(bar->Bar());
    button->setText(QStringLiteral("ToolButton"));
    button->setCheckable(style == ToolButtonStyle::Check);
    if (style == ToolButtonStyle::DropDown)
        button->setPopupMode(QToolButton::MenuButtonPopup);
    // A null action makes insertWidget append. With buttons at x 0, 24 and 48, left 30 inserts
    // before the one at 48, and left 60 finds none and goes to the end.
    QAction* before = nullptr;
    for (QAction* action : bar->Bar()->actions()) {
        QWidget* placed = bar->Bar()->widgetForAction(action);
        if (placed && placed->x() >= left) {
            before = action;
            break;
        }
    }
    bar->Bar()->insertWidget(before, button);
    if (style != ToolButtonStyle::Button)
        button->setFixedWidth(button->sizeHint().width() / 3);
    SetControl(button);
}

QToolButton* TQvsToolButton::ToolButton() const { return static_cast<QToolButton*>(Control()); }

void TQvsToolButton::SetImageIndex(int32_t index)
{
    ImageIndex = index;
    // With three images, 0 to 2 show an icon; -1 and 3 fall back to the caption. ImageIndex keeps
    // the number given in either case.
    const bool shown = index >= 0 && index < bar_->Images.size();
    ToolButton()->setIcon(shown ? bar_->Images[index] : QIcon());
    ToolButton()->setToolButtonStyle(shown ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
}

void TQvsToolButton::Activate()
{
    BindPopup();
    QObject::connect(ToolButton(), &QToolButton::clicked, ToolButton(),
                     [this] { RunGuarded([this] { Window()->ButtonClick(this); }); });
}

void THPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing outside the label cancels the click. OnClick is tested because it is empty until
    // Activate sets it, and calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}

void THPanel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && OnClick) {
        OnClick();
        // The key is used up here; other keys go to the base class, which can pass them on to the
        // parent.
        return;
    }
    QLabel::keyPressEvent(event);
}

void THPanel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    if (OnEnter)
        OnEnter();
}

void THPanel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    if (OnExit)
        OnExit();
}

TQvsHyper::TQvsHyper(QWidget* parent, TQvsForm* owner) : TQElement(owner)
{
    auto* panel = new THPanel(QStringLiteral("Hyperlink"), parent);
    QFont font = panel->font();
    font.setBold(true);
    font.setUnderline(true);
    panel->setFont(font);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    panel->setPalette(palette);
    panel->setAlignment(Qt::AlignCenter);
    panel->setCursor(Qt::PointingHandCursor);
    // A QLabel takes no focus by default; without this policy Enter and Space would not reach
    // keyPressEvent by way of Tab or a click.
    panel->setFocusPolicy(Qt::StrongFocus);
    showFocusBevel(*panel, false);
    SetControl(panel);
    SetHeight(2.2L);
    SetWidth(10);
}

THPanel* TQvsHyper::Panel() const { return static_cast<THPanel*>(Control()); }

void TQvsHyper::Activate()
{
    BindMouse();
    BindPopup();
    THPanel* panel = Panel();
    panel->OnClick = [this] {
        RunGuarded([this] {
            // The visited colour is set after the command returns, whatever its result; a command
            // that throws leaves the colour as it was.
            RunElementCommand(this, Command);
            QPalette palette = Panel()->palette();
            palette.setColor(QPalette::WindowText, Qt::magenta);
            Panel()->setPalette(palette);
        });
    };
    // These two capture the panel, not the element: the panel holds the functions itself, so the
    // pointer lives as long as they do.
    panel->OnEnter = [panel] { showFocusBevel(*panel, true); };
    panel->OnExit = [panel] { showFocusBevel(*panel, false); };
}

void TQvsHyper::Refresh()
{
    RefreshCaption(Panel()->text(), [this](const QString& text) { Panel()->setText(text); });
}

void TQvsHyper::MousePressed() { Control()->setFocus(); }

}  // namespace qarven
