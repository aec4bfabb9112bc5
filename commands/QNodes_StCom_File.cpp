#include "QNodes_StCom_File.h"

#include "Cp1251.h"
#include "Errors.h"
#include "FileHelpers.h"
#include "QArg_Paths.h"
#include "QNodes_Decl.h"
#include "ShellLinks.h"
#include "TextUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace qarven {

namespace fs = std::filesystem;

namespace {

constexpr size_t BlockSize = 100000;

// A file or folder as the operating system knows it and as messages show it.
struct Place {
    fs::path native;
    std::string shown;

    Place Entry(const fs::path& name) const { return {native / name, shown + "/" + Utf8ToCp1251(name.string())}; }
};

Place PlaceOf(const std::string& languageName)
{
    std::string native = NativePath(languageName);
    // A folder named with its trailing separator is the same folder; the root stays the root.
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    return {native, languageName};
}

// Where the errors of one statement are reported: at the first name or at the second.
struct Positions {
    const std::string& text;
    int32_t first;
    int32_t second;

    [[noreturn]] void Fail(int32_t pos, int32_t code, const std::string& name) const
    {
        ErrorState().errorName = name;
        RaiseError(text, pos, code);
    }
};

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

File Open(const fs::path& path, const char* mode) { return File(std::fopen(path.c_str(), mode), &std::fclose); }

bool IsFolder(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

// The source's bytes into the destination, which is replaced or, when appending, extended; a copy takes the
// source's time and permissions too.
void BlockCopy(const Positions& at, const Place& source, const Place& destination, bool append)
{
    std::error_code error;
    // Only the bytes the source had at the start: a file appended to itself must not read what was written.
    uintmax_t left = fs::file_size(source.native, error);
    File in = error ? File(nullptr, &std::fclose) : Open(source.native, "rb");
    if (!in)
        at.Fail(at.first, 155, source.shown);
    // Replacing a file with itself would empty it.
    if (!append && fs::equivalent(source.native, destination.native, error))
        return;
    File out = Open(destination.native, append ? "ab" : "wb");
    if (!out)
        at.Fail(at.second, 156, destination.shown);
    std::vector<char> buffer(BlockSize);
    while (left > 0) {
        const size_t wanted = static_cast<size_t>(std::min<uintmax_t>(left, BlockSize));
        const size_t got = std::fread(buffer.data(), 1, wanted, in.get());
        if (got < wanted && std::ferror(in.get()))
            at.Fail(at.first, 158, source.shown);
        if (std::fwrite(buffer.data(), 1, got, out.get()) != got)
            at.Fail(at.second, 157, destination.shown);
        if (got < wanted)
            break;
        left -= got;
    }
    if (std::fclose(out.release()) != 0)
        at.Fail(at.second, 157, destination.shown);
    if (!append) {
        fs::last_write_time(destination.native, fs::last_write_time(source.native, error), error);
        fs::permissions(destination.native, fs::status(source.native, error).permissions(), error);
    }
}

// A read-only file is deleted too: that takes only the right to write its folder.
void DeleteFile(const Positions& at, const Place& file)
{
    std::error_code error;
    if (IsFolder(file.native) || !fs::remove(file.native, error))
        at.Fail(at.first, 64, file.shown);
}

bool Renamed(const Place& source, const Place& destination)
{
    std::error_code error;
    fs::rename(source.native, destination.native, error);
    return !error;
}

// Where a rename cannot do it (another file system), a copy and a deletion.
void MoveFile(const Positions& at, const Place& source, const Place& destination)
{
    if (Renamed(source, destination))
        return;
    BlockCopy(at, source, destination, false);
    DeleteFile(at, source);
}

// Linked folders are deleted as links: what they point to is not theirs.
void DeleteFolder(const Positions& at, const Place& folder)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.native, error)) {
        const Place inner = folder.Entry(entry.path().filename());
        if (IsFolder(inner.native))
            DeleteFolder(at, inner);
        else
            DeleteFile(at, inner);
    }
    if (!fs::remove(folder.native, error) || error)
        at.Fail(at.first, 54, folder.shown);
}

void CreateFolder(const Place& folder)
{
    std::error_code error;
    fs::create_directory(folder.native, error);
    if (error)
        throw EInOutError("Can't create directory: " + folder.shown, 66);
}

// The contents of source into destination, each file copied or moved.
void CopyFolder(const Positions& at, const Place& source, const Place& destination, bool move)
{
    std::error_code error;
    // Short names are roots, which exist already.
    if (destination.shown.size() >= 4) {
        fs::create_directory(destination.native, error);
        if (error)
            at.Fail(at.second, 66, destination.shown);
    }
    fs::directory_iterator entries(source.native, error);
    if (error)
        at.Fail(at.first, 65, source.shown);
    for (const fs::directory_entry& entry : entries) {
        const fs::path name = entry.path().filename();
        const Place from = source.Entry(name);
        const Place to = destination.Entry(name);
        if (IsFolder(from.native))
            CopyFolder(at, from, to, move);
        else if (move)
            MoveFile(at, from, to);
        else
            BlockCopy(at, from, to, false);
    }
}

// A folder copied or moved into itself would grow without end.
void CheckNotInside(const Positions& at, const Place& source, const Place& destination)
{
    std::error_code error;
    const fs::path from = fs::weakly_canonical(source.native, error);
    const fs::path to = fs::weakly_canonical(destination.native, error);
    const auto [fromEnd, toAt] = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
    if (fromEnd == from.end())
        at.Fail(at.second, 65, destination.shown);
}

void MoveFolder(const Positions& at, const Place& source, const Place& destination)
{
    if (Renamed(source, destination))
        return;
    CopyFolder(at, source, destination, true);
    DeleteFolder(at, source);
}

void Run(const Positions& at, const std::string& file, const std::string& parameters)
{
    if (ShellOpen(file, parameters) < 32)
        at.Fail(at.first, 106, file);
}

bool IsApplicationFile(const std::string& name)
{
    return name.size() >= 4 && UpperCaseStr(name.substr(name.size() - 4)) == ".QVX";
}

// An application file that exists ends this application; the player runs that file next.
void RunFile(const Positions& at, const std::string& file)
{
    if (IsApplicationFile(file)) {
        const std::string full = EnterFileFolder(file);
        std::error_code error;
        if (fs::is_regular_file(NativePath(full), error)) {
            if (Links())
                Links()->RunNext(full);
            RaiseError(at.text, 1, Code::Quit);
        }
    }
    Run(at, file, "");
}

void FileOperation(const Positions& at, int32_t operation, const std::string& first, const std::string& second)
{
    switch (operation) {
    case 1: DeleteFile(at, PlaceOf(first)); break;
    case 3: BlockCopy(at, PlaceOf(first), PlaceOf(second), false); break;
    case 4: MoveFile(at, PlaceOf(first), PlaceOf(second)); break;
    case 5: BlockCopy(at, PlaceOf(first), PlaceOf(second), true); break;
    case 11: Run(at, first, second); break;
    case 12: RunFile(at, first); break;
    default: break;
    }
}

void FolderOperation(const Positions& at, int32_t operation, const std::string& first, const std::string& second)
{
    if ((operation == 3 || operation == 4) && first.empty())
        at.Fail(at.first, 65, first);
    if ((operation == 3 || operation == 4) && second.empty())
        at.Fail(at.second, 65, second);
    switch (operation) {
    case 1: DeleteFolder(at, PlaceOf(first)); break;
    case 2: CreateFolder(PlaceOf(first)); break;
    case 3:
        CheckNotInside(at, PlaceOf(first), PlaceOf(second));
        CopyFolder(at, PlaceOf(first), PlaceOf(second), false);
        break;
    case 4:
        CheckNotInside(at, PlaceOf(first), PlaceOf(second));
        MoveFolder(at, PlaceOf(first), PlaceOf(second));
        break;
    default: break;
    }
}

}  // namespace

void TFileNode::Execute()
{
    RefuseInDefinition(*this);
    TNode* operation = Child(1);
    std::string first = StringOf(Child(0));
    MakeAbsolutePath(first);
    std::string second;
    int32_t secondPos = 0;
    if (operation->Count() > 0) {
        second = StringOf(operation->Child(0));
        MakeAbsolutePath(second);
        secondPos = operation->Child(0)->Pos;
    }
    const Positions at{*Text, Child(0)->Pos, secondPos};
    if (Kind.value == 1)
        FileOperation(at, operation->Kind.value, first, second);
    else
        FolderOperation(at, operation->Kind.value, first, second);
}

}  // namespace qarven
