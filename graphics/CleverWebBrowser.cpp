#include "CleverWebBrowser.h"

#include "Cp1251.h"
#include "QtGuard.h"
#include "TextUtils.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// The engine frees some of its own objects through a base of another size; AddressSanitizer must not stop a
// sanitized build for that. Options given in ASAN_OPTIONS still come on top.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

namespace qarven {

namespace {

std::string UrlToName(const QUrl& url) { return Utf8ToCp1251(url.toString().toStdString()); }

// The MIME type of a name, by its extension.
std::string MimeTypeOf(const std::string& url)
{
    return QMimeDatabase().mimeTypeForFile(NameToUrl(url).fileName(), QMimeDatabase::MatchExtension).name().toStdString();
}

// The media page: an element with the id "MediaPlayer" that plays the URL (encoded) with its controls.
QString MediaPage(const QUrl& media, bool video)
{
    const QString element = video ? "video" : "audio";
    return QString("<html><body style=\"margin:0\"><%1 id=\"MediaPlayer\" controls autoplay src=\"%2\" "
                   "style=\"width:100%;height:100%\"></%1></body></html>")
        .arg(element, media.toString(QUrl::FullyEncoded).toHtmlEscaped());
}

// Navigations that the page starts itself (links, forms, history, redirects) reach the browser's event here.
// Those that the program starts are announced by the browser before they are loaded, because the engine does
// not report all of them (blank pages, unknown schemes).
class TCleverWebPage : public QWebEnginePage {
public:
    explicit TCleverWebPage(TCleverWebBrowser* browser) : QWebEnginePage(browser), browser_(browser) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        // Already announced: the program's own navigations, and redirects, which go on with one.
        if (type == NavigationTypeTyped || type == NavigationTypeRedirect)
            return true;
        bool accept = true;
        CatchAtQtFrame("before navigate", [&] { accept = browser_->Announce(UrlToName(url), isMainFrame); });
        return accept;
    }

private:
    TCleverWebBrowser* browser_;
};

}  // namespace

TCleverWebBrowser::TCleverWebBrowser(QWidget* parent) : QWebEngineView(parent)
{
    setPage(new TCleverWebPage(this));
    // The media page starts playing by itself, as its controls say.
    settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    connect(this, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
    connect(this, &QWebEngineView::loadFinished, this, [this] { loading_ = false; });
}

bool TCleverWebBrowser::Announce(const std::string& url, bool mainFrame)
{
    bool cancel = false;
    if (OnBeforeNavigate)
        OnBeforeNavigate(url, mainFrame, cancel);
    return !cancel;
}

void TCleverWebBrowser::ShowFile(const std::string& url)
{
    const std::string type = UpperCaseStr(MimeTypeOf(url));
    if (type.find("VIDEO/") != std::string::npos || type.find("AUDIO/") != std::string::npos)
        ShowMedia(url);
    else
        ShowOtherFile(url);
}

void TCleverWebBrowser::ShowMedia(const std::string& url)
{
    // The media page stands in a blank document; it takes the media's own URL as its address, since a blank
    // page may not load local files.
    if (!Announce("about:blank", true))
        return;
    const QUrl media = NameToUrl(url);
    loading_ = true;
    setHtml(MediaPage(media, UpperCaseStr(MimeTypeOf(url)).find("VIDEO/") != std::string::npos), media);
}

void TCleverWebBrowser::ShowOtherFile(const std::string& url)
{
    if (!Announce(url, true))
        return;
    loading_ = true;  // at once: the engine reports the start later
    load(NameToUrl(url));  // a failed load shows the engine's error page
}

bool TCleverWebBrowser::WaitLoaded(int timeoutMs) const
{
    if (!loading_)
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    connect(this, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    loop.exec();
    return !loading_;
}

QVariant TCleverWebBrowser::Evaluate(const QString& script, int timeoutMs) const
{
    // The answer may come after the wait has given up: it then lands in the shared state only.
    struct Answer {
        QVariant value;
        QPointer<QEventLoop> loop;
    };
    const auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    answer->loop = &loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    page()->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        if (answer->loop)
            answer->loop->quit();
    });
    loop.exec();
    return answer->value;
}

QUrl NameToUrl(const std::string& name)
{
    const QString text = QString::fromStdString(Cp1251ToUtf8(name));
    const QUrl url(text);
    // One letter before a colon is a drive, not a scheme.
    if (url.scheme().size() > 1 || text.startsWith("www.", Qt::CaseInsensitive))
        return QUrl::fromUserInput(text);
    return QUrl::fromLocalFile(QFileInfo(QString::fromStdString(NativePath(name))).absoluteFilePath());
}

}  // namespace qarven
