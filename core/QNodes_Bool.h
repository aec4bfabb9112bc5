// Booleans: variables whose value is an item of the system type Boolean, the literals, assignment, and the
// tests whether a file or a folder exists.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

class EnumItm;

// Child: the element reference of a boolean variable; GetRef is the variable.
class TBoolVarNode : public TBooleanNode {
public:
    using TBooleanNode::TBooleanNode;
    void* GetRef() override;
    bool GetBool() override;
    virtual void SetBoolValue(EnumItm* item);
};

// The initial value of a boolean being declared: true when its one child has Kind 2.
class TNewBoolVarNode : public TNode {
public:
    using TNode::TNode;
    EnumItm* Value() const;
};

// Child: a boolean, passed through.
class TEnumBoolNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override { return Child(0)->GetBool(); } };
class TEnumTrueNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override { return true; } };
class TEnumFalseNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override { return false; } };

// Children: boolean target, boolean.
class TFEqBool : public TNode { public: using TNode::TNode; void Execute() override; };

// Child: a file or folder name of the language. The folder test answers only for Kind 1.
class TFileExistNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };
class TFolderExistNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FCBoolVar)
QARVEN_ACTION(NewBoolVar)
QARVEN_ACTION(BoolVar)
QARVEN_ACTION(EnumBool)
QARVEN_ACTION(EnumTrue)
QARVEN_ACTION(EnumFalse)
QARVEN_ACTION(FEqBool)
QARVEN_ACTION(FileExist)
QARVEN_ACTION(FolderExist)
#undef QARVEN_ACTION

}  // namespace qarven
