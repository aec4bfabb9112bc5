/*
 * Executes the control-flow nodes and carries break, continue and quit as an EQarvenError whose
 * code lies in the shared error state. Around each body run runPass takes a continue, around the
 * whole loop runLoop takes a break, and both rethrow other codes. A try node copies the error it
 * stops into CaughtError, where a raise inside the handler finds it. The functions at the end
 * build the nodes from parsed arguments.
 */
#include "QNodes_Statements.h"

#include "AppWindows.h"
#include "FloatPolicy.h"
#include "FrontDoor.h"
#include "QArg_Module.h"
#include "QCommands.h"
#include "QNodes_Decl.h"
#include "QNodes_Element.h"
#include "StackGuard.h"

#include <optional>
#include <typeinfo>

namespace qarven {

namespace {

constexpr long double MaxLoopBound = 2147483647;

// One pass of a loop body: a continue ends just this pass.
void runPass(TNode* body)
{
    try {
        body->Execute();
    } catch (const EQarvenError&) {
        if (ErrorState().errorCode != Code::Continue)
            throw;
        // A code left in the error state would be raised again by the statement list around the
        // loop, which checks for a pending error after each statement.
        ClearError();
    }
}

// A whole loop: a break ends it.
template <class Loop>
void runLoop(Loop&& loop)
{
    try {
        loop();
    } catch (const EQarvenError&) {
        if (ErrorState().errorCode != Code::Break)
            throw;
        ClearError();
    }
}

std::optional<int32_t> roundedInt32(long double x)
{
    try {
        return RoundToInt32(x);
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

// Errors that a try statement lets through: "This command was not run" (3), break, stop and the quit requests.
bool passesTry(int32_t code) { return code == 3 || code == Code::Break || code == Code::Stop || code >= 254; }

template <class NodeClass>
TNode* make(const SourceText& text, int32_t pos, TNode** args, int32_t count, TUserData data)
{
    return new NodeClass(text, pos, args, count, data);
}

}  // namespace

TCaughtError& CaughtError()
{
    static TCaughtError caught;
    return caught;
}

void RaiseSignal(int32_t pos, int32_t code)
{
    ErrorState().errorPos = pos;
    ErrorState().errorCode = code;
    throw EQarvenError();
}

void TIfNode::Execute()
{
    // With five children the pairs are 0-1 and 2-3, and i stops at 4, the final statement; with
    // four it also stops at 4, past the end, so nothing runs.
    int32_t i = 0;
    for (; i + 1 < Count(); i += 2) {
        if (Child(i)->GetBool()) {
            Child(i + 1)->Execute();
            return;
        }
    }
    if (i < Count())
        Child(i)->Execute();
}

void TDoNode::Execute()
{
    runLoop([this] {
        if (Kind.value == 1) {
            for (;;)
                runPass(Child(0));
        } else {
            do
                runPass(Child(0));
            while (Child(1)->GetBool());
        }
    });
}

void TWhileNode::Execute()
{
    runLoop([this] {
        while (Child(0)->GetBool())
            runPass(Child(1));
    });
}

// The variable is written and read through its node on every pass, so that a body that deletes or rebuilds
// what the variable lives in cannot leave the loop writing into freed storage.
void TForNode::Execute()
{
    auto* variable = static_cast<TRLeftNode*>(Child(0));
    // A real variable takes its values directly (see TRLeftVar::Storage).
    auto* plain = typeid(*variable) == typeid(TRLeftVar) ? static_cast<TRLeftVar*>(variable) : nullptr;
    const auto assign = [&](long double value) {
        if (plain)
            plain->Storage() = value;
        else
            variable->AssignReal(value);
    };
    if (Kind.value == 1) {
        // The counter is separate from the variable, so a body that changes the variable does not
        // change the number of passes. It is 64-bit because with an upper bound of 2147483647 the
        // last ++i gives 2147483648, which an int32 cannot hold.
        const int64_t from = RoundToInt32(GetRealInRange(Child(1), -MaxLoopBound, MaxLoopBound));
        const int64_t to = RoundToInt32(GetRealInRange(Child(2), -MaxLoopBound, MaxLoopBound));
        runLoop([&] {
            for (int64_t i = from; i <= to; ++i) {
                assign(static_cast<long double>(i));
                runPass(Child(3));
            }
        });
        return;
    }
    const long double from = Child(1)->GetReal();
    const long double to = Child(2)->GetReal();
    const long double step = Child(3)->GetReal();
    TNode* body = Child(4);
    const std::optional<int32_t> first = roundedInt32(from);
    const std::optional<int32_t> last = roundedInt32(to);
    runLoop([&] {
        if (step == -1 && first && last) {
            for (int64_t i = *first; i >= *last; --i) {
                assign(static_cast<long double>(i));
                runPass(body);
            }
            return;
        }
        // Here the variable is itself the counter, so an assignment in the body shifts the next
        // pass. From 1 to 2 by 0.5 it takes 1, 1.5 and 2 and is left at 2.5. It is set even when
        // no pass follows.
        assign(from);
        while (step >= 0 ? variable->GetReal() <= to : variable->GetReal() >= to) {
            runPass(body);
            assign(variable->GetReal() + step);
        }
    });
}

void TTryNode::Execute()
{
    try {
        Child(0)->Execute();
        return;
    } catch (const EQarvenError&) {
        if (passesTry(ErrorState().errorCode))
            throw;
    } catch (const std::exception& e) {
        RecordForeignError(e);
    }
    const ErrorStateRecord& state = ErrorState();
    // The previous record is copied here before it is overwritten and comes back on every exit,
    // exceptions included, so that after a nested try a raise in the outer handler still finds the
    // outer error.
    struct Restore {
        TCaughtError kept;
        ~Restore() { CaughtError() = std::move(kept); }
    } restore{CaughtError()};
    CaughtError() = {state.errorPos, state.errorCode, state.errorText};
    // state refers to the live error record, so the copy must come first. Clearing must also
    // precede the handler, where a statement list would otherwise raise the old error after its
    // first statement.
    ClearError();
    if (Kind.value == 1)
        Child(1)->Execute();
}

void TRaiseCmd::Execute()
{
    if (Kind.value > 0) {
        SetError(*Text, 1, Kind.value);
        throw EQarvenError();
    }
    const TCaughtError& caught = CaughtError();
    // The error state is filled before the throw, because unwinding out of the handler replaces
    // the caught record with the previous one.
    SetError(caught.Text, caught.Pos, caught.Code);
    throw EQarvenError();
}

// A text that runs itself again has no bound of its own but the stack.
void TActNode::Execute()
{
    if (StackNearlyExhausted()) {
        ErrorState().errorValue1 = RecursionLimit();
        RaiseError(*Text, Pos, 102);
    }
    ExecuteText(StringOf(Child(0)));
    // An error that the text left pending becomes an exception here, so that an enclosing loop or
    // try node can catch it.
    if (ErrorPending())
        throw EQarvenError();
}

void TQuitNode::Execute()
{
    RefuseInDefinition(*this);
    CloseOpenForms();
    RaiseSignal(2, Code::Quit);
}

void TDeleteNode::Execute()
{
    // The cast relies on DeleteCmd having checked the targets. Objects go in order: when one
    // Delete raises, as for a subprogram with active calls, the earlier ones are already gone.
    for (TNode* reference : Children)
        static_cast<TQarvObj*>(reference->GetRef())->Delete();
}

TNode* IfCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TIfNode>(text, pos, args, count, data); }
TNode* DoCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TDoNode>(text, pos - 1, args, count, data); }
TNode* WhileCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TWhileNode>(text, pos - 1, args, count, data); }
TNode* ForCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TForNode>(text, pos - 1, args, count, data); }
TNode* BreakCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TBreakNode>(text, pos - 1, args, count, data); }
TNode* ContinueCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TContinueNode>(text, pos - 1, args, count, data); }
TNode* TryCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TTryNode>(text, pos - 1, args, count, data); }
TNode* RaiseCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TRaiseCmd>(text, pos - 1, args, count, data); }
TNode* ActCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TActNode>(text, pos - 1, args, count, data); }
TNode* QuitCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data) { return make<TQuitNode>(text, pos, args, count, data); }

// Only objects of the application can be deleted: enumeration items and the system types cannot.
TNode* DeleteCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    for (int32_t i = 0; i < count; ++i) {
        TQarvObj* target = ElementTarget(args[i]);
        if (!target || target->Owner() == SystemModule)
            return nullptr;
    }
    return make<TDeleteNode>(text, pos - 1, args, count, data);
}

}  // namespace qarven
