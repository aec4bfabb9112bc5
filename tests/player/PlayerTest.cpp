#include "CleverWebBrowser.h"
#include "Cp1251.h"
#include "LanguageFixture.h"
#include "Errors.h"
#include "EventPump.h"
#include "FrontDoor.h"
#include "HttpStub.h"
#include "NameRegistry.h"
#include "PlayerShellLinks.h"
#include "Packer.h"
#include "QArg_Module.h"
#include "QArg_Values.h"
#include "QSubPr.h"
#include "QUBack.h"
#include "QarvenGraph.h"
#include "QU_player.h"
#include "QtEventPump.h"
#include "RecordingModal.h"
#include "RegisterActions.h"
#include "SyntaxGraph.h"
#include "TestFiles.h"
#include "UrlClassify.h"
#include "Utils_WWW.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <filesystem>
#include <utility>

using namespace qarven;

namespace {

// What the run loop did to the player's window.
struct FakeShell : PlayerShell {
    FakeShell() : previous(SetShell(this)) {}
    ~FakeShell() override { SetShell(previous); }
    void ShowPlayer() override { calls += "show "; }
    void HidePlayer() override { calls += "hide "; }
    void ClosePlayer() override { calls += "close "; }
    void SetFileMenuEnabled(bool enabled) override { fileMenu = enabled; }
    void SetBusyCursor(bool) override {}
    void ClearCaption() override {}
    std::string calls;
    bool fileMenu = true;
    PlayerShell* previous;
};

class Player : public test::Language {
protected:
    void SetUp() override
    {
        Language::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("qarven-player-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        previousPump_ = SetEventPump(&pump_);
    }
    void TearDown() override
    {
        SetEventPump(previousPump_);
        ClearModules();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(folder_);
    }

    // Packs an application from declarations into the test's folder.
    std::string pack(const std::string& name, const std::string& declarations)
    {
        ClearModules();
        EXPECT_TRUE(packer::DeclareModules(declarations)) << declarations << " (code " << ErrorState().errorCode << ")";
        const std::string file = (folder_ / name).string();
        packer::PackModules(file, {});
        ClearModules();
        return file;
    }

    std::filesystem::path folder_;
    QtEventPump pump_;
    EventPump* previousPump_ = nullptr;
};

const std::string trivial = "real x = 0; command onProgramStart do x := 1 _command";

// The files in the player's private folder of downloads and cut-out applications.
std::ptrdiff_t temporaryFiles()
{
    return std::distance(std::filesystem::directory_iterator(DownloadTempFolder()), std::filesystem::directory_iterator());
}

// An application that says where it runs from.
std::string saying(const std::string& words)
{
    return "command onProgramStart do message('" + words + "') _command";
}

}  // namespace

TEST_F(Player, RunsAnApplicationAndShowsThePlayerAgain)
{
    const std::string app = pack("run.qvx", "real x = 0; command onProgramStart do x := 1 _command");
    FakeShell shell;
    test::RecordingModal modal;
    RunApplicationFile(app);
    EXPECT_EQ(shell.calls, "hide show ");
    EXPECT_TRUE(modal.errors.empty());
    EXPECT_EQ(MainModule->Members.Count, 0);  // unloaded after the run
    EXPECT_EQ(std::filesystem::current_path(), folder_);
    EXPECT_EQ(BusyCount(), 0);
}

TEST_F(Player, AnErrorInOnProgramStartIsShownInTheErrorWindow)
{
    const std::string app = pack("error.qvx", "real x = 0; command onProgramStart do x := 1/0 _command");
    FakeShell shell;
    test::RecordingModal modal;
    RunApplicationFile(app);
    ASSERT_EQ(modal.errors.size(), 1u);
    EXPECT_EQ(modal.errors[0].caption, "Error");
    EXPECT_EQ(modal.errors[0].message, "Dividing by zero");
    EXPECT_EQ(shell.calls, "hide show ");
}

TEST_F(Player, AFileWithoutOnProgramStartIsRefusedAndThePlayerShown)
{
    const std::string app = pack("nostart.qvx", "real x = 0");
    FakeShell shell;
    test::RecordingModal modal;
    RunApplicationFile(app);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], Utf8ToCp1251("Файл неправильного формата: отсутствует команда \"onProgramStart\" "));
    EXPECT_EQ(shell.calls, "show ");
}

TEST_F(Player, AQuitWithANextFileChainsToIt)
{
    // The first run names the next file while it runs (as the file command's run form does) and quits.
    struct ChainingShell : FakeShell {
        void HidePlayer() override
        {
            FakeShell::HidePlayer();
            if (!next.empty())
                NextFileName() = std::exchange(next, std::string());
        }
        std::string next;
    };
    struct Case {
        const char* second;
        const char* calls;
        std::vector<std::string> messages;
    } cases[] = {
        {"command onProgramStart do message('second') _command", "hide hide show ", {"second"}},
        {"real y = 2", "hide show ",
         {Utf8ToCp1251("Файл неправильного формата: отсутствует команда \"onProgramStart\" ")}},
    };
    for (const Case& c : cases) {
        const std::string second = pack("second.qvx", c.second);
        const std::string first = pack("first.qvx", "command onProgramStart do application.quit() _command");
        ChainingShell shell;
        shell.next = second;
        test::RecordingModal modal;
        RunApplicationFile(first);
        EXPECT_EQ(shell.calls, c.calls) << c.second;
        EXPECT_EQ(modal.messages, c.messages) << c.second;
        EXPECT_TRUE(NextFileName().empty());
    }
}

TEST_F(Player, RunningAnApplicationFileChainsToIt)
{
    PlayerShellLinks links;
    ShellLinks* previous = SetShellLinks(&links);
    const std::filesystem::path start = std::filesystem::current_path();
    std::filesystem::create_directories(folder_ / "chained");
    pack("chained/second.qvx", "command onProgramStart do message('second') _command");
    const std::string first = pack("first.qvx", "command onProgramStart do runFile('chained\\second.qvx') _command");
    FakeShell shell;
    test::RecordingModal modal;
    RunApplicationFile(first);
    EXPECT_EQ(shell.calls, "hide hide show ");
    EXPECT_EQ(modal.messages, std::vector<std::string>{"second"});
    EXPECT_EQ(std::filesystem::current_path(), folder_ / "chained");
    std::filesystem::current_path(start);
    SetShellLinks(previous);
}

TEST_F(Player, ACommandRunsInItsModuleOutsideAnyCallFrame)
{
    // Records the call frame that the running text sees.
    struct FramePump : EventPump {
        void ProcessPendingMessages() override { seen = CurrentFrame(); }
        TFrame* seen = nullptr;
    } pump;
    EventPump* previous = SetEventPump(&pump);
    ASSERT_TRUE(packer::DeclareModules("real x = 0"));
    test::RecordingModal modal;
    TFrame frame;
    CurrentFrame() = &frame;
    pump.seen = &frame;
    EXPECT_TRUE(RunCommandIn(MainModule, "processMessages; x := 3", true));
    SetEventPump(previous);
    EXPECT_EQ(pump.seen, nullptr);
    EXPECT_EQ(CurrentFrame(), &frame);
    EXPECT_FALSE(RunCommandIn(MainModule, "x := 1/0", true));
    EXPECT_EQ(CurrentFrame(), &frame);
    CurrentFrame() = nullptr;
    EXPECT_EQ(BusyCount(), 0);
    EXPECT_EQ(static_cast<Varr*>(FindObject(MainModule->Members, "x"))->Value, 3);
}

TEST_F(Player, AFileThatCannotBeReadShowsThePlayerAndPassesTheError)
{
    FakeShell shell;
    EXPECT_THROW(RunApplicationFile((folder_ / "missing.qvx").string()), std::exception);
    EXPECT_EQ(shell.calls, "show ");
}

TEST_F(Player, AStopEndsALongLoop)
{
    struct Case {
        const char* onBreak;
        const char* message;
        const char* caption;
    } cases[] = {
        {"", "Calculations terminated", ""},
        {"; real m = 0; command onBreak do m := 1/0 _command", "Dividing by zero", "Error"},
    };
    for (const Case& c : cases) {
        const std::string app =
            pack("loop.qvx", std::string("real n = 0; command onProgramStart do while 1 = 1 do n := n + 1 _while _command") +
                                 c.onBreak);
        FakeShell shell;
        test::RecordingModal modal;
        QTimer::singleShot(50, [] { SetError("", 1, Code::Stop); });
        RunApplicationFile(app);
        ASSERT_EQ(modal.errors.size(), 1u) << c.onBreak;
        EXPECT_EQ(modal.errors[0].message, c.message);
        EXPECT_EQ(modal.errors[0].caption, c.caption);
        EXPECT_EQ(shell.calls, "hide show ");
    }
}

TEST_F(Player, TheTimeOutRunsOnTimeOutOnce)
{
    EXPECT_FALSE(Back().TimeOutArmed());  // nothing fires at start-up
    ASSERT_TRUE(packer::DeclareModules("real t = 0; command onTimeOut do t := t + 5 _command"));
    Back().SetTimeOut(0.01L);
    QElapsedTimer clock;
    clock.start();
    while (Back().TimeOutArmed() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    auto* t = static_cast<Varr*>(FindObject(MainModule->Members, "t"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Value, 5);
}

TEST_F(Player, TheCalculatorLineEvaluates)
{
    test::RecordingModal modal;
    TQ_player player("");
    player.ComboBox2->setCurrentText("1+2*3");
    player.Calculate();
    EXPECT_EQ(player.Edit1->text(), " 7");
    EXPECT_EQ(player.ComboBox2->currentText(), "");
    EXPECT_EQ(player.ComboBox2->itemText(0), "1+2*3");
    player.ComboBox2->setCurrentText("2+1/0");
    player.Calculate();
    ASSERT_EQ(modal.errors.size(), 1u);
    EXPECT_EQ(modal.errors[0].message, "Dividing by zero");
    EXPECT_EQ(player.ComboBox2->currentText(), "2+1/0");
    EXPECT_EQ(player.ComboBox2->lineEdit()->cursorPosition(), 4);  // before the error's place
}

TEST_F(Player, RecentFilesKeepTheFiveNewest)
{
    test::RecordingModal modal;
    TQ_player player("");
    std::vector<std::string> files;
    for (int i = 1; i <= 6; ++i)
        files.push_back(pack("app" + std::to_string(i) + ".qvx", trivial));
    for (const std::string& file : files)
        player.AddRecentFile(file);
    EXPECT_EQ(player.RecentFiles(), (std::vector<std::string>{files[5], files[4], files[3], files[2], files[1]}));
    player.AddRecentFile(files[3]);
    EXPECT_EQ(player.RecentFiles(), (std::vector<std::string>{files[3], files[5], files[4], files[2], files[1]}));
    // Open, WWW, separator, the five files, their separator, Exit.
    const QList<QAction*> items = player.File1->actions();
    ASSERT_EQ(items.size(), 10);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_TRUE(items[8]->isSeparator());
    EXPECT_EQ(items[9], player.Close1);
}

TEST_F(Player, DroppedFilesRunOrGoToTheBrowser)
{
    test::RecordingModal modal;
    TQ_player player("");
    const std::string app = pack("dropped.QVX", trivial);
    player.DropFile(app);
    EXPECT_EQ(player.RecentFiles(), std::vector<std::string>{app});
    player.DropFile((folder_ / "notes.txt").string());
    EXPECT_EQ(player.ComboBox3->itemText(0).toStdString(), (folder_ / "notes.txt").string());
    EXPECT_EQ(player.RecentFiles().size(), 1u);
}

TEST_F(Player, TheFirstIdleCallOpensTheArgument)
{
    test::RecordingModal modal;
    const std::string app = pack("START.QvX", trivial);
    {
        TQ_player player(app);
        FakeShell shell;  // records what the run does to the window
        player.Idle();
        EXPECT_EQ(shell.calls, "hide show ");
    }
    TQ_player page((folder_ / "index.html").string());
    page.Idle();
    EXPECT_EQ(page.ComboBox3->currentText().toStdString(), (folder_ / "index.html").string());
}

TEST_F(Player, AMessageBoxShowsItsText)
{
    const std::string app = pack("hello.qvx", "string who = 'world'; command onProgramStart do message('Hello, ' + who) _command");
    FakeShell shell;
    test::RecordingModal modal;
    RunApplicationFile(app);
    EXPECT_EQ(modal.messages, std::vector<std::string>{"Hello, world"});
}

TEST_F(Player, TheExampleApplicationsRun)
{
    // Each example checks its own results and says so in its messages; "Something is off" marks a wrong one.
    struct Case {
        const char* name;
        int curves;
        size_t messages;
    } cases[] = {{"functions", 4, 2}, {"questions", 0, 6}};
    for (const Case& c : cases) {
        FakeShell shell;
        test::RecordingModal modal;
        TQarvenGraph pane;
        CurrentGraph = &pane;
        RunApplicationFile(std::string(QARVEN_BIN_DIR) + "/examples/" + c.name + ".qvx");
        EXPECT_EQ(pane.GetObjectCount(), c.curves) << c.name;  // the curves stay in the pane after the run
        CurrentGraph = nullptr;
        EXPECT_TRUE(modal.errors.empty()) << c.name;
        EXPECT_EQ(modal.messages.size(), c.messages) << c.name;
        for (const std::string& message : modal.messages)
            EXPECT_EQ(message.find("Something is off"), std::string::npos) << c.name << ": " << message;
    }
}

TEST_F(Player, ALocalPageThatCarriesAnApplicationRunsIt)
{
    const std::string app = pack("carried.qvx", "string who = 'page'; command onProgramStart do message('from the ' + who) _command");
    const std::string page =
        test::WriteFile(folder_ / "page.html", "<html><head>" + CarrierOpening() + test::ReadFile(app) + EnglishCarrierClosing());
    const auto before = temporaryFiles();
    test::RecordingModal modal;
    TQ_player player("");
    player.NavigateTo(page);
    EXPECT_EQ(modal.messages, std::vector<std::string>{"from the page"});
    EXPECT_TRUE(std::filesystem::exists(page));
    EXPECT_EQ(temporaryFiles(), before);  // the application cut out of the page is gone after the run
}

TEST_F(Player, PagesAndOtherNamesAreShownByTheBrowser)
{
    test::RecordingModal modal;
    test::HttpStub web;
    TQ_player player("");
    const std::string page = test::WriteFile(folder_ / "plain.html", "<html><head><title>Plain</title></head><body>plain</body></html>");
    const auto before = temporaryFiles();
    player.NavigateTo(page);
    EXPECT_EQ(player.ComboBox3->itemText(0).toStdString(), page);
    EXPECT_EQ(player.QarvenGraph1->History(), std::vector<std::string>{page});
    EXPECT_EQ(player.QarvenGraph1->GetGrMode(), TGrMode::MediaMode);
    ASSERT_TRUE(test::WaitUntil([&] { return player.QarvenGraph1->GetDocTitle() == "Plain"; }));
    EXPECT_TRUE(std::filesystem::exists(page));  // a page without an application is only shown
    EXPECT_EQ(temporaryFiles(), before);

    // A mail link goes to the browser as it is: nothing is fetched, and the previous text stays on top.
    player.ComboBox3->setCurrentText("typed");
    player.NavigateTo("MAILTO:someone@example.org");
    EXPECT_EQ(player.ComboBox3->itemText(0).toStdString(), "typed");
    EXPECT_EQ(player.ComboBox3->itemText(1).toStdString(), "MAILTO:someone@example.org");
    EXPECT_EQ(player.QarvenGraph1->History(), std::vector<std::string>{page});  // not recorded
    EXPECT_TRUE(web.requested.empty());
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(Player, RemoteApplicationsAreFetchedWithTheirQueryAndPagesWithout)
{
    test::RecordingModal modal;
    test::HttpStub web;
    web.answers["/run.qvx?level=2"] = {200, test::ReadFile(pack("remote.qvx", saying("from afar"))), ""};
    const std::string remotePage = "<html><head><title>Remote</title></head><body>remote</body></html>";
    web.answers["/plain.html"] = {200, remotePage, ""};
    web.answers["/plain.html?x=1"] = {200, remotePage, ""};
    TQ_player player("");
    const auto before = temporaryFiles();

    const std::string application = web.Url("/run.qvx?level=2");
    player.NavigateTo(application);
    EXPECT_EQ(modal.messages, std::vector<std::string>{"from afar"});
    EXPECT_EQ(web.requested, std::vector<std::string>{"/run.qvx?level=2"});
    EXPECT_EQ(Urls().query, "level=2");
    EXPECT_EQ(Urls().sourceUrl, application);
    EXPECT_TRUE(Urls().fromUrl);
    EXPECT_EQ(temporaryFiles(), before);  // the downloaded application goes after its run

    player.NavigateTo(web.Url("/plain.html?x=1"));
    EXPECT_EQ(web.requested.at(1), "/plain.html");  // classified without the query
    ASSERT_TRUE(test::WaitUntil([&] { return player.QarvenGraph1->GetDocTitle() == "Remote"; }));
    EXPECT_EQ(player.QarvenGraph1->GetDocUrl(), web.Url("/plain.html?x=1"));  // shown with it
    EXPECT_FALSE(Urls().fromUrl);
    EXPECT_EQ(temporaryFiles(), before);  // the downloaded page carries no application: it is gone
}

TEST_F(Player, AFailedDownloadRunsNothingAndCancelsTheNextNavigation)
{
    test::RecordingModal modal;
    test::HttpStub web;
    TQ_player player("");
    player.ComboBox3->setCurrentText("before");
    const std::string missing = web.Url("/missing.qvx");
    player.NavigateTo(missing);
    EXPECT_EQ(modal.messages, std::vector<std::string>{"Can't open " + missing + ": DownloadFile"});
    EXPECT_EQ(player.ComboBox3->count(), 0);
    EXPECT_EQ(player.ComboBox3->currentText().toStdString(), "before");
    EXPECT_TRUE(player.QarvenGraph1->History().empty());
    player.QarvenGraph1->Navigate(test::WriteFile(folder_ / "next.html", "<p>next</p>"));
    EXPECT_TRUE(player.QarvenGraph1->GetBrowserDispatch()->url().isEmpty());  // cancelled before it loaded
}

TEST_F(Player, LinksOfThePageAreClassifiedAndThoseOfItsFramesAreNot)
{
    test::RecordingModal modal;
    const std::string app = pack("linked.qvx", saying("linked"));
    test::WriteFile(folder_ / "other.html", "<html><head><title>Other</title></head></html>");
    test::WriteFile(folder_ / "inner.html", "<a id=\"go\" href=\"other.html\">other</a>");
    const std::string page = test::WriteFile(folder_ / "frames.html", "<html><head><title>Frames</title></head><body>"
                                   "<a id=\"run\" href=\"linked.qvx\">run</a><iframe src=\"inner.html\"></iframe></body></html>");
    TQ_player player("");
    player.NavigateTo(page);
    TCleverWebBrowser& browser = *player.QarvenGraph1->GetBrowserDispatch();
    const auto frameLink = [&] {
        return browser.Evaluate("(function () { var f = document.querySelector('iframe');"
                                " return f && f.contentDocument && f.contentDocument.getElementById('go') ? 'ready' : ''; })()",
                                5000);
    };
    ASSERT_TRUE(test::WaitUntil([&] { return frameLink() == "ready"; }));

    browser.Run("document.querySelector('iframe').contentDocument.getElementById('go').click()");
    ASSERT_TRUE(test::WaitUntil([&] {
        return browser.Evaluate("document.querySelector('iframe').contentDocument.title", 5000) == "Other";
    }));
    EXPECT_EQ(player.ComboBox3->count(), 1);  // only the page itself
    EXPECT_EQ(player.QarvenGraph1->History(), std::vector<std::string>{page});

    browser.Run("document.getElementById('run').click()");
    ASSERT_TRUE(test::WaitUntil([&] { return !modal.messages.empty(); }));
    EXPECT_EQ(modal.messages, std::vector<std::string>{"linked"});
    EXPECT_EQ(player.QarvenGraph1->GetDocTitle(), "Frames");  // the link's navigation was cancelled
    EXPECT_GE(player.ComboBox3->findText(QString::fromStdString("file://" + app)), 0);
    EXPECT_TRUE(std::filesystem::exists(app));  // a local application stays
}

TEST(QtEventPumpTest, ATightLoopStillLetsTheMessagesIn)
{
    QtEventPump pump;
    pump.ProcessPendingMessages();  // the first statement lets them in; later ones wait for the ticker
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    QElapsedTimer clock;
    clock.start();
    while (!delivered && clock.elapsed() < 5000)
        pump.ProcessPendingMessages();  // as the statements of a loop do, without waiting
    EXPECT_TRUE(delivered);
}
