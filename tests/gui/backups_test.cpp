// Backups from the window: File > Backups... chooses and stores which backups a save keeps,
// File > Save keeps the file as it was opened, and a backup that cannot be made asks before
// the file is saved without one.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <filesystem>

#include "common/command_ids.h"
#include "core/document/edit_transaction.h"
#include "document/backup_dlg.h"
#include "document/backup_settings.h"
#include "editor_window_fixture.h"

namespace {

namespace fs = std::filesystem;

using editortest::q;

struct BackupsTest : EditorWindowTest {
    std::vector<uint8_t> original;

    void SetUp() override {
        EditorWindowTest::SetUp();
        original = testdb::ReadBytes(dbPath);
    }

    void trigger(int id) { frame->Action(id)->trigger(); }
    void open() { ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath))) << prompter.messages().join(" | ").toStdString(); }
    // An edit of the open database, as every command makes one.
    void edit(uint16_t lnbLow) {
        EditTransaction tx(*doc, "Edit Satellite");
        tx.Satellite(0).usLnbFreqLow = lnbLow;
        tx.Commit();
    }
    // Answers File > Backups... with `choose` on the dialog's controls, then OK or Cancel.
    void answerBackupsDialog(const std::function<void(CBackupDlg&)>& choose, bool ok) {
        prompter.dialogAnswers << [choose, ok](QDialog& dialog) {
            auto& dlg = dynamic_cast<CBackupDlg&>(dialog);
            dlg.UpdateData(false);
            choose(dlg);
            if (ok) dlg.accept(); else dlg.reject();
            return dlg.result();
        };
    }
};

template <typename T>
T* control(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST_F(BackupsTest, TheDialogChoosesWhichBackupsASaveKeepsAndTheSettingsKeepIt) {
    QAction* command = frame->Action(cmd::kFileBackups);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "Bac&kups...");
    EXPECT_EQ(command->objectName(), "actionFileBackups");
    EXPECT_TRUE(command->isEnabled()) << "chosen with or without a database open";
    const BackupOptions untouched = LoadBackupOptions();
    EXPECT_EQ(untouched.mode, BackupMode::One) << "one backup until the user chooses";

    // What the dialog shows, and the numbered choice with three backups.
    open();
    answerBackupsDialog(
        [](CBackupDlg& dlg) {
            EXPECT_EQ(dlg.windowTitle(), "Backups");
            auto* off = control<QRadioButton>(dlg, "offRadio");
            auto* one = control<QRadioButton>(dlg, "oneRadio");
            auto* numbered = control<QRadioButton>(dlg, "numberedRadio");
            auto* count = control<QSpinBox>(dlg, "countSpin");
            EXPECT_EQ(off->text(), "&No backup");
            EXPECT_EQ(one->text(), "&One backup: db.sdx.bak");
            EXPECT_EQ(numbered->text(), "N&umbered backups: db.sdx.bak, db.sdx.1.bak, ...");
            for (QWidget* w : std::initializer_list<QWidget*>{off, one, numbered, count})
                EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
            EXPECT_EQ(control<QLabel>(dlg, "countLabel")->buddy(), count);
            EXPECT_TRUE(one->isChecked());
            EXPECT_FALSE(count->isEnabled()) << "the count belongs to numbered backups";
            numbered->setChecked(true);
            EXPECT_TRUE(count->isEnabled());
            count->setValue(3);
        },
        true);
    trigger(cmd::kFileBackups);
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    EXPECT_EQ(settings.value("Backups/Mode").toString(), "numbered");
    EXPECT_EQ(settings.value("Backups/Count").toInt(), 3);

    // Shown again with the stored choice; Cancel keeps it.
    answerBackupsDialog(
        [](CBackupDlg& dlg) {
            EXPECT_TRUE(control<QRadioButton>(dlg, "numberedRadio")->isChecked());
            EXPECT_EQ(control<QSpinBox>(dlg, "countSpin")->value(), 3);
            control<QRadioButton>(dlg, "offRadio")->setChecked(true);
        },
        false);
    trigger(cmd::kFileBackups);
    EXPECT_EQ(LoadBackupOptions().mode, BackupMode::Numbered);

    answerBackupsDialog([](CBackupDlg& dlg) { control<QRadioButton>(dlg, "offRadio")->setChecked(true); }, true);
    trigger(cmd::kFileBackups);
    EXPECT_EQ(LoadBackupOptions().mode, BackupMode::Off);
    EXPECT_EQ(LoadBackupOptions().nCount, 3) << "the count is kept for the next time";
    EXPECT_TRUE(prompter.dialogAnswers.isEmpty());
}

TEST_F(BackupsTest, FileSaveKeepsTheFileAsItWasOpened) {
    StoreBackupOptions({BackupMode::Numbered, 2});
    open();
    edit(9000);
    trigger(cmd::kFileSave);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(testdb::ReadBytes(dbPath + ".bak"), original);
    const std::vector<uint8_t> firstSave = testdb::ReadBytes(dbPath);
    EXPECT_NE(firstSave, original);

    edit(9100);
    trigger(cmd::kFileSave);
    EXPECT_EQ(testdb::ReadBytes(dbPath + ".bak"), original) << "one backup per opened file";
    EXPECT_FALSE(fs::exists(dbPath + ".1.bak"));

    // Opened again: the next save keeps the last session's file, and the one before moves on.
    const std::vector<uint8_t> lastSession = testdb::ReadBytes(dbPath);
    trigger(cmd::kFileClose);
    open();
    edit(9200);
    trigger(cmd::kFileSave);
    EXPECT_EQ(testdb::ReadBytes(dbPath + ".bak"), lastSession);
    EXPECT_EQ(testdb::ReadBytes(dbPath + ".1.bak"), original);
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.messages().join(" | ").toStdString();
}

TEST_F(BackupsTest, ABackupThatCannotBeMadeAsksBeforeSavingWithout) {
    fs::create_directories(dbPath + ".bak/inside");   // where the backup would go
    open();
    edit(9000);

    // Save: No leaves the file and the changes as they are.
    prompter.questionAnswers << false;
    trigger(cmd::kFileSave);
    ASSERT_EQ(prompter.questions().size(), 1);
    const QString question = prompter.questions().constLast();
    EXPECT_TRUE(question.startsWith("The backup of " + q(dbPath) + " could not be made, so the file has not been changed."))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith("Save without a backup?"));
    EXPECT_EQ(testdb::ReadBytes(dbPath), original);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(prompter.messages().isEmpty()) << "declined, not failed";

    // Close: saving is wanted, but not without the backup: the database stays open.
    prompter.questionAnswers << true << false;
    trigger(cmd::kFileClose);
    EXPECT_EQ(doc->bDataLoaded, 1);
    EXPECT_EQ(testdb::ReadBytes(dbPath), original);

    // Yes saves without it; later saves of the same file ask nothing.
    prompter.questionAnswers << true;
    trigger(cmd::kFileSave);
    EXPECT_NE(testdb::ReadBytes(dbPath), original);
    EXPECT_FALSE(doc->IsModified());
    edit(9100);
    const qsizetype asked = prompter.questions().size();
    trigger(cmd::kFileSave);
    EXPECT_EQ(prompter.questions().size(), asked);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_TRUE(prompter.questionAnswers.isEmpty());
}

}  // namespace
