// The channel list's model under edits, Undo and Redo: its rows are those of the listing
// made afresh after every step, the "Index" column counts 1, 2, 3..., the model tester is
// satisfied throughout, and a selected program keeps its selection when it moves.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTableView>
#include <functional>
#include <memory>

#include "../core/db_builder.h"
#include "channels/channel_table_model.h"
#include "common/document_signals.h"
#include "core/document/edit_history.h"
#include "core/document/edit_transaction.h"
#include "core/listing/channel_listing.h"
#include "core/records/favourites.h"

namespace {

// TV programs A..F alternate between transponder 5 (satellite 0) and 6 (satellite 1); A, C
// and D are in group 2.
std::unique_ptr<CTavrinoDoc> SixPrograms() {
    // The programs get service ids 100 to 105 and transponder 5 + i % 2, so A, C and E sit on
    // transponder 5 of satellite 0, and B, D and F sit on transponder 6 of satellite 1.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 6, 11954, 27500);
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    // A, C and D share the group value 4, while B, E and F get 0, which is why the group listing
    // further down starts with exactly A, C and D.
    const uint32_t groups[] = {4, 0, 4, 4, 0, 0};
    for (int i = 0; i < 6; ++i)
        testdb::AddProgram(*doc, testdb::kTV, uint16_t(5 + i % 2), uint16_t(100 + i), names[i], groups[i]);
    RebuildFavLists(*doc);
    // The history is reset once the database is built, so the undo steps the tests take begin from
    // these six programs.
    doc->History().Reset(true);
    return doc;
}

// Members are built in declaration order: the document, then the signals over it, then the model
// listening to them, then the tester watching the model. They are destroyed in reverse, so the
// model and tester go before the document they read.
struct ChannelModelTest : testing::Test {
    std::unique_ptr<CTavrinoDoc> doc = SixPrograms();
    DocumentSignals notices{*doc};
    ChannelTableModel model{notices};
    // With Fatal reporting, any breach of the item-model contract during a reset, insert or
    // removal stops the test at once instead of only being logged.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QTableView view;

    void SetUp() override {
        // A real view and its selection model receive every signal the edits make the model emit,
        // as they would in the editor.
        view.setModel(&model);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
    }

    QStringList column(int c) const {
        QStringList texts;
        // Reads the display text of every row in column c: column 1 holds the names and column 0
        // the index numbers.
        for (int r = 0; r < model.rowCount(); ++r) texts << model.index(r, c).data().toString();
        return texts;
    }
    QStringList names() const { return column(1); }

    // The model's rows must equal a fresh ListChannels for the same kind and listing. Column 0
    // must read "1" up to rowCount, so after A, C and D are deleted the three rows left show 1, 2,
    // 3 rather than their old 2, 5, 6.
    void ExpectListedAfresh(const char* when) {
        EXPECT_EQ(model.rows(), ListChannels(*doc, model.Kind(), model.Listing())) << when;
        QStringList numbers;
        for (int r = 1; r <= model.rowCount(); ++r) numbers << QString::number(r);
        EXPECT_EQ(column(0), numbers) << when;
    }

    // Each edit runs inside one committed transaction, so the whole change is a single history
    // step that one Undo reverses and one Redo repeats.
    void Edit(const std::function<void(EditTransaction&)>& edit) {
        EditTransaction tx(*doc, "Edit");
        edit(tx);
        tx.Commit();
    }
};

TEST_F(ChannelModelTest, RowsFollowEveryKindOfEditInEveryListing) {
    struct Case {
        const char* name;
        ChannelListing listing;
        std::function<void(EditTransaction&)> edit;
        QStringList after;
    };
    // X is zero-filled apart from its name and transponder 5. The append and insert lambdas
    // capture it by reference, so it has to outlive the loop below.
    PROGRAM_STRUCT x = {};
    std::strcpy(x.acName, "X");
    x.usTPId = 5;
    const Case cases[] = {
        {"rows deleted",
         {ListKind::All, -1},
         [](EditTransaction& tx) {
             // Table rows 0, 2 and 3 are A, C and D, so B, E and F remain in table order.
             tx.Remove(TableId::TVPrograms, {0, 2, 3});
         },
         {"B", "E", "F"}},
        {"a program appended",
         {ListKind::All, -1},
         [&](EditTransaction& tx) { tx.Append(TableId::TVPrograms, &x); },
         {"A", "B", "C", "D", "E", "F", "X"}},
        {"a program renamed",
         {ListKind::All, -1},
         [](EditTransaction& tx) { std::strcpy(tx.Program(TableKind::TV, 4).acName, "Echo"); },
         {"A", "B", "C", "D", "Echo", "F"}},
        {"programs moved",
         {ListKind::All, -1},
         [](EditTransaction& tx) {
             // Each of rows 0 to 3 takes the program from the old row given in the second vector:
             // row 0 takes D from row 3, and rows 1 to 3 take A, B and C.
             tx.Permute(TableId::TVPrograms, {0, 1, 2, 3}, {3, 0, 1, 2});
         },
         {"D", "A", "B", "C", "E", "F"}},
        {"a program left its satellite",
         {ListKind::Satellite, 0},
         [](EditTransaction& tx) { tx.Program(TableKind::TV, 2).usTPId = 6; },
         {"A", "E"}},
        {"a program came to the satellite",
         {ListKind::Satellite, 1},
         [](EditTransaction& tx) { tx.Program(TableKind::TV, 0).usTPId = 6; },
         {"A", "B", "D", "F"}},
        {"programs appended to a transponder",
         {ListKind::Transponder, 5},
         [&](EditTransaction& tx) { tx.Insert(TableId::TVPrograms, {1}, &x); },
         {"A", "X", "C", "E"}},
        {"a member left the group",
         {ListKind::Favourite, 2},
         [](EditTransaction& tx) { tx.RemoveFromFav(2, programKey(tx.Doc().astTVProgram[2]), TableKind::TV); },
         {"A", "D"}},
        {"a transponder went to another satellite",
         {ListKind::Satellite, 0},
         [](EditTransaction& tx) { set_uiSatIndex(tx.Transponder(0), 1); },
         {}},
    };
    // Each case first picks its listing and records the names shown before the edit. The closing
    // Undo after Redo puts the six programs back, so every case starts from the same database.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.SetListing(c.listing, TableKind::TV);
        const QStringList before = names();
        Edit(c.edit);
        EXPECT_EQ(names(), c.after);
        ExpectListedAfresh("after the edit");
        doc->History().Undo();
        EXPECT_EQ(names(), before);
        ExpectListedAfresh("after undo");
        doc->History().Redo();
        EXPECT_EQ(names(), c.after);
        doc->History().Undo();
    }
}

// A move shows the listing afresh, telling the view during the reset where each old row went,
// so that it can put the selection back with the programs.
TEST_F(ChannelModelTest, MovedProgramsAreShownAfreshWithTheRowsTheyFollow) {
    model.SetListing({ListKind::All, -1}, TableKind::TV);
    std::vector<int> followed;
    // The slot copies RowsFollowed while modelReset is being emitted, the only moment the test
    // expects it to hold anything.
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { followed = model.RowsFollowed(); });
    Edit([](EditTransaction& tx) { tx.Permute(TableId::TVPrograms, {0, 1, 2, 3, 4, 5}, {2, 0, 1, 3, 4, 5}); });
    EXPECT_EQ(names(), (QStringList{"C", "A", "B", "D", "E", "F"}));
    // RowsFollowed gives each old row's new row: A moves from 0 to 1, B from 1 to 2, and C from 2
    // to 0. This is the inverse of the order passed to Permute.
    EXPECT_EQ(followed, (std::vector<int>{1, 2, 0, 3, 4, 5}));
    EXPECT_TRUE(model.RowsFollowed().empty()) << "only while the reset is told";
}

TEST_F(ChannelModelTest, ChangesOfTheOtherTableLeaveTheRowsAlone) {
    model.SetListing({ListKind::All, -1}, TableKind::TV);
    PROGRAM_STRUCT radio = {};
    // Appending to the radio table must leave the TV listing at six rows. Switching to radio then
    // shows the single appended program.
    Edit([&](EditTransaction& tx) { tx.Append(TableId::RadioPrograms, &radio); });
    EXPECT_EQ(model.rowCount(), 6);
    model.SetListing({ListKind::All, -1}, TableKind::Radio);
    EXPECT_EQ(model.rowCount(), 1);
}

TEST_F(ChannelModelTest, GroupNamesAreTheColumnTitles) {
    model.SetListing({ListKind::All, -1}, TableKind::TV);
    // The first group column's header is the name of group 0, so renaming group 0 through FavName
    // changes it, and Undo brings back "Movie".
    const auto title = [&] { return model.headerData(kFirstFavColumn, Qt::Horizontal).toString(); };
    EXPECT_EQ(title(), "Movie");
    Edit([](EditTransaction& tx) { std::strcpy(tx.FavName(0), "Films"); });
    EXPECT_EQ(title(), "Films");
    doc->History().Undo();
    EXPECT_EQ(title(), "Movie");
}

}  // namespace
