#include "QNodes_StFncFact.h"

#include "QNodes.h"
#include "QNodes_StFncBase.h"

namespace qarven {

long double TFactNode::GetReal()
{
    return EvaluateFunction(*this, FaultRule::Undefined, [this] {
        const int64_t step = Kind.value;
        long double product = 1;
        for (int64_t n = RoundToInt64(GetRealInRange(Child(0), 0, 2147483647)); n > 1; n -= step)
            product = CheckOverflow(product * static_cast<long double>(n));  // stop at once, not after n steps
        return product;
    });
}

TNode* FactFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return data.value >= 1 ? FunctionNode<TFactNode>(text, pos, args, count, data) : nullptr;
}

}  // namespace qarven
