/*
 * Evaluates the random and noise functions of expressions: the node's kind picks the formula, and
 * kinds 1 and 2 draw a new number at each evaluation.
 */
#include "QNodes_StFncRandom.h"

#include "QNodes_StFncBase.h"
#include "Random.h"

namespace qarven {

long double TRandomNode::GetReal()
{
    switch (Kind.value) {
    case 1: {
        // With a = 2, b = 6 and a draw of 0.25 the result is 2 + 0.25 · 4 = 3.
        const long double a = Child(0)->GetReal();
        const long double b = Child(1)->GetReal();
        return a + NextRandom() * (b - a);
    }
    case 2:
        return NextRandom();
    case 3:
        return NoiseValue(Child(0)->GetReal());
    default:
        return 0;
    }
}

TNode* RandomFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TRandomNode>(text, pos, args, count, data);
}

}  // namespace qarven
