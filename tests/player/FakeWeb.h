// Serves downloads from memory in place of the network and remembers what was asked for.
#pragma once

#include "UrlClassify.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace qarven::test {

struct FakeWeb {
    FakeWeb() : previous(UrlDownloader())
    {
        UrlDownloader() = [this](const std::string& url, const std::string& file) {
            requested.push_back(url);
            auto it = pages.find(url);
            if (it == pages.end())
                return false;
            std::ofstream(file, std::ios::binary) << it->second;
            return true;
        };
    }
    ~FakeWeb() { UrlDownloader() = previous; }
    std::map<std::string, std::string> pages;
    std::vector<std::string> requested;
    Downloader previous;
};

}  // namespace qarven::test
