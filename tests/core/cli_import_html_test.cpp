// tavrino-cli import-html, run as a program: the saved sample pages by their own file names
// (which hold the byte 0xB0), what it prints, and a page it cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "db_builder.h"

namespace {

namespace fs = std::filesystem;

using testcli::quoted;
using testcli::CliRun;
using testcli::RunCli;

// A database with one satellite and one transponder (id 0), saved.
std::string SavedDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 0, 11836, 27500);
    doc->strSdxPath = testdb::TempPath("db.sdx");
    // EXPECT rather than ASSERT: a failed save is reported with the document's last error, and the
    // path is still returned, so the CLI run that follows fails on its own.
    EXPECT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
    return doc->strSdxPath;
}

}  // namespace

TEST(CliImportHtml, ImportsTheSamplePagesByTheirOwnNames) {
    // The sample pages sit under the samples folder rather than the test data, so the test is
    // skipped where that folder was not supplied.
    const fs::path pages = fs::path(TAVRINO_SAMPLES_DIR) / "listing-pages";
    if (!fs::is_directory(pages)) GTEST_SKIP() << "no sample pages at " << pages;
    struct Case {
        const char* file;   // file-system bytes
        const char* out;
    };
    // The name is split into "\xB0" and "E" because E is a hex digit. Written as one literal, the
    // escape would go on to take it and become a different value. Each name reaches the CLI as raw
    // file-system bytes, with the single byte 0xB0 before the E.
    const Case cases[] = {
        {"Eutelsat 9B at 9.0\xB0" "E.htm",
         "no C-band rows in the page: no satellite added\n"
         "added satellite 2 \"Ku_Eutelsat 9B\" with 34 transponders\n"},
        {"Eutelsat 10A at 10.0\xB0" "E.htm",
         "added satellite 2 \"C_Eutelsat 10A\" with 39 transponders\n"
         "added satellite 3 \"Ku_Eutelsat 10A\" with 37 transponders\n"},
    };
    // Each case builds a fresh database of one satellite, so the page's satellites are numbered
    // from 2 in both cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string database = SavedDatabase();
        const std::string out = testdb::TempPath("imported.sdx");
        const CliRun run = RunCli("import-html " + quoted(database) + " " + quoted((pages / c.file).string()) + " " + quoted(out));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");

        auto saved = std::make_unique<CTavrinoDoc>();
        saved->nCharTableOverride = 1;
        ASSERT_EQ(saved->OpenDatabase(out, {.writeSettingsDump = false}), OpenResult::Ok) << saved->strLastError;
        // The 9B page has no C-band rows, so it adds one satellite: 1 + 1 = 2. The 10A page adds a
        // C and a Ku satellite: 1 + 2 = 3.
        const bool kuOnly = std::string(c.file).find("9B") != std::string::npos;
        EXPECT_EQ(saved->stSdxHeader.sSatNumber, kuOnly ? 2 : 3);
        EXPECT_STREQ(saved->astSatellite[0].acSatName, "Astra");
        // The last satellite is the last one the page added. Its angle is in tenths of a degree,
        // 90 or 100, matching the 9.0° and 10.0° in the file name.
        EXPECT_EQ(uiAngle(saved->astSatellite[saved->stSdxHeader.sSatNumber - 1]), kuOnly ? 90u : 100u);
        // The database's own transponder first, then the page's with the next ids.
        EXPECT_EQ(saved->astTransponder[0].usFreq, 11836);
        // The page's first transponder takes id 1, the next id after the database's own id 0. Its
        // magic value shows it was written as a complete record.
        EXPECT_EQ(uiTPId(saved->astTransponder[1]), 1u);
        EXPECT_EQ(saved->astTransponder[1].usMagic, kTransponderMagic);
    }
}

TEST(CliImportHtml, APageItCannotUseWritesNothing) {
    const std::string database = SavedDatabase();
    const std::string folder = testdb::TempFolder("pages");
    struct Case {
        const char* what;
        std::string page;   // path
        const char* err;
    };
    // One page has a position in its name but no transponder rows. The other has a row but no " at
    // " in its name, so both bands report the same reason.
    testdb::WriteBytes(folder + "/Empty at 1.0\xB0" "E.htm", {'<', 'p', '>'});
    testdb::WriteBytes(folder + "/No position.htm", {'1', '2', '0', '0', '0', ' ', 'V', '<'});
    // "Missing at 1E.htm" is never written, which gives the can't-open case.
    const Case cases[] = {
        {"no rows", folder + "/Empty at 1.0\xB0" "E.htm", "No transponder found in this file !\n"},
        {"no position in the name", folder + "/No position.htm",
         "C band: the file's name has no \" at \" before the position: nothing added\n"
         "Ku band: the file's name has no \" at \" before the position: nothing added\n"},
        {"no such file", folder + "/Missing at 1E.htm", "Can't open file !\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = testdb::TempPath("out.sdx");
        const CliRun run = RunCli("import-html " + quoted(database) + " " + quoted(c.page) + " " + quoted(out));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        // Only the start of standard error is compared, since more text may follow the message.
        // Each case must also leave no output file.
        EXPECT_EQ(run.err.substr(0, std::string(c.err).size()), c.err);
        EXPECT_FALSE(fs::exists(out));
    }
    // With only the database given, the argument count is wrong, which exits with 2 rather than
    // the 1 of a refused page.
    EXPECT_EQ(RunCli("import-html " + quoted(database)).exitCode, 2);
}
