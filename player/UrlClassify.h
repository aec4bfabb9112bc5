// Classifying the names the player is asked to open: by their beginning, by being remote, by their extension.
// Application files are run (after a download, or after being cut out of a page); everything else goes to
// the browser pane.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace qarven {

enum UrlCode {
    LocalCarryingPage = 0,
    LocalPage = 1,
    LocalApplication = 2,
    LocalOther = 3,
    RemoteCarryingPage = 4,
    RemotePage = 5,
    RemoteApplication = 6,
    RemoteOther = 7,
    ResourceUrl = 8,
    AboutUrl = 9,
    NewsUrl = 10,
    MailUrl = 11,
};

// Raised with the message "DownloadFile" or "CreateQvxFromHtml"; the place is set before. code: what the name
// was classified as when the step failed (a page whose download failed counts as one without an application).
class EURLTypeAnalyzeException : public std::runtime_error {
public:
    EURLTypeAnalyzeException(const char* message, int code) : std::runtime_error(message), code(code) {}
    int code;
};

// Where an application came from, for the language's application-folder function, and the query of the
// last classified name, for its parameter function.
struct UrlState {
    std::string sourceUrl;
    bool fromUrl = false;
    std::string query;
};
UrlState& Urls();

// Fetches a URL into a file; true when it did. The network's by default; tests put their own in.
using Downloader = std::function<bool(const std::string& url, const std::string& file)>;
Downloader& UrlDownloader();

// The private folder of the player's temporary files (made on first use, removed at exit), with "/".
std::string DownloadTempFolder();
// A new name in it: a GUID in braces, upper case, and the extension.
std::string NewTempName(const std::string& guid, const std::string& extension);
std::string NewGuid();

// The code of name; place is what the caller acts on (the name, or a temporary application file).
// Names are names of the language (Windows-1251).
int ClassifyUrl(const std::string& name, std::string& place);

}  // namespace qarven
