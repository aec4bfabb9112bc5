#include "QArg_Paths.h"

#include "Cp1251.h"
#include "FileHelpers.h"
#include "FilePaths.h"
#include "TextUtils.h"

#include <filesystem>
#include <system_error>

namespace qarven {

namespace {
bool isSeparator(char c) { return c == '/' || c == '\\'; }
}  // namespace

void MakeAbsolutePath(std::string& name)
{
    // Dropping the leading "/" would move a Linux absolute path into the application folder.
    if (name.empty() || name[0] == '/')
        return;
    if (name.size() >= 2 && isSeparator(name[0]) && isSeparator(name[1]))
        return;
    // What is left can begin with one "\" at most, which goes.
    if (name[0] == '\\')
        name.erase(0, 1);
    if (name.find(':') == std::string::npos)
        name.insert(0, Utf8ToCp1251(ApplicationFolder()));  // the folder is native, the name the language's
}

std::string EnterFileFolder(const std::string& fileName)
{
    const SplitName parts = SplitFileName(fileName);
    if (!parts.folder.empty()) {
        std::string folder = parts.folder;
        if (folder.size() > 1 && isSeparator(folder.back()))  // the root folder keeps its separator
            folder.pop_back();
        std::error_code error;
        std::filesystem::current_path(NativePath(folder), error);
        if (error)
            throw EInOutError("Invalid directory: " + folder, 65);
    }
    std::string current = std::filesystem::current_path().string();
    if (current.empty() || !isSeparator(current.back()))
        current += '/';
    ApplicationFolder() = current;
    return Utf8ToCp1251(current) + parts.name + parts.extension;
}

}  // namespace qarven
