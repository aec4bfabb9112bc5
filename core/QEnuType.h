// Enumerations: ordered lists of named items. An item is a member of a module and may belong to several
// enumerations; booleans are the items of the system enumeration Boolean.
#pragma once

#include "QArg.h"

#include <string>
#include <vector>

namespace qarven {

class Enum;
class Modl;

class EnumItm : public TQarvObj {
public:
    ~EnumItm() override;

    TQarvObj* CreateSameClass() const override { return new EnumItm; }
    // A copy that belongs to no enumeration.
    EnumItm* Clone(TQarvList* list) const override;
    // Nothing: its enumerations' records build it again.
    void SaveTo(TByteWriter&) const override {}

    // Adds the item to the enumeration at index (0-based), holding one count on it.
    void AddType(Enum* type, int32_t index);
    // Drops the first entry of that enumeration and its count.
    void RemoveType(Enum* type);
    // The index of the item in the enumeration, or -1.
    int32_t IndexIn(const Enum* type) const;

    struct TypeEntry {
        Enum* Type;
        int32_t Index;
    };
    std::vector<TypeEntry> Types;  // in the order the item joined them
};

class Enum : public TQarvObj {
public:
    ~Enum() override;

    TQarvObj* CreateSameClass() const override { return new Enum; }
    // The copy shares the item objects.
    Enum* Clone(TQarvList* list) const override;
    // Name "=(" item names joined by "," ")".
    std::string GetText() const override;
    // Binds items that belong to no list to the new module's members (an item of that name there replaces
    // it; any other member of that name gives way).
    void AttachTo(TQarvList& list) override;
    // Every item leaves the enumeration first; items of no other enumeration are deleted.
    void Delete() override;
    // The record holds the item names; a loaded enumeration builds its items, and binds them to the module
    // it is attached to.
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    // Builds the items from their names: an item of "$" first, else the module's item of that name, else a new
    // item in the module (an unlisted one without a module).
    void SetItems(const std::vector<std::string>& names);
    // Item lists are the same when they hold the same item objects in the same order.
    bool SameItems(const Enum& other) const { return Items == other.Items; }

    std::vector<EnumItm*> Items;  // one count on each
    Modl* Module = nullptr;       // whose members the items are

private:
    void releaseItems();
};

// A variable of an enumeration type. It holds counts on its value and type, so that deleting an enumeration
// cannot leave a variable pointing into freed objects.
class EnumVrbl : public TQarvObj {
public:
    TQarvObj* CreateSameClass() const override { return new EnumVrbl; }
    EnumVrbl* Clone(TQarvList* list) const override;
    // Name "=" item name.
    std::string GetText() const override;
    // The record names the module and the type, and the item. An unknown type fails the load with error 144;
    // an unknown item leaves the variable without a value.
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    TQarvRef<EnumItm> Value;
    TQarvRef<Enum> ValueType;
};

// Its record is a whole enumeration-variable record behind a tag of its own.
class BoolVrbl : public EnumVrbl {
public:
    TQarvObj* CreateSameClass() const override { return new BoolVrbl; }
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;
};

// Lets application files hold enumerations and their variables.
void RegisterEnumerationRecords();

// Makes Boolean (false, true), OnOff (on, off) and UniformGauss (uniform, gauss) in the system module.
void InitSystemEnumerations();
Enum* BooleanType();
EnumItm* TrueItem();
EnumItm* FalseItem();

// The item of that name among the members of the module, or none.
EnumItm* FindItem(const Modl& module, const std::string& name);

}  // namespace qarven
