// The baseline of every ratio the benchmarks print: zlib's uncompress of the full database's
// payload as zlib's own compress wrote it (what loading cost with zlib alone), measured in the
// same run as the operations compared with it.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

#include "bench_workload.h"

namespace {

void BM_ZlibUncompress(benchmark::State& state) {
    const BenchWorkload& w = Workload();
    std::vector<uint8_t> out(w.payload.size() + 10);
    for (auto _ : state) {
        uLongf length = uLongf(out.size());
        if (uncompress(out.data(), &length, w.zlibStream.data(), uLong(w.zlibStream.size())) != Z_OK)
            state.SkipWithError("uncompress failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

// zlib's uncompress of the stream the editor writes: what a reader with zlib alone, such as
// the receiver, spends on the editor's files.
void BM_ZlibUncompressEditorStream(benchmark::State& state) {
    const BenchWorkload& w = Workload();
    std::vector<uint8_t> out(w.payload.size() + 10);
    for (auto _ : state) {
        uLongf length = uLongf(out.size());
        if (uncompress(out.data(), &length, w.compressedData(), uLong(w.compressedSize())) != Z_OK ||
            length != w.payload.size())
            state.SkipWithError("zlib does not read the editor's stream");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(w.payload.size()));
}

}  // namespace

BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibUncompressEditorStream)->Unit(benchmark::kMillisecond)->UseRealTime();
