// Nodes of enumeration values: the types, variables and items, the steps through a type, assignments,
// comparisons, texts, and the declarations of types and variables (QNodes_EnumDecl.cpp).
#pragma once

#include "QArg.h"
#include "QEnuType.h"
#include "QNodes.h"
#include "QNodes_Element.h"
#include "SyntaxGraph.h"

#include <vector>

namespace qarven {

// An assignable enumeration value.
class TEVLeftNode : public TEnumNode {
public:
    using TEnumNode::TEnumNode;
    virtual EnumItm* GetEnumValue() = 0;
    virtual Enum* GetEnumType() = 0;
    virtual void SetEnumValue(EnumItm* item) = 0;
};

// An enumeration value with the types it may belong to.
class TEVRightNode : public TEnumNode {
public:
    using TEnumNode::TEnumNode;
    virtual EnumItm* GetEnumValue() = 0;
    virtual std::vector<Enum*> GetEnumTypes() = 0;
};

// A reference to an enumeration type, found again by name once deleted.
class TEnumTypeNode : public TElementNode {
public:
    using TElementNode::TElementNode;
    Enum* Type() { return static_cast<Enum*>(Object()); }
};

// The type and first value of a variable being declared.
class TEnumVarNode : public TNode {
public:
    using TNode::TNode;
    virtual Enum* GetEnumType() = 0;
    virtual EnumItm* GetEnumValue() = 0;
};

// Children: type node [, value]; the value is fixed while parsing.
class TNewEnumVarNode : public TEnumVarNode {
public:
    using TEnumVarNode::TEnumVarNode;
    Enum* GetEnumType() override { return static_cast<TEnumTypeNode*>(Child(0))->Type(); }
    EnumItm* GetEnumValue() override { return Value.Get(); }
    TQarvRef<EnumItm> Value;
};

// Child: an enumeration target whose type and value the new variable copies.
class TCopyEnumVarNode : public TEnumVarNode {
public:
    using TEnumVarNode::TEnumVarNode;
    Enum* GetEnumType() override { return static_cast<TEVLeftNode*>(Child(0))->GetEnumType(); }
    EnumItm* GetEnumValue() override { return static_cast<TEVLeftNode*>(Child(0))->GetEnumValue(); }
};

// Child: the element reference of an enumeration (or boolean) variable; GetRef is the variable.
class TELeftVrbl : public TEVLeftNode {
public:
    using TEVLeftNode::TEVLeftNode;
    void* GetRef() override { return variable(); }
    EnumItm* GetEnumValue() override { return variable()->Value.Get(); }
    Enum* GetEnumType() override { return variable()->ValueType.Get(); }
    void SetEnumValue(EnumItm* item) override { variable()->Value.Reset(item); }

private:
    EnumVrbl* variable() { return static_cast<EnumVrbl*>(static_cast<TElementNode*>(Child(0))->Object()); }
};

// Children: the name (and module) of an item.
class TEnumItemNode : public TEVRightNode {
public:
    using TEVRightNode::TEVRightNode;
    EnumItm* GetEnumValue() override { return Item.Get(); }
    std::vector<Enum*> GetEnumTypes() override;
    TQarvRef<EnumItm> Item;
};

// The value of an enumeration target (child 0) with its one type.
class TRightEnumNode : public TEVRightNode {
public:
    using TEVRightNode::TEVRightNode;
    EnumItm* GetEnumValue() override { return target()->GetEnumValue(); }
    std::vector<Enum*> GetEnumTypes() override { return {target()->GetEnumType()}; }

protected:
    TEVLeftNode* target() { return static_cast<TEVLeftNode*>(Child(0)); }
};

// The item after / before the target's value in the target's type, going round at the ends.
class TGetNextEnumNode : public TRightEnumNode { public: using TRightEnumNode::TRightEnumNode; EnumItm* GetEnumValue() override; };
class TGetPrevEnumNode : public TRightEnumNode { public: using TRightEnumNode::TRightEnumNode; EnumItm* GetEnumValue() override; };

// Values taken from a type (child 0).
class TTypeValueNode : public TEVRightNode {
public:
    using TEVRightNode::TEVRightNode;
    std::vector<Enum*> GetEnumTypes() override { return {type()}; }

protected:
    Enum* type() { return static_cast<TEnumTypeNode*>(Child(0))->Type(); }
};
class TGetFirstEnumNode : public TTypeValueNode { public: using TTypeValueNode::TTypeValueNode; EnumItm* GetEnumValue() override; };
class TGetLastEnumNode : public TTypeValueNode { public: using TTypeValueNode::TTypeValueNode; EnumItm* GetEnumValue() override; };
// Children: type, index: item n counted from 1, from the end for 0 and below, going round beyond.
class TGetElemEnumNode : public TTypeValueNode { public: using TTypeValueNode::TTypeValueNode; EnumItm* GetEnumValue() override; };

// Child: type: the number of its items.
class TGetCountEnumNode : public TNumericNode { public: using TNumericNode::TNumericNode; long double GetReal() override; };
// Children: type, value: the 1-based place of the value in the type, 0 when absent.
class TGetIndexEnumNode : public TNumericNode { public: using TNumericNode::TNumericNode; long double GetReal() override; };

// Children: target, value.
class TFEqEnum : public TNode { public: using TNode::TNode; void Execute() override; };
// Children: value, operator (Kind 1 "=", else "<>"), value.
class TCompEnumNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };
// Children: value, then the values of the list.
class TIneListNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };

// The name of a value: Kind 1 of a target's value, else of a value node.
class TStrEnumNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// The item names of a type, joined by ",".
class TStrEnumTypeNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };

// How a type is named in messages: its module and "::" in front, unless it is a system type.
std::string EnumTypePrefix(const Enum* type);

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FCEnum)
QARVEN_ACTION(FCEnumVar)
QARVEN_ACTION(EnumType)
QARVEN_ACTION(CheckSystemEnumType)
QARVEN_ACTION(NewEnumVar)
QARVEN_ACTION(CopyEnumVar)
QARVEN_ACTION(EnumVar)
QARVEN_ACTION(EnumItem)
QARVEN_ACTION(RightEnum)
QARVEN_ACTION(FEqEnum)
QARVEN_ACTION(CompEnum)
QARVEN_ACTION(GetIndexEnum)
QARVEN_ACTION(GetNextEnum)
QARVEN_ACTION(GetPrevEnum)
QARVEN_ACTION(GetFirstEnum)
QARVEN_ACTION(GetLastEnum)
QARVEN_ACTION(GetElemEnum)
QARVEN_ACTION(GetCountEnum)
QARVEN_ACTION(StrEnum)
QARVEN_ACTION(StrEnumType)
QARVEN_ACTION(InEnumList)
#undef QARVEN_ACTION

}  // namespace qarven
