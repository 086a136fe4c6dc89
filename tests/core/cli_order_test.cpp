// tavrino-cli apply-order and export-order, run as a program: what they print, what they save,
// and the references they refuse.
#include <gtest/gtest.h>

#include <filesystem>

#include "channel_test_data.h"
#include "cli_run.h"
#include "order_test_data.h"

namespace {

namespace fs = std::filesystem;
using testcli::quoted;
using testcli::RunCli;
using testdb::kRadio;
using testdb::kTV;

std::string Saved(CTavrinoDoc& doc, const std::string& name) {
    // Saves through the document itself and returns the path. EXPECT lets a failed save show up
    // while the test goes on.
    doc.strSdxPath = testdb::TempPath(name);
    EXPECT_TRUE(doc.SaveSdxFile());
    return doc.strSdxPath;
}

std::unique_ptr<CTavrinoDoc> Opened(const std::string& path) {
    auto doc = std::make_unique<CTavrinoDoc>();
    doc->nCharTableOverride = 1;
    // Reads a file back for checking, with no settings dump written beside it.
    EXPECT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;
    return doc;
}

std::string SecondLine(const std::string& text) {
    // The text between the first and second newline. With no second newline it returns the rest.
    // With no newline at all, npos + 1 wraps to 0 and the first line is returned.
    const size_t start = text.find('\n') + 1;
    return text.substr(start, text.find('\n', start) - start);
}

// A rescan of a few thousand programs, reordered, renamed in places and thinned, comes back
// into its reference's order, from a database and from the order list exported from it.
TEST(CliOrder, RescanTakesTheOrderOfADatabaseOrOfItsList) {
    // Judging by the counts below, 3000 TV and 1000 radio programs thinned by one in ten leave
    // 2700 = 2540 + 160 and 900 = 847 + 53. Each of those is matched either by key or by its
    // renamed name.
    ordertest::GeneratedPair pair = ordertest::GenerateRescan(3000, 1000);
    const std::string reference = Saved(*pair.reference, "reference.sdx");
    const std::string scan = Saved(*pair.scan, "scan.sdx");
    const std::string list = testdb::TempPath("order.txt");
    // export-order prints nothing when it succeeds; the list goes to the file only.
    const testcli::CliRun exported = RunCli("export-order " + quoted(reference) + " " + quoted(list));
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "");

    // The same scan is ordered once from the reference database and once from the list exported
    // from it. Both runs must give the same counts and the same order.
    for (const std::string& from : {reference, list}) {
        SCOPED_TRACE(from);
        const std::string out = testdb::TempPath("out.sdx");
        const testcli::CliRun run = RunCli("apply-order " + quoted(scan) + " " + quoted(from) + " " + quoted(out));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "TV: 2540 by key, 160 by name, 0 unmatched\nRadio: 847 by key, 53 by name, 0 unmatched\n");
        const auto result = Opened(out);
        for (TableKind kind : {kTV, kRadio}) {
            // Survivors lists, in reference order, the origin of every program that escaped the
            // thinning. The j-th program of the result must come from the j-th survivor.
            const std::vector<int>& survivors = pair.survivors[TableIndex(kind)];
            ASSERT_EQ(ProgramCount(*result, kind), int(survivors.size()));
            for (size_t j = 0; j < survivors.size(); ++j)
                ASSERT_EQ(ordertest::OriginOf(ProgramTable(*result, kind)[j]), survivors[j]) << j;
        }
        // Every group lists its members that survived the thinning.
        for (int g = 0; g < kFavGroupCount; ++g) {
            int members = 0;
            for (TableKind kind : {kTV, kRadio})
                for (int i = 0; i < ProgramCount(*pair.reference, kind); ++i)
                    members += (uiFavMask(ProgramTable(*pair.reference, kind)[i]) >> g & 1) && i % 10 != 9;
            EXPECT_EQ(result->astFavList[g].sTVFav + result->astFavList[g].sRadioFav, members) << "FAV" << g + 1;
        }
    }
}

TEST(CliOrder, ChoicesAndKindsAsTheOptionsSay) {
    auto referenceDoc = ordertest::ReferenceDatabase();
    auto scanDoc = ordertest::ScanDatabase();
    const std::string reference = Saved(*referenceDoc, "reference.sdx");
    const std::string scan = Saved(*scanDoc, "scan.sdx");
    // Default applies both kinds with favourites and locks. --names also takes the reference's
    // spelling ("ZDF", "Arte"). --tv or --radio limit both the printing and the reordering, so
    // with --radio the TV names keep the scan's order. --no-favourites leaves FAV1 with 1 entry.
    const struct Case {
        const char* options;
        const char* printed;
        const char* tvNames;
        int fav1Entries;   // TV and radio
    } cases[] = {
        {"", "TV: 3 by key, 1 by name, 1 unmatched\nRadio: 1 by key, 0 by name, 0 unmatched\n",
         "Das Erste,zdf ,ARTE,Sat 1,New Channel", 4},
        {" --names --tv", "TV: 3 by key, 1 by name, 1 unmatched\n", "Das Erste,ZDF,Arte,Sat 1,New Channel", 3},
        {" --radio --no-favourites --no-locks", "Radio: 1 by key, 0 by name, 0 unmatched\n",
         "ARTE,New Channel,zdf ,Das Erste,Sat 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const std::string out = testdb::TempPath("out.sdx");
        const testcli::CliRun run =
            RunCli("apply-order " + quoted(scan) + " " + quoted(reference) + " " + quoted(out) + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.printed);
        const auto result = Opened(out);
        EXPECT_EQ(testdb::TableNames(*result, kTV, ","), c.tvNames);
        EXPECT_EQ(result->astFavList[0].sTVFav + result->astFavList[0].sRadioFav, c.fav1Entries);
    }
}

TEST(CliOrder, EmptyReferenceChangesNothingAndSaysSo) {
    auto scanDoc = ordertest::ScanDatabase();
    const std::string scan = Saved(*scanDoc, "scan.sdx");
    const std::string empty = testdb::TempPath("empty.sdx");
    // `new` writes a database with no programs, so nothing in the scan can match.
    ASSERT_EQ(RunCli("new " + quoted(empty)).exitCode, 0);
    const std::string out = testdb::TempPath("out.sdx");
    const std::string converted = testdb::TempPath("converted.sdx");
    const testcli::CliRun run = RunCli("apply-order " + quoted(scan) + " " + quoted(empty) + " " + quoted(out));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "TV: 0 by key, 0 by name, 5 unmatched\nRadio: 0 by key, 0 by name, 1 unmatched\n");
    ASSERT_EQ(RunCli("convert " + quoted(scan) + " " + quoted(converted)).exitCode, 0);
    // Every program unmatched gives the same bytes as a plain convert of the scan: the order is
    // left untouched.
    EXPECT_EQ(testdb::ReadBytes(out), testdb::ReadBytes(converted));
}

TEST(CliOrder, ReferenceThatCannotBeReadWritesNothing) {
    auto scanDoc = ordertest::ScanDatabase();
    const std::string scan = Saved(*scanDoc, "scan.sdx");
    const std::string brokenList = testdb::TempPath("broken.txt");
    testdb::WriteBytes(brokenList, {'T', 'a', 'v', 'r', 'i', 'n', 'o', ' ', 'o', 'r', 'd', 'e', 'r', ' ', 'l', 'i', 's',
                                    't', ' ', '1', '\n', 'T', 'V', '\n'});
    const struct Case {
        std::string reference;
        const char* message;
        std::string reason;
    } cases[] = {
        {testdb::TempPath("missing.sdx"), "Can't not open the file!", ""},
        {brokenList, "This file is not a correct file,please select another!",
         brokenList + ": line 2: a TV line has 9 fields separated by tabs, this one has 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        const std::string out = testdb::TempPath("never.sdx");
        const testcli::CliRun run = RunCli("apply-order " + quoted(scan) + " " + quoted(c.reference) + " " + quoted(out));
        EXPECT_EQ(run.exitCode, 1);
        // The first line of standard error is the message; a reason, where one is given, follows
        // on the second line.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
        if (!c.reason.empty()) {
            EXPECT_EQ(SecondLine(run.err), c.reason);
        }
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(CliOrder, WrongArgumentsExitWithTwo) {
    auto doc = ordertest::ScanDatabase();
    const std::string db = quoted(Saved(*doc, "scan.sdx"));
    // Exit 2 covers a missing OUT, --tv with --radio, --name (only --names exists), a fourth file,
    // export-order without its list, and --backup on export-order.
    for (const std::string& args : {"apply-order " + db + " " + db, "apply-order " + db + " " + db + " x.sdx --tv --radio",
                                    "apply-order " + db + " " + db + " x.sdx --name",
                                    "apply-order " + db + " " + db + " x.sdx y.sdx", "export-order " + db,
                                    "export-order " + db + " x.txt --backup=one"}) {
        SCOPED_TRACE(args);
        const testcli::CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("Usage: tavrino-cli"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
