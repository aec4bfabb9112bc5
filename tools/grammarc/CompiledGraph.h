// The syntax graph as the compiler builds it: numbered nodes that become the records of the syntax file.
#pragma once

#include "GrammarSource.h"

#include <string>
#include <vector>

namespace qarven::grammarc {

struct GraphNode {
    char kind = 'm';  // 'm' empty, 'b' block call, 's' terminal, 'f' action call
    std::string name;
    int successor = 0;
    int alternative = 0;
    int rule = -1;        // the rule the node belongs to
    int calledRule = -1;  // 'b': the rule it calls
    std::string keyword;  // 's'
    std::string action;   // 'f'
    std::vector<int> args;
    int userByte = 0;
    std::vector<std::string> keywords;
    Location where;
};

struct Binding {
    int node;
    std::string object;
};

struct CompiledGraph {
    std::vector<GraphNode> nodes{1};  // 1-based: slot 0 stands for "none"
    std::vector<int> ruleEntry;       // by rule index
    std::vector<Binding> bindings;

    int count() const { return static_cast<int>(nodes.size()) - 1; }
    int entryOf(const GraphNode& block) const { return ruleEntry[static_cast<size_t>(block.calledRule)]; }
};

// Builds the graph of every rule; unknown names and labels go to diagnostics.
CompiledGraph BuildGraph(const Grammar& grammar, std::vector<Diagnostic>& diagnostics);

}  // namespace qarven::grammarc
