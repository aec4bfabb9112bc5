// Factorials: n! and the products with a larger step, such as n!!.
#pragma once

#include "Node.h"
#include "SyntaxGraph.h"

namespace qarven {

// Child n, in [0, 2147483647] and rounded: n·(n - k)·(n - 2k)··· over the factors above 1, k = Kind.
class TFactNode : public TNode {
public:
    using TNode::TNode;
    long double GetReal() override;
};

// No match for a step below 1, with which the product would never end.
TNode* FactFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
