// Benchmarks of the CSV export and import of the 15,000 TV programs of the full database: the
// export, the import of the file unchanged (every row read, matched and compared), and the
// import of a file in which every row changed (every program renamed, given another PCR PID and
// moved), applied as one step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_workload.h"
#include "core/document/edit_history.h"
#include "core/exchange/channel_csv.h"
#include "core/exchange/channel_csv_import.h"
#include "core/exchange/csv_reader.h"
#include "full_database.h"

namespace {

// The TV export with every row changed, in reverse order, saved as a spreadsheet saves it (a
// field quoted only where it must be).
std::string everyRowChanged(const CTavrinoDoc& doc) {
    const std::string exported = BuildChannelCsv(doc, TableKind::TV);
    CsvReader reader(exported);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) rows.emplace_back(fields.begin(), fields.end());
    std::reverse(rows.begin() + 1, rows.end());
    for (size_t r = 1; r < rows.size(); ++r) {
        rows[r][kCsvName] += " 2";
        rows[r][kCsvPcrPid] = std::to_string(100 + r % 8000);
    }
    std::string text;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += ',';
            AppendCsvField(text, row[c]);
        }
        text += "\r\n";
    }
    return text;
}

void BM_ExportChannelCsv(benchmark::State& state) {
    const CTavrinoDoc& doc = *Workload().doc;
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = BuildChannelCsv(doc, TableKind::TV);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file bytes"] = double(bytes);
}

// Argument 0: the file as exported; 1: every row changed, applied (and taken back untimed).
void BM_ImportChannelCsv(benchmark::State& state) {
    CTavrinoDoc& doc = ScratchDoc();
    FillFullDatabase(doc);
    doc.bDataLoaded = 1;
    doc.History().Reset(true);
    const bool changed = state.range(0) == 1;
    const std::string text = changed ? everyRowChanged(doc) : BuildChannelCsv(doc, TableKind::TV);
    for (auto _ : state) {
        CsvImportPlan plan;
        CsvRefusal refusal;
        if (!PlanChannelCsvImport(doc, TableKind::TV, text, plan, refusal)) {
            state.SkipWithError(refusal.Text().c_str());
            break;
        }
        ApplyChannelCsvImport(doc, plan);
        if (changed) {
            state.PauseTiming();
            doc.History().Undo();
            doc.History().Reset(true);
            state.ResumeTiming();
        }
    }
}

}  // namespace

BENCHMARK(BM_ExportChannelCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportChannelCsv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
