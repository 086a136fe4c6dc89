// A console reporter that also keeps each benchmark's real and CPU time (the medians when
// the runs are repeated) and prints the ratios of chosen pairs after the runs.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

struct BenchRatio {
    std::string label;
    std::string measured;   // benchmark name with its arguments, e.g. "BM_LoadFromMemory"
    std::string baseline;   // e.g. "BM_ZlibUncompress"
    double target;          // the ratio to stay within; 0 for a ratio shown for information
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that logs and pipes get plain text.
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints one line per ratio whose two benchmarks ran. Both the real-time and the CPU-time
    // ratio are shown: on a busy machine real time also counts the waits for a processor,
    // while a save's wait for the disk shows in real time only.
    void PrintRatios(const std::vector<BenchRatio>& ratios) const;

private:
    struct Times {
        double realSeconds = 0;
        double cpuSeconds = 0;
        bool fromMedian = false;
    };
    std::map<std::string, Times> m_times;   // by function name and arguments
};
