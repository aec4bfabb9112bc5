// Boolean nodes: and, or, xor, not, comparisons, intervals and list membership. They are of the boolean
// family, which the grammar checks for where a condition is wanted; and, or, xor and not take only operands
// of that family.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

class TAndNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };
class TOrNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };
class TXorNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };
class TNotNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };
// Children: left, operator (its Kind: 1 "<", 2 ">", 3 "=", 4 "<=", 5 ">=", 6 "<>"), right.
// Kind 1 compares reals, any other Kind strings.
class TCompNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };
// Children a, b, c; Kind 1 b <= a <= c, 2 b <= a < c, 3 b < a <= c, 4 b < a < c.
class TIntervalNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };
// Children: the value, then the list items; Kind 1 compares reals, any other Kind strings.
class TInRListNode : public TBooleanNode { public: using TBooleanNode::TBooleanNode; bool GetBool() override; };

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(AndNode)
QARVEN_ACTION(OrNode)
QARVEN_ACTION(XorNode)
QARVEN_ACTION(NotNode)
QARVEN_ACTION(CompNode)
QARVEN_ACTION(IntervalNode)
QARVEN_ACTION(InList)
#undef QARVEN_ACTION

}  // namespace qarven
