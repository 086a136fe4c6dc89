// Benchmarks of the channel list's listings on the full database: what a click on a tree node
// costs before the first row is shown.
#include <benchmark/benchmark.h>

#include "bench_workload.h"
#include "core/edits/channel_sort.h"
#include "core/listing/channel_listing.h"
#include "full_database.h"

namespace {

constexpr int kSatellite = kFullSatellites / 2;
constexpr int kFavGroup = 5;

void BM_ListAllChannels(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    const TableKind kind = TableKindOf(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ListAllChannels(doc, kind));
}

void BM_ListSatelliteChannels(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    const TableKind kind = TableKindOf(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ListSatelliteChannels(doc, kind, kSatellite));
}

void BM_ListTransponderChannels(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    const TableKind kind = TableKindOf(int(state.range(0)));
    const int tpId = int(uiTPId(doc.astTransponder[kFullTransponders / 2]));
    for (auto _ : state) benchmark::DoNotOptimize(ListTransponderChannels(doc, kind, tpId));
}

void BM_ListFavoriteChannels(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    const TableKind kind = TableKindOf(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ListFavoriteChannels(doc, kind, kFavGroup));
}

// The order of every TV program by name, as Sort A--->Z (0) and Z--->A (1) find it.
void BM_NameSortOrder(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    const std::vector<int> rows = ListAllChannels(doc, TableKind::TV);
    for (auto _ : state) benchmark::DoNotOptimize(NameSortOrder(doc, TableKind::TV, rows, state.range(0) == 1));
}

}  // namespace

// Argument: 0 the TV table, 1 the radio table.
BENCHMARK(BM_ListAllChannels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ListSatelliteChannels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ListTransponderChannels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ListFavoriteChannels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
// Argument: 0 A--->Z, 1 Z--->A.
BENCHMARK(BM_NameSortOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
