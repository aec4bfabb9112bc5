/*
 * Links enumerations and items in both directions: an enumeration lists its items with one count
 * on each, and an item lists its enumerations with its index in each and one count on each.
 * SetItems, Clone and AttachTo make both halves of a link and releaseItems undoes both, while the
 * destructors just erase pointers. An enumeration without a module gets unlisted items, which
 * AttachTo later binds to the module's members. InitSystemEnumerations needs SystemModule and must
 * run before the Boolean accessors, which return null until then.
 */
#include "QEnuType.h"

#include "QArg_Module.h"

#include <algorithm>

namespace qarven {

namespace {

Enum* booleanType = nullptr;
EnumItm* trueItem = nullptr;
EnumItm* falseItem = nullptr;

Enum* systemEnumeration(const std::string& name, const std::vector<std::string>& items)
{
    auto* type = CreateObject<Enum>(&SystemModule->Members, name);
    type->SetItems(items);
    return type;
}

}  // namespace

EnumItm::~EnumItm()
{
    // Only a module destroyed with its members still listed gets here with enumerations left.
    for (const TypeEntry& entry : Types) {
        std::vector<EnumItm*>& items = entry.Type->Items;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
    }
}

EnumItm* EnumItm::Clone(TQarvList* list) const { return static_cast<EnumItm*>(TQarvObj::Clone(list)); }

void EnumItm::AddType(Enum* type, int32_t index)
{
    Types.push_back({type, index});
    ++type->RefCount;
}

void EnumItm::RemoveType(Enum* type)
{
    auto entry = std::find_if(Types.begin(), Types.end(), [type](const TypeEntry& e) { return e.Type == type; });
    if (entry == Types.end())
        return;
    // The entry goes before the count is given back, because Release may destroy the enumeration.
    Types.erase(entry);
    type->Release();
}

int32_t EnumItm::IndexIn(const Enum* type) const
{
    // The index depends on the enumeration: in one made of true, red the system item true has
    // index 0, while in Boolean it has 1. An item listed twice gives its first index.
    for (const TypeEntry& entry : Types)
        if (entry.Type == type)
            return entry.Index;
    return -1;
}

Enum::~Enum()
{
    for (EnumItm* item : Items) {
        std::vector<EnumItm::TypeEntry>& types = item->Types;
        types.erase(std::remove_if(types.begin(), types.end(), [this](const EnumItm::TypeEntry& e) { return e.Type == this; }),
                    types.end());
    }
}

Enum* Enum::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Enum*>(TQarvObj::Clone(list));
    copy->Items = Items;
    for (size_t k = 0; k < Items.size(); ++k) {
        Items[k]->AddType(copy, static_cast<int32_t>(k));
        ++Items[k]->RefCount;
    }
    return copy;
}

std::string Enum::GetText() const
{
    std::string text = Name + "=(";
    for (size_t k = 0; k < Items.size(); ++k)
        text += (k ? "," : "") + Items[k]->Name;
    return text + ")";
}

void Enum::AttachTo(TQarvList& list)
{
    TQarvObj::AttachTo(list);
    Module = dynamic_cast<Modl*>(list.Owner);
    if (!Module)
        return;
    for (size_t k = 0; k < Items.size(); ++k) {
        EnumItm* item = Items[k];
        // Items that a module already holds, such as those of the system module, stay where they
        // are.
        if (item->OwnList)
            continue;
        TQarvObj* member = FindObject(Module->Members, item->Name);
        if (auto* same = dynamic_cast<EnumItm*>(member)) {
            // The new link is complete before the old one goes, so the enumeration's count cannot
            // reach zero in between. With the unlisted items a, a the first is attached and the
            // second gives way to it, so both places hold one object.
            same->AddType(this, static_cast<int32_t>(k));
            ++same->RefCount;
            Items[k] = same;
            item->Listed = 0;
            item->RemoveType(this);
            item->Release();
            continue;
        }
        if (member)
            member->Delete();
        item->AttachTo(Module->Members);
    }
}

void Enum::releaseItems()
{
    // Items is emptied first: a count given back by RemoveType may destroy the enumeration, whose
    // destructor walks Items. Release comes last in the loop because it may destroy the item.
    const std::vector<EnumItm*> items = std::move(Items);
    Items.clear();
    for (EnumItm* item : items) {
        item->RemoveType(this);
        item->Release();
    }
}

void Enum::Delete()
{
    // Listed until the inherited deletion, so the counts that the items give back cannot free it meanwhile.
    const std::vector<EnumItm*> items = Items;
    // The extra count keeps each item alive until its Types has been examined below.
    for (EnumItm* item : items)
        ++item->RefCount;
    releaseItems();
    // An item that no other enumeration has is deleted with this one, so that its name becomes free again.
    for (EnumItm* item : items) {
        const bool orphan = item->Types.empty() && item->Listed;
        item->Release();
        if (orphan)
            item->Delete();
    }
    TQarvObj::Delete();
}

void Enum::SetItems(const std::vector<std::string>& names)
{
    releaseItems();
    for (const std::string& name : names) {
        EnumItm* item = FindItem(*SystemModule, name);
        if (!item && Module)
            item = FindItem(*Module, name);
        if (!item)
            item = CreateObject<EnumItm>(Module ? &Module->Members : nullptr, name);
        // Taken before push_back, the size is the position that the item is about to get: 0 for
        // the first name.
        item->AddType(this, static_cast<int32_t>(Items.size()));
        ++item->RefCount;
        Items.push_back(item);
    }
}

EnumVrbl* EnumVrbl::Clone(TQarvList* list) const
{
    auto* copy = static_cast<EnumVrbl*>(TQarvObj::Clone(list));
    copy->Value = Value;
    copy->ValueType = ValueType;
    return copy;
}

std::string EnumVrbl::GetText() const { return Name + "=" + (Value ? Value->Name : std::string()); }

void InitSystemEnumerations()
{
    booleanType = systemEnumeration("Boolean", {"false", "true"});
    falseItem = booleanType->Items[0];
    trueItem = booleanType->Items[1];
    systemEnumeration("OnOff", {"on", "off"});
    systemEnumeration("UniformGauss", {"uniform", "gauss"});
}

Enum* BooleanType() { return booleanType; }
EnumItm* TrueItem() { return trueItem; }
EnumItm* FalseItem() { return falseItem; }

EnumItm* FindItem(const Modl& module, const std::string& name)
{
    // A member of another kind gives null, just as a missing name does.
    return dynamic_cast<EnumItm*>(FindObject(module.Members, name));
}

}  // namespace qarven
