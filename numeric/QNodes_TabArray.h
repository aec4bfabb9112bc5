// Copies between a table and a real array: the values keep their order (first index fastest), and the
// indices of both start at 1.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Child: the table. The array becomes [1..N] or [1..N, 1..M].
class TTabToArrayNode : public TArrayNode {
public:
    using TArrayNode::TArrayNode;
    void EvaluateInto(Arrr& array) override;
};

// Child: a real array of one or two dimensions. The table gets the points 1, 2, ... at the arguments 1, 2, ...
class TArrayToTab : public TTabNode {
public:
    using TTabNode::TTabNode;
    void EvaluateInto(Tabl& table) override;
};

TNode* TabToArray(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
TNode* ArrayToTab(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
