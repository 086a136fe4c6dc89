// The channel commands in the main window, through the real actions, dialogs, context menu,
// mouse and keys: Add, Edit, Delete and Move Channel with their messages and favourite
// bookkeeping, the sorts, drag and drop to a row and onto a favourite group, and Undo of each.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>

#include "../core/channel_test_data.h"
#include "../core/db_builder.h"
#include "channels/channel_properties_dlg.h"
#include "channels/tavrino_view.h"
#include "common/app_identity.h"
#include "common/command_ids.h"
#include "common/move_dlg.h"
#include "core/document/edit_history.h"
#include "core/edits/channel_edit.h"
#include "editor_test_data.h"
#include "list_rows.h"
#include "move_dialog_answer.h"
#include "scripted_prompter.h"
#include "shell/main_frame.h"
#include "tree/left_view.h"

namespace {

namespace fs = std::filesystem;
using editortest::q;
using testdb::kRadio;
using testdb::kTV;
using listrows::Rows;

// The database is testdb::ChannelDatabase(): TV "A".."J", radio "R0".."R2", FAV1 listing H, B, E.
constexpr auto key = testdb::FavKey;

// Fixture for the channel command tests. SetUp writes testdb::ChannelDatabase() to db.sdx in a
// temporary folder and opens that file into an empty document through the window. The tests
// therefore work on the loaded copy. Model testers check both the list model and the tree model
// after every change.
struct ChannelCommandsTest : testing::Test {
    std::string folder = testdb::TempFolder("channels");
    std::string dbPath = (fs::path(folder) / "db.sdx").string();
    std::unique_ptr<CTavrinoDoc> doc = std::make_unique<CTavrinoDoc>();
    ScriptedPrompter prompter;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<QAbstractItemModelTester> listTester, treeTester;

    // Settings are redirected once for the whole suite, before any test stores a choice.
    static void SetUpTestSuite() { editortest::UseTemporarySettings(); }

    void SetUp() override {
        // Clearing the stored settings makes each test start from the defaults.
        QSettings(kSettingsOrganisation, kSettingsApplication).clear();
        QDir::setCurrent(q(folder));
        doc->nCharTableOverride = 1;
        // The database is saved to disk and opened from there, as a user would open it.
        auto saved = testdb::ChannelDatabase();
        saved->strSdxPath = dbPath;
        ASSERT_TRUE(saved->SaveSdxFile());
        frame = std::make_unique<CMainFrame>(*doc, &prompter);
        // The testers are attached before the file is opened, so the models' change on opening is
        // checked too. With Fatal reporting, any model inconsistency ends the test.
        listTester = std::make_unique<QAbstractItemModelTester>(list().model(),
                                                                QAbstractItemModelTester::FailureReportingMode::Fatal);
        treeTester = std::make_unique<QAbstractItemModelTester>(&tree().TreeModel(),
                                                                QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The window is shown and made active so that mouse clicks and key presses reach the
        // views.
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath)));
        list().setFocus();
        ASSERT_TRUE(frame->IsChannelListActive());
    }

    QAction* action(int id) const { return frame->Action(id); }
    CLeftView& tree() const { return *frame->GetLeftView(); }
    CTavrinoView& list() const { return *frame->GetChannelListView(); }

    void show(const ChannelListing& listing) { list().ShowListing(listing); }
    // Selecting a group's tree node shows that group's favourite listing in the list.
    void showGroup(int g) { tree().SelectIndex(tree().TreeModel().FavGroupIndex(g)); }
    // Selects shown rows, the last one current.
    void select(const Rows& rows) { listrows::Select(list(), rows); }
    Rows selectedRows() const { return listrows::Selected(list()); }
    QStringList names() const {
        QStringList texts;
        // Column 1 holds the channel name, as in the other tests.
        for (int r = 0; r < list().model()->rowCount(); ++r) texts << list().model()->index(r, 1).data().toString();
        return texts;
    }
    std::vector<uint32_t> entries(int g, TableKind kind) const { return testdb::FavEntries(*doc, g, kind); }
    // The channel dialog, shown and filled by `fill`, then OK.
    void answerChannelDialog(std::function<void(CChannelPropertiesDlg&)> fill) {
        // The dialog is shown before `fill` runs, so its controls have the state they have on
        // screen. dynamic_cast on a reference throws std::bad_cast if a different dialog comes up.
        prompter.dialogAnswers << [fill](QDialog& d) {
            auto& dlg = dynamic_cast<CChannelPropertiesDlg&>(d);
            dlg.show();
            fill(dlg);
            dlg.accept();
            return dlg.result();
        };
    }
    void answerMoveDialog(int to, int* shownFrom = nullptr, QString* summary = nullptr) {
        AnswerMoveDialog(prompter, to, shownFrom, summary);
    }
    // Picks the context-menu entry of `commandId`; records the entries shown.
    QStringList chooseFromContextMenu(int commandId) {
        QStringList shown;
        // Replaces the view's menu runner, so the context menu is only inspected, not executed
        // modally. Each entry is recorded: "-" for a separator, ">" after a submenu, two spaces of
        // indent inside a submenu, and "(greyed)" after a disabled entry. The entry whose data
        // equals commandId is returned; with no match, null chooses nothing.
        list().m_menuRunner = [&shown, commandId](QMenu& menu, const QPoint&) -> QAction* {
            QAction* chosen = nullptr;
            const std::function<void(QMenu&, const QString&)> walk = [&](QMenu& m, const QString& indent) {
                for (QAction* a : m.actions()) {
                    shown << (a->isSeparator() ? indent + "-" : indent + a->text() + (a->menu() ? ">" : ""));
                    if (!a->isEnabled()) shown << "(greyed)";
                    if (a->menu()) walk(*a->menu(), indent + "  ");
                    else if (a->data().toInt() == commandId) chosen = a;
                }
            };
            walk(menu, QString());
            return chosen;
        };
        QTest::mouseClick(list().viewport(), Qt::RightButton, {}, QPoint(30, 5));
        return shown;
    }
    QPoint rowCentre(int row) const {
        // The centre of the row's name cell, used as the target of the double click.
        return list().visualRect(list().model()->index(row, 1)).center();
    }
};

// ---- add ----------------------------------------------------------------------------------

TEST_F(ChannelCommandsTest, AddChannelAppendsTheDialogsProgramAndMakesItsRowCurrent) {
    show({ListKind::All, -1});
    // The number the dialog shows for a new program is 11, one past the ten TV programs.
    int number = 0;
    answerChannelDialog([&](CChannelPropertiesDlg& dlg) {
        number = dlg.findChild<QLineEdit*>("numberEdit")->text().toInt();
        EXPECT_EQ(dlg.findChild<QLineEdit*>("txtPidEdit")->text(), "8191");
        dlg.findChild<QLineEdit*>("nameEdit")->setText("Kino");
        // A new program names no transponder: the user picks one through its satellite.
        EXPECT_EQ(dlg.findChild<QComboBox*>("transponderCombo")->count(), 0);
        dlg.findChild<QComboBox*>("satelliteCombo")->setCurrentIndex(0);
        for (const char* field : {"videoPidEdit", "pcrPidEdit", "pmtPidEdit"})
            dlg.findChild<QLineEdit*>(field)->setText("300");
        dlg.findChild<QLineEdit*>("sidEdit")->setText("77");
        dlg.findChild<QCheckBox*>("fav2Check")->setChecked(true);
    });
    Rows selectedAfterAdd;
    int currentAfterAdd = -1;
    // The selection and the current row are read inside the gesture, right after the add.
    testdb::ExpectUndoRedoExact(*doc, [&] {
        action(cmd::kAddChannel)->trigger();
        selectedAfterAdd = selectedRows();
        currentAfterAdd = list().currentIndex().row();
    });
    EXPECT_EQ(number, 11);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 11);
    EXPECT_STREQ(doc->astTVProgram[10].acName, "Kino");
    // Picking satellite 0 gives its first transponder, id 10.
    EXPECT_EQ(doc->astTVProgram[10].usTPId, 10) << "the first transponder of the chosen satellite";
    EXPECT_EQ(selectedAfterAdd, Rows{10});
    EXPECT_EQ(currentAfterAdd, 10);
    EXPECT_EQ(action(cmd::kEditUndo)->text(), "&Undo Add Channel");
    // The ticked group lists it at once.
    EXPECT_EQ(entries(1, kTV), std::vector<uint32_t>{key(10, 77)});
    showGroup(1);
    EXPECT_EQ(names(), QStringList{"Kino"});
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// A new channel's dialog shows only values it takes: a name and a transponder are all it
// needs. Without an audio track its "Audio PID" cell stays empty.
TEST_F(ChannelCommandsTest, AddChannelPrefillsWhatTheDialogTakes) {
    const struct {
        TableKind kind;
        ChannelListing listing;
        QStringList pids;   // Video PID, PCR, TXT PID, SID, PMT
    } cases[] = {
        {kTV, {ListKind::All, -1}, {"1", "1", "8191", "0", "1"}},
        {kRadio, {ListKind::Transponder, 20}, {"8191", "1", "8191", "0", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IsRadio(c.kind) ? "radio" : "TV");
        action(IsRadio(c.kind) ? cmd::kViewRadio : cmd::kViewTv)->trigger();
        show(c.listing);
        list().setFocus();
        const int count = ProgramCount(*doc, c.kind);
        QStringList shown;
        answerChannelDialog([&](CChannelPropertiesDlg& dlg) {
            for (const char* field : {"videoPidEdit", "pcrPidEdit", "txtPidEdit", "sidEdit", "pmtPidEdit"})
                shown << dlg.findChild<QLineEdit*>(field)->text();
            dlg.findChild<QLineEdit*>("nameEdit")->setText("New");
            auto* satellites = dlg.findChild<QComboBox*>("satelliteCombo");
            // A satellite is picked only when none is preselected, as in the All listing.
            if (satellites->currentIndex() < 0) satellites->setCurrentIndex(0);
        });
        action(cmd::kAddChannel)->trigger();
        EXPECT_EQ(shown, c.pids);
        EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
        ASSERT_EQ(ProgramCount(*doc, c.kind), count + 1);
        const int row = list().currentIndex().row();
        EXPECT_EQ(list().model()->index(row, 1).data().toString(), "New");
        // Column 5 is the "Audio PID" cell.
        EXPECT_EQ(list().model()->index(row, 5).data().toString(), "") << "no audio track, no audio PID";
    }
}

TEST_F(ChannelCommandsTest, AddChannelInATransponderListingAndIntoTheOtherTable) {
    show({ListKind::Transponder, 20});
    answerChannelDialog([](CChannelPropertiesDlg& dlg) {
        // In a transponder listing the transponder is fixed by the listing, so its combo is
        // disabled.
        EXPECT_FALSE(dlg.findChild<QWidget*>("transponderCombo")->isEnabled());
        dlg.findChild<QLineEdit*>("nameEdit")->setText("Radio 4");
        for (const char* field : {"videoPidEdit", "pcrPidEdit", "pmtPidEdit"})
            dlg.findChild<QLineEdit*>(field)->setText("8191");   // no video: a radio program
    });
    action(cmd::kAddChannel)->trigger();
    // With video PID 8191 the program goes into the radio table, which grows from 3 to 4.
    EXPECT_EQ(doc->stSdxHeader.sRadioNumber, 4);
    EXPECT_EQ(doc->astRadioProgram[3].usTPId, 20) << "the listed transponder";
    // The list still shows transponder 20's TV programs; the new radio program is not among them.
    EXPECT_EQ(names(), (QStringList{"B", "D", "F", "H", "J"})) << "the TV list without it";

    // Cancel changes nothing.
    prompter.dialogAnswers << [](QDialog&) { return int(QDialog::Rejected); };
    action(cmd::kAddChannel)->trigger();
    EXPECT_EQ(doc->History().UndoText(), "Add Channel");
    EXPECT_EQ(doc->stSdxHeader.sRadioNumber, 4);
}

TEST_F(ChannelCommandsTest, AddChannelRefusesAFullDatabase) {
    show({ListKind::All, -1});
    // The count is set directly to kMaxPrograms - 3; at that count the add is already refused.
    doc->stSdxHeader.sTVNumber = int16_t(kMaxPrograms - 3);
    action(cmd::kAddChannel)->trigger();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, "Infomation");
    EXPECT_EQ(prompter.shown[0].text, "Channels are full,can't append");
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Error);
    EXPECT_FALSE(doc->IsModified());
}

// ---- edit ---------------------------------------------------------------------------------

TEST_F(ChannelCommandsTest, EditChannelFromMenuDoubleClickAndEnter) {
    show({ListKind::All, -1});
    const struct {
        const char* how;
        std::function<void()> gesture;
    } gestures[] = {
        {"menu", [&] { action(cmd::kEditChannel)->trigger(); }},
        {"double click", [&] { QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, rowCentre(2)); }},
        {"Enter", [&] { QTest::keyClick(&list(), Qt::Key_Return); }},
        {"context menu", [&] { chooseFromContextMenu(cmd::kEditChannel); }},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.how);
        // With rows 0 and 2 selected, the last one selected is current, so the dialog shows number
        // 3 (rows count from 1).
        select({0, 2});   // the last selected row counts
        int number = 0;
        answerChannelDialog([&](CChannelPropertiesDlg& dlg) {
            number = dlg.findChild<QLineEdit*>("numberEdit")->text().toInt();
            dlg.findChild<QLineEdit*>("nameEdit")->setText(QString::fromLatin1(g.how));
        });
        testdb::ExpectUndoRedoExact(*doc, g.gesture);
        EXPECT_EQ(number, 3);
        EXPECT_EQ(doc->astTVProgram[2].acName, std::string(g.how));
        EXPECT_EQ(names()[2], g.how);
        EXPECT_EQ(doc->History().UndoText(), "Edit Channel");
    }
    // Without a selection nothing is shown.
    select({});
    list().selectionModel()->clearCurrentIndex();
    action(cmd::kEditChannel)->trigger();
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(prompter.shown.size(), 4);
}

TEST_F(ChannelCommandsTest, EditChannelKeepsTheFavouriteListsInStep) {
    // In the radio list: Enter edits the radio program of the row.
    action(cmd::kViewRadio)->trigger();
    show({ListKind::All, -1});
    list().setFocus();
    // Row 1 of the radio list is the program with key(20, 51).
    select({1});
    answerChannelDialog([](CChannelPropertiesDlg& dlg) {
        EXPECT_FALSE(dlg.findChild<QWidget*>("videoPidEdit")->isEnabled());
        dlg.findChild<QCheckBox*>("fav1Check")->setChecked(true);
        dlg.findChild<QCheckBox*>("fav5Check")->setChecked(true);
    });
    QTest::keyClick(&list(), Qt::Key_Return);
    // Ticking FAV1 appends the program's key after the group's two radio entries; ticking FAV5
    // gives group 4 its only entry.
    EXPECT_EQ(entries(0, kRadio), (std::vector<uint32_t>{key(10, 52), key(10, 50), key(20, 51)}));
    EXPECT_EQ(entries(4, kRadio), std::vector<uint32_t>{key(20, 51)});
    EXPECT_TRUE(entries(0, kTV).size() == 3) << "TV entries untouched";

    // A full group is said once; the program is saved with the bit.
    FAV_LIST_STRUCT& full = doc->astFavList[6];
    // FAV7's count is set to kFavListCapacity, so the group takes nothing more.
    full.sTVFav = kFavListCapacity;
    select({0});
    answerChannelDialog([](CChannelPropertiesDlg& dlg) { dlg.findChild<QCheckBox*>("fav7Check")->setChecked(true); });
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(prompter.messages(), QStringList{"Favor are full, can not store more favor"});
    EXPECT_EQ(prompter.shown.back().title, "Tavrino");
    // Bit 6 (FAV7) is still stored in the program's mask.
    EXPECT_TRUE(uiFavMask(doc->astRadioProgram[0]) >> 6 & 1u);
}

// ---- delete -------------------------------------------------------------------------------

TEST_F(ChannelCommandsTest, DeleteChannelAsksThenRemovesExactlyTheSelectedPrograms) {
    show({ListKind::All, -1});
    select({1, 4, 8});
    // Answering No to the question leaves all ten programs.
    prompter.questionAnswers << false;
    action(cmd::kDeleteChannel)->trigger();
    EXPECT_EQ(prompter.questions(), QStringList{"Are you sure to delete channel ?"});
    EXPECT_EQ(prompter.shown[0].title, "Tavrino");
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 10);

    prompter.questionAnswers << true;
    testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kDeleteChannel)->trigger(); });
    EXPECT_EQ(names(), (QStringList{"A", "C", "D", "F", "G", "H", "J"}));
    // The current selection moves to the row after the first deleted one: C, now at row 1.
    EXPECT_EQ(selectedRows(), Rows{1}) << "the row after the first deleted one";
    // The keys of B and E leave FAV1; only H's key(20, 8) remains.
    EXPECT_EQ(entries(0, kTV), std::vector<uint32_t>{key(20, 8)}) << "their keys left the group";

    // In a favourite listing, whose rows are not in table order.
    showGroup(0);
    list().setFocus();
    EXPECT_EQ(names(), QStringList{"H"});
    select({0});
    prompter.questionAnswers << true;
    chooseFromContextMenu(cmd::kDeleteChannel);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 6);
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(ChannelCommandsTest, DeleteChannelTakesEverySelectedRowOfAFullTable) {
    auto big = testdb::NewDoc();
    testdb::AddSatellite(*big, "Astra", 192);
    testdb::AddTransponder(*big, 0, 10, 11836, 27500);
    // The first 4,500 programs are named "gone" and the last 1,500 "kept", all on transponder 10.
    for (int i = 0; i < 6000; ++i) testdb::AddProgram(*big, kTV, 10, uint16_t(i), i < 4500 ? "gone" : "kept");
    big->strSdxPath = dbPath;
    ASSERT_TRUE(big->SaveSdxFile());
    // The document is unchanged, so Close asks nothing and needs no answer.
    action(cmd::kFileClose)->trigger();   // unchanged: closes without a question
    ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath)));
    list().setFocus();
    select({});
    // A single range over rows 0 to 4499 and columns 0 to 34 selects all 4,500 rows at once.
    list().selectionModel()->select(QItemSelection(list().model()->index(0, 0), list().model()->index(4499, 34)),
                                    QItemSelectionModel::Select);
    prompter.questionAnswers << true;
    action(cmd::kDeleteChannel)->trigger();
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 1500) << "all 4,500 selected rows went";
    EXPECT_EQ(names().filter("gone").size(), 0);
}

// ---- move ---------------------------------------------------------------------------------

TEST_F(ChannelCommandsTest, MoveChannelMovesTheSelectedRowsWhichStaySelected) {
    show({ListKind::All, -1});
    // Rows 2 to 4 (C, D, E) are selected with E current, so the dialog starts from 5.
    select({2, 3, 4});
    int from = 0;
    QString summary;
    answerMoveDialog(1, &from, &summary);
    // To = 1 moves the three rows to the top, in their order, and they stay selected.
    testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kMoveChannel)->trigger(); });
    EXPECT_EQ(from, 5) << "the last selected row";
    EXPECT_EQ(summary, "Move 3 channels, from 5 to:");
    EXPECT_EQ(names(), (QStringList{"C", "D", "E", "A", "B", "F", "G", "H", "I", "J"}));
    EXPECT_EQ(selectedRows(), (Rows{0, 1, 2}));

    // To - 1 of the most negative int has no value: out of range like the rest.
    select({0});
    // Positions count from 1 to 10 for ten rows, so 0 and 11 are out of range. INT_MIN is refused
    // the same way.
    for (int to : {0, 11, INT_MIN}) {
        answerMoveDialog(to, nullptr, &summary);
        action(cmd::kMoveChannel)->trigger();
        EXPECT_EQ(prompter.messages().back(), "Out of Range") << to;
        EXPECT_EQ(summary, "Move 1 channel, from 1 to:");
    }
    // None of the refused moves changed the order or the history.
    EXPECT_EQ(names()[0], "C");
    EXPECT_EQ(doc->History().UndoText(), "Move Channel");
}

TEST_F(ChannelCommandsTest, MoveChannelInAFavouriteListingReordersTheGroup) {
    const struct {
        TableKind kind;
        QStringList before, after;
        std::vector<uint32_t> entriesAfter;
    } cases[] = {
        {kTV, {"H", "B", "E"}, {"E", "H", "B"}, {key(10, 5), key(20, 8), key(20, 2)}},
        {kRadio, {"R2", "R0"}, {"R0", "R2"}, {key(10, 50), key(10, 52)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IsRadio(c.kind) ? "radio" : "TV");
        action(IsRadio(c.kind) ? cmd::kViewRadio : cmd::kViewTv)->trigger();
        showGroup(0);
        list().setFocus();
        EXPECT_EQ(names(), c.before);
        select({int(c.before.size()) - 1});
        answerMoveDialog(1);
        // The table's bytes are copied before the move and compared afterwards, so only the group
        // changed.
        const std::string table(reinterpret_cast<const char*>(ProgramTable(*doc, c.kind)),
                                sizeof(PROGRAM_STRUCT) * size_t(ProgramCount(*doc, c.kind)));
        testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kMoveChannel)->trigger(); });
        EXPECT_EQ(names(), c.after);
        EXPECT_EQ(entries(0, c.kind), c.entriesAfter);
        EXPECT_EQ(std::memcmp(table.data(), ProgramTable(*doc, c.kind), table.size()), 0) << "no record moved";
        EXPECT_EQ(selectedRows(), Rows{0});
    }
}

// ---- sorts and the context menu -----------------------------------------------------------

TEST_F(ChannelCommandsTest, TheContextMenuHoldsTheChannelCommandsOnly) {
    show({ListKind::All, -1});
    select({3});
    // Command id 0 matches no entry, so the menu is only inspected and nothing runs.
    const QStringList shown = chooseFromContextMenu(0);
    EXPECT_EQ(shown, (QStringList{"Add Channel", "Edit Channel", "Delete Channel", "Move Channel", "-",
                                  "Sort Channel>", "  A--->Z", "  Z--->A", "  -", "  Transponder", "  Satellite"}));
    EXPECT_EQ(selectedRows(), Rows{3}) << "the right button does not move the selection";
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ChannelCommandsTest, SortsFromMenuToolBarAndContextMenu) {
    // Names that sort differently: J..A reversed by Z--->A first.
    show({ListKind::Satellite, 1});
    const struct {
        const char* what;
        std::function<void()> gesture;
        QStringList listed;
        const char* undo;
    } cases[] = {
        {"Z--->A from the menu", [&] { action(cmd::kSortZToA)->trigger(); }, {"J", "H", "F", "D", "B"},
         "Sort Channel Z--->A"},
        {"A--->Z from the context menu", [&] { chooseFromContextMenu(cmd::kSortAToZ); }, {"B", "D", "F", "H", "J"},
         "Sort Channel A--->Z"},
        {"Satellite from the context menu", [&] { chooseFromContextMenu(cmd::kSortSatellite); },
         {"B", "D", "F", "H", "J"}, "Sort Channel by Satellite"},
        {"Transponder from the menu", [&] { action(cmd::kSortTransponder)->trigger(); }, {"B", "D", "F", "H", "J"},
         "Sort Channel by Transponder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::ExpectUndoRedoExact(*doc, c.gesture);
        EXPECT_EQ(names(), c.listed);
        EXPECT_EQ(doc->History().UndoText(), c.undo);
    }
    // The grouping sorts ordered the whole table: satellite 0's programs first.
    std::string table;
    for (int i = 0; i < doc->stSdxHeader.sTVNumber; ++i) table += doc->astTVProgram[i].acName;
    EXPECT_EQ(table, "ACEGIBDFHJ");
}

// ---- drag and drop ------------------------------------------------------------------------

QMimeData* DragRows(CTavrinoView& view, const Rows& rows) {
    QModelIndexList indexes;
    for (int r : rows)
        for (int c = 0; c < 3; ++c) indexes << view.model()->index(r, c);   // cells of the rows, as Qt hands them
    return view.model()->mimeData(indexes);
}

TEST_F(ChannelCommandsTest, TheViewsTakePartInDragAndDrop) {
    EXPECT_TRUE(list().dragEnabled());
    EXPECT_TRUE(list().acceptDrops());
    EXPECT_TRUE(tree().acceptDrops());
    EXPECT_TRUE(tree().showDropIndicator());
    const NavigationTreeModel& model = tree().TreeModel();
    // Only favourite group nodes take drops; a satellite node and the favourites root do not.
    EXPECT_TRUE(model.flags(model.FavGroupIndex(3)) & Qt::ItemIsDropEnabled);
    EXPECT_FALSE(model.flags(model.SatelliteIndex(0)) & Qt::ItemIsDropEnabled);
    EXPECT_FALSE(model.flags(model.RootIndex(CLeftView::kRootFavList)) & Qt::ItemIsDropEnabled);
}

TEST_F(ChannelCommandsTest, RowsDroppedOnARowMoveAsMoveChannelDoes) {
    show({ListKind::All, -1});
    select({0, 1, 2});
    std::unique_ptr<QMimeData> data(DragRows(list(), {0, 1, 2}));
    QAbstractItemModel& model = *list().model();
    // The drop check uses column 0 and the drop uses column 1, so any cell of the target row
    // counts.
    ASSERT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model.index(9, 0)));
    testdb::ExpectUndoRedoExact(*doc, [&] { model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, model.index(9, 1)); });
    // Dropping rows 0 to 2 onto row 9 acts like Move Channel with To = 10: D to J come first, then
    // A, B, C.
    EXPECT_EQ(names(), (QStringList{"D", "E", "F", "G", "H", "I", "J", "A", "B", "C"})) << "as Move with To = 10";
    EXPECT_EQ(selectedRows(), (Rows{7, 8, 9}));

    // Below the last row: "Out of Range", nothing moves.
    std::unique_ptr<QMimeData> again(DragRows(list(), {7}));
    // An invalid parent means a drop below the last row. It gives "Out of Range", as Move does for
    // To = 11.
    model.dropMimeData(again.get(), Qt::MoveAction, -1, -1, QModelIndex());
    EXPECT_EQ(prompter.messages(), QStringList{"Out of Range"});
    EXPECT_EQ(names()[7], "A");
    // A drag from before the last change is refused.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model.index(0, 0)));
}

TEST_F(ChannelCommandsTest, DraggingWithinAFavouriteListingReordersTheGroupOnly) {
    showGroup(0);
    QAbstractItemModel& model = *list().model();
    std::unique_ptr<QMimeData> data(DragRows(list(), {2}));
    // Dropping E (row 2) onto row 0 reorders FAV1 to E, H, B.
    model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, model.index(0, 0));
    EXPECT_EQ(names(), (QStringList{"E", "H", "B"})) << "the list shows the move";
    EXPECT_EQ(entries(0, kTV), (std::vector<uint32_t>{key(10, 5), key(20, 8), key(20, 2)}));
    show({ListKind::All, -1});
    EXPECT_EQ(names(), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})) << "the table keeps its order";
}

TEST_F(ChannelCommandsTest, RowsDroppedOnAGroupNodeGoIntoThatGroupOnly) {
    show({ListKind::All, -1});
    NavigationTreeModel& model = tree().TreeModel();
    // FAV1 and FAV2 carry the same name: the node decides, not its label.
    ASSERT_EQ(model.FavGroupIndex(0).data().toString(), model.FavGroupIndex(1).data().toString());
    std::unique_ptr<QMimeData> data(DragRows(list(), {0, 1, 2}));
    // A satellite node and a position between nodes (row 0) refuse the drop; only dropping onto
    // the group node itself is accepted.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model.SatelliteIndex(0)));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, 0, -1, model.FavGroupIndex(1))) << "between nodes";
    ASSERT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model.FavGroupIndex(1)));
    testdb::ExpectUndoRedoExact(*doc, [&] { model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, model.FavGroupIndex(1)); });
    // The keys of A, B and C go into group 1 in row order.
    EXPECT_EQ(entries(1, kTV), (std::vector<uint32_t>{key(10, 1), key(20, 2), key(10, 3)}));
    EXPECT_EQ(entries(0, kTV).size(), 3u) << "the other group of that name takes nothing";
    EXPECT_EQ(list().model()->index(1, 9 + 1).data().toString(), "Yes");
    EXPECT_EQ(doc->History().UndoText(), "Add Channel to FAV Group");

    // Radio rows go to the group's radio entries; a full group is said once.
    action(cmd::kViewRadio)->trigger();
    // Group 2's count is set to kFavListCapacity, so the three dropped rows give one message, not
    // three.
    doc->astFavList[2].sTVFav = kFavListCapacity;
    std::unique_ptr<QMimeData> radio(DragRows(list(), {0, 1, 2}));
    model.dropMimeData(radio.get(), Qt::MoveAction, -1, -1, model.FavGroupIndex(2));
    EXPECT_EQ(prompter.messages(), QStringList{"Favor are full, can not store more favor"});
    std::unique_ptr<QMimeData> radio2(DragRows(list(), {1}));
    model.dropMimeData(radio2.get(), Qt::MoveAction, -1, -1, model.FavGroupIndex(3));
    // A radio row dropped on group 3 goes into its radio entries; the TV entries stay empty.
    EXPECT_EQ(entries(3, kRadio), std::vector<uint32_t>{key(20, 51)});
    EXPECT_TRUE(entries(3, kTV).empty());
}

}  // namespace
