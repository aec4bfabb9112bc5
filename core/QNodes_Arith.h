// Arithmetic nodes of real expressions.
#pragma once

#include "Errors.h"
#include "FloatPolicy.h"
#include "QNodes.h"
#include "SyntaxGraph.h"

#include <cmath>

namespace qarven {

// A binary operator over two real children, left evaluated first. A floating-point fault of the operation, or
// one of computing its operands that nobody reported, becomes the operator's code at the node's position.
class TBinaryRealNode : public TNode {
public:
    using TNode::TNode;

protected:
    virtual int32_t errorCode() const = 0;
    // Whether a result that is not finite is a fault (see the definition).
    static bool IsFault(long double left, long double right);
};

// The evaluation, with the operator's own operation inlined: an extended real handed to a virtual function
// goes through memory, which costs more than the operation itself.
template <class Operator>
class TBinaryRealOp : public TBinaryRealNode {
public:
    using TBinaryRealNode::TBinaryRealNode;
    long double GetReal() override
    {
        long double left, right, result;
        try {
            left = Child(0)->GetReal();
            right = Child(1)->GetReal();
            result = Operator::Apply(left, right);
        } catch (const EMathError&) {
            RaiseError(*Text, Pos, errorCode());
        }
        if (std::isfinite(result) || !IsFault(left, right)) [[likely]]
            return result;
        RaiseError(*Text, Pos, errorCode());
    }
};

class TPlusNode : public TBinaryRealOp<TPlusNode> {
public:
    using TBinaryRealOp::TBinaryRealOp;
    static long double Apply(long double a, long double b) { return a + b; }
protected:
    int32_t errorCode() const override { return 89; }
};

class TMinusNode : public TBinaryRealOp<TMinusNode> {
public:
    using TBinaryRealOp::TBinaryRealOp;
    static long double Apply(long double a, long double b) { return a - b; }
protected:
    int32_t errorCode() const override { return 89; }
};

class TMultNode : public TBinaryRealOp<TMultNode> {
public:
    using TBinaryRealOp::TBinaryRealOp;
    static long double Apply(long double a, long double b) { return a * b; }
protected:
    int32_t errorCode() const override { return 89; }
};

class TDivNode : public TBinaryRealOp<TDivNode> {
public:
    using TBinaryRealOp::TBinaryRealOp;
    static long double Apply(long double a, long double b) { return a / b; }
protected:
    int32_t errorCode() const override { return 16; }
};

class TPowerNode : public TBinaryRealOp<TPowerNode> {
public:
    using TBinaryRealOp::TBinaryRealOp;
    static long double Apply(long double base, long double exponent);
protected:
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
