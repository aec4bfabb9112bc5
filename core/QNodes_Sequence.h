// A statement list: its statements run in order.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

class TSequenceNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

TNode* SequenceNode(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
