/*
 * Makes the nodes that report a caught error's position and code. Both ask CaughtError() at each
 * evaluation, so one node can report different errors over time.
 */
#include "QNodes_StFncCaught.h"

#include "QNodes_StFncBase.h"
#include "QNodes_Statements.h"

namespace qarven {

long double TPositionNode::GetReal() { return CaughtError().Pos; }

long double TExceptionNode::GetReal() { return CaughtError().Code; }

TNode* PositionFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TPositionNode>(text, pos, args, count, data);
}

TNode* ExceptionFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TExceptionNode>(text, pos, args, count, data);
}

}  // namespace qarven
