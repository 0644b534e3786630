#pragma once
// Times each call of a step and reports its median and 99th percentile as
// counters, in milliseconds: a frame budget is about the worst steps, not
// the average one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double median(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

template <class Step>
void timeSteps(benchmark::State& state, Step&& step) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        step();
        const auto end = Clock::now();
        const double took = std::chrono::duration<double>(end - start).count();
        ms.push_back(took * 1000);
        state.SetIterationTime(took);
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

}  // namespace bench
