// The names by which the syntax file reaches the program: grammar-object variables and grammar actions.
// Filled at start-up before the syntax file is read, emptied once it has been bound.
#pragma once

#include "Lists.h"
#include "SyntaxGraph.h"

#include <string>
#include <string_view>

namespace qarven {

enum class GrammarNameKind { Object, Action };

struct TPointer : TMenuMemb {
    TPointer(std::string name, TMetaNode** object) : TMenuMemb(std::move(name)), Object(object) {}
    TPointer(std::string name, TActionFunc action) : TMenuMemb(std::move(name)), Action(action) {}
    GrammarNameKind kind() const { return Object ? GrammarNameKind::Object : GrammarNameKind::Action; }

    TMetaNode** Object = nullptr;
    TActionFunc Action = nullptr;
};

// The kind a name has on the shared list of grammar names, or false when it is not on it.
bool SharedGrammarName(std::string_view name, GrammarNameKind* kind = nullptr);
int SharedGrammarNameCount();

// Appends an entry; a name that is not on the shared list with that kind, or is registered already,
// is a fault of the program (std::logic_error).
void RegisterName(TMetaNode** object, const std::string& name);
void RegisterName(TActionFunc action, const std::string& name);
TPointer* FindRegistered(const std::string& name);
const TCollect& Registry();
void ClearRegistry();

// Registers the grammar-object variables; each subsystem registers its actions with a routine of its own.
void RegisterGrammarObjects();

}  // namespace qarven
