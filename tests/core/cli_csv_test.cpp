// tavrino-cli export-csv and import-csv, run as a program: the round trip to the same file, an
// edit read back, a refused file (exit 1, its line and reason, nothing saved) and usage errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

using testcli::CliRun;
using testcli::quoted;
using testcli::RunCli;

// The file's bytes unchanged, line ends included.
std::string text(const std::string& path) {
    const std::vector<uint8_t> bytes = testdb::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// A saved database with two TV programs and a radio program.
std::string savedDatabase() {
    // Service ids 28106 and 28006 share transponder 5. "First" has flag bit 0 set. RebuildFavLists
    // runs after all programs are added and before the save.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500, 0);
    testdb::AddProgram(*doc, testdb::kTV, 5, 28106, "First", 1u << 0);
    testdb::AddProgram(*doc, testdb::kTV, 5, 28006, "Second");
    testdb::AddProgram(*doc, testdb::kRadio, 5, 10, "Radio One");
    RebuildFavLists(*doc);
    doc->strSdxPath = testdb::TempPath("db.sdx");
    EXPECT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
    return doc->strSdxPath;
}

// For both the TV and the radio table, an unchanged export imported back must equal the output of
// convert. Writing the CSV to "-" must give the same text on standard output as the file.
TEST(CliCsv, AnUnchangedExportReadsBackToTheSameFile) {
    const std::string database = savedDatabase();
    const std::string converted = testdb::TempPath("converted.sdx");
    ASSERT_EQ(RunCli("convert " + quoted(database) + " " + quoted(converted)).exitCode, 0);
    for (const char* radio : {"", " --radio"}) {
        const std::string csv = testdb::TempPath("list.csv"), out = testdb::TempPath("out.sdx");
        ASSERT_EQ(RunCli("export-csv " + quoted(database) + " " + quoted(csv) + radio).exitCode, 0);
        EXPECT_EQ(RunCli("export-csv " + quoted(database) + " -" + radio).out, text(csv)) << "to standard output";
        const CliRun run = RunCli("import-csv " + quoted(database) + " " + quoted(csv) + " " + quoted(out) + radio);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(testdb::ReadBytes(out), testdb::ReadBytes(converted)) << radio;
    }
}

TEST(CliCsv, ImportsAnEditAndSaysWhatChanged) {
    const std::string database = savedDatabase(), csv = testdb::TempPath("list.csv"), out = testdb::TempPath("out.sdx");
    ASSERT_EQ(RunCli("export-csv " + quoted(database) + " " + quoted(csv)).exitCode, 0);
    std::string edited = text(csv);
    edited.replace(edited.find("Second"), 6, "Zweite");
    edited += "9,Gone,19.2E,Astra,11836,H,27500,77,512,,0,0,8191,no,no" + std::string(26, ',') + "\r\n";
    testdb::WriteBytes(csv, std::vector<uint8_t>(edited.begin(), edited.end()));

    const CliRun run = RunCli("import-csv " + quoted(database) + " " + quoted(csv) + " " + quoted(out));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Two rows are counted, one renamed (Second to Zweite), and the added row skipped with its
    // line and transponder named.
    EXPECT_EQ(run.out, "2 rows: 1 renamed, 0 moved, 0 changed, 0 channels not in the file (kept after the others), "
                       "1 rows skipped\n"
                       "line 4 skipped: no channel with service id 77 on 19.2E \"Astra\", 11836 H 27500\n");
    auto doc = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(doc->OpenDatabase(out, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;
    EXPECT_STREQ(doc->astTVProgram[1].acName, "Zweite");
    // The skipped row adds no program, so the TV count stays 2.
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);
}

// --list prints every rename; the renames a spreadsheet probably made are told on standard
// error whatever was asked, and the import goes on.
TEST(CliCsv, ListsRenamesAndWarnsOfASpreadsheetsChanges) {
    // The export writes the names quoted, so the replacements search for the quotes and put plain
    // text in their place.
    const std::string database = savedDatabase(), csv = testdb::TempPath("list.csv"), out = testdb::TempPath("out.sdx");
    ASSERT_EQ(RunCli("export-csv " + quoted(database) + " " + quoted(csv)).exitCode, 0);
    std::string edited = text(csv);
    edited.replace(edited.find("\"First\""), 7, "First HD");
    edited.replace(edited.find("\"Second\""), 8, "2");
    testdb::WriteBytes(csv, std::vector<uint8_t>(edited.begin(), edited.end()));

    // A name that became a number is warned of on standard error, with or without --list. The
    // import still succeeds and saves.
    const std::string warning = "line 3: \"Second\" became \"2\", a number: a spreadsheet probably changed this name\n";
    const std::string summary = "2 rows: 2 renamed, 0 moved, 0 changed, 0 channels not in the file (kept after the "
                                "others), 0 rows skipped\n";
    CliRun run = RunCli("import-csv " + quoted(database) + " " + quoted(csv) + " " + quoted(out));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, summary);
    EXPECT_EQ(run.err, warning);

    run = RunCli("import-csv " + quoted(database) + " " + quoted(csv) + " " + quoted(out) + " --list");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // --list adds one line per rename, by CSV line, after the summary.
    EXPECT_EQ(run.out, summary + "line 2: \"First\" -> \"First HD\"\nline 3: \"Second\" -> \"2\"\n");
    EXPECT_EQ(run.err, warning);
    auto doc = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(doc->OpenDatabase(out, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;
    EXPECT_STREQ(doc->astTVProgram[1].acName, "2");

    // The options in either order, each once.
    EXPECT_EQ(RunCli("import-csv " + quoted(database) + " " + quoted(csv) + " " + quoted(out) + " --list --radio").exitCode, 0);
    // A repeated option is a usage error, exit code 2.
    EXPECT_EQ(RunCli("import-csv " + quoted(database) + " " + quoted(csv) + " " + quoted(out) + " --list --list").exitCode, 2);
}

TEST(CliCsv, RefusedFileNamesLineAndReasonAndSavesNothing) {
    const std::string database = savedDatabase(), csv = testdb::TempPath("list.csv"), out = testdb::TempPath("out.sdx");
    ASSERT_EQ(RunCli("export-csv " + quoted(database) + " " + quoted(csv)).exitCode, 0);
    std::string edited = text(csv);
    edited.replace(edited.find(",512,"), 5, ",9000,");
    testdb::WriteBytes(csv, std::vector<uint8_t>(edited.begin(), edited.end()));

    const CliRun run = RunCli("import-csv " + quoted(database) + " " + quoted(csv) + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "The CSV file was not imported: nothing changed.\n"
                       "line 2, column 9 (Video PID): the PID 9000 is outside 0-8191\n");
    EXPECT_FALSE(std::filesystem::exists(out));

    const CliRun missing = RunCli("import-csv " + quoted(database) + " " + quoted(testdb::TempPath("none.csv")) + " " +
                                  quoted(out));
    EXPECT_EQ(missing.exitCode, 1);
    // A CSV file that cannot be read also gives exit code 1, with the reason after the fixed first
    // line.
    EXPECT_NE(missing.err.find("Can not read the CSV file!\ncannot open"), std::string::npos) << missing.err;
}

// Each of these gives exit code 2: an output missing, an unknown --tv, an import without an
// output, the misspelt --radios, and --backup=one.
TEST(CliCsv, UsageErrors) {
    const std::string database = savedDatabase();
    for (const std::string& args : {"export-csv " + quoted(database), "export-csv " + quoted(database) + " a.csv --tv",
                                   "import-csv " + quoted(database) + " a.csv",
                                   "import-csv " + quoted(database) + " a.csv b.sdx --radios",
                                   "export-csv " + quoted(database) + " a.csv --backup=one"})
        EXPECT_EQ(RunCli(args).exitCode, 2) << args;
}

}  // namespace
