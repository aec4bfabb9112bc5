/*
 * Splits path texts and answers where the player's folders are. The application and current
 * folders are static strings handed out by reference, so callers set them by assignment. Both
 * start empty, which counts as not existing, and GetCurrentFolder then fills them in.
 */
#include "FilePaths.h"

#include <filesystem>

namespace qarven {

SplitName SplitFileName(const std::string& path)
{
    SplitName parts;
    // "C:\a\b.tar.gz" gives folder "C:\a\", name "b" and extension ".tar.gz"; ".profile" gives an
    // empty name and extension ".profile".
    const size_t cut = path.find_last_of("/:\\");
    parts.folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    parts.name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (const size_t point = parts.name.find('.'); point != std::string::npos) {
        parts.extension = parts.name.substr(point);
        parts.name.erase(point);
    }
    return parts;
}

std::string GetProgramFolder()
{
    // A Linux path may hold ":" or "\" in a folder name, so only "/" separates here.
    std::error_code error;
    // A failed read gives an empty path, so no "/" is found below and the result is "./".
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe", error).string();
    const size_t cut = exe.rfind('/');
    return cut == std::string::npos ? std::string("./") : exe.substr(0, cut + 1);
}

std::string& ApplicationFolder()
{
    static std::string folder;
    return folder;
}

std::string& CurrentFolder()
{
    static std::string folder;
    return folder;
}

namespace {

bool folderExists(const std::string& folder)
{
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder, error);
}

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

std::string GetCurrentFolder()
{
    // Tested at each call, so a folder deleted in the meantime is replaced as well.
    if (!folderExists(CurrentFolder())) {
        if (folderExists(ApplicationFolder())) {
            CurrentFolder() = ApplicationFolder();
        } else {
            ApplicationFolder() = GetProgramFolder();
            CurrentFolder() = ApplicationFolder();
        }
    }
    return CurrentFolder();
}

std::string GetTempFolder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    // The error case covers a variable that names no folder; withSlash makes it "/tmp/".
    return withSlash(error ? std::string("/tmp") : folder.string());
}

std::string GetWindowsFolder()
{
    return "/etc/";
}

std::string GetSystemFolder()
{
    return "/usr/lib/";
}

}  // namespace qarven
