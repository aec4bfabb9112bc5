// The player's answers to what the commands ask of the shell.
#pragma once

#include "QUBack.h"
#include "ShellLinks.h"

namespace qarven {

class PlayerShellLinks final : public ShellLinks {
public:
    std::string FileDialog(const std::string& filter, const std::string& title, int32_t filterIndex,
                           const std::string& initialName, bool save) override
    {
        return qarven::FileDialog(filter, title, filterIndex, initialName, save);
    }
    std::string UrlQuery() override { return GetUrlQuery(); }
    void RunNext(const std::string& fileName) override { NextFileName() = fileName; }
};

}  // namespace qarven
