#include "QNodes_Sequence.h"

#include "Errors.h"
#include "EventPump.h"

namespace qarven {

namespace {

// Only a stop or a quit that arrived while messages were processed ends the list; other errors of the
// commands that events ran are dropped.
bool endsTheList(int32_t code) { return code == Code::Stop || code >= Code::Quit; }

}  // namespace

void LetMessagesIn()
{
    ProcessMessagesGuarded();
    if (!ErrorPending())
        return;
    if (endsTheList(ErrorState().errorCode))
        throw EQarvenError();
    ClearError();
}

// The end of one statement: a pending error ends the list; then the window messages get their turn.
void TSequenceNode::afterStatement()
{
    if (ErrorPending())
        throw EQarvenError();
    if (Responsive())
        LetMessagesIn();
}

// An empty list still lets the messages in, so that a loop with an empty body can be stopped.
void TSequenceNode::Execute()
{
    if (Children.empty())
        afterStatement();
    for (TNode* statement : Children) {
        statement->Execute();
        afterStatement();
    }
}

TNode* SequenceNode(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TSequenceNode(text, count > 0 ? args[0]->Pos : pos, args, count, data);
}

}  // namespace qarven
