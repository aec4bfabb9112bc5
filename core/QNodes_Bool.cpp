/*
 * Evaluates boolean variables, literals and file-system tests, and builds their nodes during
 * parsing. A boolean variable stores an enumeration item, so its truth is decided by comparing
 * that item with TrueItem(), and assignment stores either TrueItem() or FalseItem(). The actions
 * return nullptr for no match; the class tests they make are what allow the run-time code to cast
 * its children unchecked. A declaration creates its variable while parsing, and BoolVar later
 * turns a reference to it into a node that can be read and assigned.
 */
#include "QNodes_Bool.h"

#include "QArg_Module.h"
#include "QEnuType.h"
#include "QNodes_Decl.h"
#include "QNodes_Element.h"
#include "TextUtils.h"

#include <filesystem>
#include <typeinfo>

namespace qarven {

namespace {

BoolVrbl* variableOf(TNode& node) { return static_cast<BoolVrbl*>(static_cast<TElementNode*>(node.Child(0))->Object()); }

// The error_code overload reports a failed lookup through the returned status instead of an
// exception, so a missing path makes both tests false.
std::filesystem::file_status statusOf(TNode* nameNode)
{
    std::error_code error;
    return std::filesystem::status(NativePath(StringOf(nameNode)), error);
}

template <class NodeClass>
TNode* make(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, pos, args, count, data);
}

}  // namespace

void* TBoolVarNode::GetRef() { return variableOf(*this); }
bool TBoolVarNode::GetBool() { return variableOf(*this)->Value.Get() == TrueItem(); }
void TBoolVarNode::SetBoolValue(EnumItm* item) { variableOf(*this)->Value.Reset(item); }

EnumItm* TNewBoolVarNode::Value() const { return Count() == 1 && Child(0)->Kind.value == 2 ? TrueItem() : FalseItem(); }

void TFEqBool::Execute()
{
    // The source is read before the target changes, so the expression may use the target's old
    // value.
    const bool value = Child(1)->GetBool();
    static_cast<TBoolVarNode*>(Child(0))->SetBoolValue(value ? TrueItem() : FalseItem());
}

bool TFileExistNode::GetBool()
{
    const std::filesystem::file_status status = statusOf(Child(0));
    // Whatever exists and is not a directory counts as a file.
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// For another Kind the name is not even evaluated and the disk is not touched.
bool TFolderExistNode::GetBool() { return Kind.value == 1 && std::filesystem::is_directory(statusOf(Child(0))); }

TNode* FCBoolVar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    auto* initial = count == 2 ? dynamic_cast<TNewBoolVarNode*>(args[1]) : nullptr;
    if (!initial)
        return nullptr;
    // The check must come before the creation, or the new variable would be found as its own
    // duplicate.
    CheckNameFree(args[0]);
    auto* variable = CreateObject<BoolVrbl>(&CurrentModule->Members, StringOf(args[0]));
    variable->ValueType.Reset(BooleanType());
    variable->Value.Reset(initial->Value());
    return new TNode(text, pos, args, count, data);
}

TNode* NewBoolVar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TNewBoolVarNode>(text, pos, args, count, data); }

TNode* BoolVar(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    TQarvObj* target = count > 0 ? ElementTarget(args[0]) : nullptr;
    // The exact class is required, and just the element reference is kept as a child.
    return target && typeid(*target) == typeid(BoolVrbl) ? make<TBoolVarNode>(text, pos, args, 1, data) : nullptr;
}

TNode* EnumBool(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 ? make<TEnumBoolNode>(text, pos, args, count, data) : nullptr;
}

TNode* EnumTrue(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TEnumTrueNode>(text, pos, args, count, data); }
TNode* EnumFalse(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TEnumFalseNode>(text, pos, args, count, data); }

TNode* FEqBool(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count == 2 && dynamic_cast<TBoolVarNode*>(args[0]) ? make<TFEqBool>(text, pos, args, count, data) : nullptr;
}

TNode* FileExist(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 ? make<TFileExistNode>(text, pos - 1, args, count, data) : nullptr;
}

TNode* FolderExist(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 ? make<TFolderExistNode>(text, pos - 1, args, count, data) : nullptr;
}

}  // namespace qarven
