#pragma once
// Shows the runs as usual and keeps each benchmark's median time, so that a
// benchmark can be printed beside its floor measured in the same run; and
// keeps the counters of every repetition of an interleaved benchmark
// (interleaved.h), whose ratios PrintAim prints with their spread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions and only aggregates reported, the median stands
        // for the runs.
        for (const auto& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration) {
                Times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
                for (const auto& [name, counter] : run.counters)
                    Counters[run.run_name.function_name][name].push_back(counter.value);
            } else if (run.aggregate_name == "median")
                Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Times are in each benchmark's own unit; a pair shares its unit. An aim
    // of 0: none set.
    void PrintRatio(const char* what, const std::string& measured, const std::string& floor, double aim = 0)
    {
        PrintRatio(what, Median(measured), Median(floor), aim);
    }

    // The same for times kept by the benchmark itself (e.g. from samples
    // taken in turns within one benchmark).
    void PrintRatio(const char* what, double time, double floorTime, double aim = 0)
    {
        if (time <= 0 || floorTime <= 0)
            return;
        const double ratio = time / floorTime;
        std::printf("%-22s %7.2fx its floor (%.3g against %.3g)", what, ratio, time, floorTime);
        if (aim > 0)
            std::printf(" (aim: within %.1fx)%s", aim, ratio <= aim ? "" : "  ** above the aim");
        std::printf("\n");
    }

    void PrintTime(const char* what, const std::string& measured, const char* unit, double aim)
    {
        const double time = Median(measured);
        if (time <= 0)
            return;
        std::printf("%-22s %7.2f %s (aim: at most %.0f %s)%s\n", what, time, unit, aim, unit,
                    time <= aim ? "" : "  ** above the aim");
    }

    // An interleaved benchmark against one of its floors: the median ratio
    // of its repetitions with their range, the median times, and the minor
    // page faults of a run of each.
    void PrintAim(const char* what, const std::string& measured, const std::string& floor, double aim = 0)
    {
        auto& counters = Counters[measured];
        std::vector<double> ratios = counters[floor + "_ratio"];
        if (ratios.empty())
            return;
        std::sort(ratios.begin(), ratios.end());
        const double ratio = MedianOf(ratios);
        std::printf("%-34s %6.2fx (%.2f to %.2f over %zu runs; %.3g ms against %.3g ms; faults %.0f against %.0f)",
                    what, ratio, ratios.front(), ratios.back(), ratios.size(), Median(measured),
                    MedianOf(counters[floor + "_ms"]), MedianOf(counters["faults"]),
                    MedianOf(counters[floor + "_faults"]));
        if (aim > 0)
            std::printf(" aim: within %.2fx%s", aim, ratio <= aim ? "" : "  ** above the aim");
        std::printf("\n");
    }

private:
    static double MedianOf(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }

    // The median of a benchmark's runs; 0 if it did not run.
    double Median(const std::string& name)
    {
        if (auto it = Medians.find(name); it != Medians.end())
            return it->second;
        std::vector<double> v = Times[name];
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    std::map<std::string, std::vector<double>> Times;
    std::map<std::string, double> Medians;
    std::map<std::string, std::map<std::string, std::vector<double>>> Counters;  // by benchmark, by counter
};
