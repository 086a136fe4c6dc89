#include "bench_report.h"

#include <unistd.h>

#include <cstdio>

RatioReporter::RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median) continue;
        // The function name and its arguments, without "/real_time" or a repetition suffix.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        // A median replaces the single runs it summarises; a single run never replaces a median.
        if (!median && m_fromMedian[name]) continue;
        m_seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_fromMedian[name] = median;
    }
}

bool RatioReporter::PrintRatios(const std::vector<BenchRatio>& ratios) const {
    bool met = true;
    std::printf("\nRatios of real time%s:\n", m_fromMedian.empty() ? "" : " (medians where repeated)");
    for (const BenchRatio& r : ratios) {
        const auto measured = m_seconds.find(r.measured);
        const auto baseline = m_seconds.find(r.baseline);
        if (measured == m_seconds.end() || baseline == m_seconds.end() || baseline->second <= 0) continue;
        const double ratio = measured->second / baseline->second;
        std::printf("  %-52s %8.3f ms / %8.3f ms = %5.2fx", r.label.c_str(), measured->second * 1e3,
                    baseline->second * 1e3, ratio);
        if (r.target > 0) {
            const bool ok = ratio <= r.target;
            met = met && ok;
            std::printf("  (target %.1fx: %s)", r.target, ok ? "met" : "MISSED");
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    return met;
}
