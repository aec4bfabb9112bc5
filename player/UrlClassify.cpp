#include "UrlClassify.h"

#include "CleverWebBrowser_Download.h"
#include "Cp1251.h"
#include "TextUtils.h"
#include "Utils_WWW.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace qarven {

namespace {

bool startsWith(const std::string& upperName, const char* prefix) { return upperName.rfind(prefix, 0) == 0; }

// The extension of the last part of a path, from its last point, upper-cased.
std::string upperExtension(const std::string& base)
{
    const size_t slash = base.find_last_of("/\\");
    const std::string last = slash == std::string::npos ? base : base.substr(slash + 1);
    const size_t point = last.rfind('.');
    return point == std::string::npos ? std::string() : UpperCaseStr(last.substr(point));
}

int downloaded(const std::string& name, std::string& place, int code)
{
    place = NewTempName(NewGuid(), ".qvx");
    if (!UrlDownloader()(name, place)) {
        place = name;
        throw EURLTypeAnalyzeException("DownloadFile", code);
    }
    Urls().sourceUrl = name;
    Urls().fromUrl = true;
    return code;
}

}  // namespace

UrlState& Urls()
{
    static UrlState state;
    return state;
}

Downloader& UrlDownloader()
{
    static Downloader downloader = [](const std::string& url, const std::string& file) {
        return DownloadToFile(url, file);
    };
    return downloader;
}

std::string DownloadTempFolder()
{
    // Owner-only, so that other users can neither read nor replace what is run from here.
    static const auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/qarven-XXXXXX");
    return Utf8ToCp1251(folder->path().toStdString()) + "/";
}

std::string NewGuid() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString(); }

std::string NewTempName(const std::string& guid, const std::string& extension)
{
    return DownloadTempFolder() + guid + extension;
}

int ClassifyUrl(const std::string& name, std::string& place)
{
    place.clear();
    const std::string upper = UpperCaseStr(name);
    static const struct {
        const char* prefix;
        int code;
    } schemes[] = {{"MAILTO:", MailUrl}, {"NEWS:", NewsUrl}, {"ABOUT:", AboutUrl}, {"RES:", ResourceUrl}};
    for (const auto& scheme : schemes) {
        if (startsWith(upper, scheme.prefix)) {
            place = name;
            return scheme.code;
        }
    }
    Urls().sourceUrl.clear();
    Urls().fromUrl = false;
    const bool remote = startsWith(upper, "HTTP:") || startsWith(upper, "FTP:") || startsWith(upper, "WWW.");
    const size_t question = name.find('?');
    const std::string base = question == std::string::npos ? name : name.substr(0, question);
    Urls().query = question == std::string::npos ? std::string() : name.substr(question + 1);
    const std::string ext = upperExtension(base);
    const bool page = ext == ".HTML" || ext == ".HTM";

    if (!remote) {
        if (ext == ".QVX") {
            place = name;
            return LocalApplication;
        }
        if (!page) {
            place = name;
            return LocalOther;
        }
        // "file:///home/x.html" names /home/x.html: only "file://" goes, the path keeps its leading "/".
        const std::string path = base.rfind("file:///", 0) == 0 ? base.substr(7) : base;
        if (!CarriesApplication(path)) {
            place = name;
            return LocalPage;
        }
        const std::string application = NewTempName(NewGuid(), ".qvx");
        if (!ExtractCarriedApplication(path, application, false)) {
            place = name;
            throw EURLTypeAnalyzeException("CreateQvxFromHtml", LocalCarryingPage);
        }
        place = application;
        Urls().sourceUrl = name;
        Urls().fromUrl = true;
        return LocalCarryingPage;
    }
    if (ext == ".QVX")
        return downloaded(name, place, RemoteApplication);
    if (!page) {
        place = name;
        return RemoteOther;
    }
    const std::string guid = NewGuid();
    const std::string pageFile = NewTempName(guid, ".html");
    if (!UrlDownloader()(base, pageFile)) {
        place = base;
        throw EURLTypeAnalyzeException("DownloadFile", RemotePage);
    }
    if (!CarriesApplication(pageFile)) {
        std::remove(NativePath(pageFile).c_str());
        place = name;
        return RemotePage;
    }
    const std::string application = NewTempName(guid, ".qvx");
    if (!ExtractCarriedApplication(pageFile, application, true)) {
        place = name;
        throw EURLTypeAnalyzeException("CreateQvxFromHtml", RemoteCarryingPage);
    }
    place = application;
    Urls().sourceUrl = name;
    Urls().fromUrl = true;
    return RemoteCarryingPage;
}

}  // namespace qarven
