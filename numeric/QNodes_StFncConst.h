// The constants pi and infinity.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

class TPiNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

// The extended real infinity itself, not a large finite number.
class TInfNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override;
};

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(PiFnc)
QARVEN_ACTION(InfFnc)
#undef QARVEN_ACTION

}  // namespace qarven
