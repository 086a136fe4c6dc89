// A second database beside the list: File > Compare With..., the marks on both sides, the
// "only differences" filter, Copy to This Database and drops from the pane, each copy one
// exact undo step, and the other database's file never written.
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDockWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <QTest>

#include "channels/channel_table_model.h"
#include "channels/tavrino_view.h"
#include "common/command_ids.h"
#include "common/document_signals.h"
#include "compare/compare_commands.h"
#include "compare/compare_list_model.h"
#include "compare/compare_mark_delegate.h"
#include "compare/compare_marks.h"
#include "compare/compare_pane.h"
#include "compare/compare_tree_model.h"
#include "core/edits/satellite_commands.h"
#include "editor_window_fixture.h"
#include "tree/left_view.h"

using editortest::q;
using Mark = CompareMarks::Mark;
using Side = CompareMarks::Side;

namespace {

// Beside the sample database (Astra 19.2E and Hotbird 13.0E; One, Two, Three on TV, Radio):
// Astra with the same transponder under another id, Eutelsat 7.0E with one of its own; TV
// "One HD" (One renamed), "Four" (new on Astra's transponder), "Seven" (on 7.0E, in group 3)
// and "Three" as it is here.
void WriteOtherDatabase(const std::string& path) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Eutelsat", 70);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 6, 12000, 27500);
    testdb::AddProgram(*doc, testdb::kTV, 5, 1, "One HD");
    testdb::AddProgram(*doc, testdb::kTV, 5, 9, "Four");
    testdb::AddProgram(*doc, testdb::kTV, 6, 7, "Seven", 1u << 2);
    testdb::AddProgram(*doc, testdb::kTV, 5, 3, "Three");
    RebuildFavLists(*doc);
    doc->strSdxPath = path;
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
}

struct CompareWindowTest : EditorWindowTest {
    std::string otherPath = (std::filesystem::path(folder) / "other.sdx").string();
    std::vector<uint8_t> otherBytes;

    void SetUp() override {
        EditorWindowTest::SetUp();
        WriteOtherDatabase(otherPath);
        otherBytes = testdb::ReadBytes(otherPath);
        ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath)));
    }
    void TearDown() override {
        frame.reset();
        EXPECT_EQ(testdb::ReadBytes(otherPath), otherBytes) << "the compared database's file was written";
    }

    QAction* action(int id) const { return frame->Action(id); }
    CompareCommands& compare() const { return frame->Compare(); }
    ComparePane& pane() const { return *compare().Pane(); }
    void openComparison() {
        prompter.fileAnswers << q(otherPath);
        action(cmd::kFileCompareWith)->trigger();
        ASSERT_NE(compare().Pane(), nullptr) << prompter.messages().join(" | ").toStdString();
    }
    // The row of the pane's list whose name column reads `name`; -1 for none.
    int paneRow(const QString& name) const {
        const CompareListModel& model = pane().ListModel();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, 1).data().toString() == name) return row;
        return -1;
    }
    QModelIndex paneSatellite(int satellite) const {
        const CompareTreeModel& model = pane().TreeModel();
        return model.index(satellite, 0, model.index(NavigationTreeModel::kRootAntenna, 0));
    }
    int tvNamed(const char* name) const {
        for (int i = 0; i < doc->stSdxHeader.sTVNumber; ++i)
            if (std::strcmp(doc->astTVProgram[i].acName, name) == 0) return i;
        return -1;
    }
};

TEST_F(CompareWindowTest, OpensTheOtherDatabaseBesideTheListWithTheDifferencesMarked) {
    openComparison();
    auto* dock = frame->findChild<QDockWidget*>(QStringLiteral("compareDock"));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->widget(), &pane());
    EXPECT_FALSE(dock->accessibleName().isEmpty());
    EXPECT_EQ(prompter.fileRequests.value(0).filter, QStringLiteral("SDX Files (*.sdx);;All Files (*.*)"));
    QAbstractItemModelTester listTester(&pane().ListModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester treeTester(&pane().TreeModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The other side: every TV program, each with its mark as colour, sign and text.
    const CompareListModel& list = pane().ListModel();
    ASSERT_EQ(list.rowCount(), 4);
    const struct {
        const char* name;
        Mark mark;
        const char* text;
    } rows[] = {
        {"One HD", Mark::Differs, "Differs in: name"},
        {"Four", Mark::Only, "Only in the other database"},
        {"Seven", Mark::Only, "Only in the other database"},
        {"Three", Mark::Same, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const int row = paneRow(QString::fromLatin1(r.name));
        ASSERT_GE(row, 0);
        EXPECT_EQ(list.index(row, 3).data(Qt::ToolTipRole).toString(), QString::fromLatin1(r.text));
        EXPECT_EQ(list.index(row, 5).data(Qt::AccessibleDescriptionRole).toString(), QString::fromLatin1(r.text));
        EXPECT_EQ(list.index(row, 2).data(Qt::BackgroundRole).value<QColor>(), CompareMarks::MarkColour(r.mark));
        EXPECT_EQ(list.index(row, 0).data().toString(), CompareMarks::MarkSign(r.mark) + QString::number(row + 1));
    }
    // The other tree: Eutelsat only there, Astra in both and alike.
    EXPECT_EQ(paneSatellite(1).data(Qt::ToolTipRole).toString(), QStringLiteral("Only in the other database"));
    EXPECT_TRUE(paneSatellite(1).data().toString().startsWith(QStringLiteral("+ ")));
    EXPECT_FALSE(paneSatellite(0).data(Qt::ToolTipRole).isValid());

    // This side, painted by the views' delegates: Two (row 1) only here, One (row 0) differs.
    auto* own = qobject_cast<CompareMarkDelegate*>(frame->GetChannelListView()->itemDelegate());
    ASSERT_NE(own, nullptr);
    frame->GetChannelListView()->ShowAllChannels();
    const QAbstractItemModel* ownModel = frame->GetChannelListView()->model();
    const QStyleOptionViewItem two = own->OptionFor({}, ownModel->index(1, 0));
    EXPECT_EQ(two.backgroundBrush.color(), CompareMarks::MarkColour(Mark::Only));
    EXPECT_TRUE(two.text.startsWith(QStringLiteral("+ ")));
    EXPECT_EQ(own->OptionFor({}, ownModel->index(0, 4)).backgroundBrush.color(), CompareMarks::MarkColour(Mark::Differs));
    EXPECT_EQ(own->OptionFor({}, ownModel->index(2, 0)).backgroundBrush.style(), Qt::NoBrush);   // Three: alike
    auto* ownTree = qobject_cast<CompareMarkDelegate*>(frame->GetLeftView()->itemDelegate());
    ASSERT_NE(ownTree, nullptr);
    const QModelIndex hotbird = frame->GetLeftView()->TreeModel().SatelliteIndex(1);
    EXPECT_EQ(ownTree->OptionFor({}, hotbird).backgroundBrush.color(), CompareMarks::MarkColour(Mark::Only));

    // Only the differences, on both lists: Three goes, and comes back.
    CTavrinoView& ownList = *frame->GetChannelListView();
    pane().OnlyDifferences().setChecked(true);
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(paneRow(QStringLiteral("Three")), -1);
    EXPECT_EQ(ownList.rowCountShown(), 2);
    EXPECT_EQ(ownList.programAtRow(ownList.ListingRow(1)), 1);   // Two
    pane().OnlyDifferences().setChecked(false);
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_EQ(ownList.rowCountShown(), 3);
    // Radio: the other database has none.
    pane().ShowKind(TableKind::Radio);
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(CompareWindowTest, CopyToThisDatabaseIsOneExactStepAndTheMarksFollowIt) {
    openComparison();
    EXPECT_FALSE(action(cmd::kEditCopyToThisDatabase)->isEnabled()) << "nothing is selected yet";
    const int seven = paneRow(QStringLiteral("Seven"));
    pane().List().selectRow(seven);
    EXPECT_TRUE(action(cmd::kEditCopyToThisDatabase)->isEnabled());

    QSignalSpy repainted(&pane().ListModel(), &QAbstractItemModel::dataChanged);
    testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kEditCopyToThisDatabase)->trigger(); });
    // Each step repainted Seven's row alone (copy, undo, redo, undo, redo).
    ASSERT_EQ(repainted.size(), 5);
    for (const QList<QVariant>& notice : repainted) {
        EXPECT_EQ(notice[0].toModelIndex().row(), seven);
        EXPECT_EQ(notice[1].toModelIndex().row(), seven);
    }
    EXPECT_EQ(QString::fromStdString(doc->History().UndoText()), QStringLiteral("Copy to This Database"));
    // Seven came with its transponder and its satellite, and without its favourite group.
    const int copied = tvNamed("Seven");
    ASSERT_GE(copied, 0);
    ASSERT_EQ(doc->stSdxHeader.sSatNumber, 3);
    EXPECT_STREQ(doc->astSatellite[2].acSatName, "Eutelsat");
    ASSERT_EQ(doc->stSdxHeader.sTPNumber, 3);
    EXPECT_EQ(doc->astTransponder[2].usFreq, 12000);
    EXPECT_EQ(uiSatIndex(doc->astTransponder[2]), 2u);
    EXPECT_EQ(doc->astTVProgram[copied].usTPId, uiTPId(doc->astTransponder[2]));
    EXPECT_EQ(uiFavMask(doc->astTVProgram[copied]), 0u);

    // The marks follow the copy, its undo and its redo: Seven is here now, in no group.
    const CompareListModel& list = pane().ListModel();
    const QString differs = QStringLiteral("Differs in: favourites");
    EXPECT_EQ(list.index(seven, 1).data(Qt::ToolTipRole).toString(), differs);
    EXPECT_FALSE(paneSatellite(1).data(Qt::ToolTipRole).isValid());
    doc->History().Undo();
    EXPECT_EQ(list.index(seven, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Only in the other database"));
    doc->History().Redo();
    EXPECT_EQ(list.index(seven, 1).data(Qt::ToolTipRole).toString(), differs);

    // A second copy of the same finds everything here: no step.
    action(cmd::kEditCopyToThisDatabase)->trigger();
    EXPECT_EQ(QString::fromStdString(doc->History().UndoText()), QStringLiteral("Copy to This Database"));
    doc->History().Undo();
    EXPECT_FALSE(doc->History().CanUndo()) << "the repeated copy made a step of its own";
}

TEST_F(CompareWindowTest, NodesAndRowsDraggedFromThePaneAreCopiedWhereTheyAreDropped) {
    openComparison();
    pane().TakeFavourites().setChecked(true);
    // The satellite node, dropped on the editor's own list: Eutelsat with all on it, Seven in
    // its favourite group.
    std::unique_ptr<QMimeData> satellite(pane().TreeModel().mimeData({paneSatellite(1)}));
    ASSERT_NE(satellite, nullptr);
    testdb::ExpectUndoRedoExact(*doc, [&] {
        QWidget* target = frame->GetChannelListView()->viewport();
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, satellite.get(), Qt::LeftButton, Qt::NoModifier);
        // As the drop under the cursor reaches the viewport's event filter (QApplication routes
        // drop events only while a drag is in progress).
        EXPECT_TRUE(static_cast<QObject&>(compare()).eventFilter(target, &drop));
        EXPECT_TRUE(drop.isAccepted());
    });
    const int seven = tvNamed("Seven");
    ASSERT_GE(seven, 0);
    EXPECT_EQ(uiFavMask(doc->astTVProgram[seven]), 1u << 2);
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 3);

    // Rows of the list, dropped on the tree: Four and One HD; One is here, so only Four comes.
    const CompareListModel& list = pane().ListModel();
    std::unique_ptr<QMimeData> rows(list.mimeData({list.index(paneRow(QStringLiteral("Four")), 0),
                                                   list.index(paneRow(QStringLiteral("One HD")), 3)}));
    const int before = doc->stSdxHeader.sTVNumber;
    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_TRUE(compare().DropCopy(rows.get())); });
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, before + 1);
    EXPECT_GE(tvNamed("Four"), 0);

    // What the editor's own list drags is no copy.
    DocumentSignals notices{*doc};
    ChannelTableModel ownRows(notices);
    ownRows.SetListing({ListKind::All, -1}, TableKind::TV);
    std::unique_ptr<QMimeData> own(ownRows.mimeData({ownRows.index(0, 0)}));
    EXPECT_FALSE(compare().DropCopy(own.get()));
}

TEST_F(CompareWindowTest, ACopyBeyondATableLimitSaysSoAndChangesNothing) {
    // This database holds every satellite it may: Eutelsat cannot come.
    for (int s = doc->stSdxHeader.sSatNumber; s < kMaxSatellites; ++s) testdb::AddSatellite(*doc, "Sat", 1000 + s);
    openComparison();
    pane().Tree().selectionModel()->select(paneSatellite(1), QItemSelectionModel::ClearAndSelect);
    const testdb::Snapshot before(*doc);
    action(cmd::kEditCopyToThisDatabase)->trigger();
    EXPECT_EQ(prompter.messages(), QStringList{QString::fromLatin1(kMsgSatellitesFull)});
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_FALSE(doc->History().CanUndo());
}

TEST_F(CompareWindowTest, AFileThatIsNotCorrectIsRefusedAndClosingGivesTheViewsBackTheirOwn) {
    const std::string bad = (std::filesystem::path(folder) / "bad.sdx").string();
    testdb::WriteBytes(bad, {1, 2, 3});
    prompter.fileAnswers << q(bad);
    action(cmd::kFileCompareWith)->trigger();
    EXPECT_EQ(prompter.messages(), QStringList{QString::fromLatin1(kMsgNotCorrectFile)});
    EXPECT_EQ(compare().Pane(), nullptr);
    EXPECT_FALSE(action(cmd::kFileCloseComparison)->isEnabled());

    QAbstractItemDelegate* ownList = frame->GetChannelListView()->itemDelegate();
    QAbstractItemDelegate* ownTree = frame->GetLeftView()->itemDelegate();
    openComparison();
    EXPECT_TRUE(action(cmd::kFileCloseComparison)->isEnabled());
    action(cmd::kFileCloseComparison)->trigger();
    EXPECT_EQ(compare().Pane(), nullptr);
    EXPECT_EQ(frame->findChild<QDockWidget*>(QStringLiteral("compareDock")), nullptr);
    EXPECT_EQ(frame->GetChannelListView()->itemDelegate(), ownList);
    EXPECT_EQ(frame->GetLeftView()->itemDelegate(), ownTree);
}

TEST_F(CompareWindowTest, ADatabaseComparedWithItsOwnFileHasNoDifferenceAndCopiesNothing) {
    prompter.fileAnswers << q(dbPath);
    action(cmd::kFileCompareWith)->trigger();
    ASSERT_NE(compare().Pane(), nullptr);
    const DatabaseComparison& c = compare().Marks()->Comparison();
    for (const TableMatch* m : {&c.satellites, &c.transponders, &c.programs[0], &c.programs[1]})
        EXPECT_EQ(m->onlyHere + m->onlyThere + m->different, 0);
    pane().List().selectAll();
    action(cmd::kEditCopyToThisDatabase)->trigger();
    EXPECT_FALSE(doc->History().CanUndo());
}

}  // namespace
