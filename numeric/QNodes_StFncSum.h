// Sums and products of a term over a range of a control variable.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Children: term, control variable (a TRLeftNode), from, to, then by Kind a step (3, 4) and a condition
// (2, 4, 6; after the step for 4). Kind 1, 2: sum over the integers from..to; 3, 4: sum over the reals from..to
// by the step; 5, 6: product over the integers. With a condition only the terms where it holds count. The
// integer range is never empty: from 5 to 1 runs downward. The control variable gets back the value it had.
class TSumMultNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;

private:
    template <class Visit>
    void forEachIndex(TRLeftNode& variable, Visit&& visit);
    TNode* condition() const;
};

TNode* SumFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
