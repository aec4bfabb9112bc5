// Expression statements and assignments.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// A real / string expression as a node of its family; as a statement it evaluates and discards the value.
class TRExprNode : public TNumericNode {
public:
    using TNumericNode::TNumericNode;
    long double GetReal() override { return Child(0)->GetReal(); }
    void Execute() override { Child(0)->GetReal(); }
};

class TSExprNode : public TStringNode {
public:
    using TStringNode::TStringNode;
    void GetString(std::string& out) override { Child(0)->GetString(out); }
    void Execute() override { StringOf(Child(0)); }
};

// Children: target, source; the source is evaluated before the target is touched.
class TEqvNode : public TNode { public: using TNode::TNode; void Execute() override; };
// The same for a real variable, the most common target: the value goes straight into it.
class TEqvVarNode : public TNode { public: using TNode::TNode; void Execute() override; };
class TEqsNode : public TNode { public: using TNode::TNode; void Execute() override; };
// "s := s + x" for a string variable s: x is appended in place, so that a string built piece by piece costs
// the length of its pieces, not the length of the string each time. Children: s, x.
class TAppendsNode : public TNode { public: using TNode::TNode; void Execute() override; };
class TFEqt : public TNode { public: using TNode::TNode; void Execute() override; };
class TFEqa : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FNumExpr)
QARVEN_ACTION(FStrExpr)
QARVEN_ACTION(FRstrnum)
QARVEN_ACTION(FSstrnum)
QARVEN_ACTION(FEqv)
QARVEN_ACTION(FEqs)
QARVEN_ACTION(FEqt)
QARVEN_ACTION(FEqa)
#undef QARVEN_ACTION

}  // namespace qarven
