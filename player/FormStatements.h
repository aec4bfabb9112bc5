// The statement that shows an application window, runs its body and the window's command and waits until
// the window is hidden; and its twin of the editing environment, which does nothing here.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Child 0 names the form, child 1 (when there is one) is the body; Kind 2 shows the window as a help window.
class TFormNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

class TFormEditNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override {}
};

TNode* FormCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* FormEditCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
