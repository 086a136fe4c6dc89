// The File commands in the main window, driven through its actions: Open, New and the recent
// files with a database open; the title's mark of unsaved changes and the Save it enables;
// the settings dump that each Open writes (to the
// state folder, never over a file of the user's) and its export; a database on read-only media.
#include <gtest/gtest.h>

#include <QAction>
#include <QStatusBar>
#include <filesystem>
#include <string>
#include <vector>

#include "../core/read_only_folder.h"
#include "common/command_ids.h"
#include "core/edits/favourite_commands.h"
#include "core/format/settings_dump.h"
#include "document/document_commands.h"
#include "editor_window_fixture.h"
#include "tree/left_view.h"

namespace {

namespace fs = std::filesystem;
using editortest::q;

const QString kPrefix = QString::fromLatin1(kTitlePrefix);

struct FileCommandsWindowTest : EditorWindowTest {
    QAction* action(int id) const { return frame->Action(id); }
    std::string inFolder(const std::string& name) const { return (fs::path(folder) / name).string(); }

    void openWithTheDialog(const std::string& path) {
        prompter.fileAnswers << q(path);
        action(cmd::kFileOpen)->trigger();
        ASSERT_EQ(doc->bDataLoaded, 1) << prompter.messages().join(" | ").toStdString();
    }
    std::string text(const std::string& path) const {
        const std::vector<uint8_t> bytes = testdb::ReadBytes(path);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(FileCommandsWindowTest, OpenNewAndRecentFilesWithADatabaseOpenCloseItFirst) {
    const std::string other = inFolder("other.sdx");
    editortest::WriteSampleDatabase(other);
    const std::vector<uint8_t> otherBytes = testdb::ReadBytes(other);
    const Prompter::Answer cancel = Prompter::Answer::Cancel;
    openWithTheDialog(dbPath);
    for (int id : {cmd::kFileNew, cmd::kFileOpen, cmd::kFileMru1}) EXPECT_TRUE(action(id)->isEnabled()) << id;

    // Unchanged: nothing to ask.
    openWithTheDialog(other);
    EXPECT_EQ(doc->strSdxPath, other);
    EXPECT_TRUE(prompter.questions().isEmpty());
    ASSERT_EQ(frame->DocumentCommands().RecentFiles(), (QStringList{q(other), q(dbPath)}));

    // Changed: the close question first. Escape keeps the database and opens nothing, and a
    // cancelled file dialog asks nothing at all.
    StoreFavGroupName(*doc, 0, "Changed");
    prompter.shown.clear();
    prompter.fileAnswers << q(dbPath) << "";
    prompter.questionAnswers << cancel << cancel;
    action(cmd::kFileOpen)->trigger();
    action(cmd::kFileMru1 + 1)->trigger();
    action(cmd::kFileOpen)->trigger();
    EXPECT_EQ(prompter.questions(), QStringList(2, "Do you want to save changed data ?"));
    EXPECT_TRUE(prompter.shown[1].cancellable) << "after the file dialog";
    EXPECT_EQ(doc->strSdxPath, other);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[0], "Changed");
    EXPECT_EQ(frame->windowTitle(), kPrefix + q(other) + "[*]");
    EXPECT_EQ(frame->DocumentCommands().RecentFiles(), (QStringList{q(other), q(dbPath)}));

    // No: the changes go and the chosen file opens; Yes saves them first.
    prompter.fileAnswers << q(dbPath);
    prompter.questionAnswers << false;
    action(cmd::kFileOpen)->trigger();
    EXPECT_EQ(doc->strSdxPath, dbPath);
    EXPECT_EQ(testdb::ReadBytes(other), otherBytes);
    StoreFavGroupName(*doc, 0, "Kept");
    prompter.questionAnswers << true;
    action(cmd::kFileMru1 + 1)->trigger();   // other.sdx
    EXPECT_EQ(doc->strSdxPath, other);
    EXPECT_FALSE(doc->IsModified());
    auto saved = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(saved->OpenDatabase(dbPath), OpenResult::Ok);
    EXPECT_STREQ(saved->stBoxInfo.aucFavReName[0], "Kept");

    // New asks the same.
    StoreFavGroupName(*doc, 0, "Changed");
    prompter.fileAnswers << q(inFolder("fresh"));
    prompter.questionAnswers << false;
    action(cmd::kFileNew)->trigger();
    EXPECT_EQ(doc->strSdxPath, inFolder("fresh.sdx"));
    EXPECT_EQ(testdb::ReadBytes(other), otherBytes);

    // An open that fails after the close leaves no database open, as after Close.
    prompter.shown.clear();
    prompter.fileAnswers << q(inFolder("missing.sdx"));
    prompter.questionAnswers << false;
    action(cmd::kFileOpen)->trigger();
    EXPECT_EQ(prompter.messages(), QStringList{"Can't not open the file!"});
    EXPECT_EQ(doc->bDataLoaded, 0);
    EXPECT_EQ(frame->windowTitle(), kPrefix);
    EXPECT_EQ(frame->GetLeftView()->TreeModel().SatelliteNodeCount(), 0);
    EXPECT_TRUE(prompter.questionAnswers.isEmpty());
}

TEST_F(FileCommandsWindowTest, TheTitleMarksUnsavedChangesAndSaveWaitsForThem) {
    EXPECT_FALSE(action(cmd::kFileSave)->isEnabled());
    openWithTheDialog(dbPath);
    EXPECT_EQ(frame->windowTitle(), kPrefix + q(dbPath) + "[*]");
    auto expectChanged = [&](bool changed) {
        EXPECT_EQ(frame->isWindowModified(), changed);
        EXPECT_EQ(action(cmd::kFileSave)->isEnabled(), changed);
        EXPECT_EQ(frame->accessibleName(), kPrefix + q(dbPath) + (changed ? "*" : ""));
    };
    expectChanged(false);

    StoreFavGroupName(*doc, 0, "Changed");
    expectChanged(true);
    // Undo back to the state of the file leaves nothing to save.
    action(cmd::kEditUndo)->trigger();
    expectChanged(false);
    action(cmd::kEditRedo)->trigger();
    expectChanged(true);

    action(cmd::kFileSave)->trigger();
    expectChanged(false);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Saved " + q(dbPath));

    // A new database is unsaved from the start; without a database there is no mark.
    action(cmd::kFileClose)->trigger();
    EXPECT_EQ(frame->windowTitle(), kPrefix);
    EXPECT_FALSE(frame->isWindowModified());
    const std::string fresh = inFolder("fresh.sdx");
    prompter.fileAnswers << q(fresh);
    action(cmd::kFileNew)->trigger();
    EXPECT_EQ(frame->windowTitle(), kPrefix + q(fresh) + "[*]");
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_TRUE(action(cmd::kFileSave)->isEnabled());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(FileCommandsWindowTest, OpenLeavesALogTxtBesideTheProgramUntouched) {
    // Started from the desktop menu, the current folder is the user's home folder.
    const std::string usersLog = inFolder("log.txt");
    testdb::WriteBytes(usersLog, {'m', 'i', 'n', 'e'});
    openWithTheDialog(dbPath);
    EXPECT_EQ(text(usersLog), "mine");
    const fs::path dump = fs::path(qgetenv("XDG_STATE_HOME").toStdString()) / "tavrino" / "log.txt";
    EXPECT_EQ(text(dump.string()), BuildBoxInfoDump(doc->stBoxInfo));
}

TEST_F(FileCommandsWindowTest, ExportSettingsDumpWritesTheDumpWhereTheUserChooses) {
    QAction* exportDump = action(cmd::kFileExportSettingsDump);
    EXPECT_FALSE(exportDump->isEnabled()) << "no database";
    // A new database has no receiver settings of a file yet; once saved it has.
    prompter.fileAnswers << q(inFolder("new.sdx"));
    action(cmd::kFileNew)->trigger();
    EXPECT_FALSE(exportDump->isEnabled()) << "a new database";
    action(cmd::kFileSave)->trigger();
    EXPECT_TRUE(exportDump->isEnabled()) << "saved";
    action(cmd::kFileClose)->trigger();

    openWithTheDialog(dbPath);
    ASSERT_TRUE(exportDump->isEnabled());
    const std::string chosen = inFolder("settings.txt");
    prompter.fileAnswers << q(chosen);
    exportDump->trigger();
    const Prompter::FileRequest request = prompter.fileRequests.constLast();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Export Settings Dump");
    EXPECT_EQ(request.initialName, "log.txt");
    EXPECT_EQ(request.folder, q(folder));
    EXPECT_EQ(text(chosen), BuildBoxInfoDump(doc->stBoxInfo));

    // A file that exists is asked about: No asks for another name, Yes replaces it.
    const std::string existing = inFolder("log.txt");
    testdb::WriteBytes(existing, {'m', 'i', 'n', 'e'});
    prompter.shown.clear();
    prompter.fileAnswers << q(existing) << "";
    prompter.questionAnswers << false;
    exportDump->trigger();
    EXPECT_EQ(prompter.questions(), QStringList{q(existing) + " already exists. Do you want to replace it\uFF1F"});
    EXPECT_EQ(text(existing), "mine");
    prompter.fileAnswers << q(existing);
    prompter.questionAnswers << true;
    exportDump->trigger();
    EXPECT_EQ(text(existing), BuildBoxInfoDump(doc->stBoxInfo));

    // A file that cannot be written says so.
    prompter.shown.clear();
    prompter.fileAnswers << q(inFolder("no such folder/log.txt"));
    exportDump->trigger();
    ASSERT_EQ(prompter.messages(), QStringList{"Can not write file!\n" + q(inFolder("no such folder/log.txt"))});
    EXPECT_EQ(prompter.shown.constLast().icon, Prompter::Icon::Error);
    EXPECT_FALSE(prompter.shown.constLast().detail.isEmpty());
}

TEST_F(FileCommandsWindowTest, ADatabaseOnReadOnlyMediaOpensAndSaveOffersAnotherFile) {
    const std::string media = inFolder("media");
    fs::create_directories(media);
    const std::string database = media + "/db.sdx";
    editortest::WriteSampleDatabase(database);
    const std::vector<uint8_t> original = testdb::ReadBytes(database);
    testdb::ReadOnlyFolder readOnly(media);
    ASSERT_TRUE(readOnly.Ok()) << readOnly.Error();

    openWithTheDialog(database);
    EXPECT_TRUE(prompter.messages().isEmpty());
    StoreFavGroupName(*doc, 0, "Changed");

    // Save says that it cannot write there, and why, and offers another file; No keeps all.
    prompter.questionAnswers << false;
    action(cmd::kFileSave)->trigger();
    ASSERT_EQ(prompter.messages(), QStringList{"Can not save file!"});
    EXPECT_EQ(prompter.shown[1].icon, Prompter::Icon::Error);
    EXPECT_TRUE(prompter.shown[1].detail.startsWith("cannot create a file in " + q(media)))
        << prompter.shown[1].detail.toStdString();
    EXPECT_EQ(prompter.questions(), QStringList{"Do you want to save the database under another name?"});
    EXPECT_TRUE(doc->IsModified());
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[0], "Changed");
    EXPECT_EQ(testdb::ReadBytes(database), original);

    // Yes: Save As, and the database belongs to the file it was saved to.
    const std::string copy = inFolder("copy.sdx");
    prompter.questionAnswers << true;
    prompter.fileAnswers << q(copy);
    action(cmd::kFileSave)->trigger();
    EXPECT_EQ(prompter.fileRequests.constLast().title, "Select File");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->strSdxPath, copy);
    EXPECT_EQ(testdb::ReadBytes(database), original);
    auto saved = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(saved->OpenDatabase(copy), OpenResult::Ok);
    EXPECT_STREQ(saved->stBoxInfo.aucFavReName[0], "Changed");
    EXPECT_TRUE(prompter.questionAnswers.isEmpty());
}

}  // namespace
