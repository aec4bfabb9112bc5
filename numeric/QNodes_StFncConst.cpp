/*
 * Supplies pi and infinity as nodes that read no children.
 */
#include "QNodes_StFncConst.h"

#include "QNodes_StFncBase.h"

#include <limits>
#include <numbers>

namespace qarven {

long double TPiNode::GetReal() { return std::numbers::pi_v<long double>; }

// Returning the constant sets no floating-point flag, so infinity itself does not count as an
// overflow.
long double TInfNode::GetReal() { return std::numeric_limits<long double>::infinity(); }

TNode* PiFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TPiNode>(text, pos, args, count, data);
}

TNode* InfFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TInfNode>(text, pos, args, count, data);
}

}  // namespace qarven
