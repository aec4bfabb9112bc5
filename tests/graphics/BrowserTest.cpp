/*
 * Drives a browser pane through its history, navigation and document queries, and runs downloads
 * against an HTTP stub and file URLs. The fixture gives each browser test its own pane and
 * temporary folder, so no history carries over. A page finishes loading some time after the call
 * that starts it, so the tests wait for the body or the URL to change before they read the
 * document. A download is judged by its result together with the file it leaves or doesn't leave.
 */
#include "CleverWebBrowser.h"
#include "CleverWebBrowser_Download.h"
#include "HttpStub.h"
#include "QarvenGraph.h"
#include "TestFiles.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qarven;

namespace {

class Browser : public ::testing::Test {
protected:
    Browser() { pane_.resize(300, 200); }
    std::string file(const std::string& name, const std::string& bytes = "") const { return folder_.File(name, bytes); }
    std::string body() const { return pane_.GetDocBodyHtml(); }

    // Declared before the pane, so it is built first and destroyed last: the files outlive the
    // pane that shows them.
    test::TempFolder folder_{"qarven-browser-"};
    TQarvenGraph pane_;
};

}  // namespace

TEST_F(Browser, TheHistoryMovesToAKnownUrlAndStaysWithinItsEntries)
{
    const std::string a = file("a.html", "<p>A</p>"), b = file("b.html", "<p>B</p>"), c = file("c.html", "<p>C</p>");
    pane_.NoteURL(a);
    pane_.NoteURL(b);
    pane_.NoteURL(c);
    pane_.NoteURL(a);  // known: the cursor moves, nothing is added
    EXPECT_EQ(pane_.History(), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(pane_.HistoryIndex(), 0);
    pane_.NoteURL(c);
    pane_.SetRecordHistory(false);
    pane_.NoteURL(b);  // not recorded; recording is on again
    EXPECT_EQ(pane_.HistoryIndex(), 2);
    EXPECT_TRUE(pane_.GetRecordHistory());

    pane_.HistoryBack(1);  // to b, which is known: only the cursor moves
    EXPECT_EQ(pane_.HistoryIndex(), 1);
    EXPECT_EQ(pane_.GetGrMode(), TGrMode::MediaMode);
    // ASSERT stops the test here if the page never arrives, as the size below belongs to it:
    // b.html has 8 bytes.
    ASSERT_TRUE(test::WaitUntil([&] { return body().find("B") != std::string::npos; }));
    EXPECT_EQ(pane_.GetDocFileSize(), "8");
    // From index 1, two back would be -1 and five forward would be 6. Clamping would end at 2, so
    // the index 1 below shows that both steps are dropped whole.
    pane_.HistoryBack(2);  // before the first entry: nothing happens
    pane_.HistoryForward(5);
    EXPECT_EQ(pane_.HistoryIndex(), 1);
    EXPECT_EQ(pane_.History().size(), 3u);

    pane_.HistoryBack(1);
    pane_.NoteURL(file("d.html"));  // a new URL drops the entries after the current one
    EXPECT_EQ(pane_.History(), (std::vector<std::string>{a, (folder_.Path() / "d.html").string()}));
}

TEST_F(Browser, MediaGetTheMediaPageAndOtherFilesAreShownDirectly)
{
    std::vector<std::string> announced;
    // The media page is announced as about:blank and the picture under its own path, although the
    // document URL names the file in both cases.
    pane_.SetOnBeforeNavigate([&](const std::string& url, bool, bool&) { announced.push_back(url); });
    const std::string song = file("song.mp3");
    pane_.Navigate(song);
    ASSERT_TRUE(test::WaitUntil([&] { return body().find("MediaPlayer") != std::string::npos; }));
    EXPECT_NE(body().find("<audio"), std::string::npos);
    EXPECT_EQ(pane_.GetDocUrl(), "file://" + song);
    const std::string picture = file("picture.bmp", "BM");
    pane_.Navigate(picture);
    // Waits on the URL rather than the body, because the absence of MediaPlayer checked next must
    // be that of the new document.
    ASSERT_TRUE(test::WaitUntil([&] { return pane_.GetDocUrl() == "file://" + picture; }));
    EXPECT_EQ(body().find("MediaPlayer"), std::string::npos);
    EXPECT_EQ(announced, (std::vector<std::string>{"about:blank", picture}));
    pane_.PauseMedia();  // no media element: nothing happens
}

TEST_F(Browser, WritingMakesADocumentAndTheQueriesReadIt)
{
    EXPECT_EQ(pane_.GetDocTitle(), "");  // no browser, no document
    EXPECT_EQ(pane_.GetDocMimeType(), "");
    pane_.BrowserWrite("<title>Written</title><p id=\"x\">it's \"here\"\n</p>");
    EXPECT_EQ(pane_.GetGrMode(), TGrMode::MediaMode);
    EXPECT_EQ(pane_.GetDocTitle(), "Written");
    EXPECT_NE(body().find("it's \"here\""), std::string::npos);
    EXPECT_NE(pane_.GetDocUrl().find("empty.htm"), std::string::npos);
    EXPECT_EQ(pane_.GetDocMimeType(), "text/html");
    EXPECT_EQ(pane_.GetDocProtocol(), "file:");
    EXPECT_EQ(pane_.GetDocReadyState(), "loading");  // written but not closed
    pane_.DocClose();
    EXPECT_EQ(pane_.GetDocReadyState(), "complete");
    pane_.DocClear();
    EXPECT_EQ(body(), "<body>&nbsp;</body>");
    pane_.BrowserClose();
    EXPECT_EQ(pane_.GetGrMode(), TGrMode::GraphMode);
    EXPECT_EQ(pane_.GetDocUrl(), "");
}

TEST(Download, FetchesIntoTheFileOnlyOnSuccess)
{
    // An answer holds status, body and redirect target; /missing.qvx gets no entry.
    test::HttpStub web;
    web.answers["/app.qvx?x=1"] = {200, "QVX", ""};
    web.answers["/moved.qvx"] = {302, "", web.Url("/app.qvx?x=1")};
    web.answers["/silent.qvx"] = {0, "", ""};
    const test::TempFolder folder("qarven-get-");
    const std::string target = (folder.Path() / "got.qvx").string();

    EXPECT_TRUE(DownloadToFile(web.Url("/app.qvx?x=1"), target));
    EXPECT_EQ(test::ReadFile(target), "QVX");
    // Removed after a success, so that a file found later can't be left over from an earlier
    // download.
    std::filesystem::remove(target);
    EXPECT_TRUE(DownloadToFile(web.Url("/moved.qvx"), target));  // redirects are followed
    EXPECT_EQ(test::ReadFile(target), "QVX");
    // The redirect costs two requests, and the query string reaches the server both times.
    EXPECT_EQ(web.requested, (std::vector<std::string>{"/app.qvx?x=1", "/moved.qvx", "/app.qvx?x=1"}));
    std::filesystem::remove(target);
    EXPECT_FALSE(DownloadToFile(web.Url("/missing.qvx"), target));  // the error page is not the file
    EXPECT_FALSE(DownloadToFile(web.Url("/silent.qvx"), target, 300));  // no answer within the time limit
    EXPECT_FALSE(std::filesystem::exists(target));

    const std::string source = folder.File("local.qvx", "LOCAL");
    EXPECT_TRUE(DownloadToFile("file://" + source, target));
    EXPECT_EQ(test::ReadFile(target), "LOCAL");
    // Needs a destination of its own, because target exists by now.
    EXPECT_FALSE(DownloadToFile("file://" + (folder.Path() / "none.qvx").string(), (folder.Path() / "none-copy.qvx").string()));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none-copy.qvx"));
}
