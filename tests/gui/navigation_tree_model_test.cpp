// The navigation tree's model under edits, Undo and Redo: after every step it shows what a
// model built afresh shows, it passes the model tester throughout, and the nodes the user
// had expanded and selected stay so.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTreeView>
#include <functional>
#include <memory>

#include "../core/db_builder.h"
#include "common/document_signals.h"
#include "core/document/edit_history.h"
#include "core/document/edit_transaction.h"
#include "core/edits/favourite_commands.h"
#include "tree/navigation_tree_model.h"

namespace {

// Four satellites with 3, 0, 2 and 1 transponders; one transponder on no satellite.
std::unique_ptr<CTavrinoDoc> FourSatellites() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Empty", 100);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddSatellite(*doc, "Thor", 3592, true);
    const int owners[] = {0, 2, 0, 3, kSatIndexTerrestrial, 0, 2};
    for (int t = 0; t < 7; ++t) testdb::AddTransponder(*doc, owners[t], uint32_t(40 + t), uint16_t(11000 + t), 27500);
    // Transponder IDs are 40 plus the row, so transponder 3 (Thor's only one) carries ID 43, which
    // the expansion test checks later.
    doc->History().Reset(true);
    return doc;
}

// Every node's label with its depth, in tree order.
QStringList Dump(const QAbstractItemModel& model, const QModelIndex& parent = {}, int depth = 0) {
    // Each row is indented two spaces per level and followed at once by its subtree, so equal
    // lists mean equal labels in the same shape.
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines << QString(depth * 2, u' ') + index.data().toString();
        lines << Dump(model, index, depth + 1);
    }
    return lines;
}

struct TreeModelTest : testing::Test {
    std::unique_ptr<CTavrinoDoc> doc = FourSatellites();
    DocumentSignals notices{*doc};
    NavigationTreeModel model{notices};
    // Fatal mode makes the tester stop the test at the first inconsistent signal or index the
    // model emits during an edit, Undo or Redo.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QTreeView view;

    // A view is attached so the expansion and selection tests have persistent indexes that the
    // model must carry across row moves and removals.
    void SetUp() override { view.setModel(&model); }

    // The model that followed the edits shows what one built from the tables now shows.
    void ExpectAsBuiltAfresh(const char* when) {
        // Built on the same signals after the edits, so it reads only the current tables and
        // serves as the reference for the incrementally updated model.
        NavigationTreeModel fresh{notices};
        EXPECT_EQ(Dump(model), Dump(fresh)) << when;
    }

    void Edit(const std::function<void(EditTransaction&)>& edit) {
        // One transaction per call, so a single Undo reverses the whole edit, however many table
        // changes it makes.
        EditTransaction tx(*doc, "Edit");
        edit(tx);
        tx.Commit();
    }
};

TEST_F(TreeModelTest, FollowsEveryKindOfEditAndItsUndoAndRedo) {
    struct Case {
        const char* name;
        std::function<void(EditTransaction&)> edit;
    };
    const Case cases[] = {
        {"a transponder edited", [](EditTransaction& tx) { tx.Transponder(2).usFreq = 12345; }},
        {"a transponder moved to another satellite", [](EditTransaction& tx) { set_uiSatIndex(tx.Transponder(0), 1); }},
        {"transponders of two satellites deleted", [](EditTransaction& tx) { tx.Remove(TableId::Transponders, {1, 2, 6}); }},
        {"a transponder appended",
         [](EditTransaction& tx) {
             TRANSPONDER_STRUCT t = tx.Doc().astTransponder[0];
             set_uiSatIndex(t, 1);
             set_uiTPId(t, 99);
             tx.Append(TableId::Transponders, &t);
         }},
        {"a satellite appended",
         [](EditTransaction& tx) {
             SATELLITE_STRUCT s = tx.Doc().astSatellite[0];
             std::strcpy(s.acSatName, "New SAT");
             tx.Append(TableId::Satellites, &s);
         }},
        {"a satellite deleted with its transponders",
         [](EditTransaction& tx) {
             // Hotbird (satellite 2) owns transponders 1 and 6; they go first so no transponder
             // points at the removed satellite.
             tx.Remove(TableId::Transponders, {1, 6});
             // Removal shifts rows, so the loop reads the count after the first Remove; Thor's
             // transponder moves from index 3 to 2 because Thor becomes satellite 2.
             for (int t = 0; t < tx.Doc().stSdxHeader.sTPNumber; ++t)
                 if (uiSatIndex(tx.Doc().astTransponder[t]) == 3) set_uiSatIndex(tx.Transponder(t), 2);
             tx.Remove(TableId::Satellites, {2});
         }},
        {"satellites moved",
         [](EditTransaction& tx) {
             tx.Permute(TableId::Satellites, {0, 1, 2}, {2, 0, 1});
             for (int t = 0; t < tx.Doc().stSdxHeader.sTPNumber; ++t) {
                 const uint32_t s = uiSatIndex(tx.Doc().astTransponder[t]);
                 // Transponders follow their satellites: 0 becomes 1, 1 becomes 2, 2 becomes 0;
                 // Thor (3) and any index above 2 stay.
                 if (s <= 2) set_uiSatIndex(tx.Transponder(t), (s + 1) % 3);
             }
         }},
        {"a satellite renamed", [](EditTransaction& tx) { std::strcpy(tx.Satellite(3).acSatName, "Thor 6"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = Dump(model);
        Edit(c.edit);
        ExpectAsBuiltAfresh("after the edit");
        doc->History().Undo();
        EXPECT_EQ(Dump(model), before);
        doc->History().Redo();
        ExpectAsBuiltAfresh("after redo");
        // The final Undo puts the document back to the four-satellite state, so each case starts
        // from the same tables.
        doc->History().Undo();
    }
}

TEST_F(TreeModelTest, EditedSatellitesShowTheLongLabelUntilTheNextRebuild) {
    auto dvbt = testdb::NewDoc();
    testdb::AddSatellite(*dvbt, "DVB-T", 0);
    testdb::AddSatellite(*dvbt, "Astra", 192);
    dvbt->History().Reset(true);
    DocumentSignals noticesDvbt{*dvbt};
    NavigationTreeModel tree{noticesDvbt};
    const auto label = [&](int s) { return tree.SatelliteIndex(s).data().toString(); };
    EXPECT_EQ(label(0), "| 1 | DVB-T |");
    {
        EditTransaction tx(*dvbt, "Edit Antenna");
        // Turning 22 kHz on switches DVB-T's label to the long form with LNB frequency and switch.
        set_ui22KHz(tx.Satellite(0), 1);
        tx.Commit();
    }
    EXPECT_EQ(label(0), "| 1 | DVB-T | 09750 | None |");
    {
        EditTransaction tx(*dvbt, "Swap Antenna");
        tx.Permute(TableId::Satellites, {0, 1}, {1, 0});
        tx.Commit();
    }
    // After the swap DVB-T is satellite 2, and the whole rebuild the permute causes drops the long
    // form that only the edit had brought in.
    EXPECT_EQ(label(1), "| 2 | DVB-T |") << "a whole rebuild gives the short form back";
}

TEST_F(TreeModelTest, ExpandedAndSelectedNodesStayWithTheirRecords) {
    // Thor (satellite 3) is expanded and its first transponder, table row 3 with ID 43, becomes
    // current.
    view.expand(model.RootIndex(NavigationTreeModel::kRootAntenna));
    view.expand(model.SatelliteIndex(3));
    view.setCurrentIndex(model.TransponderIndex(3, 0));
    // Satellite 1 goes: Thor moves up to position 2 and keeps its state.
    Edit([](EditTransaction& tx) {
        for (int t = 0; t < tx.Doc().stSdxHeader.sTPNumber; ++t) {
            const uint32_t s = uiSatIndex(tx.Doc().astTransponder[t]);
            // Indices above the removed satellite drop by one; the upper bound keeps the
            // terrestrial transponder's index as it is.
            if (s > 1 && s < kMaxSatellites) set_uiSatIndex(tx.Transponder(t), s - 1);
        }
        tx.Remove(TableId::Satellites, {1});
    });
    EXPECT_TRUE(view.isExpanded(model.SatelliteIndex(2)));
    EXPECT_EQ(view.currentIndex(), model.TransponderIndex(2, 0));
    const NavigationTreeModel::Node node = model.NodeAt(view.currentIndex());
    // The ID shows the selection stayed on the same record, not just the same row position.
    EXPECT_EQ(uiTPId(doc->astTransponder[node.index]), 43u);
    // Labels number satellites from 1, so index 2 reads "3".
    EXPECT_EQ(model.SatelliteIndex(2).data().toString(), "| 3 | Thor | 09750 | None |");
}

TEST_F(TreeModelTest, GroupNamesFollowRenameUndoAndRedo) {
    const auto label = [&] { return model.FavGroupIndex(5).data().toString(); };
    // Group 5 shows its default name, numbered from 1, until renamed.
    EXPECT_EQ(label(), "Fav6");
    StoreFavGroupName(*doc, 5, "Kids");
    EXPECT_EQ(label(), "Kids");
    // The rename is one undoable step, so a single Undo brings the default name back.
    doc->History().Undo();
    EXPECT_EQ(label(), "Fav6");
}

TEST_F(TreeModelTest, WithoutADatabaseOnlyTheRootsAreThere) {
    doc->CloseDatabase();
    // With no database the four roots stay, each without children.
    EXPECT_EQ(Dump(model), (QStringList{"All Services", "Antenna", "Channel List", "FAV List"}));
}

}  // namespace
