/*
 * Creates variables, strings, tables, arrays and modules at the moment their declarations are
 * parsed. Values and shapes are evaluated with the definition flag on, so that code calling
 * RefuseInDefinition raises instead of running. Real and string values are computed before their
 * object exists, whereas a table or array is created first and then filled in place.
 */
#include "QNodes_Decl.h"

#include "Errors.h"
#include "QArg_Module.h"
#include "QArg_Values.h"

namespace qarven {

namespace {

// What every declaration gives back: a node holding its arguments, never executed.
TNode* holder(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData data)
{
    return new TNode(text, pos, args, count, data);
}

}  // namespace

// One flag serves the whole program; it is returned by reference so that TDefinitionScope can set
// and restore it.
bool& InDefinition()
{
    static bool on = false;
    return on;
}

void RefuseInDefinition(const TNode& node)
{
    if (InDefinition())
        RaiseError(*node.Text, node.Pos, 125);
}

void RaiseDuplicate(const TNode& nameNode, const std::string& name)
{
    // The name must be stored first, because RaiseError does not come back.
    ErrorState().errorName = name;
    RaiseError(*nameNode.Text, nameNode.Pos, 6);
}

void CheckNameFree(TNode* nameNode)
{
    const std::string name = StringOf(nameNode);
    // System names are reserved in every module, but a name used only in some other module is
    // free.
    if (FindObject(CurrentModule->Members, name) || FindObject(SystemModule->Members, name))
        RaiseDuplicate(*nameNode, name);
}

TNode* FCVar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 2)
        return nullptr;
    long double value;
    {
        // The block ends the scope before the object is created. As evaluation comes first, a
        // value that raises leaves no variable behind.
        TDefinitionScope definition;
        value = args[1]->GetReal();
    }
    CheckNameFree(args[0]);
    CreateObject<Varr>(&CurrentModule->Members, StringOf(args[0]))->Value = value;
    return holder(text, pos, args, count, data);
}

TNode* FCStr(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 2)
        return nullptr;
    std::string value;
    {
        TDefinitionScope definition;
        args[1]->GetString(value);
    }
    CheckNameFree(args[0]);
    CreateObject<Strn>(&CurrentModule->Members, StringOf(args[0]))->Value = std::move(value);
    return holder(text, pos, args, count, data);
}

namespace {

// A table or array declaration: the object is made under its name, then the shape node fills it, while the
// variable-definition flag is on.
template <class ShapeNode, class Object>
TNode* declareShaped(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    // The shape is tested before anything is created, so a failed match has no side effect.
    auto* shape = count >= 2 ? dynamic_cast<ShapeNode*>(args[1]) : nullptr;
    if (!shape)
        return nullptr;
    CheckNameFree(args[0]);
    auto* object = CreateObject<Object>(&CurrentModule->Members, StringOf(args[0]));
    TDefinitionScope definition;
    shape->EvaluateInto(*object);
    return holder(text, pos, args, count, data);
}

}  // namespace

TNode* FCTab(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return declareShaped<TTabNode, Tabl>(text, pos, args, count, data);
}

TNode* FCArr(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return declareShaped<TArrayNode, Arrr>(text, pos, args, count, data);
}

TNode* FCMdl(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 1)
        return nullptr;
    const std::string name = StringOf(args[0]);
    // Naming a module that already exists is no error, unlike the other declarations; the existing
    // module stays as it is.
    if (!FindObject(*ModuleList, name))
        CreateObject<Modl>(ModuleList, name);
    return holder(text, pos, args, count, data);
}

}  // namespace qarven
