/*
 * Extends the library's console reporter, which the library calls with each batch of finished
 * runs. ReportRuns first prints the usual table, then stores seconds per benchmark name and
 * arguments in m_times. It keeps single runs and median aggregates, and a median outranks a single
 * run. PrintRatios is called after all runs and only reads that map, pairing a measured name with
 * its baseline.
 */
#include "bench_report.h"

#include <unistd.h>

#include <cstdio>

// OO_Defaults includes colour; OO_Tabular gives tabular counters without colour codes.
RatioReporter::RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Failed runs are left out so their times never become a baseline.
        if (run.error_occurred) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Means, standard deviations and other aggregates are dropped; only plain runs and the
        // median pass.
        if (run.run_type == Run::RT_Aggregate && !median) continue;
        // The function name and its arguments, without "/real_time" or a repetition suffix.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        // operator[] creates a zeroed entry for a name seen for the first time.
        Times& times = m_times[name];
        // A median replaces the single runs it summarises; a single run never replaces a median.
        if (!median && times.fromMedian) continue;
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The adjusted times are in the run's display unit, and dividing by the unit's multiplier
        // gives seconds. For example, 12.5 in milliseconds divided by 1e3 gives 0.0125 s.
        times = {run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit, median};
    }
}

void RatioReporter::PrintRatios(const std::vector<BenchRatio>& ratios) const {
    std::printf("\nRatios (medians where the runs were repeated):\n");
    std::printf("  %-46s %-29s   %-29s\n", "", "real time (us): measured/baseline", "CPU time (us): measured/baseline");
    for (const BenchRatio& r : ratios) {
        const auto measured = m_times.find(r.measured);
        const auto baseline = m_times.find(r.baseline);
        if (measured == m_times.end() || baseline == m_times.end()) continue;
        const Times& m = measured->second;
        const Times& b = baseline->second;
        // A zero baseline would divide by zero, so that pair is skipped.
        if (b.realSeconds <= 0 || b.cpuSeconds <= 0) continue;
        const double realRatio = m.realSeconds / b.realSeconds;
        const double cpuRatio = m.cpuSeconds / b.cpuSeconds;
        // Seconds times 1e6 print as microseconds. For example, 0.0125 s against 0.0100 s prints
        // 12500.0/10000.0 and 1.25x.
        std::printf("  %-46s %9.1f/%9.1f %6.2fx   %9.1f/%9.1f %6.2fx", r.label.c_str(), m.realSeconds * 1e6,
                    b.realSeconds * 1e6, realRatio, m.cpuSeconds * 1e6, b.cpuSeconds * 1e6, cpuRatio);
        if (r.target > 0)
            std::printf("  target %.2fx: real %s, CPU %s", r.target, realRatio <= r.target ? "met" : "MISSED",
                        cpuRatio <= r.target ? "met" : "MISSED");
        std::printf("\n");
    }
    std::fflush(stdout);
}
