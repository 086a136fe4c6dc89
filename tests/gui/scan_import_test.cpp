// Loading satellites from scan tables and satellites.xml on the "Antenna" node, through the
// real dialogs: the searchable choice, the preview of what changes, the choice to delete
// what the lists no longer have, the refusals that change nothing, and Undo as one step.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/app_identity.h"
#include "common/document_signals.h"
#include "core/imports/import_source.h"
#include "core/records/favourites.h"
#include "editor_test_data.h"
#include "imports/import_commands.h"
#include "imports/satellite_choice_dlg.h"
#include "imports/transponder_import_dlg.h"
#include "scripted_prompter.h"
#include "tree/left_view.h"
#include "tree_probe.h"

namespace {

namespace fs = std::filesystem;

// Root of the test data, fixed at build time by TAVRINO_TEST_DATA_DIR; the tests read its
// "scan-tables" and "satellites-xml" folders.
const fs::path kData(TAVRINO_TEST_DATA_DIR);

// Finds a dialog's child widget by object name. If it is missing, it records a non-fatal failure
// that names it and returns null.
template <class Widget>
Widget* Part(QDialog& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The rows of a list as the user sees them: the texts of each row shown, "[x] " before a
// checked one.
QStringList Rows(QTreeWidget* list) {
    // Hidden rows are skipped, so the rows the search filters out do not appear. Only column 0's
    // check state counts: a checked row with cells "A" and "B" reads "[x] A | B".
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->isHidden()) continue;
        QStringList cells;
        for (int c = 0; c < item->columnCount(); ++c) cells << item->text(c);
        rows << (item->checkState(0) == Qt::Checked ? "[x] " : "") + cells.join(" | ");
    }
    return rows;
}

// Answers the choice: types `search`, checks every row shown, OK.
std::function<int(QDialog&)> Choose(const QString& search, QStringList* shown = nullptr) {
    // The order matters. The search text goes in before the rows are read and "check shown" is
    // pressed, so only rows matching `search` are recorded and checked. `shown` is optional and
    // must outlive the dialog run.
    return [search, shown](QDialog& d) {
        d.show();
        Part<QLineEdit>(d, "searchEdit")->setText(search);
        if (shown) *shown = Rows(Part<QTreeWidget>(d, "satelliteList"));
        Part<QPushButton>(d, "checkShownButton")->click();
        Part<QPushButton>(d, "okButton")->click();
        return d.result();
    };
}

// Answers the preview: `rows` gets its rows, `deleteText` the delete choice's text; checks
// that choice when asked; then Load.
std::function<int(QDialog&)> Preview(QStringList* rows, bool deleteMissing = false, QString* deleteText = nullptr) {
    // `rows` is written without a null check, so callers must pass it. `deleteText` gets an empty
    // string when the delete choice is disabled, which tells "nothing to delete" apart from a
    // wording change.
    return [=](QDialog& d) {
        d.show();
        *rows = Rows(Part<QTreeWidget>(d, "importList"));
        auto* check = Part<QCheckBox>(d, "deleteCheck");
        if (deleteText) *deleteText = check->isEnabled() ? check->text() : QString();
        check->setChecked(deleteMissing);
        Part<QPushButton>(d, "okButton")->click();
        return d.result();
    };
}

// The members are built in declaration order. `doc` comes first because `notices` binds to `*doc`,
// and `list`, `tree`, `probe` and `scan` each use members declared above them. The int parameter
// lets a derived fixture pad the satellite table.
struct ScanImportTest : testing::Test {
    explicit ScanImportTest(int fillerSatellites = 0) : doc(Eastsat(fillerSatellites)) {}

    std::unique_ptr<CTavrinoDoc> doc;
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView list{notices, prompter};
    CLeftView tree{notices};
    TreeProbe probe{tree};
    CImportCommands scan{*doc, prompter, tree};

    // Runs once for the suite, before any test writes the scan-table folder setting through
    // UseScanTables.
    static void SetUpTestSuite() { editortest::UseTemporarySettings(); }

    // Eastsat at 13.0E: 11747 V (id 0, program "Kept") and 12500 H (id 1, program "On 12500");
    // then as many satellites as asked for.
    static std::unique_ptr<CTavrinoDoc> Eastsat(int fillerSatellites) {
        // Positions are in tenths of a degree: 130 is the 13.0E that the rows below expect.
        // Fillers sit at 1000 so that none shares Eastsat's position.
        auto d = testdb::NewDoc();
        testdb::AddSatellite(*d, "Eastsat", 130);
        for (int i = 0; i < fillerSatellites; ++i) testdb::AddSatellite(*d, "Filler", 1000);
        // Both transponders belong to satellite 0; the last argument is the polarisation, 1 giving
        // VER and 0 HOR in the tree labels.
        testdb::AddTransponder(*d, 0, 0, 11747, 27500, 1);
        testdb::AddTransponder(*d, 0, 1, 12500, 27500, 0);
        testdb::AddProgram(*d, testdb::kTV, 0, 1, "Kept");
        testdb::AddProgram(*d, testdb::kTV, 1, 2, "On 12500");
        RebuildFavLists(*d);
        return d;
    }

    // The history is reset after the database is built, so building it is not an undo step. The
    // full-table test relies on this when it asserts that CanUndo is false. The tree is wired to
    // the list before LoadAllData so the list follows the first load.
    void SetUp() override {
        UseScanTables(kData / "scan-tables");
        WireTreeToList(tree, list);
        doc->History().Reset(true);
        tree.LoadAllData();
    }

    // Tests may call this again after SetUp to point the import at another folder.
    static void UseScanTables(const fs::path& folder) {
        QSettings(kSettingsOrganisation, kSettingsApplication)
            .setValue(kScanTableFolderKey, QString::fromStdString(folder.string()));
    }

    // Selects "Antenna" and runs one of its imports, as its menu does.
    void RunOnAntenna(void (CImportCommands::*import)()) {
        // The imports act on the selected tree node, so "Antenna" is selected before the member
        // function is called.
        probe.select(probe.antenna());
        (scan.*import)();
    }
};

}  // namespace

// Eastsat-3 and Eastsat_4 both sit at 13.0E and merge into the one existing satellite. 11747 V is
// kept and updated, 12015 H and 12380 V are added, and 12500 H stays because deletion is left
// unchecked. That gives 2 + 2 = 4 transponders and 2 programs.
TEST_F(ScanImportTest, ChosenScanTablesArePreviewedAndLoadedAsOneStep) {
    QStringList shown, rows;
    QString deleteText;
    prompter.dialogAnswers << Choose("13.0", &shown) << Preview(&rows, false, &deleteText);
    const testdb::Snapshot before(*doc);
    QSignalSpy status(&scan, &CImportCommands::statusMessage);
    // The import runs inside ExpectUndoRedoExact, which checks the change as one undoable step.
    testdb::ExpectUndoRedoExact(*doc, [&] { RunOnAntenna(&CImportCommands::OnLoadFromScanTables); });
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0][0].toString(), "Added 0 satellites and 2 transponders, kept 1 (1 updated)");
    // The tables of the folder, README.md not among them; the search keeps the two at 13.0E.
    EXPECT_EQ(shown, (QStringList{"Eastsat-3 | 13.0E | Eastsat-3-13.0E", "Eastsat_4 | 13.0E | Eastsat_4_13.0E"}));
    // One satellite per position: the database's Eastsat, 11747 V kept (its FEC now 3/4),
    // 12015 H and 12380 V added, 12500 H no longer listed.
    EXPECT_EQ(rows, (QStringList{"Eastsat-3 | 13.0E | 1 Eastsat | 2 | 1 (1 updated) | 0 | 1"}));
    // The counts come from 12500 H and the one program on it, "On 12500".
    EXPECT_EQ(deleteText, "&Delete the 1 transponder no longer listed, with the 1 TV and radio program on them");
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 4);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);
    // The satellite is selected, its transponders shown.
    EXPECT_EQ(tree.currentIndex(), probe.satellite(0));
    EXPECT_EQ(probe.childLabels(probe.satellite(0)),
              (QStringList{"01 | 11747 | VER | 27500 | 3/4", "02 | 12500 | HOR | 27500 | Auto",
                           "03 | 12015 | HOR | 27500 | 2/3", "04 | 12380 | VER | 27500 | 1/2"}));

    // A single Undo must restore the whole snapshot, leaving the tree at its original 2
    // transponders.
    doc->History().Undo();
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_EQ(probe.childCount(probe.satellite(0)), 2);
}

// "Eastsat-3" matches only that table, which lists 11747 and 12015. With deletion checked, 12500 H
// goes together with "On 12500", leaving only "Kept". The survivors are renumbered 01 and 02.
TEST_F(ScanImportTest, TheNoLongerListedGoOnlyWhenTheUserSaysSo) {
    QStringList rows;
    prompter.dialogAnswers << Choose("Eastsat-3") << Preview(&rows, true);
    testdb::ExpectUndoRedoExact(*doc, [&] { RunOnAntenna(&CImportCommands::OnLoadFromScanTables); });
    EXPECT_EQ(probe.childLabels(probe.satellite(0)),
              (QStringList{"01 | 11747 | VER | 27500 | 3/4", "02 | 12015 | HOR | 27500 | 2/3"}));
    ASSERT_EQ(doc->stSdxHeader.sTVNumber, 1);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "Kept");

    // Cancel in the preview or the choice changes nothing.
    const testdb::Snapshot before(*doc);
    // The first run cancels in the preview. The second, queued alone, cancels the choice itself,
    // so no preview is ever shown.
    prompter.dialogAnswers << Choose("Nordsat") << [](QDialog&) { return int(QDialog::Rejected); };
    RunOnAntenna(&CImportCommands::OnLoadFromScanTables);
    prompter.dialogAnswers << [](QDialog&) { return int(QDialog::Rejected); };
    RunOnAntenna(&CImportCommands::OnLoadFromScanTables);
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
}

// The folder has no tables, and no dialog answer is queued, so the import must stop with its
// message before any choice dialog.
TEST_F(ScanImportTest, WithoutTablesTheMessageSaysHowToInstallThem) {
    UseScanTables(testdb::TempFolder("no-tables"));
    const testdb::Snapshot before(*doc);
    RunOnAntenna(&CImportCommands::OnLoadFromScanTables);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].startsWith("No DVB-S scan tables are installed in "));
    EXPECT_TRUE(prompter.messages()[0].endsWith("Install them with:\n    sudo apt install dtv-scan-tables"));
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
}

TEST_F(ScanImportTest, ATableThatIsNotCorrectRefusesAllAndSaysWhere) {
    const std::string folder = testdb::TempFolder("tables");
    fs::copy_file(kData / "scan-tables" / "Nordsat-19.2E", folder + "/Nordsat-19.2E");
    const std::string broken = "[CHANNEL]\nFREQUENCY = 11747000\nPOLARIZATION = SIDEWAYS\n";
    testdb::WriteBytes(folder + "/Broken-1.0E", std::vector<uint8_t>(broken.begin(), broken.end()));
    UseScanTables(folder);
    const testdb::Snapshot before(*doc);
    // Only the choice is answered; the error comes before a preview would be shown.
    prompter.dialogAnswers << Choose("");
    RunOnAntenna(&CImportCommands::OnLoadFromScanTables);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages()[0], QString::fromLatin1(kMsgTransponderListUnreadable) + "\n\n" +
                                          QString::fromStdString(folder) +
                                          "/Broken-1.0E: line 3: unknown polarisation \"SIDEWAYS\"");
    EXPECT_EQ(prompter.shown.back().icon, Prompter::Icon::Error);
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
}

// The file comes from a file prompt, which must be an open request, not a save request, with the
// given title.
TEST_F(ScanImportTest, SatellitesOfASatellitesXmlAreChosenAndLoaded) {
    prompter.fileAnswers << QString::fromStdString((kData / "satellites-xml" / "satellites.xml").string());
    QStringList shown, rows;
    prompter.dialogAnswers << Choose("", &shown) << Preview(&rows);
    RunOnAntenna(&CImportCommands::OnLoadFromSatellitesXml);
    ASSERT_EQ(prompter.fileRequests.size(), 1);
    EXPECT_EQ(prompter.fileRequests[0].title, "Select satellites.xml");
    EXPECT_FALSE(prompter.fileRequests[0].save);
    // One row per position, with what the receiver can tune and what it cannot.
    EXPECT_EQ(shown, (QStringList{"Nordsat 1A & 1B (19.2E) | 19.2E | 3 | 2", "Eastsat 3 \u2013 13\u00B0E | 13.0E | 2 | 0",
                                  "Westsat C | 30.0W | 2 | 0", "Southsat | 1.0W | 0 | 1"}));
    EXPECT_EQ(rows, (QStringList{"Nordsat 1A & 1B (19.2E) | 19.2E | new | 3 | 0 | 2 | 0",
                                 "Eastsat 3 \u2013 13\u00B0E | 13.0E | 1 Eastsat | 2 | 0 | 0 | 2",
                                 "Westsat C | 30.0W | new | 2 | 0 | 0 | 0",
                                 "Southsat | 1.0W | not added: no DVB-S transponder | 0 | 0 | 1 | 0"}));
    // mid(1) skips the existing Eastsat, so only the two new satellites are compared. Nordsat, at
    // index 1, is the first one made and becomes current.
    EXPECT_EQ(probe.childLabels(probe.antenna()).mid(1),
              (QStringList{"| 2 | Nordsat 1A & 1B | Universal | None |", "| 3 | Westsat C | 05150 | None |"}));
    // The first satellite of the lists that the import made or changed: Nordsat.
    EXPECT_EQ(tree.currentIndex(), probe.satellite(1));
}

TEST_F(ScanImportTest, ThePreviewListsWhatIsLeftOutForItsValuesAndKeepsTheNoLongerListedThere) {
    // Eastsat's 12500 H (id 1, a program on it) written as no number; a <sat> without position.
    const std::string xml = testdb::TempPath("satellites.xml");
    const std::string text = "<satellites>\n"
                             "<sat name='13.0E C-band Eastsat' position='131'>\n"
                             "<transponder frequency='3840' symbol_rate='27500' polarization='1'/>\n"
                             "</sat>\n"
                             "<sat name='Eastsat' position='130'>\n"
                             "<transponder frequency='11747' symbol_rate='27500' polarization='1'/>\n"
                             "<transponder frequency='12.5 GHz' symbol_rate='27500' polarization='0'/>\n"
                             "</sat>\n"
                             "<sat name='Lost'/>\n"
                             "</satellites>\n";
    testdb::WriteBytes(xml, std::vector<uint8_t>(text.begin(), text.end()));
    prompter.fileAnswers << QString::fromStdString(xml);
    QStringList shown, rows, leftOut;
    // It starts true, so the later EXPECT_FALSE shows that the dialog itself disabled the delete
    // choice.
    bool deleteEnabled = true;
    prompter.dialogAnswers << Choose("", &shown) << [&](QDialog& d) {
        d.show();
        rows = Rows(Part<QTreeWidget>(d, "importList"));
        auto* list = Part<QTreeWidget>(d, "leftOutList");
        EXPECT_TRUE(list->isVisible());
        leftOut = Rows(list);
        deleteEnabled = Part<QCheckBox>(d, "deleteCheck")->isEnabled();
        Part<QPushButton>(d, "okButton")->click();
        return d.result();
    };
    // 12500 H's entry is left out for its value, yet the transponder shows as "1 (kept)". It is
    // therefore not counted as no longer listed, and the delete choice stays disabled.
    testdb::ExpectUndoRedoExact(*doc, [&] { RunOnAntenna(&CImportCommands::OnLoadFromSatellitesXml); });
    // The C-band twin at its satellite's position, a satellite of its own.
    EXPECT_EQ(shown, (QStringList{"13.0E C-band Eastsat | 13.0E | 1 | 0", "Eastsat | 13.0E | 1 | 1"}));
    EXPECT_EQ(rows, (QStringList{"13.0E C-band Eastsat | 13.0E | new | 1 | 0 | 0 | 0",
                                 "Eastsat | 13.0E | 1 Eastsat | 0 | 1 | 1 | 1 (kept)"}));
    EXPECT_EQ(leftOut, (QStringList{"line 9: <sat> has no position",
                                    "line 7: <transponder> frequency is not a whole number: \"12.5 GHz\""}));
    EXPECT_FALSE(deleteEnabled);
    EXPECT_EQ(probe.childLabels(probe.antenna()).mid(1), (QStringList{"| 2 | Eastsat C | 05150 | None |"}));
    // "On 12500" survives, so both programs remain.
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);
}

// Eastsat plus kMaxSatellites - 1 fillers fill the table exactly, leaving no room for a new
// satellite.
struct ScanImportFullTest : ScanImportTest {
    ScanImportFullTest() : ScanImportTest(kMaxSatellites - 1) {}
};

// Nordsat would be a new satellite, so the import stops with the "full" message. The database
// matches its snapshot, and no undo step is recorded.
TEST_F(ScanImportFullTest, AFullTableSaysSoAndChangesNothing) {
    const testdb::Snapshot before(*doc);
    QStringList rows;
    prompter.dialogAnswers << Choose("Nordsat") << Preview(&rows);
    RunOnAntenna(&CImportCommands::OnLoadFromScanTables);
    EXPECT_EQ(prompter.messages(), (QStringList{"Satellites are full,can't append the satellite"}));
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_FALSE(doc->History().CanUndo());
}
