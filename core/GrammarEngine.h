// The grammar engine: a greedy walk of the syntax graph that never backs up. Terminals match literal text,
// block nodes call sub-graphs, action nodes call grammar actions that build the node tree.
#pragma once

#include "Node.h"
#include "PointerArray.h"
#include "SyntaxGraph.h"

#include <array>
#include <memory>
#include <string>

namespace qarven {

// What one parse leaves behind: where and why it failed, and the nodes it produced.
class TProcessRecord {
public:
    static constexpr int32_t MaxExpected = 1000;

    std::array<std::string, MaxExpected> ExpectedNames;
    std::array<TMetaNode*, MaxExpected> ExpectedNodes{};
    int32_t ErrorPos = -1;
    std::string Message;
    TPColl<TNode> Leftovers;
    // During the walk the number of ExpectedNodes in use; after a failed parse the number of ExpectedNames.
    int32_t ExpectedCount = 0;
};

// Parses text from pos (1-based) starting at entry; pos is left where the walk stopped. The result is the
// first node the walk produced, or none; the parse record becomes the current one.
TNode* ParseText(const SourceText& text, int32_t& pos, TMetaNode* entry);

// Read-outs of the current parse record.
int32_t ParseErrorPos();
const std::string& ParseMessage();
const std::array<std::string, TProcessRecord::MaxExpected>& ParseExpectedNames();
int32_t ParseExpectedCount();
TNode* const* ParseLeftovers();
int32_t ParseLeftoverCount();

// The current parse record itself, for the loader and the front door.
TProcessRecord& CurrentParseRecord();

// An action raises this with the message "trans" when a nested parse inside it failed: the nested parse's
// record, already current, is the one to report.
inline constexpr const char* TransMessage = "trans";

}  // namespace qarven
