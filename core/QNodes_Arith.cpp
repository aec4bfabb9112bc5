#include "QNodes_Arith.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "MathHelpers.h"

#include <cmath>

namespace qarven {

namespace {

template <class NodeClass>
TNode* atRight(const SourceText& text, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, args[count - 1]->Pos, args, count, data);
}

}  // namespace

// Reading the flags stalls the x87, so it is left to the results that are not finite: an operation with a
// finite result raised none of the checked flags. An infinite or undefined result of finite operands is the
// operation's own fault. One of an operand that is already infinite or undefined is a fault when computing
// it raised a flag that nobody has reported (a function without checks of its own); otherwise the value is
// passed on. A fault's flags are cleared here, so that it is not taken for a later one.
bool TBinaryRealNode::IsFault(long double left, long double right)
{
    if (!(std::isfinite(left) && std::isfinite(right)) && RaisedFlags() == 0)
        return false;
    std::feclearexcept(CheckedFlags);
    return true;
}

long double TPowerNode::Apply(long double base, long double exponent) { return RealPower(base, exponent); }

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
