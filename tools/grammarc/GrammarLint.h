// Finds what the greedy engine, which never backs up, cannot handle.
#pragma once

#include "CompiledGraph.h"
#include "GrammarSource.h"

#include <vector>

namespace qarven::grammarc {

// - an alternative that can start empty while others follow it (they are never tried), and loops or options
//   whose body can start empty (the loop never ends, the option never fails);
// - two alternatives that can start with the same terminal or action (the first one always wins);
// - an operator terminal tried before a longer one that it begins ("<" before "<=");
// - left recursion (the walk never ends);
// - a grammar object that can yield no node or more than one.
void LintGrammar(const Grammar& grammar, const CompiledGraph& graph, std::vector<Diagnostic>& diagnostics);

}  // namespace qarven::grammarc
