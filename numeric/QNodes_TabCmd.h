// The tabulation command: an expression evaluated over a uniform grid of one or two variables into a table.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Children: table reference, expression, x variable, x grid, and for Kind 2 also y variable, y grid.
// A grid node has the children from, to, and then the first and the last index (grid Kind 1) or the number
// of points. The table changes only once every value has been computed; the variables keep their values.
class TTableCmd : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

TNode* TableCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
