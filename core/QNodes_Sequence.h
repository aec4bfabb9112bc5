// A statement list: its statements run in order, and between them the application processes its pending
// window messages, so that a stop or quit that arrives meanwhile ends the list.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

class TSequenceNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;

private:
    static void afterStatement();
};

TNode* SequenceNode(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
