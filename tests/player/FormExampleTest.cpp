// The example application with a window runs offscreen: its button squares the field's number and plots.
#include "ElementCommands.h"
#include "FormsFixture.h"
#include "PlayerFormsRun.h"
#include "QElements_Buttons.h"
#include "QElements_Edit.h"
#include "QElements_Subwindow.h"
#include "QUBack.h"
#include "QarvenGraph.h"

#include <QPushButton>
#include <QTimer>

namespace qarven::test {
namespace {

// Adds a real forms run loop to the fixture, so that an application file can open its window and
// wait for it to be closed.
class FormExample : public Forms {
protected:
    void SetUp() override
    {
        Forms::SetUp();
        previousRun_ = SetFormsRun(&run_);
    }
    void TearDown() override
    {
        // The run loop is a member of this fixture, so the previous one is put back before the
        // fixture goes away, and in the reverse order of SetUp.
        SetFormsRun(previousRun_);
        Forms::TearDown();
    }

    PlayerFormsRun run_;
    FormsRunLoop* previousRun_ = nullptr;
};

TEST_F(FormExample, TheSquaresWindowComputesAndPlotsUntilItIsClosed)
{
    struct Seen {
        bool open = false;
        QString shown;
        // Starts at -1 so that a callback that never ran differs from a plot without curves.
        int32_t curves = -1;
    } seen;
    // RunApplicationFile returns after the window has closed, so the window is examined from a
    // timer that fires once the event loop runs. Results are copied out for the checks below, and
    // the click on "done" ends the run.
    QTimer::singleShot(0, [&seen] {
        Boxx* box = declared("squares");
        if (!box)
            return;
        seen.open = box->Form->Form()->isVisible();
        named<TQvsButton>(box, "square")->Button()->click();
        seen.shown = named<TQvsEdit>(box, "number")->Panel()->text().trimmed();
        seen.curves = named<TQvsSubwindow>(box, "plot")->Graph()->GetObjectCount();
        named<TQvsButton>(box, "done")->Button()->click();
    });
    RunApplicationFile(std::string(QARVEN_BIN_DIR) + "/examples/squares.qvx");
    EXPECT_TRUE(seen.open);
    EXPECT_EQ(seen.shown, "9");
    EXPECT_EQ(seen.curves, 1);
    EXPECT_TRUE(modal_.errors.empty());
    EXPECT_EQ(OpenFormsList().Count, 0);
    EXPECT_EQ(BusyCount(), 0);
}

}  // namespace
}  // namespace qarven::test
