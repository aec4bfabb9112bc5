// The position and the code of the error that the running try statement's handler caught.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// 0 outside a handler that caught an error.
class TPositionNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

class TExceptionNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

TNode* PositionFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* ExceptionFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
