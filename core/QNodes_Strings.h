// String nodes: concatenation, substrings and assignment to a part of a string.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// left + right, the right operand evaluated first.
class TStringsNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// Children: string target, i [, j]: the characters i .. j (Kind 1: i alone).
class TSIntNode : public TStringNode { public: using TStringNode::TStringNode; void GetString(std::string& out) override; };
// Children: string target, i [, j], source: replaces the characters i .. j by the source.
class TEqsIntNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FStrings)
QARVEN_ACTION(SIntNode)
QARVEN_ACTION(EqsIntNode)
#undef QARVEN_ACTION

}  // namespace qarven
