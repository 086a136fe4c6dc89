// The CSV export through a real spreadsheet and back: LibreOffice Calc, run headless, opens the
// export with the options its Text Import dialog starts with and saves it as CSV with the
// options its export dialog starts with, as a user who only presses OK does. The demo database
// comes back byte for byte in every character set; names that Calc turns into numbers are
// warned about. Skipped where soffice is not installed (scripts/install-deps.sh installs
// libreoffice-calc-nogui).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/edits/demo_database.h"
#include "core/exchange/channel_csv.h"
#include "core/exchange/channel_csv_import.h"
#include "core/listing/channel_listing.h"
#include "db_builder.h"

namespace {

namespace fs = std::filesystem;

// Calc's CSV filter options (token by token: separators as character codes, the text
// delimiter, the character set (76: UTF-8), the first line, column formats, language, then
// the flags). Import: comma, semicolon and tab ("44/59/9"), quoted fields not as text, no
// special numbers, no trimming, formulas not evaluated: the Text Import dialog's defaults.
constexpr char kCalcImport[] = "Text - txt - csv (StarCalc):44/59/9,34,76,1,,0,false,false,false,false,false,,false";
// Export: commas, text quoted only where it must be, cell contents as shown, no formulas.
constexpr char kCalcExport[] = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false";

bool sofficeInstalled() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// One soffice run converting `files` into `outFolder`, with a profile of its own in `profile`
// (so that it runs as root, and beside other tests).
void runSoffice(const std::string& profile, const std::vector<std::string>& options, const std::vector<std::string>& files,
                const std::string& outFolder) {
    std::string command = "soffice -env:UserInstallation=file://" + profile + " --headless --norestore --nolockcheck";
    for (const std::string& option : options) command += " " + quoted(option);
    command += " --outdir " + quoted(outFolder);
    for (const std::string& file : files) command += " " + quoted(file);
    command += " >" + quoted(profile + ".log") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string fileText(const std::string& path) {
    const std::vector<uint8_t> bytes = testdb::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

struct Table {
    std::unique_ptr<CTavrinoDoc> doc;
    TableKind kind;
    std::string name;      // the file's name without ".csv"
    std::string exported;
};

TEST(LibreOfficeCalc, RoundTripOfTheDemoDatabaseChangesNoByte) {
    if (!sofficeInstalled()) GTEST_SKIP() << "soffice is not installed (libreoffice-calc-nogui)";
    const std::string folder = testdb::TempFolder("calc");
    const std::string exports = folder + "/exports", sheets = folder + "/sheets", saved = folder + "/saved";
    for (const std::string& f : {exports, sheets, saved}) fs::create_directories(f);

    // The demo database in Latin-1, Latin-2, Cyrillic, Greek and GB 2312, both tables; and one
    // with names that Calc's defaults turn into numbers.
    std::vector<Table> tables;
    for (int code : {1, 2, 5, 7, 16}) {
        for (TableKind kind : kTableKinds) {
            auto doc = std::make_unique<CTavrinoDoc>();
            doc->nCharTableOverride = code;
            BuildDemoDatabase(*doc, folder + "/demo" + std::to_string(code));
            const std::string name = "demo" + std::to_string(code) + (IsRadio(kind) ? "_radio" : "_tv");
            tables.push_back({std::move(doc), kind, name, {}});
        }
    }
    {
        auto doc = std::make_unique<CTavrinoDoc>();
        doc->nCharTableOverride = 1;
        BuildDemoDatabase(*doc, folder + "/numbers");
        std::strcpy(doc->astTVProgram[0].acName, "007");
        std::strcpy(doc->astTVProgram[1].acName, "123456789012345678");
        tables.push_back({std::move(doc), TableKind::TV, "numbers", {}});
    }
    std::vector<std::string> csvFiles, odsFiles;
    for (Table& table : tables) {
        table.exported = BuildChannelCsv(*table.doc, table.kind);
        csvFiles.push_back(exports + "/" + table.name + ".csv");
        odsFiles.push_back(sheets + "/" + table.name + ".ods");
        testdb::WriteBytes(csvFiles.back(), std::vector<uint8_t>(table.exported.begin(), table.exported.end()));
    }

    const std::string profile = folder + "/profile";
    ASSERT_NO_FATAL_FAILURE(runSoffice(profile, {"--infilter=" + std::string(kCalcImport), "--convert-to", "ods"},
                                       csvFiles, sheets));
    ASSERT_NO_FATAL_FAILURE(runSoffice(profile, {"--convert-to", kCalcExport}, odsFiles, saved));

    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        const std::string path = saved + "/" + table.name + ".csv";
        ASSERT_TRUE(fs::exists(path)) << fileText(profile + ".log");
        const std::string text = fileText(path);
        EXPECT_NE(text, table.exported) << "Calc writes its own CSV: no quotes where none are needed, LF";
        CsvImportPlan plan;
        CsvRefusal refusal;
        ASSERT_TRUE(PlanChannelCsvImport(*table.doc, table.kind, text, plan, refusal)) << refusal.Text();
        EXPECT_EQ(plan.rows, ProgramCount(*table.doc, table.kind));
        EXPECT_TRUE(plan.skipped.empty());
        if (table.name != "numbers") {
            EXPECT_TRUE(plan.ChangesNothing()) << "every table back byte for byte";
            continue;
        }
        // What Calc made of the numbers, each warned about.
        ASSERT_EQ(plan.renames.size(), 2u);
        EXPECT_EQ(plan.suspicious, 2);
        EXPECT_EQ(CsvSuspicionText(*table.doc, plan, plan.renames[0]),
                  "line 2: \"007\" became \"7\", a number: a spreadsheet probably changed this name");
        EXPECT_EQ(CsvSuspicionText(*table.doc, plan, plan.renames[1]),
                  "line 3: \"123456789012345678\" became \"1.23456789012346E+017\", a number in E notation: a "
                  "spreadsheet probably changed this name");
        EXPECT_EQ(plan.records.size(), 2u) << "nothing else changed";
    }
}

}  // namespace
