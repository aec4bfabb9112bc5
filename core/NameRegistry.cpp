/*
 * Keeps a fixed map of grammar names, expanded from GrammarNames.def, and a list filled at run
 * time that ties names to variable addresses or action functions. Registration checks a name
 * against the map, then against the list, and only then appends, so a refused name leaves the list
 * unchanged. FindRegistered sees only what was registered since the last ClearRegistry.
 */
#include "NameRegistry.h"

#include <stdexcept>
#include <unordered_map>

namespace qarven {

namespace {

TCollect& registry()
{
    static TCollect list;
    return list;
}

const std::unordered_map<std::string_view, GrammarNameKind>& sharedNames()
{
    static const std::unordered_map<std::string_view, GrammarNameKind> names = {
#define QARVEN_GRAMMAR_OBJECT(name) {#name, GrammarNameKind::Object},
#define QARVEN_GRAMMAR_ACTION(name, folder) {#name, GrammarNameKind::Action},
#include "GrammarNames.def"
#undef QARVEN_GRAMMAR_OBJECT
#undef QARVEN_GRAMMAR_ACTION
    };
    return names;
}

void checkNewName(const std::string& name, GrammarNameKind kind)
{
    GrammarNameKind listed;
    // The lookup runs first because listed has no value until it succeeds.
    if (!SharedGrammarName(name, &listed) || listed != kind)
        throw std::logic_error("not a grammar name of that kind: " + name);
    if (FindRegistered(name))
        throw std::logic_error("grammar name registered twice: " + name);
}

}  // namespace

bool SharedGrammarName(std::string_view name, GrammarNameKind* kind)
{
    auto it = sharedNames().find(name);
    if (it == sharedNames().end())
        return false;
    if (kind)
        *kind = it->second;
    return true;
}

int SharedGrammarNameCount() { return static_cast<int>(sharedNames().size()); }

void RegisterName(TMetaNode** object, const std::string& name)
{
    checkNewName(name, GrammarNameKind::Object);
    registry().Append(new TPointer(name, object));
}

void RegisterName(TActionFunc action, const std::string& name)
{
    checkNewName(name, GrammarNameKind::Action);
    registry().Append(new TPointer(name, action));
}

TPointer* FindRegistered(const std::string& name)
{
    // The cast holds because both RegisterName overloads append TPointer entries and other files
    // get the list as const.
    return static_cast<TPointer*>(registry().Find(name));
}

const TCollect& Registry() { return registry(); }

void ClearRegistry() { registry().Clear(); }

void RegisterGrammarObjects()
{
#define QARVEN_GRAMMAR_OBJECT(name) RegisterName(&name, #name);
// Expands to nothing, so action lines are skipped here.
#define QARVEN_GRAMMAR_ACTION(name, folder)
#include "GrammarNames.def"
#undef QARVEN_GRAMMAR_OBJECT
#undef QARVEN_GRAMMAR_ACTION
}

}  // namespace qarven
