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
    // The module reader takes this tag to choose the class, so LoadFrom starts behind it.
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
    // A record is loaded before its object is attached, so Module is still null: names that the
    // system module lacks become unlisted items until AttachTo binds them.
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

namespace {

// The type and value of a variable read from their names; an unknown type fails the read with error 144.
void bindRead(EnumVrbl& variable, const TLoadBuffer& in, const std::string& moduleName, const std::string& typeName,
              const std::string& itemName)
{
    TQarvObj* found = in.FindObject(moduleName, typeName);
    // The type must be exactly Enum; an object of a derived class is refused too.
    if (!found || typeid(*found) != typeid(Enum)) {
        ErrorState().errorName = moduleName + "::" + typeName;
        SetError(" ", 1, 144);
        ThrowInputError();
    }
    auto* type = static_cast<Enum*>(found);
    variable.ValueType.Reset(type);
    // The search order is that of SetItems, so a name leads to the same object that the
    // enumeration holds.
    EnumItm* item = FindItem(*SystemModule, itemName);
    if (!item && type->Module)
        item = FindItem(*type->Module, itemName);
    variable.Value.Reset(item);
}

}  // namespace

void EnumVrbl::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    std::string moduleName = in.String();
    std::string typeName = in.String();
    std::string itemName = in.String();
    if (in.FindObject(moduleName, typeName)) {
        bindRead(*this, in, moduleName, typeName, itemName);
        return;
    }
    // The type may be in a module written after this one.
    in.AfterBody([&in, variable = TQarvRef<EnumVrbl>(this), moduleName = std::move(moduleName),
                  typeName = std::move(typeName), itemName = std::move(itemName)] {
        // Runs when ReadBody has read the last module, while the buffer behind in still exists.
        // The captured count keeps the variable alive even if a later record of the same name has
        // replaced it.
        bindRead(*variable.Get(), in, moduleName, typeName, itemName);
    });
}

void BoolVrbl::SaveTo(TByteWriter& out) const
{
    out.Byte('l');
    EnumVrbl::SaveTo(out);
}

void BoolVrbl::LoadFrom(TLoadBuffer& in)
{
    // EnumVrbl::SaveTo wrote its own tag behind the 'l'. It has to be consumed here, as
    // EnumVrbl::LoadFrom does not read it.
    if (in.Byte() != 'n')
        ThrowInputError();
    EnumVrbl::LoadFrom(in);
}

void RegisterEnumerationRecords()
{
    // The letters must match those that the SaveTo methods write; readObject refuses a tag that
    // gives no object.
    RegisterObjectRecord('u', []() -> TQarvObj* { return new Enum; });
    RegisterObjectRecord('n', []() -> TQarvObj* { return new EnumVrbl; });
    RegisterObjectRecord('l', []() -> TQarvObj* { return new BoolVrbl; });
}

}  // namespace qarven
