// Built-in statements that act on the run itself: beep, sleep, input pause, reseeding the random generator,
// window messages, declarations at run time, and renaming, copying and listing run-time objects.
#pragma once

#include "QNodes.h"
#include "SyntaxGraph.h"

namespace qarven {

// The system beep; refused while a variable definition is evaluated.
class TBeepNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Sleeps child 0 milliseconds, bounded to 0 .. 2147483647.
class TSleepCmd : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Starts the random generator again from the clock.
class TRandomizeNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Evaluates the prompt (Kind 1 and 2) and the count (Kind 1), then ends the running command with the input
// pause.
class TInputNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Runs its body (child 0) without letting window messages in between its statements.
class TProtectNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Lets the pending window messages in once, also inside a protected body.
class TProcessMsgCmd : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Declares the text of child 0 in the current module.
class TDefineCmd : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Child 0 the source, child 1 the target: module names (Kind 1 rename, 3 copy) or object paths of one name or
// a module name and a name (Kind 2 rename, 4 copy).
class TRenameCopyNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Child 0 the module, children 1 .. n-2 the kinds of members to list (1 real, 2 subprogram, 3 command, 4 string,
// 5 table, 6 array), child n-1 the string array that receives their texts, followed by one empty string.
// Members whose names begin with "_" are left out.
class TElemNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// Refused inside a subprogram (error 137), whose locals cannot take declarations.
TNode* DefineCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);

}  // namespace qarven
