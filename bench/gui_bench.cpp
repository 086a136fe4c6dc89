// Benchmarks of the editor window on a full-capacity database, on the offscreen platform:
// File > Open up to the painted channel list, and each later listing that a click in the tree
// or the View menu shows, each up to one paint. Their times are printed as multiples of zlib's
// uncompress of the same payload, measured in the same run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_report.h"
#include "bench_workload.h"
#include "channel_listing.h"
#include "command_ids.h"
#include "document_commands.h"
#include "edit_transaction.h"
#include "full_database.h"
#include "left_view.h"
#include "main_frame.h"
#include "prompter.h"
#include "silent_prompter.h"
#include "tavrino_doc.h"
#include "tavrino_view.h"

namespace {

constexpr int kSatellite = kFullSatellites / 2;
constexpr int kTransponder = kFullTransponders / 2;
constexpr int kFavGroup = 5;

// Counts the paint events of the widget it filters.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The editor's main window over its own document, shown on the offscreen screen.
class Editor {
public:
    Editor() : m_doc(std::make_unique<CTavrinoDoc>()), m_frame(*m_doc, &m_prompter) {
        list().viewport()->installEventFilter(&m_listPaints);
        m_frame.show();
        Settle();
    }

    CTavrinoDoc& doc() { return *m_doc; }
    CMainFrame& frame() { return m_frame; }
    CLeftView& tree() { return *m_frame.GetLeftView(); }
    CTavrinoView& list() { return *m_frame.GetChannelListView(); }
    SilentPrompter& prompter() { return m_prompter; }

    // Runs the pending events (the delayed layout, the repaints) as the event loop would
    // after a gesture. Should they not have painted the channel list, paints it now, so that
    // every measured gesture includes one paint of it.
    void Settle() {
        const int before = m_listPaints.paints;
        QCoreApplication::processEvents();
        if (m_listPaints.paints == before) {
            list().viewport()->repaint();
            ++m_forcedPaints;
        }
    }
    int forcedPaints() const { return m_forcedPaints; }
    int listPaints() const { return m_listPaints.paints; }

    // What File > Open does after its dialog, then a click on "Channel List".
    bool OpenAndListAll(const QString& path) {
        if (!m_frame.DocumentCommands().OpenFile(path)) return false;
        Click(tree().TreeModel().RootIndex(CLeftView::kRootChannelList));
        return true;
    }

    void Click(const QModelIndex& node) { tree().SelectIndex(node); }

private:
    std::unique_ptr<CTavrinoDoc> m_doc;
    SilentPrompter m_prompter;
    CMainFrame m_frame;
    PaintCounter m_listPaints;
    int m_forcedPaints = 0;
};

Editor* g_editor = nullptr;

QString DatabasePath() { return QString::fromStdString(Workload().path); }

// The editor with the full database open and "Channel List" showing the TV programs.
Editor& OpenedEditor() {
    Editor& editor = *g_editor;
    if (!editor.doc().bDataLoaded) editor.OpenAndListAll(DatabasePath());
    if (editor.list().m_bRadio) editor.frame().Action(cmd::kViewTv)->trigger();
    editor.Settle();
    return editor;
}

// Paints of the channel list per measured gesture, and the share of them that had to be
// forced because the events did not paint by themselves.
struct PaintReport {
    int forcedBefore = g_editor->forcedPaints();
    int paintsBefore = g_editor->listPaints();
    int pausedPaints = 0;   // paints between the gestures, not theirs

    // Runs `prepare` and its events untimed, between two measured gestures.
    template <class Prepare>
    void Untimed(benchmark::State& state, Prepare prepare) {
        state.PauseTiming();
        const int before = g_editor->listPaints();
        prepare();
        QCoreApplication::processEvents();
        pausedPaints += g_editor->listPaints() - before;
        state.ResumeTiming();
    }

    void Report(benchmark::State& state) const {
        state.counters["forced_paints"] =
            benchmark::Counter(g_editor->forcedPaints() - forcedBefore, benchmark::Counter::kAvgIterations);
        state.counters["paints"] = benchmark::Counter(g_editor->listPaints() - paintsBefore - pausedPaints,
                                                      benchmark::Counter::kAvgIterations);
    }
};

// ---- open --------------------------------------------------------------------------------

// From the file on disk to the filled tree and the painted list of all TV programs. The
// database is closed between the runs, untimed.
void BM_GuiOpen(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    const QString path = DatabasePath();
    PaintReport paints;
    for (auto _ : state) {
        paints.Untimed(state, [&] { editor.frame().DocumentCommands().OnFileClose(); });

        if (!editor.OpenAndListAll(path)) {
            state.SkipWithError(editor.prompter().lastMessage.toStdString().c_str());
            break;
        }
        editor.Settle();
        if (editor.list().rowCountListed() != kFullTVPrograms) state.SkipWithError("not every TV program is listed");
    }
    paints.Report(state);
}

// ---- listings on the open database -------------------------------------------------------

// The node next to `node` under the same parent: the one after it, or before it for the last.
QModelIndex Neighbour(const QModelIndex& node) {
    const int row = node.row() + 1 < node.model()->rowCount(node.parent()) ? node.row() + 1 : node.row() - 1;
    return node.siblingAtRow(row);
}

// A click on `node` in the tree, up to the painted list. Before each run, untimed, the
// selection goes to the node next to it, as when the user walks through the tree; the tree
// is scrolled to both before the runs, so that a run never scrolls it.
void MeasureTreeClick(benchmark::State& state, Editor& editor, const QModelIndex& node, size_t expectedRows) {
    const QModelIndex elsewhere = Neighbour(node);
    editor.Click(node);
    editor.Click(elsewhere);
    editor.Settle();
    PaintReport paints;
    for (auto _ : state) {
        paints.Untimed(state, [&] { editor.Click(elsewhere); });

        editor.Click(node);
        editor.Settle();
        if (size_t(editor.list().rowCountListed()) != expectedRows) state.SkipWithError("unexpected row count");
    }
    paints.Report(state);
}

void BM_GuiListAll(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    MeasureTreeClick(state, editor, editor.tree().TreeModel().RootIndex(CLeftView::kRootChannelList),
                     ListAllChannels(editor.doc(), 0).size());
}

void BM_GuiListSatellite(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    MeasureTreeClick(state, editor, editor.tree().TreeModel().SatelliteIndex(kSatellite),
                     ListSatelliteChannels(editor.doc(), 0, kSatellite).size());
}

// The transponder's satellite is expanded first, as the user does to reach it.
void BM_GuiListTransponder(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    CLeftView& tree = editor.tree();
    const NavigationTreeModel& model = tree.TreeModel();
    const TRANSPONDER_STRUCT& transponder = editor.doc().astTransponder[kTransponder];
    const int satellite = int(uiSatIndex(transponder));
    int row = 0;
    while (row < model.TransponderNodeCount(satellite) &&
           model.NodeAt(model.TransponderIndex(satellite, row)).index != kTransponder)
        ++row;
    if (row == model.TransponderNodeCount(satellite)) {
        state.SkipWithError("the transponder has no tree node");
        return;
    }
    tree.expand(model.SatelliteIndex(satellite));
    MeasureTreeClick(state, editor, model.TransponderIndex(satellite, row),
                     ListTransponderChannels(editor.doc(), 0, int(uiTPId(transponder))).size());
}

void BM_GuiListFavourite(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    MeasureTreeClick(state, editor, editor.tree().TreeModel().FavGroupIndex(kFavGroup),
                     ListFavoriteChannels(editor.doc(), 0, kFavGroup).size());
}

// View > TV Channel or Radio Channel while "Channel List" shows the other kind. Argument: 1
// switches to radio, 0 to TV.
void BM_GuiViewSwitch(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    editor.Click(editor.tree().TreeModel().RootIndex(CLeftView::kRootChannelList));
    const int toRadio = int(state.range(0));
    QAction* to = editor.frame().Action(toRadio ? cmd::kViewRadio : cmd::kViewTv);
    QAction* back = editor.frame().Action(toRadio ? cmd::kViewTv : cmd::kViewRadio);
    const size_t expectedRows = ListAllChannels(editor.doc(), toRadio).size();
    PaintReport paints;
    for (auto _ : state) {
        paints.Untimed(state, [&] { back->trigger(); });

        to->trigger();
        editor.Settle();
        if (size_t(editor.list().rowCountListed()) != expectedRows) state.SkipWithError("unexpected row count");
    }
    paints.Report(state);
    editor.frame().Action(cmd::kViewTv)->trigger();
}

// Undo and Redo of a step that removed 1,000 TV programs spread over the table, while the
// list shows every TV program: the rows go and come back, up to the painted list. Argument:
// 0 measures Undo, 1 Redo.
void BM_GuiUndoRedoDelete(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    CTavrinoDoc& doc = editor.doc();
    std::vector<int> scattered;
    for (int i = 0; i < 1000; ++i) scattered.push_back(i * (kFullTVPrograms / 1000));
    {
        EditTransaction tx(doc, "Delete Channel");
        tx.Remove(TableId::TVPrograms, scattered);
        tx.Commit();
    }
    editor.Settle();
    const bool redo = state.range(0) == 1;
    PaintReport paints;
    for (auto _ : state) {
        paints.Untimed(state, [&] {
            if (redo) doc.History().Undo();
        });
        if (redo) doc.History().Redo();
        else doc.History().Undo();
        editor.Settle();
        paints.Untimed(state, [&] {
            if (!redo) doc.History().Redo();
        });
    }
    paints.Report(state);
    doc.History().Undo();
    editor.Settle();
}

}  // namespace

BENCHMARK(BM_GuiOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiListAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiListSatellite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiListTransponder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiListFavourite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiViewSwitch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiUndoRedoDelete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // The recent-file list and "log.txt", which an open writes, stay in the workload's folder.
    const QString folder = QString::fromStdString(Workload().folder.string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QDir::setCurrent(folder);
    std::printf("Full database: payload %zu bytes, file %zu bytes; editor window on the offscreen platform\n",
                Workload().payload.size(), Workload().file.size());

    {
        Editor editor;
        g_editor = &editor;
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatios({
            {"open: file to painted list of all TV / uncompress", "BM_GuiOpen", "BM_ZlibUncompress", 3.0},
            {"click Channel List, TV / uncompress", "BM_GuiListAll", "BM_ZlibUncompress", 1.0},
            {"click a satellite, TV / uncompress", "BM_GuiListSatellite", "BM_ZlibUncompress", 1.0},
            {"click a transponder, TV / uncompress", "BM_GuiListTransponder", "BM_ZlibUncompress", 1.0},
            {"click a full favourite group, TV / uncompress", "BM_GuiListFavourite", "BM_ZlibUncompress", 1.0},
            {"View > Radio on all programs / uncompress", "BM_GuiViewSwitch/1", "BM_ZlibUncompress", 1.0},
            {"View > TV on all programs / uncompress", "BM_GuiViewSwitch/0", "BM_ZlibUncompress", 1.0},
            {"undo of deleting 1,000 listed programs / uncompress", "BM_GuiUndoRedoDelete/0", "BM_ZlibUncompress", 1.0},
            {"redo of deleting 1,000 listed programs / uncompress", "BM_GuiUndoRedoDelete/1", "BM_ZlibUncompress", 1.0},
        });
        g_editor = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
