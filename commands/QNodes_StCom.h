// Built-in statements of the user interface.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Shows its text (child 0) in a modal message box.
class tMessageBoxNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

TNode* messageBoxCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
