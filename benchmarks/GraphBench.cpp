// How long a full redraw of a graph area takes for one curve of n points; it should grow no faster than n.
#include "GraphArea.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <vector>

namespace {

void RedrawCurve(benchmark::State& state)
{
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<long double> x(n), y(n);
    for (size_t i = 0; i < n; ++i) {
        x[i] = static_cast<long double>(i);
        y[i] = std::sin(static_cast<long double>(i) * 0.01L);
    }
    qarven::TGraphArea area;
    area.resize(800, 600);
    area.AddCurve(x, y);
    area.Redraw();
    for (auto _ : state) {
        area.SetLimitAuto(qarven::Limit::XMin, true);  // marks a full redraw
        area.Redraw();
    }
    state.SetComplexityN(state.range(0));
    state.counters["per point"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RedrawCurve)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
