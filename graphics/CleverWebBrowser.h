// The browser of the plot pane: shows pages and pictures directly and plays media files in a page of its own.
// Every navigation is announced before it happens, so that the owner can classify it and cancel it.
#pragma once

#include "BeforeNavigate.h"

#include <QVariant>
#include <QWebEngineView>

#include <string>

namespace qarven {

class TCleverWebBrowser : public QWebEngineView {
public:
    explicit TCleverWebBrowser(QWidget* parent);

    TBeforeNavigateEvent OnBeforeNavigate;

    // Media (by the MIME type of the name) get the media page, everything else is navigated to.
    void ShowFile(const std::string& url);
    void ShowMedia(const std::string& url);
    void ShowOtherFile(const std::string& url);

    // True once a page has been asked for: until then there is no document to query or write into.
    bool HasDocument() const { return !page()->url().isEmpty(); }
    // Waits, at most timeoutMs, until a load in progress has finished; true when none is in progress then.
    bool WaitLoaded(int timeoutMs) const;
    // The value of a script run in the page, waited for at most timeoutMs; an invalid value when it gives
    // none in time.
    QVariant Evaluate(const QString& script, int timeoutMs) const;
    // Runs a script in the page without waiting for its value.
    void Run(const QString& script) { page()->runJavaScript(script); }

    // Announces a navigation; true when nobody cancels it.
    bool Announce(const std::string& url, bool mainFrame);

private:
    bool loading_ = false;
};

// The URL that a name of the language stands for: names with a scheme or beginning with "www." as they are,
// other names as local files (relative ones from the current folder).
QUrl NameToUrl(const std::string& name);

}  // namespace qarven
