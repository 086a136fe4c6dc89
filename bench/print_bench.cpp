// Printing on a full-capacity database, on the offscreen platform: the channel list of all TV
// programs (15,000 rows) and the fully expanded tree (8,230 nodes) to PDF files, as Print
// Direct without a printer and tavrino-cli print make them. Their times are printed as
// multiples of zlib's uncompress of the database's payload, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <cstdio>
#include <string>

#include "bench_report.h"
#include "bench_workload.h"
#include "channels/tavrino_view.h"
#include "common/document_signals.h"
#include "common/prompter.h"
#include "full_database.h"
#include "printing/document_tree_rows.h"
#include "printing/list_print_job.h"
#include "printing/pdf_output.h"
#include "printing/tree_print_job.h"
#include "silent_prompter.h"

namespace {

std::string PdfPath(const char* name) { return (Workload().folder / name).string(); }

// The editor's channel list showing all TV programs, printed from its model: reading the rows,
// laying out and drawing 15,000 lines, and writing the PDF file.
void BM_PrintTVListToPdf(benchmark::State& state) {
    SilentPrompter prompter;
    DocumentSignals notices(*Workload().doc);
    CTavrinoView list(notices, prompter);
    list.ShowAllChannels();
    if (list.rowCountListed() != kFullTVPrograms) state.SkipWithError("not every TV program is listed");
    const std::string pdf = PdfPath("list.pdf");
    for (auto _ : state) {
        CListPrintJob job(*list.model());
        std::string error;
        const int pages = PrintToPdf(job, pdf, DefaultPdfPageLayout(), error);
        if (pages <= 0) state.SkipWithError(error.c_str());
        state.counters["pages"] = pages;
    }
}

// The tree with every node expanded, as the command-line tool prints it.
void BM_PrintTreeToPdf(benchmark::State& state) {
    const std::string pdf = PdfPath("tree.pdf");
    for (auto _ : state) {
        CTreePrintJob job(DocumentTreeRows(*Workload().doc));
        std::string error;
        const int pages = PrintToPdf(job, pdf, DefaultPdfPageLayout(), error);
        if (pages <= 0) state.SkipWithError(error.c_str());
        state.counters["pages"] = pages;
    }
}

// Print Preview of the same list (Arg 0) and of the expanded tree (Arg 1): the preview
// window's widget asks for every page, which are recorded for showing (on the page a printer
// gets when there is none: the PDF page).
void BM_Preview(benchmark::State& state) {
    SilentPrompter prompter;
    DocumentSignals notices(*Workload().doc);
    CTavrinoView list(notices, prompter);
    list.ShowAllChannels();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(DefaultPdfPageLayout());
    QPrintPreviewWidget preview(&printer);
    int pages = 0;
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* p) {
        if (state.range(0) == 0) {
            CListPrintJob job(*list.model());
            pages = RunPrintJob(job, *p);
        } else {
            CTreePrintJob job(DocumentTreeRows(*Workload().doc));
            pages = RunPrintJob(job, *p);
        }
    });
    for (auto _ : state) {
        preview.updatePreview();
        if (pages <= 0) state.SkipWithError("no page");
        state.counters["pages"] = pages;
    }
}

}  // namespace

BENCHMARK(BM_Preview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintTVListToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintTreeToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("Full database: payload %zu bytes, file %zu bytes; printing to PDF on the offscreen platform\n",
                Workload().payload.size(), Workload().file.size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({
        {"print all TV (15,000 rows) to PDF / uncompress", "BM_PrintTVListToPdf", "BM_ZlibUncompress", 50.0},
        {"print the expanded tree to PDF / uncompress", "BM_PrintTreeToPdf", "BM_ZlibUncompress", 0},
        {"preview all TV (15,000 rows) / uncompress", "BM_Preview/0", "BM_ZlibUncompress", 0},
        {"preview the expanded tree / uncompress", "BM_Preview/1", "BM_ZlibUncompress", 0},
    });
    benchmark::Shutdown();
    return 0;
}
