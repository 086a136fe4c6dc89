// tavrino-cli print, run as a program: the channel list's PDF holds the pages the editor
// prints from its list, the tree's PDF every node of the fully expanded tree; usage errors,
// unreadable databases, empty lists and unwritable files; the other commands start no Qt.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <memory>
#include <string>

#include "../core/cli_run.h"
#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/document_signals.h"
#include "core/records/favourites.h"
#include "pdf_text.h"
#include "print_test_support.h"
#include "printing/document_tree_rows.h"
#include "printing/list_print_job.h"
#include "printing/pdf_output.h"
#include "scripted_prompter.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

using testcli::CliRun;

// The command line of `args`, each quoted for the shell.
CliRun runCli(const QStringList& args, const std::string& environment = "") {
    std::string line;
    // Arguments are joined with single spaces, each passed through testcli::quoted, so a path
    // holding spaces still reaches the tool as one argument.
    for (const QString& arg : args) line += (line.empty() ? "" : " ") + testcli::quoted(arg.toStdString());
    return testcli::RunCli(line, "", environment);
}

QString path(const std::string& p) { return QString::fromStdString(p); }

// TV: "Alpha", "Beta", "Gamma" (in group 2, named "News"); radio: "Radio One". One satellite
// with two transponders.
std::string SavedDatabase(bool withRadio = true) {
    // Both transponders belong to satellite 0. Gamma alone gets the group value 1u << 1, and index
    // 1 of aucFavReName names that group "News", bounded by kFavNameLength.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500);
    testdb::AddTransponder(*doc, 0, 6, 12188, 27500, 1);
    testdb::AddProgram(*doc, kTV, 5, 101, "Alpha");
    testdb::AddProgram(*doc, kTV, 6, 102, "Beta");
    testdb::AddProgram(*doc, kTV, 5, 103, "Gamma", 1u << 1);
    if (withRadio) testdb::AddProgram(*doc, kRadio, 6, 201, "Radio One");
    std::snprintf(doc->stBoxInfo.aucFavReName[1], kFavNameLength, "News");
    RebuildFavLists(*doc);
    // The database goes to a temporary path. A failed save is recorded by EXPECT_TRUE, but the
    // path is returned anyway.
    doc->strSdxPath = testdb::TempPath("db.sdx");
    EXPECT_TRUE(doc->SaveSdxFile());
    return doc->strSdxPath;
}

// The editor's printout of all TV or radio programs of the database at `db`, read back.
std::vector<QStringList> EditorListPrintout(const std::string& db, TableKind kind, double& charPoints) {
    auto doc = std::make_unique<CTavrinoDoc>();
    // The same override is set where TheTreeHasEveryNodeExpanded opens this database again, so
    // both readings of the file are made alike.
    doc->nCharTableOverride = 1;
    EXPECT_EQ(doc->OpenDatabase(db, {.writeSettingsDump = false}), OpenResult::Ok);
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView view(notices, prompter);
    view.RefreshList(kind);
    // The whole table is listed, unfiltered, before the print job takes the view's model, so the
    // printout covers every program of the kind.
    view.ShowAllChannels();
    CListPrintJob job(*view.model());
    const std::string pdf = testdb::TempPath("editor.pdf");
    std::string error;
    // PrintToPdf returns the number of pages written, and anything above zero counts as printed.
    // On failure the message it filled in is shown.
    EXPECT_GT(PrintToPdf(job, pdf, DefaultPdfPageLayout(), error), 0) << error;
    // The character width comes from the job's text size. It is handed back to the caller so that
    // the tool's PDF is read with the same width and both page lists line up row for row.
    charPoints = printtest::TableCharPoints(job.Metrics().nTextTenths);
    return pdftext::Pages(pdf, charPoints);
}

TEST(CliPrint, TheListHasTheEditorsPages) {
    const std::string db = SavedDatabase();
    for (const TableKind kind : kTableKinds) {
        SCOPED_TRACE(IsRadio(kind) ? "radio" : "TV");
        double charPoints = 0;
        const std::vector<QStringList> editor = EditorListPrintout(db, kind, charPoints);
        const std::string pdf = testdb::TempPath("cli-list.pdf");
        QStringList args{"print", path(db), "list", path(pdf)};
        if (kind == TableKind::Radio) args << "--radio";
        const CliRun run = runCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Standard output must be exactly the output path followed by ": 1 page" and a newline.
        EXPECT_EQ(run.out, pdf + ": 1 page\n");
        const std::vector<QStringList> cli = pdftext::Pages(pdf, charPoints);
        EXPECT_EQ(cli, editor);
        ASSERT_EQ(cli.size(), 1u);
        // Exactly one line from the Index column onward must hold Gamma at index 3, the third TV
        // program in table order, or Radio One at index 1.
        EXPECT_EQ(pdftext::FromColumnOf(cli[0], "|Index|")
                      .filter(IsRadio(kind) ? " 1     Radio One " : " 3     Gamma ")
                      .size(),
                  1);
    }
}

TEST(CliPrint, TheTreeHasEveryNodeExpanded) {
    const std::string db = SavedDatabase();
    const std::string pdf = testdb::TempPath("cli-tree.pdf");
    const CliRun run = runCli({"print", path(db), "tree", path(pdf)});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    auto doc = std::make_unique<CTavrinoDoc>();
    doc->nCharTableOverride = 1;
    ASSERT_EQ(doc->OpenDatabase(db, {.writeSettingsDump = false}), OpenResult::Ok);
    const TreePrintRows rows = DocumentTreeRows(*doc);
    // The row count is asserted before the text comparison, so an extra or missing node fails
    // here.
    ASSERT_EQ(rows.rows.size(), size_t(4 + 1 + 2 + 26));
    QStringList expected;   // the text lines: a group without a name shows only its image
    for (const TreePrintRow& row : rows.rows)
        if (!row.label.isEmpty()) expected << row.label.simplified();
    QStringList printed;
    for (const QString& line : pdftext::AllLines(pdftext::Pages(pdf)))
        if (!line.trimmed().startsWith("PAGE ")) printed << line.simplified();
    EXPECT_EQ(printed, expected);
    EXPECT_TRUE(expected.contains("01 | 11836 | HOR | 27500 | Auto"));
    EXPECT_TRUE(expected.contains("News"));
}

TEST(CliPrint, RefusesWhatItCannotPrint) {
    // Without radio programs, the --radio case has nothing to print.
    const std::string db = SavedDatabase(false);
    const std::string pdf = testdb::TempPath("out.pdf");
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"unknown kind", {"print", path(db), "table", path(pdf)}, 2, "tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]"},
        {"unknown option", {"print", path(db), "list", path(pdf), "--tv"}, 2, "tavrino-cli print: FILE"},
        {"too few arguments", {"print", path(db), "list"}, 2, "wrong number of arguments"},
        {"no database", {"print", path(db + ".missing"), "list", path(pdf)}, 1, "Can't not open the file!"},
        {"no radio programs", {"print", path(db), "list", path(pdf), "--radio"}, 1, "There is nothing to print"},
        {"unwritable output", {"print", path(db), "list", path(pdf + ".d/out.pdf")}, 1, "Can not write the output!"},
    };
    // Usage errors must exit with 2 and failures to read or write with 1, and stderr must contain
    // the case's message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // No case may leave a file at the output path, including the unwritable case, which aims
        // at a path below pdf + ".d".
        EXPECT_FALSE(QFileInfo::exists(path(pdf)));
    }
}

// A platform Qt cannot load would stop any command that started Qt.
TEST(CliPrint, TheOtherCommandsStartNoQt) {
    const std::string db = SavedDatabase();
    // The info command must still exit with 0 and count the three TV programs of SavedDatabase.
    const CliRun run = runCli({"info", path(db)}, "QT_QPA_PLATFORM=no-such-platform");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("TV programs: 3"), std::string::npos);
}

}  // namespace
