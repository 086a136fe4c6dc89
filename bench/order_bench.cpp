// Benchmarks of Apply Order on the full database: a rescan of it (rescan_database.h) matched
// with the full database as its reference and put into its order, with its favourite groups
// and locks; the reference taken from a database, and the order list of the full database
// written and read (the two ways of reading a reference, after an open for a database).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_workload.h"
#include "core/document/edit_history.h"
#include "core/exchange/apply_order.h"
#include "core/exchange/order_list.h"
#include "rescan_database.h"

namespace {

// The reference taken from a database that was read (the last part of reading it).
void BM_OrderReference(benchmark::State& state) {
    const CTavrinoDoc& reference = *Workload().doc;
    for (auto _ : state) benchmark::DoNotOptimize(ReferenceFromDatabase(reference).programs[0].data());
}

// Matching the rescan with the reference and the step that applies it (argument 0), or the
// step alone (1): what the editor does once the reference is read. Undo between the runs,
// untimed.
void BM_ApplyOrder(benchmark::State& state) {
    CTavrinoDoc& scan = ScratchDoc();
    FillRescanOfFullDatabase(scan);
    scan.History().Reset(true);
    const OrderReference reference = ReferenceFromDatabase(*Workload().doc);
    const bool stepOnly = state.range(0) == 1;
    OrderMatch match = MatchOrder(scan, reference);
    for (auto _ : state) {
        if (!stepOnly) match = MatchOrder(scan, reference);
        ApplyOrder(scan, reference, match, {});
        state.PauseTiming();
        scan.History().Undo();
        state.ResumeTiming();
    }
    state.counters["tv_by_name"] = match.kinds[0].byName;
    state.counters["tv_unmatched"] = match.kinds[0].unmatched;
    scan.History().Reset(true);
}

void BM_BuildOrderList(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    size_t bytes = 0;
    for (auto _ : state) bytes = BuildOrderList(doc).size();
    state.counters["bytes"] = double(bytes);
}

void BM_ReadOrderList(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    const std::string text = BuildOrderList(doc);
    for (auto _ : state) {
        OrderReference reference;
        std::string error;
        if (!ReadOrderList(text, doc.CurrentCharTableCode(), reference, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(reference.programs[0].data());
    }
}

}  // namespace

BENCHMARK(BM_OrderReference)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ApplyOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildOrderList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadOrderList)->Unit(benchmark::kMillisecond)->UseRealTime();
