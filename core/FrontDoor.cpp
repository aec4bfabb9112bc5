/*
 * Turns texts into trees with ParseWith, then executes them, evaluates them or takes a variable's
 * address from them. Language errors stay pending in the shared error state, where callers find
 * the reason for a false, 0 or null result. Positions are 1-based, and the routines that run,
 * declare or evaluate compare the end position with the text's length, because a parse can succeed
 * on just the beginning of a text.
 */
#include "FrontDoor.h"

#include "Errors.h"
#include "GrammarEngine.h"
#include "QArg_Module.h"
#include "QCommands.h"
#include "QNodes_Scanner.h"
#include "QSubPr.h"
#include "ShowError.h"

#include <memory>

namespace qarven {

namespace {

using Tree = std::unique_ptr<TNode>;

SourceText shared(const std::string& text) { return std::make_shared<const std::string>(text); }

bool isQuiet(int32_t code) { return code >= 254 || code == Code::InputPause; }

constexpr const char* BreakHandler = "onBreak";

// On while the stop handler runs: a stop inside it ends it instead of starting it again.
bool handlingStop = false;

// The module's stop handler, when it has one and it is not running already.
bool stopHandlerReady()
{
    // A member of that name that is not a Cmd counts as no handler.
    return !handlingStop && dynamic_cast<Cmd*>(FindObject(CurrentModule->Members, BreakHandler));
}

// The address a reference node gives, or none when it fails.
void* referenceOf(TNode* node)
{
    if (!node)
        return nullptr;
    // The tree is freed on return, so the address has to be that of storage outside it.
    Tree tree(node);
    try {
        return tree->GetRef();
    } catch (const EQarvenError&) {
        return nullptr;
    }
}

}  // namespace

TNode* ParseWith(const std::string& text, int32_t& pos, TMetaNode* grammarObject)
{
    if (text.empty())
        return nullptr;
    // A complex expression or a subprogram declaration that fails midway has not given "i" back.
    const bool imaginaryUnitReserved = ImaginaryUnitReserved();
    TNode* result;
    {
        // Put back by a destructor, so the module is restored even when the parse throws, and
        // before any error is recorded.
        Modl* kept = CurrentModule;
        struct Restore {
            Modl* module;
            ~Restore() { CurrentModule = module; }
        } restore{kept};
        result = ParseText(shared(text), pos, grammarObject);
    }
    if (!result)
        RecordFailedParse(text);
    // An action may record an error and still let a node come back; that node goes to the caller,
    // who owns it and has to check ErrorPending.
    if (!result || ErrorPending()) {
        ForgetSubprogBeingCompiled();  // a failed declaration leaves no half-made subprogram behind
        ImaginaryUnitReserved() = imaginaryUnitReserved;
    }
    return result;
}

void RecordFailedParse(const std::string& text)
{
    // After a successful parse this list also holds the returned node, so it may be freed only
    // when no node came back.
    for (int32_t i = 0; i < ParseLeftoverCount(); ++i)
        delete ParseLeftovers()[i];
    CurrentParseRecord().Leftovers.Clear();
    // The text has to stay the same as the one the grammar engine stores; messages of actions
    // start with "Error: " and take the other branch.
    if (ParseMessage() == "Invalid symbol")
        SetError(text, ParseErrorPos(), 1);
    else if (!ErrorPending())
        SetError(text, ParseErrorPos(), 107);
}

bool ExecuteText(const std::string& text)
{
    if (text.empty())
        return true;
    ClearError();
    int32_t pos = 1;
    {
        // This block ends before the stop handler is started, so the tree is already freed and the
        // scope left by then.
        TModuleScope scope(CurrentModule);
        Tree tree(ParseWith(text, pos, QMainSyntax));
        if (!ErrorPending() && tree) {
            try {
                tree->Execute();
            } catch (const EQarvenError&) {
                // the error state says what happened
            } catch (const std::exception& e) {
                RecordForeignError(e);
            }
        }
    }
    // A text of 5 characters read to its end leaves pos at 6.
    if (!ErrorPending() && pos <= static_cast<int32_t>(text.size()))
        SetError(text, pos, 2);  // reported after the statements have run
    if (!ErrorPending())
        return true;
    const int32_t code = ErrorState().errorCode;
    if (code == Code::Stop && stopHandlerReady()) {
        handlingStop = true;
        struct Reset {
            ~Reset() { handlingStop = false; }
        } reset;
        // The nested call clears the stop error first, so the result and any pending error are the
        // handler's own.
        return ExecuteText(BreakHandler);
    }
    // A quiet code gives true, yet the error stays pending.
    return isQuiet(code);
}

void RecordForeignError(const std::exception& e)
{
    ErrorState().errorName = e.what();
    SetError("", 1, 154);
}

bool ExecuteTextReport(const std::string& text)
{
    if (ExecuteText(text))
        return true;
    ShowError(ErrorState().errorCode);
    return false;
}

void DeclareText(const std::string& text)
{
    // Done even for an empty text, whereas ExecuteText, EvaluateText and the reference parsers
    // return before they touch the error state.
    ClearError();
    if (text.empty())
        return;
    int32_t pos = 1;
    Tree tree(ParseWith(text, pos, QDeclare));
    if (!ErrorPending() && pos <= static_cast<int32_t>(text.size()))
        SetError(text, pos, 49);
}

long double EvaluateText(const std::string& text)
{
    if (text.empty())
        return 0;
    ClearError();
    int32_t pos = 1;
    Tree tree(ParseWith(text, pos, QExpression));
    if (pos <= static_cast<int32_t>(text.size())) {
        SetError(text, pos, 2);
        return 0;
    }
    // 0 is also an ordinary value, so only the error state tells a failure apart.
    if (ErrorPending() || !tree)
        return 0;
    try {
        return tree->GetReal();
    } catch (const EQarvenError&) {
        return 0;
    }
}

TNode* ParseStringRef(const std::string& text)
{
    if (text.empty())
        return nullptr;
    ClearError();
    int32_t pos = 1;
    // The caller owns the node. The end position is dropped, so text after the reference is not
    // reported.
    return ParseWith(text, pos, QSLeft);
}

TNode* ParseRealRef(const std::string& text)
{
    if (text.empty())
        return nullptr;
    ClearError();
    int32_t pos = 1;
    return ParseWith(text, pos, QRLeft);
}

// The casts here and below are unchecked: the type rests on QSLeft giving string references and
// QRLeft real ones.
std::string* GetStringVarRef(const std::string& text) { return static_cast<std::string*>(referenceOf(ParseStringRef(text))); }
long double* GetRealVarRef(const std::string& text) { return static_cast<long double*>(referenceOf(ParseRealRef(text))); }

}  // namespace qarven
