// The grammar compiler: grammar sources in, the bytes of the syntax file out.
#pragma once

#include "GrammarSource.h"

#include <string>
#include <vector>

namespace qarven::grammarc {

struct SourceFile {
    std::string name;
    std::string text;  // UTF-8
};

struct CompileResult {
    std::string syntaxFile;  // empty when there are faults
    std::string dump;        // the compiled graph for people
    std::vector<Diagnostic> faults;
    bool ok() const { return faults.empty(); }
};

// Reads, builds, lints and writes; lint findings are faults unless lint is off.
CompileResult CompileGrammar(const std::vector<SourceFile>& sources, bool lint = true);

}  // namespace qarven::grammarc
