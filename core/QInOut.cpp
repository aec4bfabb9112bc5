/*
 * Loads application files in two phases and writes them in one pass. For a load, fileBody strips
 * the banner and inflates the bytes, ReadBody builds detached modules inside a TLoadBuffer and
 * runs the deferred steps, and Merge then moves the modules or their members into the live module
 * list. Whatever was not handed over is deleted with the buffer, and loadBytes turns standard
 * exceptions into the one input error. For a save, ModuleFileBody walks the module list and lets
 * the selected objects append their records.
 */
#include "QInOut.h"

#include "BusyState.h"
#include "Compression.h"
#include "FileHelpers.h"
#include "QArg_Module.h"
#include "QInOut_Records.h"
#include "TextUtils.h"

#include <algorithm>
#include <utility>

namespace qarven {

TLoadBuffer::~TLoadBuffer()
{
    // The steps may hold counts on objects of the modules freed here.
    afterBody_.clear();
    // A module handed to the application has left a null here. One whose members were moved into a
    // live module is deleted as an empty shell.
    for (const ModuleRead& read : modules_)
        if (read.module)
            read.module->Delete();
}

TQarvObj* TLoadBuffer::FindObject(const std::string& moduleName, const std::string& objectName) const
{
    if (moduleName == "$")
        return qarven::FindObject(SystemModule->Members, objectName);
    // A read module that lacks the object does not end the search: merging keeps the live members
    // that the file does not replace, so the live module of that name is asked next.
    for (const ModuleRead& read : modules_)
        if (read.module && read.module->Name == moduleName)
            if (TQarvObj* found = qarven::FindObject(read.module->Members, objectName))
                return found;
    const Modl* module = FindModule(moduleName);
    return module ? qarven::FindObject(module->Members, objectName) : nullptr;
}

TLoadBuffer::TNested::TNested(TLoadBuffer& in) : in_(in)
{
    // With MaxNesting 256 the 257th level fails. The test precedes the increment because a
    // constructor that throws gets no destructor call, which would leave the counter one too high.
    if (in_.nesting_ == MaxNesting)
        ThrowInputError();
    ++in_.nesting_;
}

// Reads the module records into modules of its own, and merges them into the application only when the whole
// body has been read.
class TModuleFileReader {
public:
    TModuleFileReader(TLoadBuffer& in, const std::vector<std::string>& filter) : in_(in), filter_(filter) {}

    void ReadBody()
    {
        in_.Version = in_.Int32();
        if (in_.Version >= TaggedModulesVersion) {
            uint8_t next;
            while ((next = in_.Byte()) == 'm')
                readModule(in_.String());
            // The writer ends with '/'; anything else is a damaged body or none at all.
            if (next != '/')
                ThrowInputError();
        } else {
            in_.Byte();
            while (std::optional<std::string> name = in_.TryString())
                readModule(std::move(*name));
        }
        // The steps are moved out and destroyed with the loop, so the counts they hold are given
        // back before Merge.
        for (const std::function<void()>& step : std::exchange(in_.afterBody_, {}))
            step();
    }

    void Merge()
    {
        checkRoom();
        for (TLoadBuffer::ModuleRead& read : in_.modules_) {
            if (!read.merged)
                continue;
            Modl* live = FindModule(read.module->Name);
            if (!live) {
                live = std::exchange(read.module, nullptr);
                live->AttachTo(*ModuleList);
            } else {
                // A replaced object that refuses to go (a running command) stops the merge here.
                while (read.module->Members.Head)
                    replaceMember(live->Members, static_cast<TQarvObj*>(read.module->Members.Head));
            }
            ApplyExportList(*live);
        }
    }

private:
    static void replaceMember(TQarvList& list, TQarvObj* object)
    {
        if (TQarvObj* old = FindObject(list, object->Name))
            old->Delete();
        // Merge relies on this taking the object out of its former list: its loop runs until the
        // read module has no members.
        object->AttachTo(list);
    }

    void readModule(std::string name)
    {
        // Just the first colon goes, so a:b:c becomes ab:c. The filter and the module lookups see
        // the name in this form.
        if (const size_t colon = name.find(':'); colon != std::string::npos)
            name.erase(colon, 1);
        Modl& module = moduleFor(name);
        for (uint8_t tag; (tag = in_.Byte()) != '/';)
            readObject(tag, module);
    }

    Modl& moduleFor(const std::string& name)
    {
        for (const TLoadBuffer::ModuleRead& read : in_.modules_)
            if (read.module->Name == name)
                return *read.module;
        // Modules that the filter leaves out are parsed all the same, since a record carries no
        // length by which to skip it.
        const bool merged = filter_.empty() || std::ranges::find(filter_, name) != filter_.end();
        // The entry comes before the module, so that the buffer owns the module as soon as it
        // exists.
        in_.modules_.push_back({nullptr, merged});
        return *(in_.modules_.back().module = CreateObject<Modl>(nullptr, name));
    }

    void readObject(uint8_t tag, Modl& module)
    {
        TQarvObj* object = CreateRecordObject(tag);
        if (!object)
            ThrowInputError();
        try {
            object->LoadFrom(in_);
            replaceMember(module.Members, object);
        } catch (...) {
            // Once attached, the object belongs to the read module and goes with it; deleting it
            // here is for a failure before that.
            if (object->List != &module.Members)
                object->Delete();
            throw;
        }
    }

    // Merging must not stop half-way at a list that is full.
    void checkRoom() const
    {
        int32_t newModules = 0;
        for (const TLoadBuffer::ModuleRead& read : in_.modules_) {
            if (!read.merged)
                continue;
            const Modl* live = FindModule(read.module->Name);
            if (!live) {
                ++newModules;
                continue;
            }
            // Replacements take no extra room: 10 live members and 3 read ones, one of them with a
            // live name, make 12.
            int32_t count = live->Members.Count;
            for (const TMember* m = read.module->Members.Head; m; m = m->Next)
                if (!FindObject(live->Members, static_cast<const TQarvObj*>(m)->Name))
                    ++count;
            if (count > TCollect::MaxCount)
                ThrowInputError();
        }
        if (ModuleList->Count + newModules > TCollect::MaxCount)
            ThrowInputError();
    }

    TLoadBuffer& in_;
    const std::vector<std::string>& filter_;
};

namespace {

// Starts with a zlib header and not with a version, as an uncompressed body does (its two high bytes are 0).
bool looksCompressed(std::string_view body)
{
    if (body.size() < 4)
        return false;
    const auto cmf = static_cast<uint8_t>(body[0]), flg = static_cast<uint8_t>(body[1]);
    // The bytes 78 9C pass: method 8, window 7, and 30876 is a multiple of 31. Version 1064 is
    // stored as 28 04 00 00: its low four bits are also 8, but 10244 leaves 14, and both high
    // bytes are 0.
    const bool zlibHeader = (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0;
    return zlibHeader && (body[2] != 0 || body[3] != 0);
}

// The body behind the optional banner, inflated when it is a zlib stream. A compressed body that does not
// inflate is damaged (a file cut short), not an uncompressed one.
std::string fileBody(std::string_view fileBytes)
{
    if (fileBytes.starts_with(ApplicationFileBanner))
        fileBytes.remove_prefix(ApplicationFileBanner.size());
    std::string stored(fileBytes);
    if (stored.empty())  // not a stream; DecompressString would record an error for it
        return stored;
    try {
        return DecompressString(stored);
    } catch (const std::exception&) {
        if (looksCompressed(stored))
            ThrowInputError();
        return stored;
    }
}

void loadBytes(std::string_view fileBytes, const std::vector<std::string>& moduleFilter)
{
    try {
        // The buffer keeps a view of body, so body must be declared first and outlive it.
        const std::string body = fileBody(fileBytes);
        TLoadBuffer in(body);
        TModuleFileReader reader(in, moduleFilter);
        reader.ReadBody();
        reader.Merge();
    } catch (const std::exception&) {
        ThrowInputError();
    }
}

}  // namespace

void LoadModuleFile(const std::string& file, const std::vector<std::string>& moduleFilter)
{
    TBusyScope busy;
    std::string bytes;
    try {
        bytes = ReadFileToString(file);
    } catch (const EInOutError&) {
        ThrowInputError();
    }
    loadBytes(bytes, moduleFilter);
}

void LoadModuleBytes(std::string_view fileBytes, const std::vector<std::string>& moduleFilter)
{
    TBusyScope busy;
    loadBytes(fileBytes, moduleFilter);
}

void LoadApplication(const std::string& file)
{
    TBusyScope busy;
    ClearModules();
    LoadModuleFile(file);
}

std::string ModuleFileBody(const std::vector<TQarvObj*>& selection)
{
    TByteWriter out;
    out.Int32(ApplicationFileVersion);
    for (TMember* member = ModuleList->Head; member; member = member->Next) {
        auto* module = static_cast<Modl*>(member);
        // A module selected whole is finished here, so objects of it that are selected as well are
        // not written twice.
        if (std::ranges::find(selection, module) != selection.end()) {
            out.Byte('m');
            module->SaveTo(out);
            continue;
        }
        bool opened = false;
        // The module header waits for the first match. With b, a selected from one module, the
        // record holds b before a. An object that is in no listed module's members is left out.
        for (const TQarvObj* object : selection) {
            if (object->List != &module->Members)
                continue;
            if (!opened) {
                out.Byte('m');
                out.String(module->Name);
                opened = true;
            }
            object->SaveTo(out);
        }
        if (opened)
            out.Byte('/');
    }
    // Ends the module loop of ReadBody. An empty selection gives five bytes, the version and this
    // one, which load as no modules.
    out.Byte('/');
    return out.Bytes();
}

void SaveModuleFile(const std::string& file, const std::vector<TQarvObj*>& selection)
{
    // The body is complete before the file is touched, so a failing record leaves an existing file
    // alone.
    SaveStringToFile(file, ModuleFileBody(selection));
}

}  // namespace qarven
