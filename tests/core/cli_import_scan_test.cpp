// tavrino-cli import-scan and import-satxml, run as a program: what they print per satellite,
// the saved database, and the refusals that save nothing (a table that cannot be read among
// several, a full table, a position the file lacks, bad arguments).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cli_run.h"
#include "db_builder.h"
#include "tavrino_doc.h"

namespace {

namespace fs = std::filesystem;
using testcli::quoted;
using testcli::RunCli;

const fs::path kData(TAVRINO_TEST_DATA_DIR);

std::string tablePath(const char* name) { return quoted((kData / "scan-tables" / name).string()); }
std::string xmlPath() { return quoted((kData / "satellites-xml" / "satellites.xml").string()); }

// Eastsat at 13.0E with 11747 V (id 0, a program on it) and 12500 H (id 1, a program on it).
std::string savedDatabase(int fillerSatellites = 0) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Eastsat", 130);
    testdb::AddTransponder(*doc, 0, 0, 11747, 27500, 1);
    testdb::AddTransponder(*doc, 0, 1, 12500, 27500, 0);
    testdb::AddProgram(*doc, testdb::kTV, 0, 1, "Kept");
    testdb::AddProgram(*doc, testdb::kTV, 1, 2, "On 12500");
    for (int i = 0; i < fillerSatellites; ++i) testdb::AddSatellite(*doc, "Filler", 1000);
    doc->strSdxPath = testdb::TempPath("db.sdx");
    EXPECT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
    return doc->strSdxPath;
}

std::unique_ptr<CTavrinoDoc> opened(const std::string& path) {
    auto doc = std::make_unique<CTavrinoDoc>();
    doc->nCharTableOverride = 1;
    EXPECT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;
    return doc;
}

}  // namespace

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
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 2 + 5 + 2);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);

    const std::string deleted = testdb::TempPath("deleted.sdx");
    const testcli::CliRun deleting = RunCli("import-scan --delete-missing " + quoted(savedDatabase()) + " " +
                                         tablePath("Eastsat-3-13.0E") + " " + quoted(deleted));
    EXPECT_EQ(deleting.exitCode, 0) << deleting.err;
    EXPECT_EQ(deleting.out, "13.0E \"Eastsat\": satellite 1, 1 added, 1 kept (1 updated), 0 left out, 1 no longer listed "
                            "(deleted with 1 program)\n");
    doc = opened(deleted);
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 2);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 1);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "Kept");
}

TEST(CliImportScan, ImportsSatellitesXmlAllOrByPosition) {
    const std::string out = testdb::TempPath("out.sdx");
    testcli::CliRun run = RunCli("import-satxml " + quoted(savedDatabase()) + " " + xmlPath() + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "19.2E \"Nordsat 1A & 1B\": new satellite 2, 3 added, 0 kept, 2 left out\n"
              "13.0E \"Eastsat\": satellite 1, 2 added, 0 kept, 0 left out, 2 no longer listed "
              "(kept; --delete-missing deletes them)\n"
              "30.0W \"Westsat C\": new satellite 3, 2 added, 0 kept, 0 left out\n"
              "1.0W \"Southsat\": not added: no DVB-S transponder (1 left out)\n");
    EXPECT_EQ(opened(out)->stSdxHeader.sSatNumber, 3);

    run = RunCli("import-satxml " + quoted(savedDatabase()) + " " + xmlPath() + " " + quoted(out) +
                 " --position=30.0W --position=19.2e");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "19.2E \"Nordsat 1A & 1B\": new satellite 2, 3 added, 0 kept, 2 left out\n"
              "30.0W \"Westsat C\": new satellite 3, 2 added, 0 kept, 0 left out\n");
}

TEST(CliImportScan, ARefusalSavesNothing) {
    const std::string folder = testdb::TempFolder("tables");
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
        const testcli::CliRun run = RunCli(c.args + " " + quoted(out));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
}
