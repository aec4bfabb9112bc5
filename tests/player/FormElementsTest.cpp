// The editing elements of application windows: text fields and table cells with their editors, lists, the
// text table, sub-windows and the main menu, built in C++ and driven offscreen.
#include "ElementCommands.h"
#include "FormsFixture.h"
#include "InPlaceEditor.h"
#include "QElements_Array.h"
#include "QElements_Edit.h"
#include "QElements_Lists.h"
#include "QElements_Subwindow.h"
#include "QMenuItems.h"
#include "QarvenGraph.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace qarven::test {
namespace {

// Builds forms without the parser: elements and arrays are created directly, and keys and mouse
// events are handed straight to the widgets or callbacks.
class FormElements : public Forms {
protected:
    template <class T>
    static T* element(Boxx* box)
    {
        // The element is tied to both the window and the form record on construction, and the
        // tests here never delete it themselves.
        return new T(window(box), box->Form.get());
    }
    static Arrr* realArray(const std::string& name, std::vector<int32_t> lower, std::vector<int32_t> upper)
    {
        // Bounds are inclusive and must be set before ElementCount() is asked for the storage
        // size: 0..2 by 1..4 gives 3 * 4 = 12 zeros.
        auto* array = CreateObject<Arrr>(&MainModule->Members, name);
        array->Lower = std::move(lower);
        array->Upper = std::move(upper);
        array->Reals.assign(static_cast<size_t>(array->ElementCount()), 0);
        return array;
    }
    static Arrr* stringArray(const std::string& name, std::vector<std::string> items)
    {
        auto* array = CreateObject<Arrr>(&MainModule->Members, name);
        array->Kind = Arrr::StringKind;
        array->Lower = {1};
        // The upper bound is taken from the size before the items are moved away; the array always
        // starts at index 1.
        array->Upper = {static_cast<int32_t>(items.size())};
        array->Strings = std::move(items);
        return array;
    }
    static void key(QWidget* target, int code, const QString& text = QString())
    {
        // sendEvent delivers the key at once, without the event loop, so its effects can be
        // checked on the next line. A press alone is sent, with no release.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    // Edit1 serves the text fields and Edit2 the table cells; both belong to the window, not to
    // the element being edited.
    static QLineEdit* edit1(Boxx* box) { return window(box)->Edit1->Edit; }
    static QLineEdit* edit2(Boxx* box) { return window(box)->Edit2->Edit; }
};

TEST_F(FormElements, TypingOnATextFieldOpensTheEditorAndEnterCommitsANumber)
{
    real("x", 1.0L / 3);
    // This variable counts how often the element's command ran, a device several tests here use.
    real("runs", 0);
    Boxx* box = form("w");
    auto* field = element<TQvsEdit>(box);
    field->SetValueName("x");
    field->Command = "runs := runs + 1";
    show(box);
    field->Panel()->setFocus();
    EXPECT_LT(field->Panel()->text().trimmed().size(), RealToStr(1.0L / 3).size());  // cut to the width

    // The key that opens the editor must also become its first character, with the cursor behind
    // it, or the next key would land in front.
    key(field->Panel(), Qt::Key_5, "5");
    ASSERT_TRUE(window(box)->Edit1->IsOpen());
    EXPECT_EQ(edit1(box)->text(), "5");
    EXPECT_EQ(edit1(box)->cursorPosition(), 1);
    // The editor now holds "5+2". Enter evaluates it as an expression, so x becomes 7 and the
    // command runs once.
    key(edit1(box), Qt::Key_Plus, "+");
    key(edit1(box), Qt::Key_2, "2");
    key(edit1(box), Qt::Key_Return);
    EXPECT_FALSE(window(box)->Edit1->IsOpen());
    EXPECT_EQ(valueOf("x"), 7);
    EXPECT_EQ(valueOf("runs"), 1);
    EXPECT_EQ(field->Panel()->text().trimmed(), "7");
    EXPECT_TRUE(field->Panel()->hasFocus());

    // The field shows a shortened text, so the editor has to be filled from the variable; starting
    // from the shown text would lose digits on commit.
    ExecuteText("x := 1/3");
    key(field->Panel(), Qt::Key_Return);  // Enter shows the value in full
    EXPECT_EQ(edit1(box)->text().toStdString(), RealToStr(1.0L / 3));
    key(edit1(box), Qt::Key_Escape);  // empties the text,
    EXPECT_TRUE(edit1(box)->text().isEmpty());
    key(edit1(box), Qt::Key_Escape);  // then cancels
    EXPECT_FALSE(window(box)->Edit1->IsOpen());
    // Still 1: a cancelled edit stores nothing and runs no command.
    EXPECT_EQ(valueOf("runs"), 1);
}

TEST_F(FormElements, AnInvalidNumberKeepsTheEditorOpenAndTheWindowWithIt)
{
    real("x", 2);
    Boxx* box = form("w");
    auto* field = element<TQvsEdit>(box);
    field->SetValueName("x");
    TQvForm* shown = show(box);
    field->Panel()->setFocus();
    key(field->Panel(), Qt::Key_1, "1");
    // This text does not evaluate, so Enter reports one error and leaves both the variable and the
    // typed text as they were.
    edit1(box)->setText("1+*2");
    key(edit1(box), Qt::Key_Return);
    EXPECT_TRUE(shown->Edit1->IsOpen());
    EXPECT_EQ(edit1(box)->text(), "1+*2");
    EXPECT_EQ(modal_.errors.size(), 1u);
    EXPECT_EQ(valueOf("x"), 2);
    // The error has been shown and must not stay pending, or it would disturb what runs next.
    EXPECT_FALSE(ErrorPending());

    EXPECT_FALSE(shown->close());  // refused: the edit is still invalid
    EXPECT_TRUE(shown->isVisible());
    edit1(box)->setText("3");
    EXPECT_TRUE(shown->close());  // committed on the way
    EXPECT_EQ(valueOf("x"), 3);
}

TEST_F(FormElements, AStringFieldTakesTheTextAndTheHistoryStepsBack)
{
    string("s", "old");
    Boxx* box = form("w");
    auto* field = element<TQvsEdit>(box);
    field->SetValueName("s");
    show(box);
    field->Panel()->setFocus();
    // Two commits fill the history. The key opens the editor and setText then replaces its
    // content, so the entries are "first" and "second".
    for (const char* typed : {"first", "second"}) {
        key(field->Panel(), Qt::Key_A, "a");
        edit1(box)->setText(typed);
        key(edit1(box), Qt::Key_Return);
        EXPECT_EQ(textOf("s"), typed);
    }
    // The unfinished "z" takes part in the walk as the newest stop: up gives "second" then
    // "first", down gives "second" then "z".
    key(field->Panel(), Qt::Key_Z, "z");
    key(edit1(box), Qt::Key_Up);
    EXPECT_EQ(edit1(box)->text(), "second");
    key(edit1(box), Qt::Key_Up);
    EXPECT_EQ(edit1(box)->text(), "first");
    key(edit1(box), Qt::Key_Down);
    EXPECT_EQ(edit1(box)->text(), "second");
    key(edit1(box), Qt::Key_Down);
    EXPECT_EQ(edit1(box)->text(), "z");  // back at what was typed
}

TEST_F(FormElements, ListsFollowTheirArrayAndWriteTheChoiceBack)
{
    Arrr* items = stringArray("items", {"a", "", "c"});
    string("chosen", "c");
    real("runs", 0);
    Boxx* box = form("w");
    auto* falling = element<TQvsFallingList>(box);
    falling->ItemsName = "items";
    falling->SetValueName("chosen");
    falling->Command = "runs := runs + 1";
    auto* scrolling = element<TQvsScrollingList>(box);
    // The name of an array that does not exist gives an empty list, not an error.
    scrolling->ItemsName = "nosuch";
    show(box);
    ASSERT_EQ(falling->ComboBox()->count(), 3);
    EXPECT_EQ(falling->ComboBox()->itemText(1), " ");  // an empty string shows a blank
    // The current value "c" selects its entry, whose index counts from zero.
    EXPECT_EQ(falling->ComboBox()->currentIndex(), 2);
    EXPECT_EQ(scrolling->ListBox()->count(), 0);

    // The list does not watch the array; new bounds and strings show after the next Refresh.
    items->Upper = {5};
    items->Strings = {"a", "b", "c", "d", "e"};
    box->Form->Refresh();
    EXPECT_EQ(falling->ComboBox()->count(), 5);
    EXPECT_EQ(falling->ComboBox()->itemText(4), "e");

    // QComboBox sends activated when the user picks an entry and not when code changes the index,
    // so the signal is emitted by hand. Index 3 is "d".
    emit falling->ComboBox()->activated(3);
    EXPECT_EQ(textOf("chosen"), "d");
    EXPECT_EQ(valueOf("runs"), 1);

    // Without its variable a list keeps no choice and runs nothing.
    scrolling->ItemsName = "items";
    box->Form->Refresh();
    scrolling->ListBox()->setCurrentRow(1);
    EXPECT_EQ(valueOf("runs"), 1);
}

TEST_F(FormElements, TextTablesTakeTheirShapeFromTheValuesArray)
{
    Boxx* box = form("w");
    auto* grid = element<TQvsArray>(box);
    show(box);
    EXPECT_EQ(grid->Grid()->columnCount(), 5);  // no array
    EXPECT_EQ(grid->Grid()->rowCount(), 5);

    Arrr* values = realArray("v", {1}, {3});
    values->Reals = {1.5L, 2, 3};
    grid->ValuesName = "v";
    grid->Repaint();
    // A one-dimensional array fills a single column: 1 value column plus the fixed one gives 2,
    // and 3 values plus the fixed row give 4.
    EXPECT_EQ(grid->Grid()->columnCount(), 2);
    EXPECT_EQ(grid->Grid()->rowCount(), 4);
    EXPECT_EQ(grid->Grid()->item(1, 1)->text().trimmed(), "1.5");
    EXPECT_EQ(grid->Grid()->item(2, 0)->text(), "2");  // row titles count from 1

    // The bounds 0..2 by 1..4 make 3 rows and 4 columns. With the fixed column there are 5
    // columns, and with no fixed row the 3 rows remain.
    realArray("m", {0, 1}, {2, 4});
    stringArray("heads", {"A", "B", "C", "D"});
    auto* titled = element<TQvsArray>(box);
    titled->ValuesName = "m";
    titled->ColTitlesName = "heads";
    titled->Grid()->FixedRows = 0;
    titled->Repaint();
    EXPECT_EQ(titled->Grid()->columnCount(), 5);
    EXPECT_EQ(titled->Grid()->rowCount(), 3);
    EXPECT_EQ(titled->Grid()->item(0, 1)->text().trimmed(), "0");
    EXPECT_EQ(titled->Grid()->item(0, 0)->text(), "1");  // rows without a fixed one count from 1
    // Row titles number the rows from 1 whatever the array's lower bound is, so index 2 carries
    // the title "3".
    EXPECT_EQ(titled->Grid()->item(2, 0)->text(), "3");
}

TEST_F(FormElements, ACellEditStoresTheElementAndTheCellState)
{
    realArray("m", {0, 1}, {2, 3});
    real("runs", 0);
    Boxx* box = form("w");
    auto* grid = element<TQvsArray>(box);
    grid->ValuesName = "m";
    grid->Command = "runs := runs + 1";
    show(box);
    grid->Grid()->setFocus();
    // With one fixed row and column, grid cell (2, 3) is the second row and third column of
    // values.
    grid->Grid()->setCurrentCell(2, 3);
    key(grid->Grid(), Qt::Key_4, "4");
    ASSERT_TRUE(window(box)->Edit2->IsOpen());
    key(edit2(box), Qt::Key_Return);
    EXPECT_FALSE(window(box)->Edit2->IsOpen());
    auto* m = static_cast<Arrr*>(FindObject(MainModule->Members, "m"));
    // ItemAddr2D takes positions counted from 1, while LastGridCell gives the array's own indices.
    // The rows start at 0 and the columns at 1, so position (2, 3) is element (1, 3).
    EXPECT_EQ(*static_cast<long double*>(m->ItemAddr2D(2, 3)), 4);
    EXPECT_EQ(LastGridCell().row, 1);
    EXPECT_EQ(LastGridCell().col, 3);
    EXPECT_EQ(valueOf("runs"), 1);
    EXPECT_EQ(grid->Grid()->item(2, 3)->text().trimmed(), "4");

    // Without fixed rows and columns the cell state still names the element's indices.
    auto* plain = element<TQvsArray>(box);
    plain->ValuesName = "m";
    plain->Grid()->FixedRows = 0;
    plain->Grid()->FixedCols = 0;
    // The window is already on screen when this table is added, so it is activated and refreshed
    // by hand.
    plain->Activate();
    plain->Refresh();
    plain->Grid()->setFocus();
    plain->Grid()->setCurrentCell(0, 0);
    key(plain->Grid(), Qt::Key_7, "7");
    key(edit2(box), Qt::Key_Return);
    // Without fixed cells, grid cell (0, 0) is position (1, 1), and the lower bounds make that
    // element (0, 1).
    EXPECT_EQ(*static_cast<long double*>(m->ItemAddr2D(1, 1)), 7);
    EXPECT_EQ(LastGridCell().row, 0);
    EXPECT_EQ(LastGridCell().col, 1);

    grid->ReadOnly = 1;  // keys run the command instead
    key(grid->Grid(), Qt::Key_Return);
    EXPECT_FALSE(window(box)->Edit2->IsOpen());
    // The count goes from 1 to 2: the plain table has no command, so its edit above added nothing.
    EXPECT_EQ(valueOf("runs"), 2);

    // The flag is shared state, so it is set just around this refresh. While set, Refresh puts the
    // cursor on the first value cell, (1, 1), past the fixed row and column.
    GridReset() = true;
    grid->Refresh();
    GridReset() = false;
    EXPECT_EQ(grid->Grid()->currentRow(), 1);
    EXPECT_EQ(grid->Grid()->currentColumn(), 1);
}

TEST_F(FormElements, SubWindowMouseEventsRunTheirCommandsOnTheActiveWindow)
{
    real("downs", 0);
    real("drags", 0);
    real("ups", 0);
    Boxx* box = form("w");
    auto* pane = element<TQvsSubwindow>(box);
    pane->AxesDownCommand = "downs := downs + 1";
    pane->DragCommand = "drags := drags + 1";
    pane->AxesUpCommand = "ups := ups + 1";
    show(box);
    TQarvenGraph* graph = pane->Graph();
    // The callbacks are called directly, in place of real mouse input. This one makes the graph
    // the window's current sub-window.
    graph->GetOnMouseDown()(graph, TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_EQ(window(box)->CurrentSubwindow, graph);
    EXPECT_FALSE(graph->GetScale_MouseEnabled());  // the commands take the mouse

    // A move and a release before any press on the axes must be ignored; otherwise drags and ups
    // would reach 2 below.
    graph->GetOnAxesMouseMove()(graph, 0, 1, 2);  // not pressed: no drag
    graph->GetOnAxesMouseUp()(graph, TMouseButton::mbLeft, 0, 1, 2);  // not pressed: nothing
    graph->GetOnAxesMouseDown()(graph, TMouseButton::mbLeft, 0, 0.5L, 0.25L);
    graph->GetOnAxesMouseMove()(graph, 0, 1, 2);
    graph->GetOnAxesMouseUp()(graph, TMouseButton::mbLeft, 0, 3, 4);
    EXPECT_EQ(valueOf("downs"), 1);
    EXPECT_EQ(valueOf("drags"), 1);
    EXPECT_EQ(valueOf("ups"), 1);
    // The remembered position is that of the last event, the release at (3, 4), and no longer the
    // press.
    EXPECT_EQ(LastSubwindowMouse().x, 3);
    EXPECT_EQ(LastSubwindowMouse().y, 4);
    EXPECT_EQ(window(box)->AxesPressed, 0);
}

TEST_F(FormElements, MainMenuItemsRunTheirCommandsAtAnyDepth)
{
    real("x", 0);
    Boxx* box = form("w");
    QMenuBar* bar = EnsureMainMenu(*window(box));
    auto* top = new TQMenuItem(bar, "run", "Run", false);
    top->Command = "x := x + 1";
    // The last argument makes this item a submenu, which gives it an Items() menu to hold others.
    auto* sub = new TQMenuItem(bar, "more", "More", true);
    auto* inner = new TQMenuItem(sub->Items(), "deep", "Deep", false);
    inner->Command = "x := x + 10";
    show(box);
    top->trigger();
    inner->trigger();
    // Each command ran once: 1 from the top item and 10 from the nested one.
    EXPECT_EQ(valueOf("x"), 11);

    QMenuBar copy;
    // The copy must go down into submenus and create TQMenuItem objects again, since the casts
    // below depend on that type.
    CopyMenuItems(*bar, copy);
    ASSERT_EQ(copy.actions().size(), 2);
    auto* copied = static_cast<TQMenuItem*>(copy.actions()[1]);
    EXPECT_EQ(copied->ItemName, "more");
    ASSERT_EQ(copied->Items()->actions().size(), 1);
    EXPECT_EQ(static_cast<TQMenuItem*>(copied->Items()->actions()[0])->Command, "x := x + 10");
}

}  // namespace
}  // namespace qarven::test
