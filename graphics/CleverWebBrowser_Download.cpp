/*
 * Fetches a URL synchronously: a local event loop, which also handles the thread's other events,
 * runs until the reply finishes or the timer fires, and only a finished, successful reply reaches
 * the file.
 */
#include "CleverWebBrowser_Download.h"

#include "CleverWebBrowser.h"
#include "TextUtils.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace qarven {

bool DownloadToFile(const std::string& url, const std::string& file, int timeLimitMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(NameToUrl(url));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer::singleShot(timeLimitMs, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        return false;
    }
    // An HTTP error page arrives without a network error: only a success status counts.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError || (status.isValid() && status.toInt() / 100 != 2))
        return false;
    QSaveFile out(QString::fromStdString(NativePath(file)));
    // Without commit() QSaveFile discards what it wrote, so a failure leaves an existing file as
    // it was.
    return out.open(QIODevice::WriteOnly) && out.write(reply->readAll()) >= 0 && out.commit();
}

}  // namespace qarven
