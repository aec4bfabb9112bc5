// The statements that act on application windows and their elements, on windows built in C++.
#include "EventPump.h"
#include "FormsFixture.h"
#include "QElements_Array.h"
#include "QElements_Edit.h"
#include "QElements_Subwindow.h"
#include "QElements_Text.h"
#include "QNodes_Decl.h"
#include "QarvenGraph.h"

#include <QLabel>

#include <string>
#include <vector>

namespace qarven::test {
namespace {

// Builds windows and elements directly in C++ and then acts on them with statements, so only the
// statements under test go through the language.
class WindowCommands : public Forms {
protected:
    void TearDown() override
    {
        Forms::TearDown();
        // The output test points CurrentGraph at a graph on its own stack, which is gone by now;
        // the global must not carry that address into the next test.
        CurrentGraph = nullptr;
    }
    template <class T>
    static T* element(Boxx* box, const std::string& name)
    {
        // The element is created inside the window of box and found by statements through its
        // Name, which has to be set before any text refers to it. The tests do not delete the
        // pointer they get.
        auto* made = new T(window(box), box->Form.get());
        made->Name = name;
        return made;
    }
    // A text table of 5 x 5 cells (it has no array).
    static TQvsArray* table(Boxx* box, const std::string& name)
    {
        auto* grid = element<TQvsArray>(box, name);
        // Starting from cell 0, 0 gives the tests a known selection; a sum that includes an
        // untouched column relies on it being 0.
        grid->Grid()->setCurrentCell(0, 0);
        return grid;
    }
};

TEST_F(WindowCommands, ElementsAreLookedUpByNameAndKind)
{
    ASSERT_FALSE(ExecuteText("textRow(t) := 1"));  // no window at all
    EXPECT_EQ(code(), 84);
    // Positions count from 1 and point at the element's name: "textRow(" takes eight characters,
    // so t is at 9.
    EXPECT_EQ(where(), 9);

    struct Case {
        const char* text;
        int32_t pos;  // of the element's name
        const char* errorName;
    } cases[] = {
        {"setFocus(nosuch)", 10, "nosuch"},    // no such element
        {"Form(w).textRow(p) := 1", 17, "p"},  // not a text table
        {"output(t) clear _output", 8, "t"},   // not a sub-window
    };
    Boxx* box = form("w");
    table(box, "t");
    element<TQvsSubwindow>(box, "p");
    show(box);
    for (const Case& c : cases) {
        // Clears the name left by the previous case, so that an error which sets no name cannot
        // pass with an old one.
        ErrorState().errorName.clear();
        EXPECT_FALSE(ExecuteText(c.text)) << c.text;
        EXPECT_EQ(code(), 84) << c.text;
        EXPECT_EQ(where(), c.pos) << c.text;
        EXPECT_EQ(ErrorState().errorName, c.errorName) << c.text;
    }
}

TEST_F(WindowCommands, TextCellsMoveTheSelectionOfATextTable)
{
    real("r", 0);
    real("c", 0);
    Boxx* box = form("w");
    auto* grid = table(box, "t");
    show(box);
    ASSERT_TRUE(ExecuteText("textRow(t) := 3; textColumn(t) := 1.5; r := textRow(t); c := textColumn(t)"));
    EXPECT_EQ(grid->Grid()->currentRow(), 3);
    // 1.5 lies halfway between 1 and 2 and goes to the even one, 2.
    EXPECT_EQ(grid->Grid()->currentColumn(), 2);  // rounded, ties to even
    EXPECT_EQ(valueOf("r"), 3);
    EXPECT_EQ(valueOf("c"), 2);

    Boxx* other = form("v");
    auto* hidden = table(other, "t");
    // The window v is never shown, so it is reached only through Form(v). Its column is still 0,
    // so r is 4 + 0.
    ASSERT_TRUE(ExecuteText("Form(v).textRow(t) := 4; r := Form(v).textRow(t) + Form(v).textColumn(t)"));
    EXPECT_EQ(hidden->Grid()->currentRow(), 4);
    EXPECT_EQ(valueOf("r"), 4);
    // Both tables are called t; the one in the shown window must keep its row.
    EXPECT_EQ(grid->Grid()->currentRow(), 3);
}

TEST_F(WindowCommands, OutputSendsPlotsToASubWindowAndRestoresTheTarget)
{
    real("x", 0);
    TQarvenGraph main;
    CurrentGraph = &main;
    Boxx* box = form("w");
    auto* pane = element<TQvsSubwindow>(box, "p");
    show(box);
    ASSERT_TRUE(ExecuteText("output(p) plot x for x from 0 to 1 points 2 _output"));
    EXPECT_EQ(pane->Graph()->GetObjectCount(), 1);
    EXPECT_EQ(main.GetObjectCount(), 0);
    EXPECT_EQ(CurrentGraph, &main);

    // The plot runs before the division fails, so the pane has two objects by then, and the target
    // has to be put back on the way out of the error.
    EXPECT_FALSE(ExecuteText("Form(w).output(p) plot x for x from 0 to 1 points 2; x := 1/0 _output"));
    EXPECT_EQ(pane->Graph()->GetObjectCount(), 2);
    EXPECT_EQ(CurrentGraph, &main);  // also after the error
}

TEST_F(WindowCommands, ShowItemsRefreshesAVisibleWindow)
{
    real("x", 1);
    Boxx* box = form("w");
    auto* label = new TQvsLabel(window(box), box->Form.get());
    label->SetValueName("x");
    ASSERT_TRUE(ExecuteText("x := 2; Form(w).showItems()"));
    EXPECT_EQ(label->Label()->text(), "TextLabel");  // hidden: nothing
    show(box);
    // Without Form(...) the statement goes to the active window, so it can only be tried once the
    // window is shown.
    ASSERT_TRUE(ExecuteText("x := 3; showItems"));
    EXPECT_EQ(label->Label()->text().trimmed(), "3");
    ASSERT_TRUE(ExecuteText("x := 4; Form(w).showItems()"));
    EXPECT_EQ(label->Label()->text().trimmed(), "4");
}

TEST_F(WindowCommands, GridRefreshRefreshesSilentlyWithTheGridResetFlag)
{
    real("selected", 0);
    Boxx* box = form("w");
    auto* grid = table(box, "t");
    // Counts the selections made in the grid. It is assigned after table() has set the first cell,
    // so that move is not counted.
    grid->SelectCommand = "selected := selected + 1";
    ASSERT_TRUE(ExecuteText("gridRefresh"));  // no open window
    show(box);
    grid->Grid()->setCurrentCell(3, 3);
    ASSERT_EQ(valueOf("selected"), 1);
    ASSERT_TRUE(ExecuteText("gridRefresh"));
    EXPECT_EQ(grid->Grid()->currentRow(), 1);  // the first cell below and right of the titles
    EXPECT_EQ(grid->Grid()->currentColumn(), 1);
    // The count is still the 1 from the move to 3, 3; the refresh has moved the selection to 1, 1
    // without running SelectCommand.
    EXPECT_EQ(valueOf("selected"), 1);  // silently
    EXPECT_TRUE(Responsive());
    EXPECT_FALSE(GridReset());
}

TEST_F(WindowCommands, CloseClosesTheActiveOrTheNamedWindow)
{
    Boxx* b1 = form("w1");
    Boxx* b2 = form("w2");
    // The order matters: w2 is shown last and is therefore the active window that the bare close
    // takes.
    show(b1);
    TQvForm* w2 = show(b2);
    ASSERT_TRUE(ExecuteText("close"));
    EXPECT_FALSE(w2->isVisible());
    // w2 is closed already, and closing it again is accepted; the list goes on and closes w1.
    ASSERT_TRUE(ExecuteText("Form(w2).close(); Form(w1).close()"));
    EXPECT_EQ(OpenFormsList().Count, 0);
    ASSERT_TRUE(ExecuteText("close"));  // none left: nothing happens
}

TEST_F(WindowCommands, SetFocusFocusesOrRemembersTheElement)
{
    Boxx* box = form("w");
    auto* first = element<TQvsEdit>(box, "a");
    auto* second = element<TQvsEdit>(box, "b");
    // Marks a as the remembered element, to show that setFocus on b also takes the mark away from
    // a.
    first->WasFocused = 1;
    ASSERT_TRUE(ExecuteText("Form(w).setFocus(b)"));  // hidden: remembered for the showing
    EXPECT_EQ(first->WasFocused, 0);
    EXPECT_EQ(second->WasFocused, 1);
    TQvForm* shown = show(box);
    ASSERT_TRUE(ExecuteText("setFocus(a)"));
    // Once the window is visible the focus moves at once, so Qt's own focus widget is compared.
    EXPECT_EQ(shown->focusWidget(), first->Control());
}

TEST_F(WindowCommands, TheApplicationCanBeMinimizedRestoredAndClosed)
{
    TQvForm* shown = show(form("w"));
    ASSERT_TRUE(ExecuteText("application.minimize()"));
    EXPECT_TRUE(shown->isMinimized());
    ASSERT_TRUE(ExecuteText("application.restore()"));
    EXPECT_FALSE(shown->isMinimized());

    // The call returns true although Code::Quit stays pending, so a caller that must notice a quit
    // has to look at the code.
    EXPECT_TRUE(ExecuteText("application.close()"));  // a quit is no failure
    EXPECT_EQ(code(), Code::Quit);
    EXPECT_EQ(where(), 3);
    // The quit has to be cleared, or it would still be pending when the refusal below is tested.
    ClearError();

    TDefinitionScope definition;
    EXPECT_FALSE(ExecuteText("application.minimize()"));
    EXPECT_EQ(code(), 125);
}

}  // namespace
}  // namespace qarven::test
