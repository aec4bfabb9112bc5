// How fast the interpreter evaluates a compiled expression and runs a compiled statement list.
#include "CoreActions.h"
#include "FloatPolicy.h"
#include "FrontDoor.h"
#include "NameRegistry.h"
#include "QArg_Module.h"
#include "QArg_Values.h"
#include "SyntaxGraph.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace qarven;

namespace {

// Setup runs once, in a fixed order: the syntax file loads after the actions are registered, and x
// and y are created last, after the registry is cleared. The value 1.5 keeps the divisions by x
// and x + 2 finite.
struct Interpreter {
    Interpreter()
    {
        InitFloatEnvironment();
        InitModules();
        RegisterGrammarObjects();
        RegisterCoreActions();
        if (LoadSyntaxFile(std::string(QARVEN_BIN_DIR) + "/Qarven.syn") != 1)
            std::abort();
        ClearRegistry();
        CreateObject<Varr>(&MainModule->Members, "x")->Value = 1.5;
        CreateObject<Varr>(&MainModule->Members, "y")->Value = 0;
    }
};

// The grammar object is read only once the syntax file is loaded.
std::unique_ptr<TNode> compile(const std::string& text, TMetaNode* const& grammarObject)
{
    // Built on the first call and shared by later ones. Taking grammarObject by reference delays
    // reading the pointer until this setup has run; a by-value copy would be made before it.
    static Interpreter interpreter;
    int32_t pos = 1;
    std::unique_ptr<TNode> tree(ParseWith(text, pos, grammarObject));
    if (!tree)
        std::abort();
    return tree;
}

// Twenty operators over numbers and a variable.
void Expression(benchmark::State& state)
{
    auto tree = compile("x*2 + 3/x - (x + 1)*(x - 1) + x^2 - 4*x + 5/(x + 2) - x*x*x + 7 - x/3 + 1", QExpression);
    for (auto _ : state)
        benchmark::DoNotOptimize(tree->GetReal());
    // Iterations divided by time, then inverted: 1000000 iterations in 0.2 s give 5000000 per
    // second, shown as 200 ns.
    state.counters["per evaluation"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Statements(benchmark::State& state)
{
    // The first statement overwrites y, so a run doesn't depend on the one before: with x = 1.5, y
    // goes 2.5, 5, 3.5, about 1.167.
    auto tree = compile("y := x + 1; y := y*2; y := y - x; y := y/3", QMainSyntax);
    for (auto _ : state)
        tree->Execute();
    state.counters["per run"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(Expression)->Iterations(1000000)->Unit(benchmark::kNanosecond);
BENCHMARK(Statements)->Iterations(1000000)->Unit(benchmark::kNanosecond);
BENCHMARK_MAIN();
