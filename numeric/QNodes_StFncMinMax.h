// The smallest and the largest of any number of real arguments.
#pragma once

#include "QNodes.h"
#include "QNodes_StFncBase.h"
#include "SyntaxGraph.h"

#include <functional>

namespace qarven {

// Children x1 ... xn, evaluated from the first to the last: the first value, replaced by each later one
// that is Better than the value kept (so of equal values the earlier stays).
template <class Better>
class TExtremumNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override
    {
        return EvaluateFunction(*this, FaultRule::PassOn, [this] {
            long double result = Child(0)->GetReal();
            for (int32_t i = 1; i < Count(); ++i) {
                const long double a = Child(i)->GetReal();
                if (Better{}(a, result))
                    result = a;
            }
            return result;
        });
    }
};

using TMinNode = TExtremumNode<std::less<long double>>;
using TMaxNode = TExtremumNode<std::greater<long double>>;

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(MinFnc)
QARVEN_ACTION(MaxFnc)
#undef QARVEN_ACTION

}  // namespace qarven
