// References to named run-time objects, and the real and string variables reached through them.
#pragma once

#include "QArg.h"
#include "QArg_Values.h"
#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Holds one count on its Target; once the Target has been deleted, the next use finds its same-named
// replacement and moves the count there.
class TElementNode : public TNode {
public:
    TElementNode(const SourceText& text, int32_t pos, TUserData kind, TQarvObj* target)
        : TNode(text, pos, nullptr, 0, kind), Target(target)
    {
    }
    void GetString(std::string& out) override { out = Target->Name; }
    // The run-time object itself.
    void* GetRef() override { return Object(); }
    TQarvObj* Object() { return Target.Current(*Text, Pos); }

    TQarvRef<TQarvObj> Target;
};

// Child 0 is the element reference of a Varr / Strn; GetRef is the address of its Value.
class TRLeftVar final : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    void* GetRef() override { return &Storage(); }
    long double GetReal() override { return Storage(); }
    // Inline, so that a value computed for the variable stays in the floating-point unit: handing an extended
    // real to a function goes through memory.
    long double& Storage() { return static_cast<Varr*>(static_cast<TElementNode*>(Child(0))->Object())->Value; }
};

class TSLeftVar : public TSLeftNode {
public:
    using TSLeftNode::TSLeftNode;
    void* GetRef() override;
    void GetString(std::string& out) override { out = *static_cast<std::string*>(GetRef()); }
};

// Child 0 is the element reference of a Compl; GetRef is the address of its Value.
class TComplVar : public TComplLeftNode {
public:
    using TComplLeftNode::TComplLeftNode;
    void* GetRef() override;
};

// The object an element-reference argument names (none when the argument is no element reference).
TQarvObj* ElementTarget(TNode* node);

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(Element)
QARVEN_ACTION(FModule)
QARVEN_ACTION(Rvariable)
QARVEN_ACTION(Svariable)
QARVEN_ACTION(CheckCompl)
QARVEN_ACTION(Rarray)
QARVEN_ACTION(Sarray)
QARVEN_ACTION(Carray)
QARVEN_ACTION(Table)
#undef QARVEN_ACTION

}  // namespace qarven
