/*
 * Makes the minimum and maximum nodes, which share one template and differ only in its comparison.
 */
#include "QNodes_StFncMinMax.h"

namespace qarven {

TNode* MinFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TMinNode>(text, pos, args, count, data);
}

TNode* MaxFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TMaxNode>(text, pos, args, count, data);
}

}  // namespace qarven
