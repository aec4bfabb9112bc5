// Writes a compiled graph in the binary format of the syntax file, and prints it for people.
#pragma once

#include "CompiledGraph.h"

#include <string>
#include <vector>

namespace qarven::grammarc {

// The bytes of the syntax file; a graph beyond the file's 16-bit limits goes to diagnostics instead.
std::string WriteSyntaxFile(const CompiledGraph& graph, std::vector<Diagnostic>& diagnostics);

// One line a node: number, kind, links, and what the node matches or calls.
std::string DumpGraph(const Grammar& grammar, const CompiledGraph& graph);

}  // namespace qarven::grammarc
