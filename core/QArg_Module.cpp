#include "QArg_Module.h"

#include "QArg_Values.h"
#include "QCommands.h"
#include "QEnuType.h"
#include "QInOut_Bytes.h"
#include "QNodes_Export.h"
#include "QSubPr.h"

namespace qarven {

TQarvList* ModuleList = nullptr;
Modl* MainModule = nullptr;
Modl* CurrentModule = nullptr;
Modl* SystemModule = nullptr;

Modl::Modl()
{
    Exported = 1;
    Members.Owner = this;
}

Modl::~Modl()
{
    // Members still here are destroyed with the module; they must not release it while it goes.
    Members.Owner = nullptr;
    Members.Clear();
}

Modl* Modl::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Modl*>(TQarvObj::Clone(list));
    copy->Text = Text;
    copy->Flag = Flag;
    for (const TMember* member = Members.Head; member; member = member->Next)
        static_cast<const TQarvObj*>(member)->Clone(&copy->Members);
    return copy;
}

void Modl::Delete()
{
    ++RefCount;  // members freed now release the module, which must outlive the loop
    ClearList(Members);
    --RefCount;
    if (this == MainModule)
        return;
    if (CurrentModule == this)
        CurrentModule = MainModule;
    TQarvObj::Delete();
}

TQarvList* Modl::ReplacementMembers(const std::string& text, int32_t pos)
{
    if (TQarvObj* holder = Owner())
        if (Modl* locals = holder->ReplacementLocalModule())
            return &locals->Members;
    return &static_cast<Modl*>(Resolve(text, pos))->Members;
}

void Modl::SaveTo(TByteWriter& out) const
{
    TQarvObj::SaveTo(out);
    for (const TMember* member = Members.Head; member; member = member->Next)
        static_cast<const TQarvObj*>(member)->SaveTo(out);
    out.Byte('/');
}

void InitModules()
{
    RegisterValueRecords();
    RegisterCommandRecord();
    RegisterEnumerationRecords();
    RegisterSubprogramRecord();
    RegisterExportRecord();
    ModuleList = new TQarvList("modules");
    MainModule = CreateObject<Modl>(ModuleList, "main");
    ModuleList->Owner = MainModule;
    CurrentModule = MainModule;
    SystemModule = CreateObject<Modl>(nullptr, "$");
    InitSystemEnumerations();
}

void FreeModules()
{
    ClearModules();
    // Only "main" is left in the list, and nothing counts on it any more. It goes while the list is whole,
    // since its destruction reads the list's owner.
    ModuleList->Owner = nullptr;
    ModuleList->Clear();
    delete ModuleList;
    SystemModule->Delete();
    ModuleList = nullptr;
    MainModule = CurrentModule = SystemModule = nullptr;
}

Modl* FindModule(const std::string& name)
{
    return dynamic_cast<Modl*>(FindObject(*ModuleList, name));
}

void ClearModules()
{
    MainModule->Delete();
    MainModule->Text.clear();
    while (ModuleList->Tail && ModuleList->Tail != MainModule)
        static_cast<TQarvObj*>(ModuleList->Tail)->Delete();
    while (ModuleList->Head && ModuleList->Head != MainModule)
        static_cast<TQarvObj*>(ModuleList->Head)->Delete();
}

Modl* EnterModule(Modl* module)
{
    Modl* previous = CurrentModule;
    ++previous->RefCount;
    CurrentModule = module;
    return previous;
}

void LeaveModule(Modl* previous)
{
    CurrentModule = previous->Listed ? previous : MainModule;
    previous->Release();
}

}  // namespace qarven
