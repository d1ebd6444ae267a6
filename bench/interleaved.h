#pragma once
// Times a candidate beside its floors in one loop: each iteration runs the
// candidate and every floor once, in an order that turns round from one
// iteration to the next, so that the machine's noise falls on all alike.
// The benchmark's own time is the candidate's (manual time); its counters
// give each floor's time and ratio, and the minor page faults of a run of
// each (getrusage), for RatioReporter::PrintAim.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

// One timed run: how long it took and the minor page faults it caused.
struct Timed {
    double Seconds = 0;
    int64_t Faults = 0;
};

inline int64_t MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

template <class F>
Timed Measure(F&& f)
{
    const int64_t faults = MinorFaults();
    const auto start = std::chrono::steady_clock::now();
    f();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), MinorFaults() - faults};
}

struct TimedRun {
    std::string Name;  // "candidate" or the floor's name in the counters
    std::function<Timed()> Run;
};

inline void Interleave(benchmark::State& state, const std::function<Timed()>& candidate,
                       const std::vector<TimedRun>& floors)
{
    std::vector<TimedRun> runs{{"", candidate}};
    runs.insert(runs.end(), floors.begin(), floors.end());
    std::vector<Timed> totals(runs.size());
    size_t turn = 0;
    for (auto _ : state) {
        double candidateSeconds = 0;
        for (size_t k = 0; k < runs.size(); ++k) {
            const size_t i = (k + turn) % runs.size();
            const Timed t = runs[i].Run();
            totals[i].Seconds += t.Seconds;
            totals[i].Faults += t.Faults;
            if (i == 0)
                candidateSeconds = t.Seconds;
        }
        ++turn;
        state.SetIterationTime(candidateSeconds);
    }
    const double n = double(state.iterations());
    state.counters["faults"] = double(totals[0].Faults) / n;
    for (size_t i = 1; i < runs.size(); ++i) {
        const std::string& name = runs[i].Name;
        state.counters[name + "_ms"] = totals[i].Seconds / n * 1e3;
        state.counters[name + "_ratio"] = totals[0].Seconds / totals[i].Seconds;
        state.counters[name + "_faults"] = double(totals[i].Faults) / n;
    }
}
