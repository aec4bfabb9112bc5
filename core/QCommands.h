// Commands: named, parameterless statement lists of a module, stored as source text and compiled on their
// first call; their calls, the recursion limit and the return statement.
#pragma once

#include "QArg.h"
#include "QNodes.h"
#include "SyntaxGraph.h"

#include <memory>
#include <string>

namespace qarven {

class Cmd : public TQarvObj {
public:
    TQarvObj* CreateSameClass() const override { return new Cmd; }
    // The copy has the source only: it compiles on its first call.
    Cmd* Clone(TQarvList* list) const override;
    std::string GetText() const override { return Source; }
    // Refused with error 104 while the command runs.
    void Delete() override;
    // The record of an application file holds the source only: a loaded command compiles on its first call.
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    // Parses Source as a declaration in the command's module; the declaration stores the new Body.
    void Compile();

    std::string Source;  // the declaration text, from the name on, normalised
    std::unique_ptr<TNode> Body;
    int32_t Running = 0;
    uint8_t Compiling = 0;
};

// Child 0: the element reference of the command.
class TCmdNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
    int32_t Depth = 0;  // activations of this call in progress
};

class TReturnNode : public TCommandNode {
public:
    using TCommandNode::TCommandNode;
    void Execute() override;
};

// How many nested activations of one call are allowed; the run loop sets it before every run.
int32_t& RecursionLimit();
inline constexpr int32_t DefaultRecursionLimit = 1000;

// Lets application files hold commands.
void RegisterCommandRecord();

// Leading blanks go; outside string literals every run of blanks, line breaks and comments becomes one blank.
void NormalizeSource(std::string& text);

// Parses the stored declaration text of an object (a command, a subprogram, ...) in module with the object's
// Compiling flag on, so that the declaration stores into the object itself. Raises what the parse left
// pending, and error 2 at text that the declaration did not take.
void CompileStoredText(const std::string& text, Modl* module, uint8_t& compiling);

#define QARVEN_ACTION(name) TNode* name(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data);
QARVEN_ACTION(FCCmd)
QARVEN_ACTION(FCmd)
QARVEN_ACTION(Command)
QARVEN_ACTION(ReturnCmd)
#undef QARVEN_ACTION

}  // namespace qarven
