// Downloads of the browser pane: a URL (file:// too) fetched into a file, redirects followed.
#pragma once

#include <string>

namespace qarven {

// How long one download may take before it counts as failed.
constexpr int DownloadTimeLimitMs = 60000;

// Fetches url into file (both names of the language); true when it did. The file is written only when the
// whole content arrived, within timeLimitMs.
bool DownloadToFile(const std::string& url, const std::string& file, int timeLimitMs = DownloadTimeLimitMs);

}  // namespace qarven
