// Benchmarks of loading, saving, favourite upkeep and export on the full database, and of
// zlib alone on the same payload as their baseline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "bench_workload.h"
#include "core/base/file_io.h"
#include "core/format/sdx_file.h"
#include "core/listing/channel_export.h"
#include "core/records/favourites.h"
#include "full_database.h"

namespace {

// ---- loading ----------------------------------------------------------------------------

void BM_LoadOpenDatabase(benchmark::State& state) {
    const BenchWorkload& w = Workload();
    // Loads into the scratch document, so the workload's document keeps its state for the other
    // benchmarks.
    CTavrinoDoc& doc = ScratchDoc();
    OpenOptions options;
    options.writeSettingsDump = false;
    for (auto _ : state)
        if (doc.OpenDatabase(w.path, options) != OpenResult::Ok) state.SkipWithError(doc.strLastError.c_str());
    // Counting the uncompressed payload per iteration makes the bytes-per-second column comparable
    // to the zlib baselines on the same payload.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

// The same load as BM_LoadOpenDatabase minus opening and reading the disk file. ReadSdxFile must
// return exactly 1, and then ParsePayload must succeed.
void BM_LoadFromMemory(benchmark::State& state) {
    const BenchWorkload& w = Workload();
    CTavrinoDoc& doc = ScratchDoc();
    for (auto _ : state)
        if (ReadSdxFile(doc, w.file, doc.strLastError) != 1 || !ParsePayload(doc, doc.strLastError))
            state.SkipWithError(doc.strLastError.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

// ---- saving -----------------------------------------------------------------------------

void BM_ZlibCompress(benchmark::State& state) {
    const BenchWorkload& w = Workload();
    // Allocated once at the worst-case size, so the allocation stays out of the timed loop.
    std::vector<uint8_t> out(compressBound(uLong(w.payload.size())));
    for (auto _ : state) {
        // compress overwrites length with the bytes it wrote, so it is reset to the buffer's
        // capacity before every call.
        uLongf length = uLongf(out.size());
        if (compress(out.data(), &length, w.payload.data(), uLong(w.payload.size())) != Z_OK)
            state.SkipWithError("compress failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

void BM_SaveSdxFile(benchmark::State& state) {
    // Saves the workload's own document on every iteration, so the timing covers the whole save
    // path including the file write.
    BenchWorkload& w = Workload();
    for (auto _ : state)
        if (!w.doc->SaveSdxFile()) state.SkipWithError(w.doc->strLastError.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

void BM_SaveBuildSdxFile(benchmark::State& state) {
    BenchWorkload& w = Workload();
    // Reused across iterations, so after the first pass the output buffer is already sized.
    std::vector<uint8_t> out;
    for (auto _ : state)
        if (!BuildSdxFile(*w.doc, w.doc->CurrentCharTableCode(), out, w.doc->strLastError))
            state.SkipWithError(w.doc->strLastError.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

// The file part of a save alone: temporary file, write, fsync, rename.
void BM_SaveWriteFileReplacing(benchmark::State& state) {
    const BenchWorkload& w = Workload();
    // Every iteration replaces the same file in the private folder.
    const std::string path = (w.folder / "written.sdx").string();
    std::string error;
    for (auto _ : state)
        if (!WriteFileReplacing(path, w.file.data(), w.file.size(), error)) state.SkipWithError(error.c_str());
}

// The same write without fsync, to show what the flush to the disk costs.
void BM_SaveWriteFileNoSync(benchmark::State& state) {
    const BenchWorkload& w = Workload();
    const std::string path = (w.folder / "unsynced.sdx").string();
    for (auto _ : state) {
        // O_TRUNC makes every iteration rewrite the whole file. With no fsync the data may still
        // sit in the page cache when the timing stops, and the gap to BM_SaveWriteFileReplacing
        // shows the flush.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // A short write counts as a failure just like an open that failed.
        const bool written = fd >= 0 && ::write(fd, w.file.data(), w.file.size()) == ssize_t(w.file.size());
        // Closed even after a failed or short write, so no descriptor leaks over the iterations.
        if (fd >= 0) ::close(fd);
        if (!written) state.SkipWithError("cannot write the file");
    }
}

// ---- table operations -------------------------------------------------------------------

void BM_RebuildFavLists(benchmark::State& state) {
    // Runs on the workload's database as built, with every group's list already filled.
    CTavrinoDoc& doc = *Workload().doc;
    for (auto _ : state) benchmark::DoNotOptimize(RebuildFavLists(doc));
}

// A database whose lists are empty while its programs carry favourite bits (as after the
// lists were cleared): every member is missing and appended.
void BM_RebuildFavListsFromEmptyLists(benchmark::State& state) {
    CTavrinoDoc& doc = ScratchDoc();
    // Refilled first, because other benchmarks leave the scratch document changed.
    FillFullDatabase(doc);
    for (auto _ : state) {
        // The counts are cleared again on every iteration, inside the timing, because each rebuild
        // refills the lists.
        for (FAV_LIST_STRUCT& list : doc.astFavList) list.sTVFav = list.sRadioFav = 0;
        benchmark::DoNotOptimize(RebuildFavLists(doc));
    }
}

// A full list is refused at once; one entry short of full is the most work a list can take.
void BM_ValidateFav(benchmark::State& state) {
    const int entries = int(state.range(0));
    CTavrinoDoc& doc = *Workload().doc;
    FAV_LIST_STRUCT& list = doc.astFavList[0];
    const FAV_LIST_STRUCT saved = list;
    // The TV count is set so that TV plus radio equals `entries`. For example,
    // Arg(kFavListCapacity) makes the list exactly full.
    list.sTVFav = int16_t(entries - kFullRadioPerGroup);
    for (auto _ : state) benchmark::DoNotOptimize(ValidateFav(doc, 0, TableKind::TV));
    // The workload's document is shared, so the list's original counts are restored.
    list = saved;
}

void BM_BuildExportText(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    for (auto _ : state) {
        std::string text = BuildExportText(doc);
        benchmark::DoNotOptimize(text.data());
    }
}

}  // namespace

// UseRealTime makes wall-clock time both set the iteration count and appear as the reported time;
// Unit only picks the display unit.
BENCHMARK(BM_LoadOpenDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveSdxFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveBuildSdxFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveWriteFileReplacing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveWriteFileNoSync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildFavLists)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RebuildFavListsFromEmptyLists)->Unit(benchmark::kMicrosecond)->UseRealTime();
// Runs with the list full and with the list one entry short of full.
BENCHMARK(BM_ValidateFav)->Arg(kFavListCapacity)->Arg(kFavListCapacity - 1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BuildExportText)->Unit(benchmark::kMillisecond)->UseRealTime();

