// Files of any name: a database, an export, a printout and a listing page whose names hold a
// byte that is not UTF-8 (a degree sign from a Latin-1 machine) are opened and written under
// their own bytes, from the command line, the file dialog and the recent files, while the
// screen shows a stand-in for that byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPrinterInfo>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../core/db_builder.h"
#include "common/app_identity.h"
#include "common/command_ids.h"
#include "core/base/file_io.h"
#include "document/document_commands.h"
#include "editor_window_fixture.h"
#include "print/print_commands.h"
#include "scripted_print_dialogs.h"
#include "shell/main_frame.h"
#include "tree/left_view.h"

namespace {

namespace fs = std::filesystem;

const QString kPrefix = QString::fromLatin1(kTitlePrefix);
const QChar kStandIn = QChar::ReplacementCharacter;
// "Sat 19.2°E.sdx" as a Latin-1 machine names it.
const char kLatin1Name[] = "Sat 19.2\xB0" "E.sdx";

bool fileExists(const std::string& bytes) { return fs::exists(fs::path(bytes)); }

TEST(NativePath, CarriesEveryByteAndShowsAStandIn) {
    editortest::UseTemporarySettings();
    const struct {
        std::string bytes;
        QString shown;
    } cases[] = {
        {"/srv/plain.sdx", "/srv/plain.sdx"},
        {"/srv/caf\xC3\xA9/\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2.sdx", QString::fromUtf8("/srv/café/Київ.sdx")},
        {"/srv/19.2\xB0" "E.sdx", QStringLiteral("/srv/19.2\uFFFDE.sdx")},
        {"/srv/\xE9t\xE9/\xFF\xFE.sdx", QStringLiteral("/srv/\uFFFDt\uFFFD/\uFFFD\uFFFD.sdx")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QString carried = FromNativePath(c.bytes);
        EXPECT_EQ(ToNativePath(carried), c.bytes);
        EXPECT_EQ(ShownPath(carried), c.shown);
        // The recent files keep the carried text in the user's settings.
        QSettings(kSettingsOrganisation, kSettingsApplication).setValue("path", carried);
        EXPECT_EQ(ToNativePath(QSettings(kSettingsOrganisation, kSettingsApplication).value("path").toString()), c.bytes);
    }
}

struct FileNamesTest : EditorWindowTest {
    FileNamesTest() : EditorWindowTest(kLatin1Name) {}

    std::string inFolder(const std::string& name) const { return (fs::path(folder) / name).string(); }
    QAction* action(int id) const { return frame->Action(id); }
    QStringList recentMenuTexts() const {
        QStringList texts;
        for (int i = 0; i < cmd::kRecentFileCount; ++i)
            if (action(cmd::kFileMru1 + i)->isVisible()) texts << action(cmd::kFileMru1 + i)->text();
        return texts;
    }
};

TEST_F(FileNamesTest, TheCommandLineOpensTheFileAndTheTitleShowsAStandIn) {
    // Named relative to the current folder, as a shell passes it: the bytes of argv.
    ASSERT_TRUE(frame->OpenFromCommandLine(FromNativePath(kLatin1Name))) << prompter.messages().join(" | ").toStdString();
    EXPECT_EQ(doc->strSdxPath, dbPath);
    EXPECT_EQ(frame->windowTitle(), kPrefix + ShownPath(FromNativePath(dbPath)) + "[*]");
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral("Sat 19.2\uFFFDE.sdx[*]")));
    action(cmd::kFileClose)->trigger();

    // A current folder whose own name is not UTF-8 either.
    const std::string odd = inFolder("\xC9t\xE9");
    fs::create_directory(odd);
    const std::string inOdd = odd + "/" + kLatin1Name;
    fs::copy_file(dbPath, inOdd);
    ASSERT_EQ(::chdir(odd.c_str()), 0);
    // And a state folder under it, where the settings dump goes.
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(odd));
    EXPECT_TRUE(frame->OpenFromCommandLine(FromNativePath(kLatin1Name)));
    qputenv("XDG_STATE_HOME", stateHome);
    EXPECT_EQ(doc->strSdxPath, inOdd);
    EXPECT_TRUE(fileExists(odd + "/tavrino/log.txt")) << "the settings dump goes to the state folder";
    EXPECT_FALSE(fileExists(odd + "/log.txt")) << "not to the current folder";
}

TEST_F(FileNamesTest, TheFileDialogOpensSavesAsAndExportsUnderTheBytesOfTheName) {
    prompter.fileAnswers << FromNativePath(dbPath);
    action(cmd::kFileOpen)->trigger();
    ASSERT_EQ(doc->bDataLoaded, 1) << prompter.messages().join(" | ").toStdString();
    EXPECT_EQ(doc->strSdxPath, dbPath);

    // Save As over an existing file: the question names it with the stand-in.
    const std::string copy = inFolder("Copy 5.0\xB0W.sdx");
    testdb::WriteBytes(copy, {'o', 'l', 'd'});
    prompter.fileAnswers << FromNativePath(copy);
    prompter.questionAnswers << true;
    action(cmd::kFileSaveAs)->trigger();
    EXPECT_EQ(prompter.questions().value(0),
              QStringLiteral("%1 already exists. Do you want to replace it\uFF1F").arg(ShownPath(FromNativePath(copy))));
    EXPECT_EQ(doc->strSdxPath, copy);
    EXPECT_EQ(testdb::ReadBytes(copy), testdb::ReadBytes(dbPath)) << "the same database, under the new name";
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral("Copy 5.0\uFFFDW.sdx[*]")));

    // Export: ".txt" appended to the chosen name's bytes.
    prompter.fileAnswers << FromNativePath(inFolder("list \xB0"));
    action(cmd::kFileExportTxt)->trigger();
    EXPECT_TRUE(fileExists(inFolder("list \xB0.txt"))) << prompter.messages().join(" | ").toStdString();
    EXPECT_FALSE(fileExists(inFolder("list \xEF\xBF\xBD.txt")));
}

TEST_F(FileNamesTest, TheRecentFilesKeepTheBytesAndOpenTheFileAgain) {
    ASSERT_TRUE(frame->OpenFromCommandLine(FromNativePath(dbPath)));
    action(cmd::kFileClose)->trigger();
    EXPECT_EQ(recentMenuTexts(), QStringList{"&1 " + ShownPath(FromNativePath(dbPath))});

    // Read back from the settings by a window of a later session.
    auto laterDoc = std::make_unique<CTavrinoDoc>();
    CMainFrame later(*laterDoc, &prompter);
    later.Action(cmd::kFileMru1)->trigger();
    EXPECT_EQ(laterDoc->bDataLoaded, 1) << prompter.messages().join(" | ").toStdString();
    EXPECT_EQ(laterDoc->strSdxPath, dbPath);
    EXPECT_EQ(later.DocumentCommands().RecentFiles(), QStringList{FromNativePath(dbPath)});
}

TEST_F(FileNamesTest, PrintoutsBesideTheDatabaseTakeItsName) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    ScriptedPrintDialogs dialogs;
    frame->PrintCommands().SetDialogs(&dialogs);
    ASSERT_TRUE(frame->OpenFromCommandLine(FromNativePath(dbPath)));
    frame->show();
    QApplication::setActiveWindow(frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    // Print Direct without a printer: a PDF named after the database, and a message saying where.
    action(cmd::kFilePrintDirect)->trigger();
    const std::string pdf = inFolder("Sat 19.2\xB0" "E.pdf");
    EXPECT_TRUE(fileExists(pdf));
    EXPECT_EQ(prompter.messages(), QStringList{QString::fromLatin1(kMsgPrintedToPdf).arg(ShownPath(FromNativePath(pdf)))});

    // The print dialog proposes the next free name, and the pages go to that file.
    action(cmd::kFilePrint)->trigger();
    const std::string next = inFolder("Sat 19.2\xB0" "E (2).pdf");
    EXPECT_EQ(dialogs.proposedPdf, FromNativePath(next));
    EXPECT_TRUE(fileExists(next));
    EXPECT_EQ(testdb::ReadBytes(next).size(), testdb::ReadBytes(pdf).size());
}

TEST(ListingPages, NamesFromTheFileDialogReachTheFileSystemByteForByte) {
    const fs::path pages = fs::path(TAVRINO_SAMPLES_DIR) / "listing-pages";
    if (!fs::is_directory(pages)) GTEST_SKIP() << pages << " is not there";
    int seen = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(pages)) {
        if (entry.path().extension() != ".htm") continue;
        ++seen;
        const std::string bytes = entry.path().string();
        SCOPED_TRACE(bytes);
        // What a file dialog gives the import for the page, and what it shows.
        const QString chosen = FromNativePath(bytes);
        EXPECT_TRUE(ShownPath(chosen).contains(QStringLiteral("\uFFFDE.htm")));
        EXPECT_NE(QFile::encodeName(chosen).toStdString(), bytes) << "Qt alone would look for another file";
        std::vector<uint8_t> page;
        std::string error;
        ASSERT_TRUE(ReadWholeFile(ToNativePath(chosen), page, false, error)) << error;
        EXPECT_EQ(page.size(), entry.file_size());
    }
    EXPECT_EQ(seen, 2);
}

}  // namespace
