// File > Apply Order From... and File > Export Order... through the real window: the reference's
// file dialog, what the dialog shows before anything changes, the one undoable step, the list
// following it, the references refused, and the order list written.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "../core/order_test_data.h"
#include "channel_window_fixture.h"
#include "common/command_ids.h"
#include "core/base/file_io.h"
#include "core/exchange/order_list.h"
#include "order/apply_order_dlg.h"
#include "order/order_commands.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// Adds helpers to ChannelWindowTest for the Apply Order tests: saving a database as a reference
// file in the test folder, reading the names the channel list shows, and reading the apply
// dialog's labels and unmatched rows by object name.
struct ApplyOrderWindowTest : ChannelWindowTest {
    // Points the database at `name` inside the fixture's folder and saves it there. It returns the
    // full path so the prompter can answer the file dialog with it. A failed save is only a
    // non-fatal expectation, so the test goes on.
    std::string Saved(CTavrinoDoc& database, const std::string& name) {
        database.strSdxPath = (std::filesystem::path(folder) / name).string();
        EXPECT_TRUE(database.SaveSdxFile());
        return database.strSdxPath;
    }

    // The names of the rows the list shows, joined by commas.
    std::string ListedNames() const {
        std::string names;
        // Column 1 of the list model holds the program name; the other columns are not read here.
        const QAbstractItemModel* model = list().model();
        for (int row = 0; row < model->rowCount(); ++row)
            names += (row ? "," : "") + model->index(row, 1).data().toString().toStdString();
        return names;
    }

    // The dialog's figures are compared as the label texts, formatted as the dialog shows them
    // ("2,540" further down), not as numbers.
    static QString Text(QDialog& dlg, const char* label) { return dlg.findChild<QLabel*>(label)->text(); }

    static QStringList UnmatchedRows(QDialog& dlg) {
        // Only column 0 of the unmatched list is read; each row is one text line describing a
        // program.
        const QAbstractItemModel* model = dlg.findChild<QListView*>("unmatchedList")->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) rows << model->index(row, 0).data().toString();
        return rows;
    }
};

TEST_F(ApplyOrderWindowTest, ShowsWhatWillHappenThenAppliesItAsOneStep) {
    ASSERT_NO_FATAL_FAILURE(OpenWindowOn(ordertest::ScanDatabase()));
    auto referenceDoc = ordertest::ReferenceDatabase();
    const std::string reference = Saved(*referenceDoc, "reference.sdx");
    EXPECT_EQ(ListedNames(), "ARTE,New Channel,zdf ,Das Erste,Sat 1");

    // Two answers are queued for the one command: the path for the file dialog, then a function
    // that plays the apply dialog while it is open. Returning dlg.result() hands back Accepted
    // once OK is clicked.
    prompter.fileAnswers << editortest::q(reference);
    prompter.dialogAnswers << [](QDialog& dlg) {
        dlg.show();
        // The counts add up to the scan's five TV rows: 3 matched by key, 1 by name and 1
        // unmatched. Radio has 1 by key and none unmatched.
        EXPECT_EQ(Text(dlg, "referenceLabel"), "Reference: reference.sdx, 4 TV and 1 radio programs");
        EXPECT_EQ(Text(dlg, "tvByKey"), "3");
        EXPECT_EQ(Text(dlg, "tvByName"), "1");
        EXPECT_EQ(Text(dlg, "tvUnmatched"), "1");
        EXPECT_EQ(Text(dlg, "radioByKey"), "1");
        EXPECT_EQ(Text(dlg, "radioUnmatched"), "0");
        EXPECT_EQ(UnmatchedRows(dlg), QStringList{"TV 2: New Channel (19.2E, 11838 H, service id 99)"});
        EXPECT_TRUE(dlg.findChild<QCheckBox*>("favouritesCheck")->isChecked());
        EXPECT_TRUE(dlg.findChild<QCheckBox*>("locksCheck")->isChecked());
        EXPECT_FALSE(dlg.findChild<QCheckBox*>("namesCheck")->isChecked());
        // The only unmatched program is a TV one, so choosing radio only empties the unmatched
        // list at once.
        dlg.findChild<QRadioButton*>("radioOnlyRadio")->setChecked(true);
        EXPECT_TRUE(UnmatchedRows(dlg).isEmpty()) << "the list follows the kinds chosen";
        dlg.findChild<QRadioButton*>("bothRadio")->setChecked(true);
        dlg.findChild<QCheckBox*>("namesCheck")->setChecked(true);
        dlg.findChild<QPushButton*>("okButton")->click();
        return dlg.result();
    };
    // The whole command, from the file dialog to OK, runs inside testdb::ExpectUndoRedoExact.
    testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kFileApplyOrder)->trigger(); });

    EXPECT_TRUE(prompter.messages().isEmpty());
    ASSERT_EQ(prompter.fileRequests.size(), 1);
    EXPECT_EQ(prompter.fileRequests[0].title, "Apply Order From");
    // The file dialog opens in the folder of the open database.
    EXPECT_EQ(prompter.fileRequests[0].folder, editortest::q(folder));
    // The matched programs take the reference's order and names; the unmatched "New Channel" goes
    // to the end.
    EXPECT_EQ(ListedNames(), "Das Erste,ZDF,Arte,Sat 1,New Channel") << "the list follows the step";
    // Mask 0b101 sets bits 0 and 2, so the first program now sits in the first and third favourite
    // groups. Favourites were ticked, so they were taken over.
    EXPECT_EQ(uiFavMask(doc->astTVProgram[0]), 0b101u);
    // The third group's name, index 2, is taken over as well.
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[2], "Private");
    EXPECT_EQ(action(cmd::kEditUndo)->text(), "&Undo Apply Order");
    action(cmd::kEditUndo)->trigger();
    EXPECT_EQ(ListedNames(), "ARTE,New Channel,zdf ,Das Erste,Sat 1");
}

TEST_F(ApplyOrderWindowTest, CancelOrAReferenceThatCannotBeReadChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenWindowOn(ordertest::ScanDatabase()));
    auto referenceDoc = ordertest::ReferenceDatabase();
    const std::string reference = Saved(*referenceDoc, "reference.sdx");
    const std::string brokenList = (std::filesystem::path(folder) / "broken.txt").string();
    std::string error;
    ASSERT_TRUE(WriteTextFile(brokenList, "Tavrino order list 1\nTV\t1\tA\t19.2E\t11836\tH\t10\t\tlocked\n", error));
    // Snapshot of the whole document, compared after all four attempts.
    const testdb::Snapshot before(*doc);

    // An empty file answer stands for a cancelled file dialog; no message follows.
    prompter.fileAnswers << "";   // the file dialog cancelled
    action(cmd::kFileApplyOrder)->trigger();
    // The reference itself can be read, but the apply dialog is cancelled.
    prompter.fileAnswers << editortest::q(reference);
    prompter.dialogAnswers << [](QDialog& dlg) {
        dlg.findChild<QPushButton*>("cancelButton")->click();
        return dlg.result();
    };
    action(cmd::kFileApplyOrder)->trigger();
    // Two file answers are queued for the next two triggers: first the broken list, then an .sdx
    // that does not exist.
    prompter.fileAnswers << editortest::q(brokenList) << editortest::q(folder + "/missing.sdx");
    action(cmd::kFileApplyOrder)->trigger();
    action(cmd::kFileApplyOrder)->trigger();

    // Only the two unreadable files produce messages; the two cancels produce none.
    ASSERT_EQ(prompter.messages(), (QStringList{"This file is not a correct file,please select another!",
                                                "Can't not open the file!"}));
    QStringList details;
    // Message details are collected in order and each must carry the error icon; questions and
    // dialogs are skipped.
    for (const ScriptedPrompter::Shown& shown : prompter.shown) {
        if (shown.kind != ScriptedPrompter::Shown::Message) continue;
        details << shown.detail;
        EXPECT_EQ(shown.icon, Prompter::Icon::Error);
    }
    EXPECT_EQ(details.front(), "line 2: the lock \"locked\" is neither Lock nor Unlock");
    // None of the four attempts changed data, history or the modified flag.
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_FALSE(doc->History().CanUndo());
    EXPECT_FALSE(doc->IsModified());

    action(cmd::kFileClose)->trigger();
    // Command states are refreshed explicitly after the close, so the enabled checks see the state
    // with no database open.
    frame->UpdateCommandStates();
    EXPECT_FALSE(action(cmd::kFileApplyOrder)->isEnabled());
    EXPECT_FALSE(action(cmd::kFileExportOrder)->isEnabled());
}

// A full rescan, reordered, renamed in places and thinned, comes back into its reference's
// order from the window, also from the order list the window exported.
TEST_F(ApplyOrderWindowTest, RescanComesBackFromADatabaseOrItsExportedList) {
    // The scan becomes the window's document; pair.reference keeps the reference, and
    // pair.survivors gives the expected order per table.
    ordertest::GeneratedPair pair = ordertest::GenerateRescan(3000, 1000);
    ASSERT_NO_FATAL_FAILURE(OpenWindowOn(std::move(pair.scan)));
    const std::string reference = Saved(*pair.reference, "reference.sdx");
    const std::string orderList = (std::filesystem::path(folder) / "reference_order.txt").string();
    {
        // The list of the reference, as Export Order writes it from a window over it.
        ScriptedPrompter otherPrompter;
        // A second main frame over the reference, with its own prompter, so the export does not
        // use up the main prompter's answers.
        CMainFrame other(*pair.reference, &otherPrompter);
        // The answer has no extension; the command adds ".txt", which gives the orderList path
        // above.
        otherPrompter.fileAnswers << editortest::q(folder + "/reference_order");   // ".txt" is added
        other.Action(cmd::kFileExportOrder)->trigger();
        EXPECT_TRUE(otherPrompter.messages().isEmpty());
        ASSERT_EQ(otherPrompter.fileRequests.size(), 1);
        // The suggested name is the database's file name without extension plus "_order":
        // reference.sdx gives "reference_order", and db.sdx gives "db_order" in the export test.
        EXPECT_EQ(otherPrompter.fileRequests[0].initialName, "reference_order");
    }
    const std::vector<uint8_t> written = testdb::ReadBytes(orderList);
    // The exported file must equal, byte for byte, what BuildOrderList makes from the reference.
    EXPECT_EQ(std::string(written.begin(), written.end()), BuildOrderList(*pair.reference));

    // The same apply is checked once from the .sdx and once from the exported text list, with the
    // same expected counts for both.
    for (const std::string& from : {reference, orderList}) {
        SCOPED_TRACE(from);
        prompter.fileAnswers << editortest::q(from);
        prompter.dialogAnswers << [](QDialog& dlg) {
            // 2,540 matched by key plus 160 by name make the 2,700 rows the list shows afterwards.
            EXPECT_EQ(Text(dlg, "tvByKey"), "2,540");
            EXPECT_EQ(Text(dlg, "tvByName"), "160");
            EXPECT_EQ(Text(dlg, "radioUnmatched"), "0");
            dlg.accept();
            return dlg.result();
        };
        action(cmd::kFileApplyOrder)->trigger();
        for (TableKind kind : {kTV, kRadio}) {
            // For each table, the j-th program must come from survivors[j], as OriginOf reports
            // it.
            const std::vector<int>& survivors = pair.survivors[TableIndex(kind)];
            ASSERT_EQ(ProgramCount(*doc, kind), int(survivors.size()));
            for (size_t j = 0; j < survivors.size(); ++j)
                ASSERT_EQ(ordertest::OriginOf(ProgramTable(*doc, kind)[j]), survivors[j]) << j;
        }
        // The list is checked against the document at its first and last rows, so it was rebuilt
        // after the step.
        ASSERT_EQ(list().rowCountListed(), 2700);
        EXPECT_EQ(list().model()->index(0, 1).data().toString().toStdString(), doc->astTVProgram[0].acName);
        EXPECT_EQ(list().model()->index(2699, 1).data().toString().toStdString(), doc->astTVProgram[2699].acName);
        // Undo brings back the scan, so the second source starts from the same state.
        action(cmd::kEditUndo)->trigger();
    }
}

TEST_F(ApplyOrderWindowTest, ExportAsksBeforeReplacingAFile) {
    ASSERT_NO_FATAL_FAILURE(OpenWindowOn(ordertest::ScanDatabase()));
    const std::string path = (std::filesystem::path(folder) / "mine.txt").string();
    // An existing file whose three bytes must survive a "No".
    testdb::WriteBytes(path, {'o', 'l', 'd'});
    prompter.fileAnswers << editortest::q(path) << "";   // No, then the dialog cancelled
    prompter.questionAnswers << false;
    action(cmd::kFileExportOrder)->trigger();
    EXPECT_EQ(testdb::ReadBytes(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(prompter.fileRequests.size(), 2);

    prompter.fileAnswers << editortest::q(path);
    // With "Yes" the file is replaced by the order list.
    prompter.questionAnswers << true;
    action(cmd::kFileExportOrder)->trigger();
    const std::vector<uint8_t> written = testdb::ReadBytes(path);
    EXPECT_EQ(std::string(written.begin(), written.end()), BuildOrderList(*doc));
    EXPECT_EQ(prompter.fileRequests.back().initialName, "db_order");
    EXPECT_FALSE(doc->IsModified()) << "exporting changes nothing";
}

// Members of the user's own beyond a group's 400 entries are told about.
TEST_F(ApplyOrderWindowTest, SaysWhenMembersFindNoRoomInAGroup) {
    // Both databases get 395 "Member" programs with service ids 0 to 394. Only in the reference
    // are they in FAV1 (bit 0).
    auto reference = testdb::NewDoc();
    auto scan = testdb::NewDoc();
    for (CTavrinoDoc* database : {reference.get(), scan.get()}) {
        testdb::AddSatellite(*database, "Astra", 192);
        testdb::AddTransponder(*database, 0, 1, 11836, 27500);
        const uint32_t fav1 = database == reference.get() ? 1u : 0u;
        for (int i = 0; i < 395; ++i) testdb::AddProgram(*database, kTV, 1, uint16_t(i), "Member", fav1);
    }
    // The scan also has 10 programs of its own in FAV1 and FAV5 (bits 0 and 4).
    for (int i = 0; i < 10; ++i) testdb::AddProgram(*scan, kTV, 1, uint16_t(1000 + i), "Own", 1u << 0 | 1u << 4);
    // The favourite groups are rebuilt after the programs are added.
    RebuildFavLists(*reference);
    RebuildFavLists(*scan);
    ASSERT_NO_FATAL_FAILURE(OpenWindowOn(std::move(scan)));
    const std::string path = Saved(*reference, "reference.sdx");
    prompter.fileAnswers << editortest::q(path);
    prompter.dialogAnswers << [](QDialog& dlg) {
        dlg.accept();
        return dlg.result();
    };
    action(cmd::kFileApplyOrder)->trigger();
    // FAV1 takes the 395 matched members first; with its own 10 that makes 405, so 5 find no room.
    // The message names the count 5 and the group "FAV1".
    EXPECT_EQ(prompter.messages(),
              QStringList{QString::fromLatin1(kMsgFavouriteEntriesLeftOut).arg(5).arg("FAV1")});
    // FAV1 ends up holding exactly 400 entries, which is where the group is cut off.
    EXPECT_EQ(doc->astFavList[0].sTVFav, 400);
    EXPECT_EQ(doc->astFavList[4].sTVFav, 10) << "a group no matched program is in keeps its entries";
}

}  // namespace
