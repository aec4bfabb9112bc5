// The application-file records of enumerations and their variables.
#include "QArg_Module.h"
#include "QEnuType.h"
#include "QInOut.h"
#include "QInOut_Records.h"

#include "Errors.h"

#include <typeinfo>

namespace qarven {

void Enum::SaveTo(TByteWriter& out) const
{
    out.Byte('u');
    TQarvObj::SaveTo(out);
    std::vector<std::string> names;
    for (const EnumItm* item : Items)
        names.push_back(item->Name);
    out.StringList(names);
}

void Enum::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    SetItems(in.StringList());
}

void EnumVrbl::SaveTo(TByteWriter& out) const
{
    out.Byte('n');
    TQarvObj::SaveTo(out);
    const Enum* type = ValueType.Get();
    const Modl* module = type ? type->Module : nullptr;
    out.String(!module || module == SystemModule ? std::string("$") : module->Name);
    out.String(type ? type->Name : std::string());
    out.String(Value ? Value->Name : std::string());
}

void EnumVrbl::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    const std::string moduleName = in.String();
    const std::string typeName = in.String();
    TQarvObj* found = in.FindObject(moduleName, typeName);
    if (!found || typeid(*found) != typeid(Enum)) {
        ErrorState().errorName = moduleName + "::" + typeName;
        SetError(" ", 1, 144);
        ThrowInputError();
    }
    auto* type = static_cast<Enum*>(found);
    ValueType.Reset(type);
    const std::string itemName = in.String();
    EnumItm* item = FindItem(*SystemModule, itemName);
    if (!item && type->Module)
        item = FindItem(*type->Module, itemName);
    Value.Reset(item);
}

void BoolVrbl::SaveTo(TByteWriter& out) const
{
    out.Byte('l');
    EnumVrbl::SaveTo(out);
}

void BoolVrbl::LoadFrom(TLoadBuffer& in)
{
    if (in.Byte() != 'n')
        ThrowInputError();
    EnumVrbl::LoadFrom(in);
}

void RegisterEnumerationRecords()
{
    RegisterObjectRecord('u', []() -> TQarvObj* { return new Enum; });
    RegisterObjectRecord('n', []() -> TQarvObj* { return new EnumVrbl; });
    RegisterObjectRecord('l', []() -> TQarvObj* { return new BoolVrbl; });
}

}  // namespace qarven
