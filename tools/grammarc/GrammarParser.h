// Reads grammar sources in the notation of GrammarSource.h.
#pragma once

#include "GrammarSource.h"

#include <string>
#include <vector>

namespace qarven::grammarc {

// Appends the rules of one source file (UTF-8 text) to grammar; faults go to diagnostics.
void ParseGrammarSource(const std::string& fileName, const std::string& text, Grammar& grammar,
                        std::vector<Diagnostic>& diagnostics);

}  // namespace qarven::grammarc
