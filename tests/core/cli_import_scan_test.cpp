// tavrino-cli import-scan and import-satxml, run as a program: what they print per satellite
// and what they list as left out for its values, the saved database, the published
// satellites.xml, and the refusals that save nothing (a table that cannot be read among
// several, a full table, no free transponder id, a position the file lacks, bad arguments).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cli_run.h"
#include "core/document/tavrino_doc.h"
#include "db_builder.h"

namespace {

namespace fs = std::filesystem;
using testcli::quoted;
using testcli::RunCli;

// Root of the checked-in tables and satellites.xml files used by these tests.
const fs::path kData(TAVRINO_TEST_DATA_DIR);

// Returns a path already quoted for the shell, so callers pass it to RunCli as it is and must not
// quote it again.
std::string tablePath(const char* name) { return quoted((kData / "scan-tables" / name).string()); }
std::string xmlPath() { return quoted((kData / "satellites-xml" / "satellites.xml").string()); }

// Eastsat at 13.0E with 11747 V (id 0, a program on it) and 12500 H (id 1, a program on it).
std::string savedDatabase(int fillerSatellites = 0) {
    // The first program sits on 11747 (id 0) and the second on 12500 (id 1). Which transponder an
    // import keeps then decides which program survives --delete-missing.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Eastsat", 130);
    testdb::AddTransponder(*doc, 0, 0, 11747, 27500, 1);
    testdb::AddTransponder(*doc, 0, 1, 12500, 27500, 0);
    testdb::AddProgram(*doc, testdb::kTV, 0, 1, "Kept");
    testdb::AddProgram(*doc, testdb::kTV, 1, 2, "On 12500");
    // Filler satellites fill the table: savedDatabase(199) holds 1 + 199 = 200 satellites, the
    // count named in the "Satellites are full" refusal.
    for (int i = 0; i < fillerSatellites; ++i) testdb::AddSatellite(*doc, "Filler", 1000);
    doc->strSdxPath = testdb::TempPath("db.sdx");
    EXPECT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
    return doc->strSdxPath;
}

std::unique_ptr<CTavrinoDoc> opened(const std::string& path) {
    auto doc = std::make_unique<CTavrinoDoc>();
    // Read-back helper that opens a saved file the way the other CLI tests do, with no settings
    // dump written beside it.
    doc->nCharTableOverride = 1;
    EXPECT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;
    return doc;
}

}  // namespace

// Two tables name positions 13.0E; both reach satellite 1 and are printed as one line. The Nordsat
// table names a position the database lacks, so it becomes new satellite 2.
TEST(CliImportScan, ImportsTablesAndPrintsEachSatellite) {
    const std::string out = testdb::TempPath("out.sdx");
    const testcli::CliRun run = RunCli("import-scan " + quoted(savedDatabase()) + " " + tablePath("Nordsat-19.2E") + " " +
                                    tablePath("Eastsat-3-13.0E") + " " + tablePath("Eastsat_4_13.0E") + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "19.2E \"Nordsat\": new satellite 2, 5 added, 0 kept, 3 left out\n"
              "13.0E \"Eastsat\": satellite 1, 2 added, 1 kept (1 updated), 0 left out, 1 no longer listed "
              "(kept; --delete-missing deletes them)\n");
    EXPECT_EQ(run.err, "");
    auto doc = opened(out);
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 2);
    // 2 original + 5 from Nordsat + 2 new on Eastsat = 9. Without --delete-missing, the
    // no-longer-listed 12500 transponder stays.
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 2 + 5 + 2);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);

    const std::string deleted = testdb::TempPath("deleted.sdx");
    // Only one Eastsat table this time: 1 added, and the same 12500 transponder is no longer
    // listed.
    const testcli::CliRun deleting = RunCli("import-scan --delete-missing " + quoted(savedDatabase()) + " " +
                                         tablePath("Eastsat-3-13.0E") + " " + quoted(deleted));
    EXPECT_EQ(deleting.exitCode, 0) << deleting.err;
    EXPECT_EQ(deleting.out, "13.0E \"Eastsat\": satellite 1, 1 added, 1 kept (1 updated), 0 left out, 1 no longer listed "
                            "(deleted with 1 program)\n");
    doc = opened(deleted);
    // 11747 kept + 1 added = 2. 12500 is deleted along with "On 12500", so the only TV program
    // left is "Kept", which lived on 11747.
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 2);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 1);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "Kept");
}

TEST(CliImportScan, ImportsSatellitesXmlAllOrByPosition) {
    const std::string out = testdb::TempPath("out.sdx");
    testcli::CliRun run = RunCli("import-satxml " + quoted(savedDatabase()) + " " + xmlPath() + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each satellite of the file gets a line. Southsat has only a non-DVB-S row, so it is reported
    // but not added, which leaves 3 satellites in the saved file.
    EXPECT_EQ(run.out,
              "19.2E \"Nordsat 1A & 1B\": new satellite 2, 3 added, 0 kept, 2 left out\n"
              "13.0E \"Eastsat\": satellite 1, 2 added, 0 kept, 0 left out, 2 no longer listed "
              "(kept; --delete-missing deletes them)\n"
              "30.0W \"Westsat C\": new satellite 3, 2 added, 0 kept, 0 left out\n"
              "1.0W \"Southsat\": not added: no DVB-S transponder (1 left out)\n");
    EXPECT_EQ(opened(out)->stSdxHeader.sSatNumber, 3);

    // The --position options follow OUT and match without regard to case ("19.2e"). Eastsat and
    // Southsat are then neither imported nor printed.
    run = RunCli("import-satxml " + quoted(savedDatabase()) + " " + xmlPath() + " " + quoted(out) +
                 " --position=30.0W --position=19.2e");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "19.2E \"Nordsat 1A & 1B\": new satellite 2, 3 added, 0 kept, 2 left out\n"
              "30.0W \"Westsat C\": new satellite 3, 2 added, 0 kept, 0 left out\n");
}

TEST(CliImportScan, ARefusalSavesNothing) {
    const std::string folder = testdb::TempFolder("tables");
    // A table that fails on its second line. It is listed after a table that reads, to show that
    // every table is read before anything is saved.
    testdb::WriteBytes(folder + "/Broken-1.0E", std::vector<uint8_t>{'[', 'C', 'H', 'A', 'N', 'N', 'E', 'L', ']', '\n',
                                                                     'F', 'R', 'E', 'Q', 'U', 'E', 'N', 'C', 'Y', ' ',
                                                                     '=', ' ', 'x', '\n'});
    const std::string cut = folder + "/satellites.xml";
    testdb::WriteBytes(cut, std::vector<uint8_t>{'<', 's', 'a', 't', 'e', 'l', 'l', 'i', 't', 'e', 's', '>', '\n', '<', 's'});
    struct Case {
        const char* what;
        std::string args;   // OUT follows
        int exitCode;
        std::string err;    // its start
    };
    // Exit 1 covers refusals of the content: an unreadable or missing table, a cut file, an absent
    // position, and a full table (199 fillers + Eastsat = 200, plus Nordsat's 1). Exit 2 covers
    // misuse: a position that is not one, --delete (only --delete-missing exists) and no table at
    // all.
    const Case cases[] = {
        {"a table that is not correct among several",
         "import-scan " + quoted(savedDatabase()) + " " + tablePath("Nordsat-19.2E") + " " + quoted(folder + "/Broken-1.0E"), 1,
         "The transponder list cannot be read: nothing was imported.\n" + folder + "/Broken-1.0E: line 2: FREQUENCY is not a whole number"},
        {"a table that is not there", "import-scan " + quoted(savedDatabase()) + " " + quoted(folder + "/Gone-1.0E"), 1,
         "The transponder list cannot be read: nothing was imported.\ncannot open " + folder + "/Gone-1.0E"},
        {"a cut satellites.xml", "import-satxml " + quoted(savedDatabase()) + " " + quoted(cut), 1,
         "The transponder list cannot be read: nothing was imported.\n" + cut + ": line 2: "},
        {"a position the file lacks", "import-satxml --position=5.0E " + quoted(savedDatabase()) + " " + xmlPath(), 1,
         "No satellite at 5.0E in "},
        {"200 satellites", "import-scan " + quoted(savedDatabase(199)) + " " + tablePath("Nordsat-19.2E"), 1,
         "Satellites are full,can't append the satellite\nthe import adds 1 satellite to the 200 there are"},
        {"a bad position", "import-satxml --position=north " + quoted(savedDatabase()) + " " + xmlPath(), 2,
         "tavrino-cli import-satxml: --position takes a position"},
        {"an unknown option", "import-scan --delete " + quoted(savedDatabase()) + " " + tablePath("Nordsat-19.2E"), 2,
         "tavrino-cli import-scan: unknown option --delete"},
        {"no table", "import-scan " + quoted(savedDatabase()), 2, "tavrino-cli import-scan: wrong number of arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = testdb::TempPath("out.sdx");
        // OUT goes last on every command line, after any options placed earlier in the arguments.
        const testcli::CliRun run = RunCli(c.args + " " + quoted(out));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        // Standard error is compared only up to the expected start; the whole of it is shown on
        // failure.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(CliImportScan, ListsWhatIsLeftOutForItsValuesAndKeepsTheNoLongerListedThere) {
    const std::string xml = testdb::TempPath("satellites.xml");
    // Eastsat's 11747 matches the saved transponder, while 125000 is out of range. Nowhere's
    // position is not a number. Nordsat gives its frequency and symbol rate in kHz and S/s.
    const std::string text = "<satellites>\n"
                             "<sat name='Eastsat' position='130'>\n"
                             "<transponder frequency='11747' symbol_rate='27500' polarization='1' fec_inner='3'/>\n"
                             "<transponder frequency='125000' symbol_rate='27500' polarization='0'/>\n"
                             "</sat>\n"
                             "<sat name='Nowhere' position='north'/>\n"
                             "<sat name='Nordsat' position='192'>\n"
                             "<transponder frequency='11000000' symbol_rate='27500000' polarization='0'/>\n"
                             "</sat>\n"
                             "</satellites>\n";
    testdb::WriteBytes(xml, std::vector<uint8_t>(text.begin(), text.end()));
    const std::string out = testdb::TempPath("out.sdx");
    testcli::CliRun run = RunCli("import-satxml --delete-missing " + quoted(savedDatabase()) + " " + quoted(xml) + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A bad <sat> is listed before any satellite because it belongs to none. Eastsat's 12500 is
    // kept despite --delete-missing, because a row of the list was left out for its values and
    // might have been that transponder.
    EXPECT_EQ(run.out,
              "left out: line 6: <sat> position is not a whole number: \"north\"\n"
              "13.0E \"Eastsat\": satellite 1, 0 added, 1 kept (1 updated), 1 left out, 1 no longer listed "
              "(kept: rows of the list were left out for their values)\n"
              "  left out: line 4: the frequency 125000 kHz is outside 2000 to 20000 MHz\n"
              "19.2E \"Nordsat\": new satellite 2, 1 added, 0 kept, 0 left out\n");
    auto doc = opened(out);
    // 2 saved (12500 kept) + 1 from Nordsat = 3 transponders. Both programs remain.
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 3);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);

    // A position chosen: nothing else of the file is listed.
    run = RunCli("import-satxml --position=19.2E " + quoted(savedDatabase()) + " " + quoted(xml) + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "19.2E \"Nordsat\": new satellite 2, 1 added, 0 kept, 0 left out\n");
}

TEST(CliImportScan, ImportsThePublishedSatellitesXml) {
    const fs::path sample = fs::path(TAVRINO_SAMPLES_DIR) / "published-satellites-xml" / "satellites.xml";
    if (!fs::exists(sample)) GTEST_SKIP() << "no published satellites.xml at " << sample;
    // An empty database, with no satellites, so every satellite of the published file is new.
    auto empty = testdb::NewDoc();
    empty->strSdxPath = testdb::TempPath("empty.sdx");
    ASSERT_TRUE(empty->SaveSdxFile()) << empty->strLastError;
    const std::string out = testdb::TempPath("out.sdx");
    testcli::CliRun run = RunCli("import-satxml " + testcli::quoted(empty->strSdxPath) + " " + quoted(sample.string()) + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The one DVB-S row of Eutelsat 16A's Ka band is beyond what a satellite dish here takes.
    EXPECT_NE(run.out.find("16.2E \"16.0E Ka-band Eutelsat 16A\": not added: no DVB-S transponder (6 left out)\n"
                           "  left out: line "),
              std::string::npos)
        << run.out;
    // Only a lower bound on the count, so the test holds for any published file large enough.
    EXPECT_GT(opened(out)->stSdxHeader.sSatNumber, 100);

    // The positions chosen come first; the twins of 116.9W are two satellites.
    run = RunCli("import-satxml " + testcli::quoted(empty->strSdxPath) + " " + quoted(sample.string()) + " " + quoted(out) +
                 " --position=116.9W --position=19.2E");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The two 116.9W satellites stay separate in the output. Each shows only its first left-out
    // reason, indented below its line.
    EXPECT_EQ(run.out,
              "116.9W \"Eutelsat 117 C\": new satellite 1, 7 added, 0 kept, 56 left out\n"
              "  left out: line 170: the symbol rate 500000 S/s is outside 501 to 45000 kS/s\n"
              "116.9W \"Eutelsat 117 Ku\": new satellite 2, 1 added, 0 kept, 14 left out\n"
              "19.2E \"Astra 1N/1P\": new satellite 3, 36 added, 0 kept, 53 left out\n"
              "  left out: line 1828: the symbol rate 285000 S/s is outside 501 to 45000 kS/s\n");
}

TEST(CliImportScan, WithoutAFreeTransponderIdNothingIsSaved) {
    // 7990 transponders, and channels on each of the missing ids 7990-7999.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Eastsat", 130);
    // Ids 0 to 7989, at frequencies 3000 to 10989, which still fit in uint16_t.
    for (uint32_t id = 0; id < 7990; ++id) testdb::AddTransponder(*doc, 0, id, uint16_t(3000 + id), 27500);
    // Each orphan's transponder id equals its service id. The 10 ids that are not in use are all
    // taken by channels, so the import's 5 new transponders find 0 usable ids.
    for (uint16_t id = 7990; id < 8000; ++id) testdb::AddProgram(*doc, testdb::kTV, id, id, "Orphan");
    doc->strSdxPath = testdb::TempPath("orphans.sdx");
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
    const std::string out = testdb::TempPath("out.sdx");
    const testcli::CliRun run = RunCli("import-scan " + testcli::quoted(doc->strSdxPath) + " " + tablePath("Nordsat-19.2E") + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Every free transponder id is named by a channel whose transponder is missing: nothing was added. "
                       "Delete those channels first.\nthe import adds 5 transponders; 0 free ids are named by no channel\n");
    EXPECT_FALSE(fs::exists(out));
}
