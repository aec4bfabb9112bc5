// The syntax graph: nodes linked by a success and an alternative link, read once from the syntax file.
#pragma once

#include "Node.h"
#include "PointerArray.h"

#include <string>
#include <vector>

namespace qarven {

// The contract of a grammar action. text is the whole NUL-terminated text; pos is 1-based and stands after
// skipped blanks on entry. An action that matches advances pos and returns a node (normally owning the
// arguments); none means no match here, and pos must be left as it was found.
using TActionFunc = TNode* (*)(const SourceText& text, int32_t& pos, TNode** args, int32_t argCount,
                               TUserData userData);

struct TMetaNode {
    explicit TMetaNode(char kind) : Kind(kind) {}
    virtual ~TMetaNode() = default;

    TMetaNode* Successor = nullptr;
    TMetaNode* Alternative = nullptr;
    std::string Name;  // shown in the expected list of a syntax error
    char Kind;         // 'm' empty, 'b' block call, 's' terminal, 'f' action call
};

// Always matches without consuming text.
struct TMetaSymbol : TMetaNode {
    TMetaSymbol() : TMetaNode('m') {}
};

struct TMetaBlock : TMetaNode {
    TMetaBlock() : TMetaNode('b') {}
    TMetaNode* Entry = nullptr;
};

struct TMetaChars : TMetaNode {
    TMetaChars() : TMetaNode('s') {}
    std::string Keyword;
};

struct TMetaFnc : TMetaNode {
    TMetaFnc() : TMetaNode('f') {}
    TActionFunc Action = nullptr;
    TUserData UserData;
    std::vector<TMetaNode*> ArgNodes;
    KeywordList Keywords;
};

// Record tags of the syntax file.
namespace SyntaxTag {
constexpr unsigned char End = 0, Empty = 1, Block = 2, Terminal = 3, Action = 4, Binding = 255;
}

// Reads the syntax file at path and binds the registered grammar objects (the registry must be filled).
// 1 when the graph was read and linked, -1 when it was not.
int LoadSyntaxFile(const std::string& path);
// The same from bytes already in memory; a failure leaves its reason as the current parse message.
int LoadSyntaxBytes(const std::string& bytes);
// Frees the graph and clears every grammar-object variable.
void UnloadSyntax();

// The node table: node k of the file at slot k.
const TPColl<TMetaNode>& SyntaxNodes();

// The grammar-object variables, one per grammar object of the shared name list.
#define QARVEN_GRAMMAR_OBJECT(name) extern TMetaNode* name;
#define QARVEN_GRAMMAR_ACTION(name, folder)
#include "GrammarNames.def"
#undef QARVEN_GRAMMAR_OBJECT
#undef QARVEN_GRAMMAR_ACTION

}  // namespace qarven
