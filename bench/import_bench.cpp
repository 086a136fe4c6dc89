// Benchmarks of the imports of outside transponder lists, from the text in memory to the step
// in the history: the published satellites.xml (208 satellites) into an empty database and
// planned against the full one (whose tables have no room: the check refuses it, changing
// nothing), and the larger saved listing page into an empty database. Each import is undone
// untimed between the runs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_workload.h"
#include "core/base/file_io.h"
#include "core/document/edit_history.h"
#include "core/imports/import_apply.h"
#include "core/imports/listing_page_import.h"
#include "core/imports/satellites_xml.h"
#include "full_database.h"

namespace {

namespace fs = std::filesystem;

std::string sampleText(const fs::path& path) {
    std::string text, error;
    if (ReadFileUpTo(path.string(), size_t(64) << 20, text, error) != LimitedRead::Ok) return {};
    return text;
}

const std::string& publishedSatellitesXml() {
    static const std::string text =
        sampleText(fs::path(TAVRINO_SAMPLES_DIR) / "published-satellites-xml" / "satellites.xml");
    return text;
}

// The larger sample page, with rows of both bands, and its file name.
const fs::path& samplePage() {
    static const fs::path page = [] {
        fs::path largest;
        uintmax_t size = 0;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(fs::path(TAVRINO_SAMPLES_DIR) / "listing-pages", ignored))
            if (entry.path().extension() == ".htm" && entry.file_size() > size) {
                size = entry.file_size();
                largest = entry.path();
            }
        return largest;
    }();
    return page;
}

void undoUntimed(benchmark::State& state, CTavrinoDoc& doc) {
    state.PauseTiming();
    doc.History().Undo();
    doc.History().Reset(true);
    state.ResumeTiming();
}

// Argument 0: into an empty database, applied; 1: planned against the full database.
void BM_ImportSatellitesXml(benchmark::State& state) {
    const std::string& text = publishedSatellitesXml();
    if (text.empty()) {
        state.SkipWithError("no published satellites.xml");
        return;
    }
    const bool full = state.range(0) == 1;
    CTavrinoDoc& doc = ScratchDoc();
    if (full) FillFullDatabase(doc);
    else doc.NewDatabase("empty.sdx");
    doc.bDataLoaded = 1;
    doc.History().Reset(true);
    for (auto _ : state) {
        ImportSource source;
        std::string error;
        if (!ReadSatellitesXml(text, source.satellites, source.satellitesLeftOut, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const ImportPlan plan = PlanImport(doc, std::move(source));
        const ImportResult result = ApplyImport(doc, plan, false, kStepLoadSatellites, error);
        if (result != (full ? ImportResult::SatellitesFull : ImportResult::Ok)) {
            state.SkipWithError("the import did not do what it should");
            break;
        }
        state.counters["transponders"] = plan.TranspondersAdded();
        if (!full) undoUntimed(state, doc);
    }
}

void BM_ImportListingPage(benchmark::State& state) {
    const std::string page = samplePage().empty() ? std::string() : sampleText(samplePage());
    if (page.empty()) {
        state.SkipWithError("no sample page");
        return;
    }
    const std::string fileName = samplePage().filename().string();
    CTavrinoDoc& doc = ScratchDoc();
    doc.NewDatabase("empty.sdx");
    doc.bDataLoaded = 1;
    doc.History().Reset(true);
    for (auto _ : state) {
        const HtmlImportResult result = ImportSatellitesFromPage(doc, fileName, &page);
        if (result.SatellitesAdded() != 2) {
            state.SkipWithError("nothing imported");
            break;
        }
        state.counters["transponders"] = result.TranspondersAdded();
        undoUntimed(state, doc);
    }
}

}  // namespace

BENCHMARK(BM_ImportSatellitesXml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportListingPage)->Unit(benchmark::kMillisecond)->UseRealTime();
