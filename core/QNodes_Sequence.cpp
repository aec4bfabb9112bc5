#include "QNodes_Sequence.h"

namespace qarven {

void TSequenceNode::Execute()
{
    for (TNode* statement : Children)
        statement->Execute();
}

TNode* SequenceNode(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TSequenceNode(text, count > 0 ? args[0]->Pos : pos, args, count, data);
}

}  // namespace qarven
