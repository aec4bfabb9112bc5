#include "QNodes_Arith.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "MathHelpers.h"

namespace qarven {

namespace {

template <class NodeClass>
TNode* atRight(const SourceText& text, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, args[count - 1]->Pos, args, count, data);
}

}  // namespace

long double TBinaryRealNode::GetReal()
{
    try {
        return CheckedFloat([this] {
            const long double left = Child(0)->GetReal();
            return apply(left, Child(1)->GetReal());
        });
    } catch (const EMathError&) {
        RaiseError(*Text, Pos, errorCode());
    }
}

long double TPowerNode::apply(long double base, long double exponent) const { return RealPower(base, exponent); }

TNode* Plus(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atRight<TPlusNode>(text, args, count, data); }
TNode* Minus(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atRight<TMinusNode>(text, args, count, data); }
TNode* Mult(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atRight<TMultNode>(text, args, count, data); }
TNode* Divide(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atRight<TDivNode>(text, args, count, data); }
TNode* Power(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data) { return atRight<TPowerNode>(text, args, count, data); }

TNode* MinusM(const SourceText& text, int32_t&, TNode** args, int32_t count, TUserData data)
{
    return new TMinusMNode(text, args[0]->Pos, args, count, data);
}

}  // namespace qarven
