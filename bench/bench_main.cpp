// Runs the benchmarks, then prints each operation's time as a multiple of zlib's time on the
// same payload, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_report.h"
#include "bench_workload.h"

// Benchmark flags such as --benchmark_filter and --benchmark_repetitions are taken out of argc and
// argv here; anything left over is reported and the program exits with 1 before the database is
// built.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The first call builds the shared workload before any benchmark starts, so its generation,
    // compression and file write fall outside every timing. A std::runtime_error thrown while
    // building it is not caught and ends the program.
    const BenchWorkload& w = Workload();
    // The payload is the uncompressed data and the file is header plus compressed data, so the two
    // sizes show roughly how far the save shrinks the tables.
    std::printf("Full database: payload %zu bytes, file %zu bytes\n", w.payload.size(), w.file.size());
    // The reporter keeps every finished run's times. It has to be the one passed to
    // RunSpecifiedBenchmarks, because PrintRatios below reads only what this object recorded.
    RatioReporter reporter;
    // Returns after every selected benchmark has run, so the ratios printed next have their full
    // set of times.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each entry gives a label, the measured benchmark, its baseline and a target. Names with "/0"
    // or "/1" carry the argument in the form ReportRuns records. For example, 0.75 for
    // BM_LoadOpenDatabase means an open must take at most three quarters of the time
    // BM_ZlibUncompress takes. A target of 0 prints the ratio with no verdict, and an entry whose
    // benchmark was filtered out prints nothing.
    reporter.PrintRatios({
        {"load: OpenDatabase / uncompress", "BM_LoadOpenDatabase", "BM_ZlibUncompress", 0.75},
        {"load: ReadSdxFile+ParsePayload / uncompress", "BM_LoadFromMemory", "BM_ZlibUncompress", 0.75},
        {"zlib uncompress: editor's stream / zlib's", "BM_ZlibUncompressEditorStream", "BM_ZlibUncompress", 0},
        {"save: SaveSdxFile / compress", "BM_SaveSdxFile", "BM_ZlibCompress", 0.6},
        {"save: BuildSdxFile / compress", "BM_SaveBuildSdxFile", "BM_ZlibCompress", 0.6},
        {"save: file write with fsync / compress", "BM_SaveWriteFileReplacing", "BM_ZlibCompress", 0},
        {"save: file write without fsync / compress", "BM_SaveWriteFileNoSync", "BM_ZlibCompress", 0},
        {"list all TV / uncompress", "BM_ListAllChannels/0", "BM_ZlibUncompress", 1.0},
        {"list all radio / uncompress", "BM_ListAllChannels/1", "BM_ZlibUncompress", 1.0},
        {"list one satellite, TV / uncompress", "BM_ListSatelliteChannels/0", "BM_ZlibUncompress", 1.0},
        {"list one satellite, radio / uncompress", "BM_ListSatelliteChannels/1", "BM_ZlibUncompress", 1.0},
        {"list one transponder, TV / uncompress", "BM_ListTransponderChannels/0", "BM_ZlibUncompress", 1.0},
        {"list one transponder, radio / uncompress", "BM_ListTransponderChannels/1", "BM_ZlibUncompress", 1.0},
        {"list a full favourite group, TV / uncompress", "BM_ListFavoriteChannels/0", "BM_ZlibUncompress", 1.0},
        {"list a full favourite group, radio / uncompress", "BM_ListFavoriteChannels/1", "BM_ZlibUncompress", 1.0},
        {"name order of all TV, A--->Z / uncompress", "BM_NameSortOrder/0", "BM_ZlibUncompress", 1.0},
        {"name order of all TV, Z--->A / uncompress", "BM_NameSortOrder/1", "BM_ZlibUncompress", 1.0},
        {"undo: every TV program removed / uncompress", "BM_UndoRedoRemoveAllTV/0", "BM_ZlibUncompress", 1.0},
        {"redo: every TV program removed / uncompress", "BM_UndoRedoRemoveAllTV/1", "BM_ZlibUncompress", 1.0},
        {"undo: every TV program moved / uncompress", "BM_UndoRedoMoveAllTV/0", "BM_ZlibUncompress", 1.0},
        {"redo: every TV program moved / uncompress", "BM_UndoRedoMoveAllTV/1", "BM_ZlibUncompress", 1.0},
        {"undo: every transponder changed / uncompress", "BM_UndoRedoChangeAllTransponders/0", "BM_ZlibUncompress", 1.0},
        {"redo: every transponder changed / uncompress", "BM_UndoRedoChangeAllTransponders/1", "BM_ZlibUncompress", 1.0},
        {"find box: all TV narrowed to a letter / uncompress", "BM_FilterAllTV/0", "BM_ZlibUncompress", 1.0},
        {"find box: all TV narrowed to a number / uncompress", "BM_FilterAllTV/1", "BM_ZlibUncompress", 1.0},
        {"duplicates by service id, both tables / uncompress", "BM_FindDuplicates/0", "BM_ZlibUncompress", 1.0},
        {"duplicates by name, both tables / uncompress", "BM_FindDuplicates/1", "BM_ZlibUncompress", 1.0},
        {"compare two full databases / uncompress", "BM_CompareFullDatabases", "BM_ZlibUncompress", 1.0},
        {"merge a full database into another / uncompress", "BM_MergeFullDatabases", "BM_ZlibUncompress", 1.0},
        {"CSV export, all TV / uncompress", "BM_ExportChannelCsv", "BM_ZlibUncompress", 1.0},
        {"CSV import, all TV unchanged / uncompress", "BM_ImportChannelCsv/0", "BM_ZlibUncompress", 1.0},
        {"CSV import, all TV changed and moved / uncompress", "BM_ImportChannelCsv/1", "BM_ZlibUncompress", 1.0},
        {"apply order: matching and step / uncompress", "BM_ApplyOrder/0", "BM_ZlibUncompress", 1.0},
        {"apply order: the step alone / uncompress", "BM_ApplyOrder/1", "BM_ZlibUncompress", 0},
        {"apply order: the reference taken from a database read / uncompress", "BM_OrderReference",
         "BM_ZlibUncompress", 0},
        {"order list of the full database written / uncompress", "BM_BuildOrderList", "BM_ZlibUncompress", 0},
        {"order list of the full database read / uncompress", "BM_ReadOrderList", "BM_ZlibUncompress", 0},
        {"import the published satellites.xml into an empty database / uncompress", "BM_ImportSatellitesXml/0",
         "BM_ZlibUncompress", 0},
        {"plan the published satellites.xml against the full database / uncompress", "BM_ImportSatellitesXml/1",
         "BM_ZlibUncompress", 0},
        {"import a saved listing page into an empty database / uncompress", "BM_ImportListingPage",
         "BM_ZlibUncompress", 0},
    });
    // The editor's stream against zlib's compress of the same payload at the same level.
    const double sizeRatio = double(w.compressedSize()) / double(w.zlibStream.size());
    // For example, an editor stream of 1,010,000 bytes against 1,000,000 from zlib gives 1.0100x,
    // which is still "met"; one byte more gives "MISSED". Both sizes come from the workload, so
    // this line does not depend on which benchmarks ran.
    std::printf("\nCompressed size: editor %zu / zlib compress %zu bytes = %.4fx  target 1.01x: %s\n",
                w.compressedSize(), w.zlibStream.size(), sizeRatio, sizeRatio <= 1.01 ? "met" : "MISSED");
    // Called only after the reporter's ratios have been printed, because those read times
    // collected during the runs.
    benchmark::Shutdown();
    return 0;
}
