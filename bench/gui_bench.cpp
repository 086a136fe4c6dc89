// Benchmarks of the editor window on a full-capacity database, on the offscreen platform:
// File > Open up to the painted channel list, each later listing that a click in the tree or
// the View menu shows, the deletion of a satellite, the import of a saved listing page and Apply
// Order on a rescan of the database, the list's keyboard moves and rename in place, each up to
// one paint. Their times are printed as multiples
// of zlib's uncompress of the same payload, measured in the same run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_report.h"
#include "bench_workload.h"
#include "channels/channel_commands.h"
#include "channels/channel_find_bar.h"
#include "channels/channel_key_commands.h"
#include "channels/inline_rename.h"
#include "channels/tavrino_view.h"
#include "common/command_ids.h"
#include "common/prompter.h"
#include "core/base/file_io.h"
#include "core/document/edit_history.h"
#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/satellite_commands.h"
#include "core/exchange/apply_order.h"
#include "core/imports/listing_page_import.h"
#include "core/listing/channel_filter.h"
#include "core/listing/channel_listing.h"
#include "document/document_commands.h"
#include "full_database.h"
#include "rescan_database.h"
#include "shell/main_frame.h"
#include "silent_prompter.h"
#include "tree/left_view.h"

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
        tree().viewport()->installEventFilter(&m_treePaints);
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
    // Settle, with the tree painted as well: a gesture that changed the tree includes its paint.
    void SettleWithTree() {
        const int before = m_treePaints.paints;
        Settle();
        if (m_treePaints.paints == before) tree().viewport()->repaint();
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
    PaintCounter m_treePaints;
    int m_forcedPaints = 0;
};

Editor* g_editor = nullptr;

QString DatabasePath() { return QString::fromStdString(Workload().path); }

// The editor with the full database open and "Channel List" showing the TV programs.
Editor& OpenedEditor() {
    Editor& editor = *g_editor;
    if (!editor.doc().bDataLoaded) editor.OpenAndListAll(DatabasePath());
    if (editor.list().m_bRadio == TableKind::Radio) editor.frame().Action(cmd::kViewTv)->trigger();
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
                     ListAllChannels(editor.doc(), TableKind::TV).size());
}

void BM_GuiListSatellite(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    MeasureTreeClick(state, editor, editor.tree().TreeModel().SatelliteIndex(kSatellite),
                     ListSatelliteChannels(editor.doc(), TableKind::TV, kSatellite).size());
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
                     ListTransponderChannels(editor.doc(), TableKind::TV, int(uiTPId(transponder))).size());
}

void BM_GuiListFavourite(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    MeasureTreeClick(state, editor, editor.tree().TreeModel().FavGroupIndex(kFavGroup),
                     ListFavoriteChannels(editor.doc(), TableKind::TV, kFavGroup).size());
}

// View > TV Channel or Radio Channel while "Channel List" shows the other kind. Argument: 1
// switches to radio, 0 to TV.
void BM_GuiViewSwitch(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    editor.Click(editor.tree().TreeModel().RootIndex(CLeftView::kRootChannelList));
    const int toRadio = int(state.range(0));
    QAction* to = editor.frame().Action(toRadio ? cmd::kViewRadio : cmd::kViewTv);
    QAction* back = editor.frame().Action(toRadio ? cmd::kViewTv : cmd::kViewRadio);
    const size_t expectedRows = ListAllChannels(editor.doc(), TableKindOf(toRadio)).size();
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

// ---- satellites ----------------------------------------------------------------------------

// The satellite with the most transponders.
int BusiestSatellite(const CTavrinoDoc& doc) {
    std::vector<int> counts(kSatelliteCapacity, 0);
    for (int t = 0; t < doc.stSdxHeader.sTPNumber; ++t)
        if (uiSatIndex(doc.astTransponder[t]) < uint32_t(kSatelliteCapacity)) ++counts[uiSatIndex(doc.astTransponder[t])];
    return int(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// Delete Antenna on the satellite with the most transponders, with its transponders and every
// program on them, while the list shows that satellite's TV programs and the tree has it
// expanded: up to the repainted tree and list. Undo between the runs, untimed.
void BM_GuiDeleteBusiestSatellite(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    CTavrinoDoc& doc = editor.doc();
    const int s = BusiestSatellite(doc);
    editor.tree().expand(editor.tree().TreeModel().SatelliteIndex(s));
    PaintReport paints;
    for (auto _ : state) {
        paints.Untimed(state, [&] {
            editor.Click(editor.tree().TreeModel().SatelliteIndex(s));
            editor.Settle();
        });
        const int satellites = doc.stSdxHeader.sSatNumber;
        DeleteSatellite(doc, s);
        editor.Click(editor.tree().TreeModel().SatelliteIndex(s));
        editor.SettleWithTree();
        if (doc.stSdxHeader.sSatNumber != satellites - 1) state.SkipWithError("the satellite was not deleted");
        paints.Untimed(state, [&] { doc.History().Undo(); });
    }
    paints.Report(state);
}

// The sample page the import reads: the larger one, with rows of both bands.
std::string SamplePage() {
    const std::filesystem::path folder = std::filesystem::path(TAVRINO_SAMPLES_DIR) / "listing-pages";
    std::error_code ignored;
    std::string largest;
    uintmax_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".htm" && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path().string();
        }
    return largest;
}

// The largest page the import reads: the sample page repeated up to kMaxImportPageBytes, so
// that it holds some hundred times its rows. Written once into the workload's folder.
std::string LargePage() {
    static const std::string path = [] {
        std::string sample;
        std::string error;
        if (!ReadImportPage(SamplePage(), sample, error) || sample.empty()) return std::string();
        std::string page;
        page.reserve(kMaxImportPageBytes);
        while (page.size() + sample.size() <= kMaxImportPageBytes) page += sample;
        const std::filesystem::path file = Workload().folder / "Large Page at 10.0E.htm";
        if (!WriteFileReplacing(file.string(), page.data(), page.size(), error)) return std::string();
        return file.string();
    }();
    return path;
}

// Load Satellite from html file on a saved listing page, from reading the file to the
// repainted tree and list (all TV programs): Arg 0 the larger sample page, 1 that page
// repeated to the largest page the import reads. The full database has room for no satellite
// and no transponder: two satellites are deleted first, untimed, and the import is undone
// between the runs.
void BM_GuiImportPage(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    CTavrinoDoc& doc = editor.doc();
    const std::string page = state.range(0) == 0 ? SamplePage() : LargePage();
    if (page.empty()) {
        state.SkipWithError("no sample page");
        return;
    }
    DeleteSatellite(doc, BusiestSatellite(doc));
    DeleteSatellite(doc, BusiestSatellite(doc));
    editor.Settle();
    PaintReport paints;
    for (auto _ : state) {
        const HtmlImportResult result = ImportSatellitesFromHtml(doc, page);
        editor.SettleWithTree();
        if (result.SatellitesAdded() != 2 || result.TranspondersAdded() == 0) state.SkipWithError("nothing imported");
        state.counters["transponders"] = result.TranspondersAdded();
        paints.Untimed(state, [&] { doc.History().Undo(); });
    }
    paints.Report(state);
    doc.History().Undo();
    doc.History().Undo();
    editor.Settle();
}

// ---- channel commands on every TV program listed -------------------------------------------

// Selects rows first, first + step, ... (count of them) of the list.
void SelectEvery(Editor& editor, int first, int step, int count) {
    QItemSelection selection;
    QAbstractItemModel* model = editor.list().model();
    for (int i = 0; i < count; ++i) {
        const int row = first + i * step;
        selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    }
    editor.list().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// A channel command on the list of all TV programs, up to the painted list; before each run,
// untimed, Undo takes the last one back and `prepare` sets the selection.
template <class Prepare, class Command>
void MeasureChannelCommand(benchmark::State& state, Prepare prepare, Command command) {
    Editor& editor = OpenedEditor();
    editor.Click(editor.tree().TreeModel().RootIndex(CLeftView::kRootChannelList));
    editor.Settle();
    CTavrinoDoc& doc = editor.doc();
    const int programs = doc.stSdxHeader.sTVNumber;
    PaintReport paints;
    bool done = false;
    for (auto _ : state) {
        paints.Untimed(state, [&] {
            if (done) doc.History().Undo();
            prepare(editor);
        });
        command(editor.frame().ChannelCommands());
        editor.Settle();
        done = true;
    }
    paints.Report(state);
    if (done) doc.History().Undo();
    editor.Settle();
    if (doc.stSdxHeader.sTVNumber != programs) state.SkipWithError("Undo did not bring the programs back");
}

// Argument: 0 A--->Z, 1 Z--->A, 2 by transponder, 3 by satellite.
void BM_GuiSort(benchmark::State& state) {
    const ChannelSort sorts[] = {ChannelSort::NameAToZ, ChannelSort::NameZToA, ChannelSort::Transponder,
                                 ChannelSort::Satellite};
    const ChannelSort sort = sorts[state.range(0)];
    MeasureChannelCommand(
        state, [](Editor& editor) { SelectEvery(editor, 100, 1, 1); },
        [sort](CChannelCommands& commands) {
            switch (sort) {
                case ChannelSort::NameAToZ: commands.OnSortAZ(); break;
                case ChannelSort::NameZToA: commands.OnSortZA(); break;
                case ChannelSort::Transponder: commands.OnSortTransponder(); break;
                case ChannelSort::Satellite: commands.OnSortSatellite(); break;
            }
        });
}

// Delete Channel of 1,000 selected rows spread over the list, its question answered Yes.
void BM_GuiDeleteSelected(benchmark::State& state) {
    g_editor->prompter().answerYes = true;
    MeasureChannelCommand(
        state, [](Editor& editor) { SelectEvery(editor, 7, kFullTVPrograms / 1000, 1000); },
        [](CChannelCommands& commands) { commands.OnDeleteChannel(); });
    g_editor->prompter().answerYes = false;
}

// 1,000 selected rows spread over the list dropped on the first row (what Move Channel with
// To = 1 does after its dialog).
void BM_GuiMoveSelected(benchmark::State& state) {
    std::vector<int> rows;
    for (int i = 0; i < 1000; ++i) rows.push_back(7 + i * (kFullTVPrograms / 1000));
    MeasureChannelCommand(
        state, [](Editor& editor) { SelectEvery(editor, 7, kFullTVPrograms / 1000, 1000); },
        [&rows](CChannelCommands& commands) { commands.MoveSelectionToDropRow(rows, 0); });
}

// ---- the list from the keyboard ----------------------------------------------------------

// Alt+Down on the list of all TV programs, up to the painted list: the command its key runs
// (the action's), on one row in the middle of the list (argument 0) or on a block of 1,000
// rows there (1). Undo takes it back between the runs, untimed.
void BM_GuiKeyMove(benchmark::State& state) {
    const int count = state.range(0) ? 1000 : 1;
    CChannelKeyCommands keys(g_editor->doc(), g_editor->prompter(), g_editor->list(), g_editor->frame().ChannelCommands());
    MeasureChannelCommand(
        state,
        [count](Editor& editor) {
            SelectEvery(editor, kFullTVPrograms / 2, 1, count);
            editor.list().selectionModel()->setCurrentIndex(editor.list().model()->index(kFullTVPrograms / 2, 1),
                                                            QItemSelectionModel::NoUpdate);
        },
        [&keys](CChannelCommands&) { keys.OnMoveSelection(KeyMove::Down); });
}

// A name typed in place in the middle of the list of all TV programs, from Enter up to the
// painted list; the editor is opened (F2) and filled untimed.
void BM_GuiInlineRename(benchmark::State& state) {
    const int row = kFullTVPrograms / 2;
    MeasureChannelCommand(
        state,
        [row](Editor& editor) {
            SelectEvery(editor, row, 1, 1);
            editor.list().selectionModel()->setCurrentIndex(editor.list().model()->index(row, 1),
                                                            QItemSelectionModel::NoUpdate);
            editor.frame().InlineRename().Start();
            editor.frame().InlineRename().Editor()->setText(QStringLiteral("Renamed in place"));
        },
        [](CChannelCommands&) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(g_editor->frame().InlineRename().Editor(), &enter);
        });
}

// ---- the find box ------------------------------------------------------------------------

// Typing in the find box while the list shows every TV program, up to the painted list.
// Argument: 0 the first letter ("s" into the empty box), 1 the next one ("sp" after "s"), 2 the
// box emptied (Escape: every row back), each with one row selected; 3 the first letter with
// 1,000 rows selected, as a clean-up tool leaves them.
void BM_GuiFindBox(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    editor.Click(editor.tree().TreeModel().RootIndex(CLeftView::kRootChannelList));
    editor.Settle();
    QLineEdit* box = editor.frame().FindBar().Edit();
    const int arg = int(state.range(0));
    const QString texts[][2] = {{"", "s"}, {"s", "sp"}, {"s", ""}, {"", "s"}};
    const QString& before = texts[arg][0];
    const QString& typed = texts[arg][1];
    const ChannelFilter filter(typed.toStdString(), editor.doc().CurrentCharTableCode());
    int expectedRows = 0;
    for (int i = 0; i < editor.doc().stSdxHeader.sTVNumber; ++i)
        expectedRows += filter.Matches(editor.doc().astTVProgram[i]) ? 1 : 0;
    PaintReport paints;
    for (auto _ : state) {
        paints.Untimed(state, [&] {
            box->clear();
            if (arg == 3) SelectEvery(editor, 7, 15, 1000);
            else SelectEvery(editor, 5000, 1, 1);
            box->setText(before);
            editor.Settle();
        });
        box->setText(typed);
        editor.Settle();
        if (editor.list().rowCountShown() != expectedRows) state.SkipWithError("unexpected row count");
    }
    paints.Report(state);
    state.counters["shown"] = expectedRows;
    box->clear();
    editor.Settle();
}

// ---- apply order ---------------------------------------------------------------------------

// The rescan of the full database (rescan_database.h) as a file, written once into the
// workload's folder.
QString RescanPath() {
    static const QString path = [] {
        auto doc = std::make_unique<CTavrinoDoc>();
        FillRescanOfFullDatabase(*doc);
        doc->bDataLoaded = 1;
        doc->strSdxPath = (Workload().folder / "rescan.sdx").string();
        return doc->SaveSdxFile() ? QString::fromStdString(doc->strSdxPath) : QString();
    }();
    return path;
}

// File > Apply Order From... once the reference is read, on the rescan of the full database
// with the full database as the reference: the programs matched and, after the dialog, the
// step applied, up to the painted list of all TV programs. Undo between the runs, untimed. The
// rescan is open in place of the full database for this benchmark only.
void BM_GuiApplyOrder(benchmark::State& state) {
    Editor& editor = OpenedEditor();
    editor.frame().DocumentCommands().OnFileClose();
    if (RescanPath().isEmpty() || !editor.OpenAndListAll(RescanPath())) {
        state.SkipWithError("the rescan does not open");
        return;
    }
    editor.Settle();
    CTavrinoDoc& doc = editor.doc();
    const OrderReference reference = ReferenceFromDatabase(*Workload().doc);
    PaintReport paints;
    for (auto _ : state) {
        const OrderMatch match = MatchOrder(doc, reference);
        ApplyOrder(doc, reference, match, {});
        editor.Settle();
        if (match.kinds[0].unmatched > kFullTVPrograms / 50) state.SkipWithError("the rescan was not matched");
        paints.Untimed(state, [&] { doc.History().Undo(); });
    }
    paints.Report(state);
    editor.frame().DocumentCommands().OnFileClose();
}

}  // namespace

BENCHMARK(BM_GuiOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiListAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiListSatellite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiListTransponder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiListFavourite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiViewSwitch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiUndoRedoDelete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDeleteBusiestSatellite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiImportPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiSort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDeleteSelected)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiMoveSelected)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiKeyMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiInlineRename)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiFindBox)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiApplyOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // The recent-file list and the settings dump, which an open writes to the state folder, stay
    // in the workload's folder.
    const QString folder = QString::fromStdString(Workload().folder.string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    qputenv("XDG_STATE_HOME", Workload().folder.string().c_str());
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
            {"delete the busiest satellite with its cascade / uncompress", "BM_GuiDeleteBusiestSatellite",
             "BM_ZlibUncompress", 1.0},
            {"import a saved listing page / uncompress", "BM_GuiImportPage/0", "BM_ZlibUncompress", 1.0},
            {"import a 64 MB listing page / uncompress", "BM_GuiImportPage/1", "BM_ZlibUncompress", 0},
            {"sort A--->Z, all TV listed / uncompress", "BM_GuiSort/0", "BM_ZlibUncompress", 1.0},
            {"sort Z--->A, all TV listed / uncompress", "BM_GuiSort/1", "BM_ZlibUncompress", 1.0},
            {"sort by transponder, all TV / uncompress", "BM_GuiSort/2", "BM_ZlibUncompress", 1.0},
            {"sort by satellite, all TV / uncompress", "BM_GuiSort/3", "BM_ZlibUncompress", 1.0},
            {"delete 1,000 selected rows / uncompress", "BM_GuiDeleteSelected", "BM_ZlibUncompress", 1.0},
            {"move 1,000 selected rows / uncompress", "BM_GuiMoveSelected", "BM_ZlibUncompress", 1.0},
            {"Alt+Down on one row, all TV listed / uncompress", "BM_GuiKeyMove/0", "BM_ZlibUncompress", 1.0},
            {"Alt+Down on 1,000 rows, all TV listed / uncompress", "BM_GuiKeyMove/1", "BM_ZlibUncompress", 1.0},
            {"rename in place, Enter, all TV listed / uncompress", "BM_GuiInlineRename", "BM_ZlibUncompress", 1.0},
            {"find box: first letter on all TV / uncompress", "BM_GuiFindBox/0", "BM_ZlibUncompress", 1.0},
            {"find box: next letter / uncompress", "BM_GuiFindBox/1", "BM_ZlibUncompress", 1.0},
            {"find box: emptied, all TV back / uncompress", "BM_GuiFindBox/2", "BM_ZlibUncompress", 1.0},
            {"find box: first letter, 1,000 rows selected / uncompress", "BM_GuiFindBox/3", "BM_ZlibUncompress", 1.0},
            {"apply order of the full database to its rescan, all TV listed / uncompress", "BM_GuiApplyOrder",
             "BM_ZlibUncompress", 1.0},
        });
        g_editor = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
