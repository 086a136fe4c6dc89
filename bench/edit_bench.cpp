// Benchmarks of Undo and Redo of the largest steps a command makes on the full database:
// every TV program removed, every TV program moved (as a sort moves them), and every
// transponder changed in place (as deleting the first satellite renumbers them).
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "bench_workload.h"
#include "core/document/edit_history.h"
#include "core/document/edit_transaction.h"
#include "full_database.h"

namespace {

enum class LargeStep { RemoveAllTV, MoveAllTV, ChangeAllTransponders };

// Makes the step on the scratch database; the history then holds it, done.
void MakeStep(CTavrinoDoc& doc, LargeStep kind) {
    doc.History().Reset(true);
    EditTransaction tx(doc, "Large step");
    const int tv = doc.stSdxHeader.sTVNumber;
    std::vector<int> all(static_cast<size_t>(tv));
    std::iota(all.begin(), all.end(), 0);
    switch (kind) {
        case LargeStep::RemoveAllTV: tx.Remove(TableId::TVPrograms, all); break;
        case LargeStep::MoveAllTV: {
            std::vector<int> reversed(all.rbegin(), all.rend());
            tx.Permute(TableId::TVPrograms, all, reversed);
            break;
        }
        case LargeStep::ChangeAllTransponders:
            for (int t = 0; t < doc.stSdxHeader.sTPNumber; ++t) {
                TRANSPONDER_STRUCT& transponder = tx.Transponder(t);
                set_uiSatIndex(transponder, (uiSatIndex(transponder) + 1) % kFullSatellites);
            }
            break;
    }
    tx.Commit();
}

// Argument: 0 measures Undo (Redo untimed in between), 1 measures Redo.
void BM_UndoRedo(benchmark::State& state, LargeStep kind) {
    CTavrinoDoc& doc = ScratchDoc();
    FillFullDatabase(doc);
    MakeStep(doc, kind);
    const bool redo = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (redo) doc.History().Undo();
        state.ResumeTiming();
        if (redo) doc.History().Redo();
        else doc.History().Undo();
        state.PauseTiming();
        if (!redo) doc.History().Redo();
        state.ResumeTiming();
    }
    doc.History().Reset(true);
}

void BM_UndoRedoRemoveAllTV(benchmark::State& state) { BM_UndoRedo(state, LargeStep::RemoveAllTV); }
void BM_UndoRedoMoveAllTV(benchmark::State& state) { BM_UndoRedo(state, LargeStep::MoveAllTV); }
void BM_UndoRedoChangeAllTransponders(benchmark::State& state) {
    BM_UndoRedo(state, LargeStep::ChangeAllTransponders);
}

}  // namespace

BENCHMARK(BM_UndoRedoRemoveAllTV)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoRedoMoveAllTV)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoRedoChangeAllTransponders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
