// The form statement: it shows a declared window, runs its body and command, and waits in the message loop.
#include "FormsFixture.h"
#include "QElements_Buttons.h"

#include <QPushButton>
#include <QTimer>

#include <functional>

namespace qarven::test {
namespace {

class FormStatements : public Forms {
protected:
    // Does what the user does once the window waits.
    static void whileWaiting(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }
};

TEST_F(FormStatements, ABodyErrorIsShownAndTheWindowStillRunsItsCommandAndWaits)
{
    real("x", 0);
    real("y", 0);
    DeclareText("form w command = \"y := 2\" _form");
    Boxx* box = declared("w");
    bool sawItWaiting = false;
    whileWaiting([&] {
        sawItWaiting = window(box)->isVisible() && valueOf("y") == 2;
        window(box)->close();
    });
    EXPECT_TRUE(ExecuteText("Form(w).activate() do x := 1; x := 1/0 _activate"));
    EXPECT_EQ(modal_.errors.size(), 1u);
    EXPECT_EQ(valueOf("x"), 1);
    EXPECT_TRUE(sawItWaiting);
    EXPECT_FALSE(window(box)->isVisible());
    EXPECT_EQ(OpenFormsList().Count, 0);
    EXPECT_EQ(window(box)->IsMainAppWindow, 1);  // the first window shown
}

TEST_F(FormStatements, AQuitFromAButtonClosesTheWindowAndStaysPending)
{
    DeclareText("form w button in w (name = q, command = \"application.quit()\") _form");
    Boxx* box = declared("w");
    whileWaiting([&] { static_cast<TQvsButton*>(box->Form->Elements.Head)->Button()->click(); });
    ExecuteText("Form(w).activate()");
    EXPECT_EQ(code(), Code::Quit);
    EXPECT_FALSE(window(box)->isVisible());
}

TEST_F(FormStatements, AStopRequestEndsTheWait)
{
    DeclareText("form w _form");
    Boxx* box = declared("w");
    whileWaiting([] { SetError("", 1, Code::Stop); });
    EXPECT_FALSE(ExecuteText("Form(w).activate()"));
    EXPECT_EQ(code(), Code::Stop);
    EXPECT_FALSE(window(box)->isVisible());
}

TEST_F(FormStatements, AnOpenWindowCannotBeActivatedAgain)
{
    DeclareText("form w _form");
    Boxx* box = declared("w");
    whileWaiting([&] {
        EXPECT_FALSE(ExecuteText("Form(w).activate()"));
        EXPECT_EQ(code(), 85);
        EXPECT_EQ(where(), 6);
        ClearError();
        window(box)->close();
    });
    EXPECT_TRUE(ExecuteText("Form(w).activate()"));
}

TEST_F(FormStatements, AFormDeletedWhileItsWindowWaitsStaysUntilTheStatementEnds)
{
    DeclareText("form w _form");
    TQvForm* shown = window(declared("w"));
    whileWaiting([shown] {
        EXPECT_TRUE(ExecuteText("delete w"));
        EXPECT_FALSE(declared("w"));
        shown->close();
    });
    EXPECT_TRUE(ExecuteText("Form(w).activate()"));
    EXPECT_EQ(OpenFormsList().Count, 0);
}

TEST_F(FormStatements, TheHelpTextOfThePlayerShowsAHelpWindow)
{
    DeclareText("form h _form");
    Boxx* box = declared("h");
    whileWaiting([&] {
        EXPECT_EQ(window(box)->IsHelpWindow, 1);
        window(box)->close();
    });
    HelpRequest() = true;
    EXPECT_TRUE(ExecuteText("try act(\"Form(h).activate()\") onException act(\"h\") _try"));
    EXPECT_FALSE(HelpRequest());
    EXPECT_TRUE(ExecuteText("Form(h).edit()"));  // the editing environment's twin does nothing
    EXPECT_FALSE(window(box)->isVisible());
}

}  // namespace
}  // namespace qarven::test
