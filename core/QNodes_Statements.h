// Conditional and loop statements, break and continue, the try statement and its re-raise, running a text as
// statements, quitting and deleting objects. Control signals travel as error codes through the error state.
#pragma once

#include "Errors.h"
#include "QNodes.h"
#include "SyntaxGraph.h"

#include <string>

namespace qarven {

// The error that the innermost running try statement caught.
struct TCaughtError {
    int32_t Pos = 0;
    int32_t Code = 0;
    std::string Text;
};
TCaughtError& CaughtError();

// Sets the error position and code of a control signal, leaving the text as it is, and raises.
[[noreturn]] void RaiseSignal(int32_t pos, int32_t code);

// Children: condition, statement, condition, statement, ... and an optional final statement.
class TIfNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };
// Children: body [, condition]. Kind 1 repeats without end; otherwise the body repeats while the condition
// after it holds.
class TDoNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };
// Children: condition, body.
class TWhileNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };
// Children: variable, from, to, body (Kind 1: an integer loop) or variable, from, to, step, body.
class TForNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

// A signal at the position given by Kind (not a text position): break, continue, return.
template <int32_t SignalCode>
class TSignalNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override { RaiseSignal(Kind.value, SignalCode); }
};
class TBreakNode : public TSignalNode<Code::Break> { public: using TSignalNode::TSignalNode; };
class TContinueNode : public TSignalNode<Code::Continue> { public: using TSignalNode::TSignalNode; };

// Children: body [, handler]. Kind 1 runs the handler for a caught error; otherwise the error is dropped.
class TTryNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };
// Raises the caught error again; with a Kind above 0, raises that code at position 1 instead (a stop).
class TRaiseCmd : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };
// Child: a string expression, run as statements.
class TActNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };
// Closes the application windows and ends the application.
class TQuitNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };
// Children: element references of the objects to delete.
class TDeleteNode : public TCommandNode { public: using TCommandNode::TCommandNode; void Execute() override; };

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(IfCmd)
QARVEN_ACTION(DoCmd)
QARVEN_ACTION(WhileCmd)
QARVEN_ACTION(ForCmd)
QARVEN_ACTION(BreakCmd)
QARVEN_ACTION(ContinueCmd)
QARVEN_ACTION(TryCmd)
QARVEN_ACTION(RaiseCmd)
QARVEN_ACTION(ActCmd)
QARVEN_ACTION(QuitCmd)
QARVEN_ACTION(DeleteCmd)
#undef QARVEN_ACTION

}  // namespace qarven
