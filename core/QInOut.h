// Application files: the modules of an application with all their objects. A file is read whole and merged
// into the running application, or written from a selection of modules and objects.
//
// Layout: an optional banner; the body, zlib-compressed or as it stands; in the body the int32 version, then
// module records ('m', the name, object records, '/') up to a byte other than 'm' (bodies before version 860:
// one byte, then module records without the 'm', up to where no module name can be read). Object records:
// a tag byte, the name, the class's payload (QInOut_Records.h).
#pragma once

#include "QInOut_Bytes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qarven {

class Modl;
class TQarvObj;

inline constexpr int32_t ApplicationFileVersion = 1064;
// From this version on every module record starts with 'm'.
inline constexpr int32_t TaggedModulesVersion = 860;
// 61 bytes, the last one a blank.
inline constexpr std::string_view ApplicationFileBanner =
    "QARVEN file. Any investigation of this file is prohibited!!! ";

// The body of an application file while its records are read, with what the records may ask of the read.
class TLoadBuffer : public TByteReader {
public:
    static constexpr int MaxNesting = 256;

    explicit TLoadBuffer(std::string_view body) : TByteReader(body) {}
    TLoadBuffer(const TLoadBuffer&) = delete;
    TLoadBuffer& operator=(const TLoadBuffer&) = delete;
    // Frees what was read and not merged.
    ~TLoadBuffer();

    // For a record that refers to an object of some module (an enumeration variable to its enumeration): the
    // object as the application will hold it after this read, that is the one read from this file so far, else
    // the one already there; "$" is the system module. None when there is none.
    TQarvObj* FindObject(const std::string& moduleName, const std::string& objectName) const;

    // Held by a record while it reads the records nested in it: a file cannot nest them without bound.
    class TNested {
    public:
        explicit TNested(TLoadBuffer& in);
        TNested(const TNested&) = delete;
        TNested& operator=(const TNested&) = delete;
        ~TNested() { --in_.nesting_; }

    private:
        TLoadBuffer& in_;
    };

    // For a record that refers to an object that may come later in the file (an enumeration variable to the
    // enumeration of a module written after its own): step runs once the whole body has been read.
    void AfterBody(std::function<void()> step) { afterBody_.push_back(std::move(step)); }

    // The version of the file; forms read their fields by it.
    int32_t Version = 0;

private:
    friend class TModuleFileReader;
    struct ModuleRead {
        Modl* module;  // unattached until merged
        bool merged;   // false for the modules that the filter leaves out
    };
    std::vector<ModuleRead> modules_;
    std::vector<std::function<void()>> afterBody_;
    int nesting_ = 0;
};

// Merges the modules of the file into the running application: a module of the same name takes the file's
// objects, each replacing a same-named one; a new module joins the tail of the module list. A non-empty filter
// merges only the modules it names (the others are read past). The file is read and checked whole before
// anything is merged, so a failure of any kind leaves the application as it was; it raises EInOutError
// "Input error" (code 73). The busy state is raised meanwhile.
void LoadModuleFile(const std::string& file, const std::vector<std::string>& moduleFilter = {});
// The same on the bytes of a file.
void LoadModuleBytes(std::string_view fileBytes, const std::vector<std::string>& moduleFilter = {});
// ClearModules, then LoadModuleFile: a failure leaves an empty application.
void LoadApplication(const std::string& file);

// The body that SaveModuleFile writes: each module of the module list in order, whole when it is selected,
// otherwise with its selected objects in selection order (none: the module is left out).
std::string ModuleFileBody(const std::vector<TQarvObj*>& selection);
// Writes ModuleFileBody(selection) to file, with neither banner nor compression. EInOutError "Can't create
// file" (156) or "Error writing file" (157) when that fails.
void SaveModuleFile(const std::string& file, const std::vector<TQarvObj*>& selection);

// Run for each module that a file has been merged into: the module's export list marks the members it names
// (a missing name leaves error 8 pending); a module without one exports every member.
void ApplyExportList(Modl& module);

}  // namespace qarven
