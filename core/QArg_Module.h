// Modules: named namespaces of run-time objects, the list of modules, and which module is current.
#pragma once

#include "QArg.h"

#include <cstdint>
#include <string>

namespace qarven {

class Modl : public TQarvObj {
public:
    Modl();
    ~Modl() override;

    TQarvObj* CreateSameClass() const override { return new Modl; }
    // Also copies Text and Flag and clones every member into the copy's list.
    Modl* Clone(TQarvList* list) const override;
    // Deletes every member; then the module itself, except "main", which stays (empty).
    void Delete() override;
    TQarvList* ReplacementMembers(const std::string& text, int32_t pos) override;
    // The module record of an application file: the name, the records of all members in list order, '/'.
    void SaveTo(TByteWriter& out) const override;

    TQarvList Members;  // its Owner is this module
    std::string Text;
    uint8_t Flag = 0;
};

// The list "modules", owned by "main"; "main" is its first member.
extern TQarvList* ModuleList;
extern Modl* MainModule;
extern Modl* CurrentModule;
// "$": unattached, holds the system enumerations.
extern Modl* SystemModule;

// Makes the module globals; the player and the tests call it once before anything uses them.
void InitModules();
// Frees them again, after every node tree, frame and holder has let go of its objects.
void FreeModules();

// The module of that name in the module list (none when absent or not a module).
Modl* FindModule(const std::string& name);

// Deletes the members of "main" (which stays, with an empty Text) and every other module.
void ClearModules();

// Makes module current and returns the previous current module, which keeps a count until LeaveModule.
Modl* EnterModule(Modl* module);
// Makes previous current again, or "main" when previous has been deleted meanwhile, and releases it.
void LeaveModule(Modl* previous);

// EnterModule for the lifetime of the scope.
class TModuleScope {
public:
    explicit TModuleScope(Modl* module) : previous_(EnterModule(module)) {}
    TModuleScope(const TModuleScope&) = delete;
    TModuleScope& operator=(const TModuleScope&) = delete;
    ~TModuleScope() { LeaveModule(previous_); }

private:
    Modl* previous_;
};

}  // namespace qarven
