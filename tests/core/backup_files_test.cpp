// Backups of the file a save replaces: their names, the numbered rotation, their permissions,
// failures that leave everything as it was, the first save that makes one, and folders that
// take no new file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/format/backup_files.h"
#include "db_builder.h"
#include "ordinary_user.h"

namespace {

namespace fs = std::filesystem;

// Turns a text into the bytes that testdb::WriteBytes takes, one byte per char.
std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
// Reads the whole file back as text, so that contents can be compared with string literals.
std::string textOf(const std::string& path) {
    const std::vector<uint8_t> bytes = testdb::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Gives the bare names of every entry in the folder, folders included, sorted so that a comparison
// with a literal list does not depend on the order in which the directory iterator returns them.
std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Masks st_mode with 07777, which keeps the permission bits together with the setuid, setgid and
// sticky bits and drops the file-type bits. If stat fails, the EXPECT records a failure and the
// zero-initialised mode gives 0.
unsigned permissionsOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Backup number 0 is the plain ".bak" name. A number n above 0 puts ".n" before ".bak" and keeps
// the case of the file's own extension.
TEST(BackupFiles, NamesAndModes) {
    EXPECT_EQ(BackupFileName("/data/db.sdx", 0), "/data/db.sdx.bak");
    EXPECT_EQ(BackupFileName("/data/db.sdx", 1), "/data/db.sdx.1.bak");
    EXPECT_EQ(BackupFileName("db.SDX", 12), "db.SDX.12.bak");

    // Off keeps no file whatever its count, and One keeps exactly one. Numbered keeps its count
    // held to 1..99, so 0 keeps 1 and 500 keeps 99.
    const struct { BackupOptions options; int kept; } cases[] = {
        {{BackupMode::Off, 7}, 0},      {{BackupMode::One, 7}, 1},         {{BackupMode::Numbered, 7}, 7},
        {{BackupMode::Numbered, 1}, 1}, {{BackupMode::Numbered, 0}, 1},    {{BackupMode::Numbered, 500}, 99},
    };
    for (const auto& c : cases) EXPECT_EQ(c.options.FilesKept(), c.kept);
    // Each mode's name reads back as the same mode.
    for (BackupMode mode : {BackupMode::Off, BackupMode::One, BackupMode::Numbered})
        EXPECT_EQ(BackupModeFromName(BackupModeName(mode)), mode);
    // The upper-case spelling is not accepted, so the lookup is case sensitive.
    EXPECT_EQ(BackupModeFromName("ONE"), std::nullopt);
}

// Runs two rounds with One. Each round the single .bak is replaced by the current contents, and
// the database itself is never modified.
TEST(KeepBackup, OneBackupHoldsTheFileWithItsPermissions) {
    const std::string folder = testdb::TempFolder("one");
    const std::string path = folder + "/db.sdx";
    std::string error;
    const BackupOptions one{BackupMode::One};
    for (const char* contents : {"first", "second"}) {
        testdb::WriteBytes(path, bytesOf(contents));
        // The mode is set after each write, because the write may create the file with another
        // mode; KeepBackup must then copy 0640 onto the backup.
        ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        ASSERT_TRUE(KeepBackup(path, one, error)) << error;
        EXPECT_EQ(textOf(path + ".bak"), contents);
        EXPECT_EQ(textOf(path), contents) << "the file itself is left alone";
    }
    // Checked after the second round, so the backup made over an existing .bak also gets the
    // file's mode.
    EXPECT_EQ(permissionsOf(path + ".bak"), 0640u) << "a private database keeps a private backup";
    // One mode makes no numbered file: the folder holds the database and its .bak only.
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{"db.sdx", "db.sdx.bak"}));
}

// Three kept. Each new backup pushes the older ones one number up, and the fourth would-be backup
// is dropped.
TEST(KeepBackup, NumberedBackupsMoveOnAndTheOldestGoes) {
    const std::string folder = testdb::TempFolder("numbered");
    const std::string path = folder + "/db.sdx";
    const BackupOptions three{BackupMode::Numbered, 3};
    // Each step: the file's contents, then the newest to the oldest backup after keeping it.
    const struct { const char* file; std::vector<std::string> backups; } steps[] = {
        {"A", {"A"}},
        {"B", {"B", "A"}},
        {"C", {"C", "B", "A"}},
        {"D", {"D", "C", "B"}},
    };
    // SCOPED_TRACE labels any failure with the step's contents.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.file);
        testdb::WriteBytes(path, bytesOf(step.file));
        std::string error;
        ASSERT_TRUE(KeepBackup(path, three, error)) << error;
        // Backup number n is the n-th newest. For step "C" that is .bak = C, .1.bak = B and .2.bak
        // = A.
        for (size_t n = 0; n < step.backups.size(); ++n) EXPECT_EQ(textOf(BackupFileName(path, int(n))), step.backups[n]);
        // One database plus the backups, so after "D" the folder still holds four entries.
        EXPECT_EQ(folderEntries(folder).size(), 1 + step.backups.size());
    }
    // Number 3 would be a fourth backup, and with three kept it never appears.
    EXPECT_FALSE(fs::exists(BackupFileName(path, 3)));
}

// Two cases return true and create nothing: no file to back up, and backups turned off.
TEST(KeepBackup, NothingToKeepMakesNoFile) {
    const std::string folder = testdb::TempFolder("nothing");
    std::string error;
    // A path that does not exist counts as success, not as an error.
    EXPECT_TRUE(KeepBackup(folder + "/missing.sdx", {BackupMode::Numbered, 3}, error)) << error;
    testdb::WriteBytes(folder + "/db.sdx", bytesOf("data"));
    EXPECT_TRUE(KeepBackup(folder + "/db.sdx", {BackupMode::Off}, error)) << error;
    // Neither call above left a backup behind.
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"db.sdx"});
}

// The rotation must move .1.bak onto .2.bak, but that name is taken by a folder, so the whole
// backup fails before any file is touched.
TEST(KeepBackup, AFailedMoveLeavesEveryFileAsItWas) {
    const std::string folder = testdb::TempFolder("blocked");
    const std::string path = folder + "/db.sdx";
    testdb::WriteBytes(path, bytesOf("current"));
    testdb::WriteBytes(BackupFileName(path, 0), bytesOf("newest"));
    testdb::WriteBytes(BackupFileName(path, 1), bytesOf("older"));
    // A folder in the oldest backup's place: nothing can be moved there.
    fs::create_directories(BackupFileName(path, 2) + "/inside");

    std::string error;
    // Returns false and fills error rather than making a partial rotation.
    EXPECT_FALSE(KeepBackup(path, {BackupMode::Numbered, 3}, error));
    // The message names the backup that was to be made, the plain .bak, not the blocked .2.bak.
    EXPECT_NE(error.find("the backup " + path + ".bak could not be made"), std::string::npos) << error;
    // The database and both earlier backups keep their contents: nothing was moved before the
    // failure.
    EXPECT_EQ(textOf(path), "current");
    EXPECT_EQ(textOf(BackupFileName(path, 0)), "newest");
    EXPECT_EQ(textOf(BackupFileName(path, 1)), "older");
    // Four entries: the database, the two backups and the blocking folder, with nothing else.
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{"db.sdx", "db.sdx.1.bak", "db.sdx.2.bak", "db.sdx.bak"}))
        << "no temporary file is left";
}

// ------------------------------------------------------------------------------------------
// Saving with backups
// ------------------------------------------------------------------------------------------

// A database file written by an earlier session, opened again.
struct SavedDatabase : testing::Test {
    // Each fixture gets its own temporary folder. The members are initialised in declaration
    // order, so folder must come before path.
    std::string folder = testdb::TempFolder("saves");
    std::string path = folder + "/db.sdx";
    // The bytes of the file as the earlier session saved it; every backup of the first save after
    // opening must equal them.
    std::vector<uint8_t> original;
    // The document under test, a different object from the one that wrote the file.
    std::unique_ptr<CTavrinoDoc> doc = std::make_unique<CTavrinoDoc>();

    // Writes the database with a separate document, then opens that file in doc. The backup logic
    // therefore sees a file that existed before this session.
    void SetUp() override {
        auto earlier = testdb::NewDoc();
        testdb::AddSatellite(*earlier, "Astra", 192);
        earlier->strSdxPath = path;
        // SaveSdxFile writes to strSdxPath, so the path must be set first.
        ASSERT_TRUE(earlier->SaveSdxFile()) << earlier->strLastError;
        original = testdb::ReadBytes(path);
        // Opening with writeSettingsDump off keeps the folder to the database and its backups.
        ASSERT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;
        doc->nCharTableOverride = 1;
    }

    // A change, so that each save writes other bytes.
    std::vector<uint8_t> changeAndSave(const BackupOptions& backup) {
        // Without a change the next save could write the same bytes and hide whether it kept a
        // backup.
        testdb::AddSatellite(*doc, "Hotbird", 130);
        // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions that return
        // void.
        EXPECT_EQ(doc->SaveDatabase(backup), SaveResult::Ok) << doc->strLastError;
        // The bytes as saved, read back from disk.
        return testdb::ReadBytes(path);
    }
};

// A backup is due once per opened file: the first save keeps one, and later saves in the same
// session do not.
TEST_F(SavedDatabase, OnlyTheFirstSaveAfterOpenMakesABackup) {
    const BackupOptions numbered{BackupMode::Numbered, 5};
    // Right after opening, nothing has been backed up yet.
    EXPECT_TRUE(doc->IsBackupDue());
    changeAndSave(numbered);
    EXPECT_EQ(testdb::ReadBytes(path + ".bak"), original);
    // A save that kept its backup clears the flag.
    EXPECT_FALSE(doc->IsBackupDue());
    changeAndSave(numbered);
    // The second save must not overwrite the .bak with the first save's output.
    EXPECT_EQ(testdb::ReadBytes(path + ".bak"), original) << "the file as it was opened stays the backup";
    // Nor does it rotate: no numbered backup appears.
    EXPECT_FALSE(fs::exists(BackupFileName(path, 1)));

    // Opened again: the next save keeps the file of the last session.
    ASSERT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok);
    // The file as the previous session left it, after its two saves.
    const std::vector<uint8_t> lastSession = testdb::ReadBytes(path);
    // With Numbered, the new backup pushes the old one to .1.bak: .bak holds lastSession and
    // .1.bak holds original.
    changeAndSave(numbered);
    EXPECT_EQ(testdb::ReadBytes(path + ".bak"), lastSession);
    EXPECT_EQ(testdb::ReadBytes(BackupFileName(path, 1)), original);
}

// Pointing the document at another existing file makes a backup due again. The first save to that
// file keeps a backup of that file's own contents.
TEST_F(SavedDatabase, SavingUnderAnotherNameBacksUpTheFileItReplaces) {
    // After this save no backup is due for db.sdx, so the check below shows that the new path
    // alone makes one due.
    changeAndSave({BackupMode::One});
    const std::string other = folder + "/other.sdx";
    testdb::WriteBytes(other, bytesOf("someone else's file"));
    doc->strSdxPath = other;   // Save As
    EXPECT_TRUE(doc->IsBackupDue());
    ASSERT_EQ(doc->SaveDatabase({BackupMode::One}), SaveResult::Ok) << doc->strLastError;
    // The backup holds the replaced file, not anything from this database.
    EXPECT_EQ(textOf(other + ".bak"), "someone else's file");
    EXPECT_FALSE(doc->IsBackupDue());

    // The same file by another name is no other file.
    doc->strSdxPath = folder + "/./other.sdx";
    // The path differs as text from the one just saved, yet no backup is due, so the comparison
    // does not go by the path string alone.
    EXPECT_FALSE(doc->IsBackupDue());
}

// NewDatabase on the path of the opened file still leaves a backup due. The first save keeps the
// file it overwrites.
TEST_F(SavedDatabase, ANewDatabaseBacksUpTheFileItsFirstSaveReplaces) {
    doc->NewDatabase(path);
    ASSERT_EQ(doc->SaveDatabase({BackupMode::One}), SaveResult::Ok) << doc->strLastError;
    EXPECT_EQ(testdb::ReadBytes(path + ".bak"), original);
}

// While the backup cannot be made, the save refuses to write. A save with backups off then writes
// and clears the due flag.
TEST_F(SavedDatabase, AFailedBackupWritesNothingUntilTheUserSavesWithout) {
    fs::create_directories(path + ".bak/inside");   // a folder where the backup would go
    // A change, so that a successful save would write bytes other than original.
    testdb::AddSatellite(*doc, "Hotbird", 130);
    // With One, the backup would go to path + ".bak", which is now a folder.
    EXPECT_EQ(doc->SaveDatabase({BackupMode::One}), SaveResult::BackupFailed);
    EXPECT_NE(doc->strLastError.find("could not be made"), std::string::npos) << doc->strLastError;
    // The backup comes before the write, and its failure stops the write: the file is byte for
    // byte as opened.
    EXPECT_EQ(testdb::ReadBytes(path), original);
    EXPECT_TRUE(doc->IsBackupDue()) << "the next save tries again";

    // With backups off no .bak is needed, so the save goes through.
    ASSERT_EQ(doc->SaveDatabase({BackupMode::Off}), SaveResult::Ok) << doc->strLastError;
    EXPECT_NE(testdb::ReadBytes(path), original);
    EXPECT_FALSE(doc->IsBackupDue()) << "the file is replaced: later saves keep no backup of it";
}

// The new file is written after the backup, and here that write fails. The backup already made
// must count, so the retry neither repeats it nor rotates it.
TEST_F(SavedDatabase, ABackupMadeBeforeAFailedSaveIsNotMadeAgain) {
    // A file-size limit that the backup (the old file's size) fits and the larger new file
    // does not.
    for (int i = 0; i < 40; ++i) testdb::AddSatellite(*doc, "Satellite with a name", uint32_t(i));
    // The current limits, restored right after the save.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    // Only the soft limit is lowered, to exactly the old file's size. A copy of that size still
    // fits, while the grown file does not.
    limit.rlim_cur = rlim_t(original.size());
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const SaveResult result = doc->SaveDatabase({BackupMode::Numbered, 3});
    // Restored before the expectations, so that no failure below runs with the lowered limit or
    // the ignored signal.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    // The write failed after the backup succeeded.
    EXPECT_EQ(result, SaveResult::CannotWrite);
    // The failed save left the database as it was.
    EXPECT_EQ(testdb::ReadBytes(path), original);
    EXPECT_EQ(testdb::ReadBytes(path + ".bak"), original);
    // The backup made before the failure satisfied the due backup.
    EXPECT_FALSE(doc->IsBackupDue()) << "trying again keeps no second copy of the same file";
    ASSERT_EQ(doc->SaveDatabase({BackupMode::Numbered, 3}), SaveResult::Ok) << doc->strLastError;
    // The retry made no second backup, so nothing was rotated to .1.bak.
    EXPECT_FALSE(fs::exists(BackupFileName(path, 1)));
}

// ------------------------------------------------------------------------------------------
// A folder that takes no new file: the save writes in place, and so does the backup.
// ------------------------------------------------------------------------------------------

struct ReadOnlyFolder : SavedDatabase {
    // The database is made writable by anyone, so that the ordinary user can overwrite it in place
    // once the folder is locked.
    void SetUp() override {
        SavedDatabase::SetUp();
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    }
    // Mode 0555 lets no user other than root create, rename or remove entries in the folder.
    void lock() { ASSERT_EQ(chmod(folder.c_str(), 0555), 0); }
    // Gives the folder its write permission back once the test has run.
    void TearDown() override { chmod(folder.c_str(), 0755); }

    // Adds a satellite and saves through testdb::RunAsOrdinaryUser. error starts with the
    // SaveResult as a number, followed by a space and strLastError, and the run counts as ok only
    // for SaveResult::Ok.
    testdb::ChildRun saveAsOrdinaryUser(const BackupOptions& backup) {
        return testdb::RunAsOrdinaryUser([this, backup](std::string& error) {
            testdb::AddSatellite(*doc, "Hotbird", 130);
            const SaveResult result = doc->SaveDatabase(backup);
            error = std::to_string(int(result)) + " " + doc->strLastError;
            return result == SaveResult::Ok;
        });
    }
};

// In a locked folder, a .bak that already exists and is writable is overwritten in place. The
// database is written in place too, and no new entry appears.
TEST_F(ReadOnlyFolder, AnExistingBackupIsOverwrittenInPlace) {
    testdb::WriteBytes(path + ".bak", bytesOf("an older backup"));
    ASSERT_EQ(chmod((path + ".bak").c_str(), 0666), 0);
    lock();
    const testdb::ChildRun run = saveAsOrdinaryUser({BackupMode::One});
    // Skipped, not failed, when the run as an ordinary user could not be started.
    if (!run.started) GTEST_SKIP() << "cannot run as an ordinary user";
    ASSERT_TRUE(run.ok) << run.error;
    // The backup now holds the file as opened, not the older backup.
    EXPECT_EQ(testdb::ReadBytes(path + ".bak"), original);
    EXPECT_NE(testdb::ReadBytes(path), original);
    // No temporary or numbered file: the locked folder holds only what it held before.
    EXPECT_EQ(folderEntries(folder), (std::vector<std::string>{"db.sdx", "db.sdx.bak"}));
}

// Two cases where a locked folder leaves no way to back up: One with no .bak to overwrite, which
// needs a new entry, and Numbered, whose rotation must create .1.bak. In both the save must fail
// as BackupFailed and leave the database untouched.
TEST_F(ReadOnlyFolder, ABackupThatCannotBeMadeLeavesTheFileAlone) {
    const struct { const char* what; BackupOptions backup; bool existingBackup; } cases[] = {
        {"no backup file to write over", {BackupMode::One}, false},
        {"numbered backups cannot move on", {BackupMode::Numbered, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round left the folder locked, and removing or writing the .bak needs write
        // permission on the folder.
        chmod(folder.c_str(), 0755);
        // The error_code overload of remove does not throw when there is no .bak to remove.
        std::error_code ignored;
        fs::remove(path + ".bak", ignored);
        if (c.existingBackup) {
            testdb::WriteBytes(path + ".bak", bytesOf("an older backup"));
            ASSERT_EQ(chmod((path + ".bak").c_str(), 0666), 0);
        }
        lock();
        const testdb::ChildRun run = saveAsOrdinaryUser(c.backup);
        if (!run.started) GTEST_SKIP() << "cannot run as an ordinary user";
        EXPECT_FALSE(run.ok);
        // The error text begins with the SaveResult number, "1 " being BackupFailed as this test
        // reads it.
        EXPECT_EQ(run.error.substr(0, 2), "1 ") << "BackupFailed: " << run.error;
        EXPECT_EQ(testdb::ReadBytes(path), original);
        if (c.existingBackup) {
            // The older backup was not overwritten or moved either.
            EXPECT_EQ(textOf(path + ".bak"), "an older backup");
        }
    }
}

}  // namespace
