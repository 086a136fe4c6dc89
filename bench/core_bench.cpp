// Benchmarks of the database core on a full-capacity database, next to zlib alone on the
// same payload, with the ratios printed after the runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_report.h"
#include "channel_export.h"
#include "file_io.h"
#include "full_database.h"

namespace fs = std::filesystem;

namespace {

// The full database, its file and its payload, made once for all benchmarks.
struct Workload {
    std::unique_ptr<CTavrinoDoc> doc = MakeFullDatabase();
    std::vector<uint8_t> file;      // header and compressed payload, as a save writes it
    std::vector<uint8_t> payload;   // the uncompressed payload
    fs::path folder;
    std::string path;               // the file on disk that the open benchmarks read

    Workload() {
        if (!doc->BuildSdxFile(file)) throw std::runtime_error("cannot build the database file");
        payload.assign(doc->aucDataBuf.begin(), doc->aucDataBuf.begin() + doc->stSdxHeader.uiOriginalSize);
        folder = fs::temp_directory_path() / ("tavrino-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "full.sdx").string();
        std::string error;
        if (!WriteFileReplacing(path, file.data(), file.size(), error)) throw std::runtime_error(error);
        doc->strSdxPath = (folder / "saved.sdx").string();
    }
    ~Workload() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

Workload& workload() {
    static Workload w;
    return w;
}

// A second document for the benchmarks that load or change tables, so the workload's
// database stays as built.
CTavrinoDoc& scratchDoc() {
    static std::unique_ptr<CTavrinoDoc> doc = MakeFullDatabase();
    return *doc;
}

const uint8_t* compressedData(const Workload& w) { return w.file.data() + sizeof(SDX_HEADER); }
size_t compressedSize(const Workload& w) { return w.file.size() - sizeof(SDX_HEADER); }

// ---- loading ----------------------------------------------------------------------------

void BM_ZlibUncompress(benchmark::State& state) {
    const Workload& w = workload();
    std::vector<uint8_t> out(w.payload.size() + 10);
    for (auto _ : state) {
        uLongf length = uLongf(out.size());
        if (uncompress(out.data(), &length, compressedData(w), uLong(compressedSize(w))) != Z_OK)
            state.SkipWithError("uncompress failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

void BM_LoadOpenDatabase(benchmark::State& state) {
    const Workload& w = workload();
    CTavrinoDoc& doc = scratchDoc();
    OpenOptions options;
    options.writeSettingsDump = false;
    for (auto _ : state)
        if (doc.OpenDatabase(w.path, options) != OpenResult::Ok) state.SkipWithError(doc.strLastError.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

void BM_LoadFromMemory(benchmark::State& state) {
    const Workload& w = workload();
    CTavrinoDoc& doc = scratchDoc();
    for (auto _ : state)
        if (doc.ReadSdxFile(w.file) != 1 || !doc.ParsePayload()) state.SkipWithError(doc.strLastError.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

// ---- saving -----------------------------------------------------------------------------

void BM_ZlibCompress(benchmark::State& state) {
    const Workload& w = workload();
    std::vector<uint8_t> out(compressBound(uLong(w.payload.size())));
    for (auto _ : state) {
        uLongf length = uLongf(out.size());
        if (compress(out.data(), &length, w.payload.data(), uLong(w.payload.size())) != Z_OK)
            state.SkipWithError("compress failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

void BM_SaveSdxFile(benchmark::State& state) {
    Workload& w = workload();
    for (auto _ : state)
        if (!w.doc->SaveSdxFile()) state.SkipWithError(w.doc->strLastError.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

void BM_SaveBuildSdxFile(benchmark::State& state) {
    Workload& w = workload();
    std::vector<uint8_t> out;
    for (auto _ : state)
        if (!w.doc->BuildSdxFile(out)) state.SkipWithError(w.doc->strLastError.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

// The file part of a save alone: temporary file, write, fsync, rename.
void BM_SaveWriteFileReplacing(benchmark::State& state) {
    const Workload& w = workload();
    const std::string path = (w.folder / "written.sdx").string();
    std::string error;
    for (auto _ : state)
        if (!WriteFileReplacing(path, w.file.data(), w.file.size(), error)) state.SkipWithError(error.c_str());
}

// The same write without fsync, to show what the flush to the disk costs.
void BM_SaveWriteFileNoSync(benchmark::State& state) {
    const Workload& w = workload();
    const std::string path = (w.folder / "unsynced.sdx").string();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool written = fd >= 0 && ::write(fd, w.file.data(), w.file.size()) == ssize_t(w.file.size());
        if (fd >= 0) ::close(fd);
        if (!written) state.SkipWithError("cannot write the file");
    }
}

// ---- table operations -------------------------------------------------------------------

void BM_RebuildFavLists(benchmark::State& state) {
    CTavrinoDoc& doc = *workload().doc;
    for (auto _ : state) benchmark::DoNotOptimize(doc.RebuildFavLists());
}

// A full list is refused at once; one entry short of full is the most work a list can take.
void BM_ValidateFav(benchmark::State& state) {
    const int entries = int(state.range(0));
    CTavrinoDoc& doc = *workload().doc;
    FAV_LIST_STRUCT& list = doc.astFavList[0];
    const FAV_LIST_STRUCT saved = list;
    list.sTVFav = int16_t(entries - kFullRadioPerGroup);
    for (auto _ : state) benchmark::DoNotOptimize(doc.ValidateFav(0, 0));
    list = saved;
}

void BM_BuildExportText(benchmark::State& state) {
    const CTavrinoDoc& doc = *workload().doc;
    for (auto _ : state) {
        std::string text = BuildExportText(doc);
        benchmark::DoNotOptimize(text.data());
    }
}

}  // namespace

BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadOpenDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveSdxFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveBuildSdxFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveWriteFileReplacing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveWriteFileNoSync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildFavLists)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ValidateFav)->Arg(kFavListCapacity)->Arg(kFavListCapacity - 1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BuildExportText)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("Payload of the full database: %zu bytes, file %zu bytes\n", workload().payload.size(),
                workload().file.size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({
        {"load: OpenDatabase / uncompress", "BM_LoadOpenDatabase", "BM_ZlibUncompress", 1.5},
        {"load: ReadSdxFile+ParsePayload / uncompress", "BM_LoadFromMemory", "BM_ZlibUncompress", 1.5},
        {"save: SaveSdxFile / compress", "BM_SaveSdxFile", "BM_ZlibCompress", 1.2},
        {"save: BuildSdxFile / compress", "BM_SaveBuildSdxFile", "BM_ZlibCompress", 1.2},
        {"save: file write with fsync / compress", "BM_SaveWriteFileReplacing", "BM_ZlibCompress", 0},
        {"save: file write without fsync / compress", "BM_SaveWriteFileNoSync", "BM_ZlibCompress", 0},
    });
    benchmark::Shutdown();
    return 0;
}
