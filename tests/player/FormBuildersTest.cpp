// Form declarations: the window and its elements are built while the declaration is parsed.
#include "FormsFixture.h"
#include "QElements_Array.h"
#include "QElements_Buttons.h"
#include "QElements_Containers.h"
#include "QElements_Edit.h"
#include "QElements_Lists.h"
#include "QElements_Subwindow.h"
#include "QElements_Text.h"
#include "QMenuItems.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <typeinfo>

namespace qarven::test {
namespace {

// Declares forms from source text and inspects the objects this leaves in the main module.
class FormBuilders : public Forms {
protected:
    // Failure may arrive as an exception or just as a pending error, so the exception is swallowed
    // and the pending state alone decides the result. The error stays set for the caller to
    // examine; a caller that declares again after a failure clears it first.
    static bool declare(const std::string& text)
    {
        try {
            DeclareText(text);
        } catch (const EQarvenError&) {
        }
        return !ErrorPending();
    }
};

TEST_F(FormBuilders, AFormDeclarationBuildsItsWindowAndElements)
{
    ASSERT_TRUE(declare(EveryElementKind));
    Boxx* box = declared("calc");
    ASSERT_TRUE(box);
    TQvForm* w = window(box);
    EXPECT_EQ(w->windowTitle(), "Calculator");
    EXPECT_EQ(box->Form->Left, 10);
    EXPECT_EQ(box->Form->Height, 25);
    EXPECT_EQ(w->NoClose, 1);
    EXPECT_EQ(box->Form->Command, "x := 1");
    EXPECT_EQ(box->Form->KeyDownCommand, "k := 1");
    EXPECT_EQ(box->Form->Sizeable, 1);
    EXPECT_EQ(box->Form->Help, "about");
    ASSERT_TRUE(w->MainMenu);
    ASSERT_EQ(w->MainMenu->actions().size(), 2);
    // The menu's actions are the TQMenuItem objects themselves, which is why they can be cast back
    // to reach the name, the command and the nested items.
    auto* more = static_cast<TQMenuItem*>(w->MainMenu->actions()[1]);
    EXPECT_EQ(more->ItemName, "more");
    ASSERT_EQ(more->Items()->actions().size(), 1);
    EXPECT_EQ(static_cast<TQMenuItem*>(more->Items()->actions()[0])->Command, "x := 3");

    auto* field = named<TQvsEdit>(box, "f");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->ValueName, "x");
    EXPECT_EQ(field->Width, 10);
    // An element with a colour of its own no longer follows its parent's, so the flag and the
    // colour are checked together.
    EXPECT_EQ(field->ParentColor, 0);
    EXPECT_EQ(field->NormalColor, QColor(255, 0, 0));
    auto* outer = named<TQvsPanel>(box, "box");
    auto* inner = named<TQvsPanel>(box, "inner");
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->OuterBevel, 1);
    // Nesting is checked on the Qt widgets, because that is what places the inner panel inside the
    // outer one on screen.
    EXPECT_EQ(inner->Control()->parentWidget(), outer->Control());
    auto* go = named<TQvsButton>(box, "go");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->Control()->parentWidget(), inner->Control());
    EXPECT_EQ(go->Button()->text(), "Go");
    EXPECT_TRUE(go->Button()->isDefault());
    EXPECT_EQ(named<TQvsLabel>(box, "l")->Label()->alignment(), Qt::AlignCenter);
    auto* notes = named<TQvsText>(box, "notes");
    EXPECT_TRUE(notes->Memo()->isReadOnly());
    EXPECT_EQ(notes->Memo()->toPlainText(), "Notes");
    EXPECT_EQ(named<TQvsSubwindow>(box, "plot")->AxesDownCommand, "a");
    EXPECT_EQ(named<TQvsSubwindow>(box, "plot")->Align, 5);
    auto* table = named<TQvsArray>(box, "t");
    EXPECT_EQ(table->Grid()->FixedCols, 0);  // a false fixed column leaves none
    EXPECT_EQ(table->ColWidths, (std::vector<long double>{5, 6, 7}));
    // The list of widths does not set the number of columns: three widths are kept while the grid
    // has four.
    EXPECT_EQ(table->Grid()->columnCount(), 4);
    EXPECT_EQ(named<TQvsFallingList>(box, "dd")->ItemsName, "names");
    auto* bar = named<TQvsToolBar>(box, "bar");
    ASSERT_TRUE(bar);
    auto* tool = named<TQvsToolButton>(box, "tb");
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->Command, "x := 7");
    EXPECT_EQ(tool->ToolButton()->toolTip(), "Run it");
    EXPECT_EQ(bar->Bar()->actions().size(), 2);
}

TEST_F(FormBuilders, ContainersMustBePanelsAndToolBarsThatExist)
{
    // Each case pairs an element with a bad container and the name that the error must report.
    struct Case {
        const char* element;
        const char* name;
    } cases[] = {
        {"button in w.nosuch", "nosuch"},
        {"button in w.b", "b"},  // a button is no container
        {"toolButton in w on p (hint = \"x\")", "p"},  // a panel is no tool bar
    };
    for (const Case& c : cases) {
        ClearError();
        // The name is emptied as well, so one left by the previous case cannot satisfy the check
        // below.
        ErrorState().errorName.clear();
        // The button b and the panel p are declared first, so the second and third cases fail on
        // the container's kind and not on a missing name.
        EXPECT_FALSE(declare(std::string("form w button in w (name = b) panel in w (name = p) ") + c.element +
                             " _form"))
            << c.element;
        EXPECT_EQ(code(), 8) << c.element;
        EXPECT_EQ(ErrorState().errorName, c.name) << c.element;
    }
}

TEST_F(FormBuilders, LaterPropertiesOverrideEarlierOnes)
{
    ASSERT_TRUE(declare("form w label in w (name = l, color = 255, color = parent) "
                        "textTable in w (name = t, fixedRow = false, fixedRow = true) _form"));
    Boxx* box = declared("w");
    auto* label = named<TQvsLabel>(box, "l");
    EXPECT_EQ(label->ParentColor, 1);
    // The first colour had to be undone on the widget too; resetting the flag alone would leave
    // the background painted.
    EXPECT_FALSE(label->Control()->autoFillBackground());
    EXPECT_EQ(named<TQvsArray>(box, "t")->Grid()->FixedRows, 1);
}

TEST_F(FormBuilders, DeclaringAFormAgainReplacesIt)
{
    ASSERT_TRUE(declare("form w caption = \"first\" _form"));
    Boxx* first = declared("w");
    // From here on the first box is replaced, so its pointer serves for comparison and is not
    // followed again.
    ASSERT_TRUE(declare("form w caption = \"second\" label in w (name = l) _form"));
    Boxx* second = declared("w");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(window(second)->windowTitle(), "second");
    // A count of 1 shows that the new form holds its own label and that elements are not gathered
    // across declarations.
    EXPECT_EQ(second->Form->Elements.Count, 1);
}

}  // namespace
}  // namespace qarven::test
