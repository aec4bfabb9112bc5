// The module statement: the rest of the statement is parsed and run with another module current.
#pragma once

#include "QArg_Module.h"
#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// Child 0: a module reference. Makes that module current; SavedPrevious is the module that was current when
// the statement was parsed, which becomes current again at its end.
class TModuleCmdNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
    TQarvRef<Modl> SavedPrevious;
};

// Children: the module statement, the body. The module that was current comes back on every path.
class TModuleRtrnNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(ModuleCmd)
QARVEN_ACTION(ModuleReturn)
QARVEN_ACTION(CreateMdl)
#undef QARVEN_ACTION

}  // namespace qarven
