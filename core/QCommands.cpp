/*
 * Keeps commands as source text and runs them as node trees that are built on demand. Parsing a
 * declaration reaches FCCmd, which stores the normalized text and the body tree in a Cmd;
 * executing a TCmdNode compiles the stored text first if there is no body, then runs the body
 * inside a TActivation. A return statement raises a signal that ends at the nearest
 * TCmdNode::Execute. The current module, the name restriction and the error state are shared by
 * all of this, so they are put back on exceptions too.
 */
#include "QCommands.h"

#include "Errors.h"
#include "FrontDoor.h"
#include "GrammarEngine.h"
#include "NameRestriction.h"
#include "QArg_Module.h"
#include "QInOut.h"
#include "QInOut_Records.h"
#include "QNodes_Decl.h"
#include "QNodes_Element.h"
#include "QNodes_Statements.h"
#include "StackGuard.h"

#include <typeinfo>
#include <vector>

namespace qarven {

namespace {

bool isBlank(unsigned char c) { return c <= 32; }

bool commentAt(const std::string& s, size_t i) { return i + 1 < s.size() && s[i] == '/' && s[i + 1] == '/'; }

// Copies a string literal from its opening quote as the scanner reads it: the other quote opens a nested
// part, and "&X;" is one unit where a character follows it. Gives the index after the literal.
size_t copyLiteral(const std::string& s, size_t i, std::string& out)
{
    // A stack of the quotes still to be closed: for 'a"b"c' its size goes 1, 2, 1, 0. An unclosed
    // literal is copied to the end of the text.
    std::vector<char> closers{s[i]};
    out += s[i++];
    while (i < s.size() && !closers.empty()) {
        const char c = s[i];
        const char closing = closers.back();
        if (c == closing) {
            closers.pop_back();
        } else if (c == (closing == '\'' ? '"' : '\'')) {
            closers.push_back(c);
        } else if (c == '&' && i + 3 < s.size() && s[i + 2] == ';') {
            // Copied whole, so that a quote in the middle of the unit neither closes nor opens a
            // part.
            out.append(s, i, 3);
            i += 3;
            continue;
        }
        out += c;
        ++i;
    }
    return i;
}

// Skips blanks, line breaks and comments; a comment runs to the next CR LF, as the grammar engine reads it.
size_t skipSpace(const std::string& s, size_t i)
{
    while (i < s.size()) {
        if (isBlank(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (commentAt(s, i)) {
            // A lone CR or LF does not end the comment. The loop stops on the CR, which the next
            // round skips as a blank.
            while (i < s.size() && !(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))
                ++i;
        } else {
            break;
        }
    }
    return i;
}

// A command whose owner is not a module, or that has no owner, runs in the module that is current.
Modl* moduleOf(const Cmd& command)
{
    auto* module = dynamic_cast<Modl*>(command.Owner());
    return module ? module : CurrentModule;
}

// Runs the body with the command's module current and the name restriction cleared, restoring both.
class TActivation {
public:
    TActivation(Cmd& command, int32_t& depth)
        : command_(command), depth_(depth), module_(moduleOf(command)), restriction_(NameRestriction())
    {
        // Cleared after restriction_ has taken the caller's value, which the destructor puts back;
        // module_ restores the module after that.
        NameRestriction() = {};
        ++depth_;
        ++command_.Running;
    }
    TActivation(const TActivation&) = delete;
    TActivation& operator=(const TActivation&) = delete;
    ~TActivation()
    {
        NameRestriction() = std::move(restriction_);
        --depth_;
        --command_.Running;
    }

private:
    Cmd& command_;
    int32_t& depth_;
    TModuleScope module_;
    TNameRestriction restriction_;
};

}  // namespace

// Outside literals, a run of blanks and comments shrinks to one space, which keeps neighbouring
// words apart; a leading run vanishes, a trailing one leaves its space.
void NormalizeSource(std::string& text)
{
    std::string out;
    size_t i = skipSpace(text, 0);
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            i = copyLiteral(text, i, out);
        } else if (isBlank(static_cast<unsigned char>(c)) || commentAt(text, i)) {
            i = skipSpace(text, i);
            out += ' ';
        } else {
            out += c;
            ++i;
        }
    }
    text = std::move(out);
}

int32_t& RecursionLimit()
{
    static int32_t limit = DefaultRecursionLimit;
    return limit;
}

Cmd* Cmd::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Cmd*>(TQarvObj::Clone(list));
    copy->Source = Source;
    return copy;
}

void Cmd::Delete()
{
    // Running counts nested activations; while it is above 0, an Execute further up the stack is
    // still walking Body.
    if (Running > 0) {
        ErrorState().errorName = Name;
        RaiseError(Source, 1, 104);
    }
    Body.reset();
    TQarvObj::Delete();
}

void Cmd::SaveTo(TByteWriter& out) const
{
    out.Byte('o');
    TQarvObj::SaveTo(out);
    // Body is not stored; the first execution after loading builds it from Source.
    out.String(Source);
}

void Cmd::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    Source = in.String();
}

void RegisterCommandRecord()
{
    RegisterObjectRecord('o', []() -> TQarvObj* { return new Cmd; });
}

// Parses for the side effect: the declaration puts its result into the object, and the returned
// tree is dropped. The flag tells FCCmd that redeclaring the name is intended, and the guard
// clears it on an exception as well.
void CompileStoredText(const std::string& text, Modl* module, uint8_t& compiling)
{
    TModuleScope scope(module);
    struct Flag {
        uint8_t& compiling;
        ~Flag() { compiling = 0; }
    } flag{compiling};
    compiling = 1;
    int32_t pos = 1;
    std::unique_ptr<TNode> tree(ParseWith(text, pos, QDeclare));
    tree.reset();
    // A pending error goes before the complaint about leftover text, which would hide the cause.
    if (ErrorPending())
        throw EQarvenError();
    // pos is 1-based and points at the next unread character, so 10 characters read completely
    // leave 11.
    if (pos <= static_cast<int32_t>(text.size()))
        RaiseError(text, pos, 2);
}

void Cmd::Compile()
{
    // The declaration stores its own text as the new source; a failure must leave the old one.
    const std::string source = Source;
    try {
        CompileStoredText(source, moduleOf(*this), Compiling);
    } catch (...) {
        // A failed compilation leaves no body, so that the next call compiles again.
        Body.reset();
        Source = source;
        throw;
    }
    // A source that declares some other name, or nothing, leaves no body to run.
    if (!Body) {
        Source = source;
        RaiseError(source, 1, 3);
    }
}

void TCmdNode::Execute()
{
    // With a limit of 3, a call at depth 3 still runs and one at depth 4 raises 102. The stack
    // test can stop deep nesting earlier.
    if (Depth > RecursionLimit() || StackNearlyExhausted()) {
        ErrorState().errorValue1 = RecursionLimit();
        RaiseError(*Text, Pos, 102);
    }
    // The cast is unchecked, so the child has to refer to a Cmd.
    auto* command = static_cast<Cmd*>(Child(0)->GetRef());
    if (!command->Body)
        command->Compile();
    TActivation activation(*command, Depth);
    try {
        command->Body->Execute();
    } catch (const EQarvenError&) {
        // Return ends just this command and counts as normal completion; other errors and signals
        // pass on to the caller.
        if (ErrorState().errorCode != Code::Return)
            throw;
        ClearError();
    }
}

void TReturnNode::Execute() { RaiseSignal(Kind.value, Code::Return); }

TNode* FCCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    if (count < 2)
        return nullptr;
    const std::string name = StringOf(args[0]);
    TQarvObj* found = FindObject(CurrentModule->Members, name);
    auto* command = dynamic_cast<Cmd*>(found);
    // An existing object is a duplicate unless it is a command being compiled from its stored
    // text, which declares its own name again. A system name is refused in either case.
    if (FindObject(SystemModule->Members, name) || (found && (!command || !command->Compiling)))
        RaiseDuplicate(*args[0], name);
    if (!command)
        command = CreateObject<Cmd>(&CurrentModule->Members, name);
    // Positions are 1-based and pos lies behind the last character: a name at 5 and pos 15 give
    // substr(4, 10).
    command->Source = text->substr(static_cast<size_t>(args[0]->Pos - 1), static_cast<size_t>(pos - args[0]->Pos));
    NormalizeSource(command->Source);
    // The command takes over the body, so the node below gets a count of 1 and holds the name
    // alone; otherwise the tree would have two owners.
    command->Body.reset(args[1]);
    return new TNode(text, pos, args, 1, data);
}

TNode* FCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return count > 0 ? new TCmdNode(text, pos - 1, args, count, data) : nullptr;
}

TNode* Command(const SourceText&, int32_t&, TNode** args, int32_t count, TUserData)
{
    TQarvObj* target = count > 0 ? ElementTarget(args[0]) : nullptr;
    // The exact type is compared, so an object of a class derived from Cmd is turned down too.
    return target && typeid(*target) == typeid(Cmd) ? args[0] : nullptr;
}

TNode* ReturnCmd(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return new TReturnNode(text, pos - 1, args, count, data);
}

}  // namespace qarven
