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

// Lets the pending window messages in once. A stop or a quit that arrives meanwhile raises EQarvenError; any
// other error of the commands that events ran is dropped.
void LetMessagesIn();

TNode* SequenceNode(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
