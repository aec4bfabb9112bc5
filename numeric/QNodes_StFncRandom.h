// Random numbers and noise in expressions.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Kind 1 random(a..b): a + u·(b - a), a evaluated first (b < a is allowed); Kind 2 random(): u; Kind 3
// noise(x): NoiseValue(x); any other Kind 0. u is the next number of the program's generator.
class TRandomNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

TNode* RandomFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
