// Application windows and their simple elements, built in C++ and driven offscreen with the player's run loop.
#include "ApplicationMessage.h"
#include "ElementCommands.h"
#include "EventPump.h"
#include "FormsFixture.h"
#include "GridUnits.h"
#include "LockForm.h"
#include "PlayerFormsRun.h"
#include "QElements_Buttons.h"
#include "QElements_Choice.h"
#include "QElements_Containers.h"
#include "QElements_Lists.h"
#include "QElements_Text.h"
#include "QUBack.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

#include <cmath>

namespace qarven::test {
namespace {

class AppWindows : public Forms {
protected:
    void SetUp() override
    {
        Forms::SetUp();
        previousRun_ = SetFormsRun(&run_);
        previousLock_ = SetLockWindow(&lock_);
        previousWindows_ = SetAppWindows(&windows_);
    }
    void TearDown() override
    {
        Forms::TearDown();
        lock_.hide();
        SetAppWindows(previousWindows_);
        SetLockWindow(previousLock_);
        SetFormsRun(previousRun_);
    }
    template <class T>
    static T* element(Boxx* box)
    {
        return new T(window(box), box->Form.get());
    }

    PlayerFormsRun run_;
    FormsRunLoop* previousRun_ = nullptr;
    TLock lock_;
    TLock* previousLock_ = nullptr;
    PlayerWindows windows_;
    ApplicationWindows* previousWindows_ = nullptr;
};

TEST_F(AppWindows, ShowingAndClosingSwitchTheOtherWindows)
{
    Boxx* b1 = form("w1");
    Boxx* b2 = form("w2");
    Boxx* b3 = form("w3");
    TQvForm* w1 = window(b1);
    w1->MainMenu = new QMenuBar(w1);
    QAction* file = w1->MainMenu->addAction("File");

    show(b1);
    TQvForm* w2 = show(b2);
    EXPECT_TRUE(w1->isEnabled());  // the head stays enabled
    EXPECT_FALSE(file->isEnabled());
    TQvForm* w3 = show(b3);
    EXPECT_TRUE(w1->isEnabled());
    EXPECT_FALSE(w2->isEnabled());
    EXPECT_EQ(OpenFormsList().Count, 3);
    EXPECT_EQ(TailForm(), w3);

    w3->close();
    QApplication::processEvents();  // activation reaches the window through the window system
    EXPECT_TRUE(w2->isEnabled());
    EXPECT_EQ(QApplication::activeWindow(), w2);
    EXPECT_FALSE(file->isEnabled());  // W1's menu comes back only with W1 as the tail
    w2->close();
    EXPECT_TRUE(file->isEnabled());
    EXPECT_EQ(TailForm(), w1);
}

TEST_F(AppWindows, AWindowActiveWhileRunningIsNotSwitched)
{
    Boxx* b1 = form("w1");
    Boxx* b2 = form("w2");
    Boxx* b3 = form("w3");
    b2->Form->ActiveWhileRunning = 1;
    show(b1);
    TQvForm* w2 = show(b2);
    show(b3);
    EXPECT_TRUE(w2->isEnabled());
}

TEST_F(AppWindows, TheLockWindowShowsWhenTheLastWindowClosesWhileACommandRuns)
{
    for (const bool running : {false, true}) {
        Boxx* box = form("w");
        TQvForm* shown = show(box);
        ProcessingMessages() = running;
        shown->close();
        ProcessingMessages() = false;
        EXPECT_EQ(lock_.isVisible(), running);
        EXPECT_EQ(OpenFormsList().Count, 0);
        lock_.hide();
        ClearModules();
    }
}

TEST_F(AppWindows, AFormDeletedWhileShownClosesItsWindow)
{
    Boxx* b1 = form("w1");
    TQvForm* w1 = show(b1);
    show(form("w2"));
    ASSERT_TRUE(ExecuteText("delete w2"));
    EXPECT_EQ(OpenFormsList().Count, 1);
    EXPECT_EQ(TailForm(), w1);
    EXPECT_TRUE(w1->isEnabled());
    ClearModules();
    EXPECT_EQ(OpenFormsList().Count, 0);
}

TEST_F(AppWindows, ActiveAppFormIsTheTailUnlessAnotherActiveWindowStaysUsable)
{
    EXPECT_EQ(ActiveAppForm(), nullptr);
    Boxx* b1 = form("w1");
    Boxx* b2 = form("w2");
    TQvForm* w1 = show(b1);
    TQvForm* w2 = show(b2);
    EXPECT_EQ(ActiveAppForm(), w2);
    QApplication::setActiveWindow(w1);
    EXPECT_EQ(ActiveAppForm(), w2);  // w1 is active but not usable while running
    b1->Form->ActiveWhileRunning = 1;
    EXPECT_EQ(ActiveAppForm(), w1);
}

TEST_F(AppWindows, ElementCommandsRunInTheFormsModuleAndReportTheirEnd)
{
    real("x", 0);
    Boxx* box = form("w");
    auto* label = element<TQvsLabel>(box);
    label->SetValueName("x");
    TQvForm* shown = show(box);

    EXPECT_TRUE(RunElementCommand(label, ""));
    EXPECT_TRUE(RunElementCommand(label, "stop"));
    EXPECT_EQ(code(), Code::Stop);
    EXPECT_EQ(where(), 1);
    ClearError();

    EXPECT_TRUE(RunElementCommand(label, "x := 7"));
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_EQ(label->Label()->text().trimmed(), "7");  // the open windows were refreshed

    EXPECT_FALSE(RunElementCommand(label, "x := 1/0"));
    EXPECT_EQ(code(), 0);  // shown, then cleared
    EXPECT_EQ(modal_.errors.size(), 1u);

    EXPECT_TRUE(RunElementCommand(label, "input"));
    EXPECT_EQ(code(), Code::InputPause);
    ClearError();

    EXPECT_TRUE(RunElementCommand(label, "application.quit()"));
    EXPECT_EQ(code(), Code::Quit);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(OpenFormsList().Count, 0);
}

TEST_F(AppWindows, BusyTransitionsSwitchOnlyTheTailWindow)
{
    Boxx* b1 = form("w1");
    Boxx* b2 = form("w2");
    auto* check1 = element<TQvsCheckBox>(b1);
    auto* check2 = element<TQvsCheckBox>(b2);
    auto* keeps = element<TQvsCheckBox>(b2);
    auto* button = element<TQvsButton>(b2);
    keeps->ActiveWhileRunning = 1;
    show(b1);
    TQvForm* w2 = show(b2);

    ChangeBusy(true);
    EXPECT_TRUE(check1->Control()->isEnabled());
    EXPECT_FALSE(check2->Control()->isEnabled());
    EXPECT_TRUE(keeps->Control()->isEnabled());
    EXPECT_TRUE(button->Control()->isEnabled());  // buttons are never disabled
    EXPECT_TRUE(w2->Stop1->isEnabled());
    EXPECT_FALSE(w2->Help1->isEnabled());
    EXPECT_FALSE(w2->Exit1->isEnabled());
    ChangeBusy(false);
    EXPECT_TRUE(check2->Control()->isEnabled());
    EXPECT_FALSE(w2->Stop1->isEnabled());
    EXPECT_TRUE(w2->Exit1->isEnabled());

    b2->Form->ActiveWhileRunning = 1;
    ChangeBusy(true);
    EXPECT_TRUE(check2->Control()->isEnabled());
    EXPECT_FALSE(w2->Stop1->isEnabled());
    ChangeBusy(false);
}

TEST_F(AppWindows, AButtonRunsWhileBusyOnlyWhenActiveWhileRunning)
{
    real("n", 0);
    Boxx* box = form("w");
    auto* plain = element<TQvsButton>(box);
    auto* active = element<TQvsButton>(box);
    plain->Command = active->Command = "n := n + 1";
    active->ActiveWhileRunning = 1;
    show(box);
    ChangeBusy(true);
    plain->Button()->click();
    EXPECT_EQ(valueOf("n"), 0);
    active->Button()->click();
    EXPECT_EQ(valueOf("n"), 1);
    ChangeBusy(false);
    plain->Button()->click();
    EXPECT_EQ(valueOf("n"), 2);
}

TEST_F(AppWindows, ACheckBoxShowsAndSetsItsVariable)
{
    struct Case {
        const char* value;
        bool checked;
    } cases[] = {{" ", false}, {"", false}, {"0", false}, {"X", true}, {"1", true}, {" 1 ", true}};
    Strn* s = string("s");
    Boxx* box = form("w");
    auto* check = element<TQvsCheckBox>(box);
    check->SetValueName("s");
    show(box);
    for (const Case& c : cases) {
        s->Value = c.value;
        check->Refresh();
        EXPECT_EQ(check->Button()->isChecked(), c.checked) << '"' << c.value << '"';
    }

    s->Value = " ";
    check->Refresh();
    check->Button()->click();
    EXPECT_EQ(textOf("s"), "X");
    check->Button()->click();
    EXPECT_EQ(textOf("s"), " ");

    real("r", 0);
    check->SetValueName("r");
    check->Command = "s := 'ran'";
    check->Button()->click();
    EXPECT_EQ(valueOf("r"), 1);
    EXPECT_EQ(textOf("s"), "ran");
}

TEST_F(AppWindows, ChoicesWithoutAVariableKeepTheUsersState)
{
    Boxx* box = form("w");
    auto* check = element<TQvsCheckBox>(box);
    auto* radio = element<TQvsRadioButton>(box);
    show(box);
    EXPECT_FALSE(check->Button()->isChecked());  // not "undefined", which would read as checked
    EXPECT_FALSE(radio->Button()->isChecked());
    check->Button()->click();
    RefreshOpenForms();
    EXPECT_TRUE(check->Button()->isChecked());
}

TEST_F(AppWindows, ARadioButtonClearsTheOthersOfItsContainer)
{
    real("a", 0);
    real("b", 1);
    real("c", 1);
    Boxx* box = form("w");
    auto* panel = element<TQvsPanel>(box);
    auto* ra = element<TQvsRadioButton>(box);
    auto* rb = element<TQvsRadioButton>(box);
    auto* rc = new TQvsRadioButton(panel->Control(), box->Form.get());  // another container
    ra->SetValueName("a");
    rb->SetValueName("b");
    rc->SetValueName("c");
    show(box);
    ra->Button()->click();
    EXPECT_EQ(valueOf("a"), 1);
    EXPECT_EQ(valueOf("b"), 0);
    EXPECT_EQ(valueOf("c"), 1);
}

TEST_F(AppWindows, ATextAreaWritesBackOnlyWhatTheUserTypes)
{
    Strn* s = string("s", "from the program");
    Boxx* box = form("w");
    auto* text = element<TQvsText>(box);
    auto* label = element<TQvsLabel>(box);
    text->SetValueName("s");
    label->SetValueName("s");
    show(box);
    EXPECT_EQ(text->Memo()->toPlainText(), "from the program");
    s->Value = "changed";
    text->Refresh();
    EXPECT_EQ(text->Memo()->toPlainText(), "changed");
    EXPECT_EQ(s->Value, "changed");

    text->Memo()->moveCursor(QTextCursor::End);
    text->Memo()->insertPlainText("!");  // as typed
    EXPECT_EQ(s->Value, "changed!");
    EXPECT_EQ(label->Label()->text(), "changed!");  // the windows were refreshed
}

TEST_F(AppWindows, ABoundVariableThatCannotBeShownGivesUndefined)
{
    real("x", 2.5);
    Boxx* box = form("w");
    auto* label = element<TQvsLabel>(box);
    for (const char* name : {"nosuch", "+x", "1/0"}) {
        label->SetValueName(name);
        EXPECT_EQ(label->GetValueText(true), "undefined") << name;
        EXPECT_FALSE(ErrorPending());
    }
    label->SetValueName("x");
    EXPECT_EQ(label->GetValueText(true), RealToStr(2.5L));
    EXPECT_EQ(label->ShowsNumber, 1);
    ExecuteText("delete x");
    EXPECT_EQ(label->GetValueText(true), "undefined");
    EXPECT_FALSE(ErrorPending());
}

TEST_F(AppWindows, GridUnitsFollowTheWorkArea)
{
    const QRect area = GetWorkArea();
    EXPECT_EQ(ToPixelsX(80), area.width());
    EXPECT_EQ(ToPixelsY(50), area.height());
    EXPECT_EQ(ToPixelsX(40), static_cast<int32_t>(std::nearbyint(area.width() / 2.0)));
    EXPECT_EQ(ToGridX(area.width()), 80);
    EXPECT_EQ(ToGridY(area.height() / 2), 50.0L * (area.height() / 2) / area.height());
    EXPECT_EQ(FontPixelHeight(1), static_cast<int32_t>(std::nearbyint(area.height() / 50.0)));

    Boxx* box = form("w");
    auto* button = element<TQvsButton>(box);
    EXPECT_EQ(button->Height, 2.2L);  // the default size
    EXPECT_EQ(button->Control()->width(), ToPixelsX(10));
    button->SetBoundsGrid(8, 5, 16, 10);
    EXPECT_EQ(button->Control()->geometry(), QRect(ToPixelsX(8), ToPixelsY(5), ToPixelsX(16), ToPixelsY(10)));
    button->SetBoundsPixels(10, 20, 30, 40);
    EXPECT_EQ(button->Left, ToGridX(10));
    EXPECT_EQ(button->Height, ToGridY(40));
    EXPECT_THROW(button->SetWidth(1e30L), EMathError);  // never a wrapped pixel count
}

TEST_F(AppWindows, FontSizesComeFromTheContainerUnlessSet)
{
    Boxx* box = form("w");
    auto* panel = element<TQvsPanel>(box);
    auto* inner = new TQvsLabel(panel->Control(), box->Form.get());
    EXPECT_EQ(box->Form->GetFontSize(), 1.2L);
    EXPECT_EQ(inner->GetFontSize(), 1.2L);
    panel->SetFontSize(2);
    EXPECT_EQ(inner->GetFontSize(), 2);
    inner->SetFontSize(3);
    EXPECT_EQ(inner->GetFontSize(), 3);
    EXPECT_EQ(inner->GetFont().pixelSize(), FontPixelHeight(3));
    EXPECT_GT(inner->CharsWidth(4), inner->CharsWidth(1));
    EXPECT_EQ(inner->CharsFitting(inner->CharsWidth(1) * 10.5L), 9);
}

TEST_F(AppWindows, FreeingAPanelFreesItsElements)
{
    Boxx* box = form("w");
    auto* panel = element<TQvsPanel>(box);
    auto* inner = new TQvsPanel(panel->Control(), box->Form.get());
    new TQvsLabel(inner->Control(), box->Form.get());
    auto* outside = element<TQvsLabel>(box);
    outside->Name = "kept";
    EXPECT_EQ(box->Form->Elements.Count, 4);
    delete panel;
    EXPECT_EQ(box->Form->Elements.Count, 1);
    EXPECT_EQ(FindElementControl(window(box), "kept"), outside->Control());
    EXPECT_EQ(FindElementControl(window(box), "Kept"), nullptr);
}

TEST_F(AppWindows, TheFormsTextIsItsNameAndCaption)
{
    Boxx* box = form("w");
    window(box)->setWindowTitle("Title");
    EXPECT_EQ(box->GetText(), "w,'Title'");
}

TEST_F(AppWindows, HelpRunsTheNearestHelpTextAsAFormOrACommand)
{
    real("n", 0);
    DeclareText("command helped do n := n + 1 _command");
    ASSERT_FALSE(ErrorPending());
    Boxx* box = form("w");
    auto* panel = element<TQvsPanel>(box);
    auto* inner = new TQvsLabel(panel->Control(), box->Form.get());
    panel->Help = "helped";
    TQvForm* shown = show(box);
    shown->CurrentElement = inner;
    shown->Help1Click();
    EXPECT_EQ(valueOf("n"), 1);
    EXPECT_FALSE(HelpRequest());
    EXPECT_FALSE(ErrorPending());
    EXPECT_TRUE(modal_.errors.empty());
}

TEST_F(AppWindows, MouseEventsOfAButtonRunItsCommands)
{
    real("downs", 0);
    real("ups", 0);
    Boxx* box = form("w");
    auto* button = element<TQvsButton>(box);
    button->MouseDownCommand = "downs := downs + 1";
    button->MouseUpCommand = "ups := ups + 1";
    TQvForm* shown = show(box);
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->Control()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->Control()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button->Control(), &press);
    EXPECT_EQ(shown->CurrentElement, button);
    QApplication::sendEvent(button->Control(), &release);
    EXPECT_EQ(valueOf("downs"), 1);
    EXPECT_EQ(valueOf("ups"), 1);
}

TEST_F(AppWindows, AHyperlinkRunsItsCommandFromTheKeyboardAndTurnsFuchsia)
{
    real("n", 0);
    Boxx* box = form("w");
    auto* link = element<TQvsHyper>(box);
    link->Command = "n := n + 1";
    show(box);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(link->Control(), &enter);
    EXPECT_EQ(valueOf("n"), 1);
    EXPECT_EQ(link->Panel()->palette().color(QPalette::WindowText), QColor(Qt::magenta));
}

TEST_F(AppWindows, ToolButtonsArePlacedByTheirLeftEdge)
{
    Boxx* box = form("w");
    auto* bar = element<TQvsToolBar>(box);
    auto* last = new TQvsToolButton(bar, 5000, ToolButtonStyle::Button, box->Form.get());
    auto* first = new TQvsToolButton(bar, 0, ToolButtonStyle::Separator, box->Form.get());
    const QList<QAction*> actions = bar->Bar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(bar->Bar()->widgetForAction(actions[0]), first->Control());
    EXPECT_EQ(bar->Bar()->widgetForAction(actions[1]), last->Control());
    EXPECT_EQ(first->Control()->width(), first->Control()->sizeHint().width() / 3);
    delete bar;
    EXPECT_EQ(box->Form->Elements.Count, 0);
}

TEST_F(AppWindows, TextAreaScrollBarsFollowScrollingAndWrapping)
{
    struct Case {
        bool scrolling, wrap;
        Qt::ScrollBarPolicy vertical, horizontal;
    } cases[] = {
        {true, false, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn},
        {true, true, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},
        {false, false, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
        {false, true, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
    };
    Boxx* box = form("w");
    auto* text = element<TQvsText>(box);
    for (const Case& c : cases) {
        text->SetScrolling(c.scrolling);
        text->SetWordWrap(c.wrap);
        EXPECT_EQ(text->Memo()->verticalScrollBarPolicy(), c.vertical) << c.scrolling << c.wrap;
        EXPECT_EQ(text->Memo()->horizontalScrollBarPolicy(), c.horizontal) << c.scrolling << c.wrap;
    }
}

TEST_F(AppWindows, StopAndExitItemsActOnlyInTheirState)
{
    TQvForm* shown = show(form("w"));
    shown->Stop1Click();
    EXPECT_FALSE(ErrorPending());  // nothing runs
    ChangeBusy(true);
    shown->Stop1Click();
    EXPECT_EQ(code(), Code::Stop);
    EXPECT_EQ(where(), 1);
    ClearError();
    shown->Exit1Click();  // refused while busy
    EXPECT_TRUE(shown->isVisible());
    ChangeBusy(false);
    shown->Exit1Click();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(code(), Code::Quit);
}

class KeyCommands : public AppWindows {
protected:
    static bool key(QEvent::Type type, int code, QWidget* to)
    {
        QKeyEvent event(type, code, Qt::NoModifier);
        return QApplication::sendEvent(to, &event) && event.isAccepted();
    }
    TApplicationMessage filter_;
};

TEST_F(KeyCommands, TheActiveWindowGetsItsKeyCommandsWhileBusy)
{
    real("downs", 0);
    real("ups", 0);
    real("code", 0);
    Boxx* box = form("w");
    box->Form->KeyDownCommand = "downs := downs + 1";
    box->Form->KeyUpCommand = "ups := ups + 1";
    TQvForm* shown = show(box);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);

    EXPECT_FALSE(ApplicationMessage(down));  // idle: no key commands
    EXPECT_EQ(valueOf("downs"), 0);
    ChangeBusy(true);
    EXPECT_TRUE(ApplicationMessage(down));
    EXPECT_EQ(LastKeyCode(), 0x41);
    EXPECT_TRUE(ApplicationMessage(up));
    EXPECT_EQ(LastKeyCode(), 0x71);
    EXPECT_EQ(BusyCount(), 1);
    QApplication::setActiveWindow(nullptr);
    EXPECT_FALSE(ApplicationMessage(down));  // the window is not the active one
    QApplication::setActiveWindow(shown);

    qApp->installEventFilter(&filter_);
    key(QEvent::KeyPress, Qt::Key_B, shown);
    qApp->removeEventFilter(&filter_);
    ChangeBusy(false);
    EXPECT_EQ(valueOf("downs"), 2);
    EXPECT_EQ(valueOf("ups"), 1);
    EXPECT_EQ(LastKeyCode(), 0x42);
}

TEST_F(KeyCommands, UpAndDownMoveTheFocusToTheNearestControlAboveOrBelow)
{
    Boxx* box = form("w");
    auto* top = element<TQvsCheckBox>(box);
    auto* middle = element<TQvsCheckBox>(box);
    auto* bottom = element<TQvsCheckBox>(box);
    auto* aside = element<TQvsCheckBox>(box);
    top->SetBoundsGrid(1, 1, 10, 2);
    middle->SetBoundsGrid(1, 5, 10, 2);
    bottom->SetBoundsGrid(5, 9, 10, 2);
    aside->SetBoundsGrid(30, 3, 10, 2);  // overlaps none horizontally
    TQvForm* shown = show(box);
    shown->resize(ToPixelsX(50), ToPixelsY(15));
    middle->Control()->setFocus();

    QKeyEvent upKey(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent downKey(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    EXPECT_TRUE(ApplicationMessage(downKey));
    EXPECT_EQ(shown->focusWidget(), bottom->Control());
    EXPECT_TRUE(ApplicationMessage(downKey));  // wraps round to the top
    EXPECT_EQ(shown->focusWidget(), top->Control());
    EXPECT_TRUE(ApplicationMessage(upKey));
    EXPECT_EQ(shown->focusWidget(), bottom->Control());
}

TEST_F(KeyCommands, EscapeClosesAHelpWindow)
{
    Boxx* box = form("w");
    TQvForm* shown = show(box);
    shown->setWindowFlags(shown->windowFlags() | Qt::WindowMinimizeButtonHint);
    shown->show();
    QApplication::setActiveWindow(shown);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(ApplicationMessage(escape));
    EXPECT_TRUE(shown->isVisible());  // a minimize box keeps it
    EXPECT_EQ(LastFormKey().key, Qt::Key_Escape);
    shown->IsHelpWindow = 1;
    ApplicationMessage(escape);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->IsHelpWindow, 0);
}

TEST_F(KeyCommands, ComboBoxesPassTheFocusSidewaysAndDropDownWithEnter)
{
    Boxx* box = form("w");
    auto* before = element<TQvsCheckBox>(box);
    element<TQvsLabel>(box);  // takes no focus: passed over
    auto* combo = element<TQvsFallingList>(box);
    TQvForm* shown = show(box);
    combo->ComboBox()->addItems({"one", "two"});
    combo->Control()->setFocus();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(ApplicationMessage(enter));
    EXPECT_TRUE(combo->ComboBox()->view()->isVisible());
    EXPECT_TRUE(ApplicationMessage(enter));
    EXPECT_FALSE(combo->ComboBox()->view()->isVisible());
    EXPECT_TRUE(ApplicationMessage(right));  // wraps round to the first
    EXPECT_EQ(shown->focusWidget(), before->Control());
    EXPECT_FALSE(ApplicationMessage(left));  // not in a combo box: the control's own
    combo->Control()->setFocus();
    EXPECT_TRUE(ApplicationMessage(left));
    EXPECT_EQ(shown->focusWidget(), before->Control());
}

}  // namespace
}  // namespace qarven::test
