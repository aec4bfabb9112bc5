// Declarations take effect while the text is parsed: each action creates its object in the current module at
// once, so that the rest of the text can refer to it. The nodes they return only hold their arguments.
#pragma once

#include "QNodes.h"
#include "ScopedValue.h"
#include "SyntaxGraph.h"

namespace qarven {

// On while a declaration evaluates what it declares; statements and built-ins with side effects refuse to run
// then (error 125).
bool& InDefinition();

// Turns the flag on for its lifetime and puts the previous value back on every path.
class TDefinitionScope : public TScopedValue<bool> {
public:
    TDefinitionScope() : TScopedValue(InDefinition(), true) {}
};

// Records error 125 at the node and raises while a declaration is being evaluated.
void RefuseInDefinition(const TNode& node);

// Error 6 at the name node, with the name as the error name, when the current module or "$" holds the name.
void CheckNameFree(TNode* nameNode);

// Error 6 at the node for its name, raised.
[[noreturn]] void RaiseDuplicate(const TNode& nameNode, const std::string& name);

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FCVar)
QARVEN_ACTION(FCStr)
QARVEN_ACTION(FCTab)
QARVEN_ACTION(FCArr)
QARVEN_ACTION(FCMdl)
#undef QARVEN_ACTION

}  // namespace qarven
