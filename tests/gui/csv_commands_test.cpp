// File > Export CSV... and File > Import CSV... through the real window: the kind View shows is
// written; an edited file is previewed with its counts, its renames and a warning about names a
// spreadsheet probably changed, and imported as one step that Undo takes back; Cancel and a
// refused file change nothing, and a refusal names the line and the reason.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <string>

#include "channel_window_fixture.h"
#include "common/command_ids.h"
#include "core/document/edit_history.h"
#include "core/exchange/channel_csv.h"
#include "core/exchange/channel_csv_import.h"
#include "core/records/favourites.h"
#include "csv/csv_commands.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// TV: 0 Arte, 1 ZDF, 2 Sport; radio: 0 Klassik. All on Astra's transponder 10.
std::unique_ptr<CTavrinoDoc> CsvDatabase() {
    // Every program sits on the one transponder 10 of Astra, so each exported row shares the same
    // position and tuning. Only ZDF sets a favourite bit (1u << 1). RebuildFavLists runs after all
    // four programs are added, so the lists it builds see each of them.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddProgram(*doc, kTV, 10, 1, "Arte");
    testdb::AddProgram(*doc, kTV, 10, 2, "ZDF", 1u << 1);
    testdb::AddProgram(*doc, kTV, 10, 3, "Sport");
    testdb::AddProgram(*doc, kRadio, 10, 50, "Klassik");
    RebuildFavLists(*doc);
    return doc;
}

// Reads the whole file as raw bytes, so line endings such as \r\n stay as written and the text
// compares byte for byte with BuildChannelCsv's output.
std::string fileText(const std::string& path) {
    const std::vector<uint8_t> bytes = testdb::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Writes the text as it is, with no conversion of line endings or encoding, so the import sees
// exactly these bytes.
void writeText(const std::string& path, const std::string& text) {
    testdb::WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Each test opens the window on a fresh CsvDatabase, and ASSERT_NO_FATAL_FAILURE stops SetUp if
// that fails. exported() gives the expected file text straight from BuildChannelCsv, so checks
// compare the command's file with the builder's text.
struct CsvCommandsTest : ChannelWindowTest {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenWindowOn(CsvDatabase())); }
    std::string path(const char* name) const { return (std::filesystem::path(folder) / name).string(); }
    std::string exported(TableKind kind) const { return BuildChannelCsv(*doc, kind); }
};

TEST_F(CsvCommandsTest, FileMenuHoldsBothCommandsEnabledWithADatabase) {
    const QMenu* file = frame->menuBar()->findChild<QMenu*>("menuFile");
    ASSERT_NE(file, nullptr);
    const QList<QAction*> entries = file->actions();
    // Export and Import CSV must follow Export TXT directly. value() gives null past the end of
    // the list, so a misplaced action fails the comparison instead of reading out of range.
    const qsizetype exportTxt = entries.indexOf(action(cmd::kFileExportTxt));
    ASSERT_GE(exportTxt, 0);
    EXPECT_EQ(entries.value(exportTxt + 1), action(cmd::kFileExportCsv));
    EXPECT_EQ(entries.value(exportTxt + 2), action(cmd::kFileImportCsv));
    EXPECT_EQ(action(cmd::kFileExportCsv)->text(), "&Export CSV...");
    EXPECT_EQ(action(cmd::kFileImportCsv)->text(), "&Import CSV...");
    EXPECT_TRUE(action(cmd::kFileExportCsv)->isEnabled());
    EXPECT_TRUE(action(cmd::kFileImportCsv)->isEnabled());
}

TEST_F(CsvCommandsTest, ExportWritesTheKindViewShows) {
    // The answer has no extension, and the check below reads tv.csv, so the command appends
    // ".csv".
    prompter.fileAnswers = {editortest::q(path("tv"))};
    action(cmd::kFileExportCsv)->trigger();
    ASSERT_EQ(prompter.fileRequests.size(), 1);
    EXPECT_TRUE(prompter.fileRequests[0].save);
    EXPECT_EQ(prompter.fileRequests[0].initialName, "TV_channels");
    EXPECT_EQ(fileText(path("tv.csv")), exported(TableKind::TV));

    // Radio, over the same file once the user agrees to replace it.
    action(cmd::kViewRadio)->trigger();
    // The answer is the file just written, so the command asks whether to replace it. The scripted
    // true agrees, which gives exactly one question and no message.
    prompter.fileAnswers = {editortest::q(path("tv.csv"))};
    prompter.questionAnswers = {true};
    action(cmd::kFileExportCsv)->trigger();
    EXPECT_EQ(prompter.fileRequests.last().initialName, "Radio_channels");
    ASSERT_EQ(prompter.questions().size(), 1);
    EXPECT_EQ(fileText(path("tv.csv")), exported(TableKind::Radio));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(CsvCommandsTest, ImportPreviewsTheChangesAndIsOneStep) {
    // Edits an export as a user would: Arte is renamed, and the quoted "Sport" field (7 characters
    // with its quotes) becomes a bare number.
    std::string text = exported(TableKind::TV);
    text.replace(text.find("Arte"), 4, "Arte HD");
    text.replace(text.find("\"Sport\""), 7, "5");   // what a spreadsheet may make of a name
    text += "9,Gone,19.2E,Astra,11836,H,27500,99,512,,0,0,8191,no,no" + std::string(26, ',') + "\r\n";
    const std::string file = path("edited.csv");
    writeText(file, text);
    const testdb::Snapshot before(*doc);

    prompter.fileAnswers = {editortest::q(file)};
    QStringList shown;
    // Answers the preview by reading each count label's "count" property, the warning text and the
    // three text boxes, then pressing OK. The expected list below follows that same order.
    prompter.dialogAnswers = {[&](QDialog& dialog) {
        for (const char* name : {"rowsCount", "renamedCount", "reorderedCount", "changedCount", "missingCount",
                                 "skippedCount"})
            shown << QString::number(dialog.findChild<QLabel*>(name)->property("count").toInt());
        shown << dialog.findChild<QLabel*>("suspiciousLabel")->text();
        for (const char* name : {"suspiciousRenames", "renamedRows", "skippedRows"})
            shown << dialog.findChild<QPlainTextEdit*>(name)->toPlainText();
        return int(QDialog::Accepted);
    }};
    action(cmd::kFileImportCsv)->trigger();
    EXPECT_EQ(shown, (QStringList{"3", "2", "0", "0", "0", "1",
                                  "1 name that a spreadsheet probably changed: check them before you press OK.",
                                  "line 4: \"Sport\" became \"5\", a number: a spreadsheet probably changed this name",
                                  "line 2: \"Arte\" -> \"Arte HD\"\nline 4: \"Sport\" -> \"5\"",
                                  "line 5: service id 99 on 19.2E \"Astra\", 11836 H 27500"}));
    EXPECT_STREQ(doc->astTVProgram[0].acName, "Arte HD");
    // The view's model shows the new name at once, not only the document.
    EXPECT_EQ(list().model()->index(0, 1).data().toString(), "Arte HD");
    EXPECT_TRUE(prompter.messages().isEmpty());

    // The whole import is one undo step: a single Undo restores the exact snapshot.
    action(cmd::kEditUndo)->trigger();
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
}

TEST_F(CsvCommandsTest, CancelAndRefusedFilesChangeNothing) {
    std::string edited = exported(TableKind::TV);
    edited.replace(edited.find("ZDF"), 3, "ZDF HD");
    const std::string file = path("edited.csv");
    writeText(file, edited);
    const testdb::Snapshot before(*doc);

    prompter.fileAnswers = {editortest::q(file)};
    // Rejecting the preview must leave both the data and the undo history untouched.
    prompter.dialogAnswers = {[](QDialog&) { return int(QDialog::Rejected); }};
    action(cmd::kFileImportCsv)->trigger();
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_FALSE(doc->History().CanUndo());

    std::string refused = exported(TableKind::TV);
    refused.replace(refused.find(",512,"), 5, ",9000,");
    writeText(file, refused);
    prompter.fileAnswers = {editortest::q(file)};
    action(cmd::kFileImportCsv)->trigger();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages()[0], QString::fromUtf8(kMsgCsvNotImported) +
                                          "\nline 2, column 9 (Video PID): the PID 9000 is outside 0-8191");
    EXPECT_EQ(prompter.shown.last().icon, Prompter::Icon::Error);
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_FALSE(doc->History().CanUndo());

    // A file as exported changes nothing and says so, without a preview.
    writeText(file, exported(TableKind::TV));
    prompter.fileAnswers = {editortest::q(file)};
    // An unchanged file is reported by a message instead of a preview, so no dialog answer is
    // queued for this import.
    action(cmd::kFileImportCsv)->trigger();
    EXPECT_EQ(prompter.messages().last(), "The file changes nothing in the TV channels.");
    EXPECT_FALSE(doc->History().CanUndo());
}

}  // namespace
