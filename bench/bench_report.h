// A console reporter that also keeps each benchmark's real time (the median when the runs
// are repeated) and prints the ratios of chosen pairs after the runs.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

struct BenchRatio {
    std::string label;
    std::string measured;   // benchmark name, e.g. "BM_LoadFromMemory"
    std::string baseline;   // e.g. "BM_ZlibUncompress"
    double target;          // the ratio to stay within; 0 for a ratio shown for information
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that logs and pipes get plain text.
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints one line per ratio whose two benchmarks ran; returns false when a target was missed.
    bool PrintRatios(const std::vector<BenchRatio>& ratios) const;

private:
    std::map<std::string, double> m_seconds;   // by function name and arguments
    std::map<std::string, bool> m_fromMedian;
};
