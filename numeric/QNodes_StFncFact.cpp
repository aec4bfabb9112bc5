/*
 * Computes factorials with a chosen step; an overflowing product becomes error 14.
 */
#include "QNodes_StFncFact.h"

#include "QGamma.h"
#include "QNodes.h"
#include "QNodes_StFncBase.h"

namespace qarven {

long double TFactNode::GetReal()
{
    return EvaluateFunction(*this, FaultRule::Undefined, [this] {
        const int64_t n = RoundToInt64(GetRealInRange(Child(0), 0, 2147483647));
        // Kind is the step: 7 with step 2 gives 7·5·3 = 105, with step 3 it gives 7·4 = 28.
        return SteppedProduct(static_cast<long double>(n), Kind.value);
    });
}

TNode* FactFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return data.value >= 1 ? FunctionNode<TFactNode>(text, pos, args, count, data) : nullptr;
}

}  // namespace qarven
