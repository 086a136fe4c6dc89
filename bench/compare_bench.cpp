// Benchmarks of two full databases side by side: comparing them, and merging one into the
// other as tavrino-cli merge does (everything the first lacks, with favourite groups).
//
// The two are the full database twice over, as a box's list and a friend's rescan of it
// differ: in the first every 20th transponder (with its programs) and every 10th remaining
// program is missing; in the second every 3rd transponder lies a MHz higher, every 5th has
// another symbol rate and every 7th program another name.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_workload.h"
#include "core/compare/database_compare.h"
#include "core/compare/database_copy.h"
#include "core/document/edit_history.h"
#include "core/document/edit_transaction.h"
#include "core/edits/transponder_commands.h"
#include "core/records/favourites.h"
#include "full_database.h"

namespace {

// The first database, made on the scratch document (which other benchmarks fill anew).
CTavrinoDoc& ThinnedDatabase() {
    CTavrinoDoc& doc = ScratchDoc();
    FillFullDatabase(doc);
    doc.bDataLoaded = 1;
    {
        EditTransaction tx(doc, "Thin out");
        std::vector<int> transponders;
        for (int t = 0; t < kFullTransponders; t += 20) transponders.push_back(t);
        DeleteTransponders(tx, transponders);
        for (const TableKind kind : kTableKinds) {
            std::vector<int> programs;
            const int count = IsRadio(kind) ? doc.stSdxHeader.sRadioNumber : doc.stSdxHeader.sTVNumber;
            for (int p = 0; p < count; p += 10) programs.push_back(p);
            tx.Remove(ProgramTableId(kind), programs);
        }
        tx.Commit();
    }
    RebuildFavLists(doc);
    doc.History().Reset(true);
    return doc;
}

const CTavrinoDoc& RescannedDatabase() {
    static const std::unique_ptr<CTavrinoDoc> doc = [] {
        auto d = MakeFullDatabase();
        d->bDataLoaded = 1;
        for (int t = 0; t < kFullTransponders; ++t) {
            if (t % 3 == 0) d->astTransponder[t].usFreq += 1;
            if (t % 5 == 0) d->astTransponder[t].usSymbolRate = 27500;
        }
        for (int p = 0; p < kFullTVPrograms; p += 7) d->astTVProgram[p].acName[0] = 'Z';
        return d;
    }();
    return *doc;
}

void BM_CompareFullDatabases(benchmark::State& state) {
    const CTavrinoDoc& other = RescannedDatabase();
    const CTavrinoDoc& here = ThinnedDatabase();
    int differences = 0;
    for (auto _ : state) {
        const DatabaseComparison comparison = CompareDatabases(here, other);
        differences = comparison.programs[0].different + comparison.transponders.different;
        benchmark::DoNotOptimize(differences);
    }
    state.counters["differing"] = double(differences);
}

// Each run merges into the first database and takes the step back, untimed.
void BM_MergeFullDatabases(benchmark::State& state) {
    const CTavrinoDoc& other = RescannedDatabase();
    CTavrinoDoc& here = ThinnedDatabase();
    CopyResult result;
    for (auto _ : state) {
        result = CopyFromDatabase(here, other, ChooseEverything(other, true), "Merge");
        state.PauseTiming();
        if (result.Refused() || !result.AddedAnything()) state.SkipWithError("the merge added nothing");
        here.History().Undo();
        state.ResumeTiming();
    }
    state.counters["programs added"] = double(result.programs[0] + result.programs[1]);
    state.counters["transponders added"] = double(result.transponders);
    here.History().Reset(true);
}

}  // namespace

BENCHMARK(BM_CompareFullDatabases)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MergeFullDatabases)->Unit(benchmark::kMillisecond)->UseRealTime();
