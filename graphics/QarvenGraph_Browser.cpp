// The pane's browser: made on demand as a child over the whole pane; ShowMode decides which of graph and
// browser is seen. Document queries run a script in the page and wait for its answer, never for long.
#include "QarvenGraph.h"

#include "CleverWebBrowser.h"
#include "Cp1251.h"
#include "FilePaths.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineHistory>

#include <algorithm>

namespace qarven {

namespace {

constexpr int LoadTimeLimitMs = 10000;
constexpr int QueryTimeLimitMs = 5000;

}  // namespace

// Stores the mode even when there is no browser yet, so that BrowserCreate can apply it later by
// calling this method again with grMode_.
void TQarvenGraph::ShowMode(TGrMode mode)
{
    grMode_ = mode;
    // MediaMode alone is not enough: until a browser exists the graph area stays visible, so the
    // pane still has something to show.
    const bool browsing = mode == TGrMode::MediaMode && browser_;
    area_->setVisible(!browsing);
    if (!browser_)
        return;
    browser_->setVisible(browsing);
    if (browsing)
        browser_->setFocus();
}

// Makes the browser on first use. Callers that must not create one, such as DocClose and docText,
// test browser_ instead.
TCleverWebBrowser& TQarvenGraph::browser()
{
    if (!browser_)
        BrowserCreate();
    return *browser_;
}

void TQarvenGraph::dropBrowser()
{
    if (!browser_)
        return;
    // The object lives on until the event loop deletes it, so it is stopped and hidden first;
    // otherwise it could go on loading and stay in view.
    browser_->stop();
    browser_->hide();
    // Later, not now: the call may come from inside one of the browser's own handlers.
    browser_->deleteLater();
    // Cleared at once, so that the next call of browser() makes a new one instead of using the one
    // waiting for deletion.
    browser_ = nullptr;
}

void TQarvenGraph::BrowserCreate()
{
    dropBrowser();
    browser_ = new TCleverWebBrowser(this);
    browser_->setGeometry(rect());
    // Main-frame loads enter the pane's own history; frames inside a page do not, or one page
    // could add several entries.
    browser_->OnBeforeNavigate = [this](const std::string& url, bool mainFrame, bool&) {
        if (mainFrame)
            NoteURL(url);
    };
    ShowMode(grMode_);
}

void TQarvenGraph::SetOnBeforeNavigate(TBeforeNavigateEvent handler) { browser().OnBeforeNavigate = std::move(handler); }

TCleverWebBrowser* TQarvenGraph::GetBrowserDispatch() { return &browser(); }

void TQarvenGraph::BrowserClose()
{
    dropBrowser();
    ShowGraph();
}

void TQarvenGraph::Navigate(const std::string& url)
{
    browser();
    NoteURL(url);
    // ShowFile makes the browser report this same load through OnBeforeNavigate. The address is
    // already noted, so the flag tells NoteURL to pass over that one report.
    recordHistory_ = false;
    browser_->ShowFile(url);
    ShowBrowser();
}

// The new browser starts with an empty page history, while history_ belongs to the pane and is
// kept.
void TQarvenGraph::NavigateNew(const std::string& url)
{
    BrowserCreate();
    Navigate(url);
}

// Keeps history_ free of duplicates, with historyIndex_ at the current entry. A false
// recordHistory_ swallows one call and is then set again.
void TQarvenGraph::NoteURL(const std::string& url)
{
    if (!recordHistory_) {
        recordHistory_ = true;
        return;
    }
    // A known address only moves the index. This lets historyGo navigate to an older entry without
    // cutting off the ones after it, and leaves the string it passed by reference in place.
    const auto known = std::find(history_.begin(), history_.end(), url);
    if (known != history_.end()) {
        historyIndex_ = static_cast<int32_t>(known - history_.begin());
        return;
    }
    // A new address drops the entries after the current one: with a, b, c and index 0, noting d
    // leaves a, d and index 1.
    history_.erase(history_.begin() + (historyIndex_ + 1), history_.end());
    history_.push_back(url);
    historyIndex_ = static_cast<int32_t>(history_.size()) - 1;
}

// An index outside the list loads nothing but still brings the browser into view. The 64-bit index
// keeps the callers' sums from overflowing for extreme n.
void TQarvenGraph::historyGo(int64_t index)
{
    ShowBrowser();
    if (index >= 0 && index < static_cast<int64_t>(history_.size()))
        Navigate(history_[static_cast<size_t>(index)]);
}

void TQarvenGraph::HistoryBack(int32_t n) { historyGo(int64_t{historyIndex_} - n); }
void TQarvenGraph::HistoryForward(int32_t n) { historyGo(int64_t{historyIndex_} + n); }

// Moves in the page's own history, which is separate from the history_ that historyGo uses.
void TQarvenGraph::browserGo(int64_t steps)
{
    ShowBrowser();
    if (!browser_)
        return;
    // Stepping one entry at a time would stop at the history's first or last entry: go there at once.
    QWebEngineHistory* entries = browser_->history();
    const int64_t current = entries->currentItemIndex();
    // With 5 entries and the current one at 3, 10 steps forward give 13, which is clamped to 4.
    // The inner max keeps the upper bound from falling below 0 when there are no entries.
    const int64_t target = std::clamp<int64_t>(current + steps, 0, std::max(entries->count() - 1, 0));
    if (target != current)
        entries->goToItem(entries->itemAt(static_cast<int>(target)));
}

// A zero or negative count becomes 0 steps: the browser is shown and the page stays.
void TQarvenGraph::BrowserBackBy(int32_t n) { browserGo(n > 0 ? -int64_t{n} : 0); }
void TQarvenGraph::BrowserForwardBy(int32_t n) { browserGo(n > 0 ? int64_t{n} : 0); }

// Makes sure there is a document to write into, loading empty.htm when there is none. False means
// that callers must not run their script.
bool TQarvenGraph::document()
{
    TCleverWebBrowser& page = browser();
    if (!page.HasDocument())
        page.ShowOtherFile(Utf8ToCp1251(GetProgramFolder() + "empty.htm"));
    return page.WaitLoaded(LoadTimeLimitMs) && page.HasDocument();
}

void TQarvenGraph::BrowserWrite(const std::string& html)
{
    if (document()) {
        // The text goes in as a script's string, whatever quotes and line ends it holds.
        const QJsonArray text{QString::fromStdString(Cp1251ToUtf8(html))};
        // The JSON array serves as the argument list of apply, so write receives the text as its
        // single argument.
        browser_->Run("document.write.apply(document, " + QJsonDocument(text).toJson(QJsonDocument::Compact) + ")");
    }
    ShowBrowser();
}

void TQarvenGraph::DocClear()
{
    // The first close ends any writing still open, so the write that follows starts a fresh
    // document in place of the old content.
    if (browser().HasDocument() && browser_->WaitLoaded(LoadTimeLimitMs))
        browser_->Run("document.close(); document.write('&nbsp;'); document.close();");
}

void TQarvenGraph::DocClose()
{
    if (browser_ && browser_->HasDocument())
        browser_->Run("document.close()");
}

void TQarvenGraph::PauseMedia()
{
    if (browser_)
        browser_->Run("(function () { var m = document.getElementById('MediaPlayer'); if (m) m.pause(); })()");
}

void TQarvenGraph::PlayMedia()
{
    if (browser_)
        browser_->Run("(function () { var m = document.getElementById('MediaPlayer'); if (m) m.play(); })()");
}

// Never creates a browser: with none, or with no document, the answer is empty. The failure text
// is returned only when the script gives no valid value.
std::string TQarvenGraph::docText(const char* script, const char* failure) const
{
    if (!browser_ || !browser_->HasDocument())
        return {};
    browser_->WaitLoaded(LoadTimeLimitMs);
    const QVariant value = browser_->Evaluate(script, QueryTimeLimitMs);
    return value.isValid() ? Utf8ToCp1251(value.toString().toStdString()) : failure;
}

bool TQarvenGraph::blankDocument() const { return browser_ && browser_->url() == QUrl("about:blank"); }

std::string TQarvenGraph::GetDocUrl() const { return docText("document.URL"); }
std::string TQarvenGraph::GetDocDomain() const { return docText("document.domain"); }
std::string TQarvenGraph::GetDocTitle() const { return docText("document.title"); }
std::string TQarvenGraph::GetDocReferrer() const { return docText("document.referrer"); }

std::string TQarvenGraph::GetDocMimeType() const
{
    // A page at about:blank gets a fixed answer without running a script; GetDocProtocol does the
    // same.
    return blankDocument() ? "HTML Document" : docText("document.contentType", "undefined");
}

std::string TQarvenGraph::GetDocFileSize() const
{
    // The engine measures only what came over the network; a local document is measured on the disk.
    const QFileInfo local(browser_ && browser_->url().isLocalFile() ? browser_->url().toLocalFile() : QString());
    if (local.isFile())
        return std::to_string(local.size());
    return docText("(function () { var e = performance.getEntriesByType('navigation')[0];"
                   " return e && e.decodedBodySize > 0 ? String(e.decodedBodySize) : null; })()",
                   "undefined");
}

std::string TQarvenGraph::GetDocProtocol() const
{
    return blankDocument() ? "Dynamic Document" : docText("location.protocol", "undefined");
}

std::string TQarvenGraph::GetDocReadyState() const { return docText("document.readyState"); }
std::string TQarvenGraph::GetDocBodyHtml() const { return docText("document.body ? document.body.outerHTML : null"); }
std::string TQarvenGraph::GetDocEmpty() const { return {}; }

}  // namespace qarven
