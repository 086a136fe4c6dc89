// The File commands in the main window, driven through its actions: the settings dump that
// each Open writes (to the state folder, never over a file of the user's) and its export.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <string>
#include <vector>

#include "command_ids.h"
#include "editor_window_fixture.h"
#include "settings_dump.h"

namespace {

namespace fs = std::filesystem;
using editortest::q;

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

}  // namespace
