// The declarations of enumeration types and variables.
#include "QNodes_Decl.h"
#include "QNodes_Enum.h"

#include "QArg_Module.h"

#include <algorithm>
#include <vector>

namespace qarven {

// Arguments: the type name, then the item names. An item name may be an item of the module or of "$"
// already: the new type then shares that item.
TNode* FCEnum(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 2)
        return nullptr;
    const std::string typeName = StringOf(args[0]);
    std::vector<std::string> names;
    for (int32_t i = 1; i < count; ++i) {
        std::string name = StringOf(args[i]);
        TQarvObj* member = FindObject(CurrentModule->Members, name);
        if (name == typeName || std::find(names.begin(), names.end(), name) != names.end() ||
            (member && !dynamic_cast<EnumItm*>(member)))
            RaiseDuplicate(*args[i], name);
        names.push_back(std::move(name));
    }
    CheckNameFree(args[0]);
    CreateObject<Enum>(&CurrentModule->Members, typeName)->SetItems(names);
    return new TNode(text, pos, args, count, data);
}

// Argument 1 gives the type and the first value; a variable of Boolean is a boolean variable.
TNode* FCEnumVar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    auto* initial = count == 2 ? dynamic_cast<TEnumVarNode*>(args[1]) : nullptr;
    if (!initial)
        return nullptr;
    Enum* type;
    EnumItm* value;
    {
        TDefinitionScope definition;
        type = initial->GetEnumType();
        value = initial->GetEnumValue();
    }
    CheckNameFree(args[0]);
    const std::string name = StringOf(args[0]);
    EnumVrbl* variable = type == BooleanType() ? CreateObject<BoolVrbl>(&CurrentModule->Members, name)
                                               : CreateObject<EnumVrbl>(&CurrentModule->Members, name);
    variable->ValueType.Reset(type);
    variable->Value.Reset(value);
    return new TNode(text, pos, args, count, data);
}

}  // namespace qarven
