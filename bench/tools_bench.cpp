// Benchmarks of the find box and the clean-up tools on the full database: the rows of the
// list of every TV program that a typed text keeps, and the duplicates of both tables.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_workload.h"
#include "core/edits/channel_cleanup.h"
#include "core/listing/channel_filter.h"
#include "core/listing/channel_listing.h"

namespace {

// What the user types: a letter (most names have it somewhere), and a number, which is also
// compared with every service id and PID.
constexpr const char* kTyped[] = {"s", "1234"};

// The list of every TV program narrowed to the rows whose programs the text finds, as the
// find box's model does it row by row.
void BM_FilterAllTV(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    const std::vector<int> rows = ListAllChannels(doc, TableKind::TV);
    const PROGRAM_STRUCT* table = ProgramTable(doc, TableKind::TV);
    const char* typed = kTyped[state.range(0)];
    size_t shown = 0;
    for (auto _ : state) {
        const ChannelFilter filter(typed, doc.CurrentCharTableCode());
        shown = 0;
        for (int program : rows) shown += filter.Matches(table[program]) ? 1 : 0;
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
}

// The duplicates of the TV and the radio table.
void BM_FindDuplicates(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    const DuplicateKind kind = state.range(0) == 0 ? DuplicateKind::ServiceId : DuplicateKind::Name;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindDuplicateChannels(doc, TableKind::TV, kind));
        benchmark::DoNotOptimize(FindDuplicateChannels(doc, TableKind::Radio, kind));
    }
}

}  // namespace

// Argument: 0 a letter, 1 a number.
BENCHMARK(BM_FilterAllTV)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
// Argument: 0 by service id, 1 by name.
BENCHMARK(BM_FindDuplicates)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
