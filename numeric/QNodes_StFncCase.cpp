/*
 * Evaluates a case expression by walking its children in pairs, and makes its node.
 */
#include "QNodes_StFncCase.h"

#include "QNodes_StFncBase.h"

namespace qarven {

long double TCaseNode::GetReal()
{
    // The bound leaves out an unpaired last child: with five children the pairs are 0-1 and 2-3,
    // and child 4 is the default.
    for (int32_t i = 0; i + 1 < Count(); i += 2) {
        if (Child(i)->GetBool())
            return Child(i + 1)->GetReal();
    }
    if (Count() % 2 == 1)
        return Child(Count() - 1)->GetReal();
    RaiseFunctionUndefined(*this);
}

TNode* CaseFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TCaseNode>(text, pos, args, count, data);
}

}  // namespace qarven
