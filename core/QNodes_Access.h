// Elements of arrays and tables, values of tables between their points, and whole-table and whole-array copies.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Children: the array's element reference, one index per dimension. GetRef is the element's storage.
class TRLeftArrayNode : public TRLeftNode {
public:
    using TRLeftNode::TRLeftNode;
    void* GetRef() override { return ElementRef(linearIndex()); }
    long double GetReal() override;  // error 76 for the undefined value
    // The storage of the element at a 1-based linear position of the array as it is now (errors 67 and 75).
    void* ElementRef(int64_t position);
protected:
    // The 1-based linear position of the element the indexes select (errors 75 and 18).
    int64_t linearIndex();
};

class TSLeftArrayNode : public TSLeftNode {
public:
    using TSLeftNode::TSLeftNode;
    void* GetRef() override { return ElementRef(linearIndex()); }
    void GetString(std::string& out) override { out = *static_cast<std::string*>(GetRef()); }
    void* ElementRef(int64_t position);
protected:
    int64_t linearIndex();
};

// Children: the complex array's element reference, one index per dimension.
class TCLeftArrayNode : public TComplLeftNode {
public:
    using TComplLeftNode::TComplLeftNode;
    void* GetRef() override { return ElementRef(linearIndex()); }
    void CplValue(TComplex& out) override;  // error 76 for an undefined part
    void* ElementRef(int64_t position);
protected:
    int64_t linearIndex();
};

// An array element chosen once, by ComputeIndex, when a call binds the node as a by-reference argument;
// until then the node addresses nothing (error 75).
template <class ArrayNode>
class TArrayElementNode : public ArrayNode {
public:
    using ArrayNode::ArrayNode;
    void ComputeIndex() { ElementIndex = static_cast<int32_t>(this->linearIndex()); }
    void* GetRef() override { return this->ElementRef(ElementIndex); }
    int32_t ElementIndex = 0;
};

using TRLeftArrayElementNode = TArrayElementNode<TRLeftArrayNode>;
using TSLeftArrayElementNode = TArrayElementNode<TSLeftArrayNode>;
using TCLeftArrayElementNode = TArrayElementNode<TCLeftArrayNode>;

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
QARVEN_ACTION(CLeftArray)
QARVEN_ACTION(CLeftArrayElement)
QARVEN_ACTION(FRleftTab)
QARVEN_ACTION(CalcTable)
QARVEN_ACTION(CopyTab)
QARVEN_ACTION(CopyArr)
#undef QARVEN_ACTION

}  // namespace qarven
