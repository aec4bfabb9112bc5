// The new-table value: a table reset to two points of 0 on [0, 1].
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

class TNewTable : public TTabNode {
public:
    using TTabNode::TTabNode;
    void EvaluateInto(Tabl& table) override;
};

TNode* NewTable(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
