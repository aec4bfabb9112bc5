// Arithmetic nodes of real expressions.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// A binary operator over two real children, left evaluated first. A floating-point error anywhere in the
// evaluation, operands included, becomes the operator's code at the node's position.
class TBinaryRealNode : public TNode {
public:
    using TNode::TNode;
    long double GetReal() override;

protected:
    virtual long double apply(long double left, long double right) const = 0;
    virtual int32_t errorCode() const = 0;
};

class TPlusNode : public TBinaryRealNode {
public:
    using TBinaryRealNode::TBinaryRealNode;
protected:
    long double apply(long double a, long double b) const override { return a + b; }
    int32_t errorCode() const override { return 89; }
};

class TMinusNode : public TBinaryRealNode {
public:
    using TBinaryRealNode::TBinaryRealNode;
protected:
    long double apply(long double a, long double b) const override { return a - b; }
    int32_t errorCode() const override { return 89; }
};

class TMultNode : public TBinaryRealNode {
public:
    using TBinaryRealNode::TBinaryRealNode;
protected:
    long double apply(long double a, long double b) const override { return a * b; }
    int32_t errorCode() const override { return 89; }
};

class TDivNode : public TBinaryRealNode {
public:
    using TBinaryRealNode::TBinaryRealNode;
protected:
    long double apply(long double a, long double b) const override { return a / b; }
    int32_t errorCode() const override { return 16; }
};

class TPowerNode : public TBinaryRealNode {
public:
    using TBinaryRealNode::TBinaryRealNode;
protected:
    long double apply(long double base, long double exponent) const override;
    int32_t errorCode() const override { return 88; }
};

class TMinusMNode : public TNode {
public:
    using TNode::TNode;
    long double GetReal() override { return -Child(0)->GetReal(); }
};

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(Plus)
QARVEN_ACTION(Minus)
QARVEN_ACTION(Mult)
QARVEN_ACTION(Divide)
QARVEN_ACTION(Power)
QARVEN_ACTION(MinusM)
#undef QARVEN_ACTION

}  // namespace qarven
