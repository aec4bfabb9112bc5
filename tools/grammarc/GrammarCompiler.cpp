/*
 * Runs the stages in order and returns early when parsing or graph building reports a fault, so
 * lint and the writer work on a graph that was built without faults.
 */
#include "GrammarCompiler.h"

#include "CompiledGraph.h"
#include "GrammarLint.h"
#include "GrammarParser.h"
#include "SyntaxWriter.h"

namespace qarven::grammarc {

CompileResult CompileGrammar(const std::vector<SourceFile>& sources, bool lint)
{
    CompileResult result;
    Grammar grammar;
    for (const SourceFile& source : sources)
        ParseGrammarSource(source.name, source.text, grammar, result.faults);
    if (!result.ok())
        return result;
    const CompiledGraph graph = BuildGraph(grammar, result.faults);
    if (!result.ok())
        return result;
    if (lint)
        LintGrammar(grammar, graph, result.faults);
    // The dump is kept even when lint or writing reports faults; syntaxFile then stays empty.
    result.dump = DumpGraph(grammar, graph);
    const std::string bytes = WriteSyntaxFile(graph, result.faults);
    if (result.ok())
        result.syntaxFile = bytes;
    return result;
}

}  // namespace qarven::grammarc
