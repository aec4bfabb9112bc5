// Elements of arrays and tables, values of tables between their points, and whole-table and whole-array copies.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Children: the array's element reference, one index per dimension. GetRef is the element's storage.
class TRLeftArrayNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    void* GetRef() override;
    long double GetReal() override;  // error 76 for the undefined value
protected:
    // The 1-based linear position of the element the indexes select (errors 75 and 18).
    int64_t linearIndex();
};

class TSLeftArrayNode : public TSLeftNode {
public:
    using TSLeftNode::TSLeftNode;
    void* GetRef() override;
    void GetString(std::string& out) override { out = *static_cast<std::string*>(GetRef()); }
protected:
    int64_t linearIndex();
};

// The same, with the element chosen once, when a call binds the node as a by-reference argument.
class TRLeftArrayElementNode : public TRLeftArrayNode {
public:
    using TRLeftArrayNode::TRLeftArrayNode;
    void ComputeIndex() { ElementIndex = static_cast<int32_t>(linearIndex()); }
    void* GetRef() override;
    int32_t ElementIndex = 0;
};

class TSLeftArrayElementNode : public TSLeftArrayNode {
public:
    using TSLeftArrayNode::TSLeftArrayNode;
    void ComputeIndex() { ElementIndex = static_cast<int32_t>(linearIndex()); }
    void* GetRef() override;
    int32_t ElementIndex = 0;
};

// Children: the table's element reference, i [, j] (Kind 1: one index).
class TRLeftTabNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    void* GetRef() override;
    long double GetReal() override { return *static_cast<long double*>(GetRef()); }
};

// Children: the table's element reference, x [, y]: the interpolated value (Kind 1: one argument).
class TCalcTableNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

class TCopyTabNode : public TTabNode {
public:
    using TTabNode::TTabNode;
    void EvaluateInto(Tabl& table) override;
};

class TCopyArrNode : public TArrayNode {
public:
    using TArrayNode::TArrayNode;
    void EvaluateInto(Arrr& array) override;
};

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(RLeftArray)
QARVEN_ACTION(SLeftArray)
QARVEN_ACTION(RLeftArrayElement)
QARVEN_ACTION(SLeftArrayElement)
QARVEN_ACTION(FRleftTab)
QARVEN_ACTION(CalcTable)
QARVEN_ACTION(CopyTab)
QARVEN_ACTION(CopyArr)
#undef QARVEN_ACTION

}  // namespace qarven
