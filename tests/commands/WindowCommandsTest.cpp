// The statements that act on application windows and their elements, on windows built in C++.
#include "EventPump.h"
#include "FormsFixture.h"
#include "QElements_Text.h"
#include "QNodes_Decl.h"
#include "QarvenGraph.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <string>
#include <vector>

namespace qarven::test {
namespace {

class WindowCommands : public Forms {
protected:
    void TearDown() override
    {
        Forms::TearDown();
        CurrentGraph = nullptr;
    }
    static TestElement<QTableWidget>* table(Boxx* box, const std::string& name)
    {
        auto* element = new TestElement<QTableWidget>(box, name);
        element->control()->setRowCount(6);
        element->control()->setColumnCount(4);
        element->control()->setCurrentCell(0, 0);
        return element;
    }
    static long double valueOf(const std::string& name)
    {
        return static_cast<Varr*>(FindObject(MainModule->Members, name))->Value;
    }
};

TEST_F(WindowCommands, ElementsAreLookedUpByNameAndKind)
{
    ASSERT_FALSE(ExecuteText("textRow(t) := 1"));  // no window at all
    EXPECT_EQ(code(), 84);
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
    new TestElement<TQarvenGraph>(box, "p");
    show(box);
    for (const Case& c : cases) {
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
    EXPECT_EQ(grid->control()->currentRow(), 3);
    EXPECT_EQ(grid->control()->currentColumn(), 2);  // rounded, ties to even
    EXPECT_EQ(valueOf("r"), 3);
    EXPECT_EQ(valueOf("c"), 2);

    Boxx* other = form("v");
    auto* hidden = table(other, "t");
    ASSERT_TRUE(ExecuteText("Form(v).textRow(t) := 4; r := Form(v).textRow(t) + Form(v).textColumn(t)"));
    EXPECT_EQ(hidden->control()->currentRow(), 4);
    EXPECT_EQ(valueOf("r"), 4);
    EXPECT_EQ(grid->control()->currentRow(), 3);
}

TEST_F(WindowCommands, OutputSendsPlotsToASubWindowAndRestoresTheTarget)
{
    real("x", 0);
    TQarvenGraph main;
    CurrentGraph = &main;
    Boxx* box = form("w");
    auto* pane = new TestElement<TQarvenGraph>(box, "p");
    show(box);
    ASSERT_TRUE(ExecuteText("output(p) plot x for x from 0 to 1 points 2 _output"));
    EXPECT_EQ(pane->control()->GetObjectCount(), 1);
    EXPECT_EQ(main.GetObjectCount(), 0);
    EXPECT_EQ(CurrentGraph, &main);

    EXPECT_FALSE(ExecuteText("Form(w).output(p) plot x for x from 0 to 1 points 2; x := 1/0 _output"));
    EXPECT_EQ(pane->control()->GetObjectCount(), 2);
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
    ASSERT_TRUE(ExecuteText("x := 3; showItems"));
    EXPECT_EQ(label->Label()->text().trimmed(), "3");
    ASSERT_TRUE(ExecuteText("x := 4; Form(w).showItems()"));
    EXPECT_EQ(label->Label()->text().trimmed(), "4");
}

TEST_F(WindowCommands, GridRefreshRefreshesSilentlyWithTheGridResetFlag)
{
    Boxx* box = form("w");
    auto* grid = table(box, "t");
    ASSERT_TRUE(ExecuteText("gridRefresh"));  // no open window
    EXPECT_TRUE(grid->seen.empty());
    show(box);
    grid->seen.clear();
    ASSERT_TRUE(ExecuteText("gridRefresh"));
    ASSERT_EQ(grid->seen.size(), 1u);
    EXPECT_FALSE(grid->seen[0].responsive);
    EXPECT_TRUE(grid->seen[0].gridReset);
    EXPECT_TRUE(Responsive());
    EXPECT_FALSE(GridReset());
}

TEST_F(WindowCommands, CloseClosesTheActiveOrTheNamedWindow)
{
    Boxx* b1 = form("w1");
    Boxx* b2 = form("w2");
    show(b1);
    TQvForm* w2 = show(b2);
    ASSERT_TRUE(ExecuteText("close"));
    EXPECT_FALSE(w2->isVisible());
    ASSERT_TRUE(ExecuteText("Form(w2).close(); Form(w1).close()"));
    EXPECT_EQ(OpenFormsList().Count, 0);
    ASSERT_TRUE(ExecuteText("close"));  // none left: nothing happens
}

TEST_F(WindowCommands, SetFocusFocusesOrRemembersTheElement)
{
    Boxx* box = form("w");
    auto* first = new TestElement<QLineEdit>(box, "a");
    auto* second = new TestElement<QLineEdit>(box, "b");
    first->WasFocused = 1;
    ASSERT_TRUE(ExecuteText("Form(w).setFocus(b)"));  // hidden: remembered for the showing
    EXPECT_EQ(first->WasFocused, 0);
    EXPECT_EQ(second->WasFocused, 1);
    TQvForm* shown = show(box);
    ASSERT_TRUE(ExecuteText("setFocus(a)"));
    EXPECT_EQ(shown->focusWidget(), first->Control());
}

TEST_F(WindowCommands, TheApplicationCanBeMinimizedRestoredAndClosed)
{
    TQvForm* shown = show(form("w"));
    ASSERT_TRUE(ExecuteText("application.minimize()"));
    EXPECT_TRUE(shown->isMinimized());
    ASSERT_TRUE(ExecuteText("application.restore()"));
    EXPECT_FALSE(shown->isMinimized());

    EXPECT_TRUE(ExecuteText("application.close()"));  // a quit is no failure
    EXPECT_EQ(code(), Code::Quit);
    EXPECT_EQ(where(), 3);
    ClearError();

    TDefinitionScope definition;
    EXPECT_FALSE(ExecuteText("application.minimize()"));
    EXPECT_EQ(code(), 125);
}

}  // namespace
}  // namespace qarven::test
