// The case expression: the value of the first true condition.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Children: condition 1, value 1, condition 2, value 2, ... and an optional default value. Conditions are
// tested in order and only the chosen value is evaluated; no true condition and no default is error 14.
class TCaseNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

TNode* CaseFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
