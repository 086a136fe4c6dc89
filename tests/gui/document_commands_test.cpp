// The file commands with their dialogs and messages: New, Open, Save, Save As and Close, the
// title they set, and the faults they no longer have (a failed save that passed for a
// success, New emptying an existing file).
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <filesystem>
#include <memory>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/document_signals.h"
#include "core/format/settings_dump.h"
#include "document/document_commands.h"
#include "editor_test_data.h"
#include "scripted_prompter.h"
#include "tree/left_view.h"
#include "tree_probe.h"

namespace {

namespace fs = std::filesystem;

// Titles are checked as this prefix followed by the file path and Qt's "[*]" modified placeholder,
// or as the prefix alone when no database is open.
const QString kPrefix = QString::fromLatin1(kTitlePrefix);
const QString kSdxFilter = "SDX Files (*.sdx);;All Files (*.*)";

using editortest::q;
using editortest::WriteSampleDatabase;

// Members initialise in declaration order, so doc and notices exist before the views and commands
// that take them. The list, the tree and the commands all share the one document.
struct DocumentCommandsTest : testing::Test {
    std::string folder = testdb::TempFolder("commands");
    std::unique_ptr<CTavrinoDoc> doc = std::make_unique<CTavrinoDoc>();
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView list{notices, prompter};
    CLeftView tree{notices};
    TreeProbe probe{tree};
    CDocumentCommands commands{*doc, prompter};
    // Starts as the bare prefix and is replaced on every titleChanged signal, so each check sees
    // the latest title.
    QString title = kPrefix;

    // Runs once for the suite, so the settings the commands read and write go to a temporary
    // store.
    static void SetUpTestSuite() { editortest::UseTemporarySettings(); }

    void SetUp() override {
        // Clearing the settings starts each test with no recent files, no last folder and no
        // stored password.
        QSettings(kSettingsOrganisation, kSettingsApplication).clear();
        QDir::setCurrent(q(folder));   // where nothing of the editor's own may go
        WireTreeToList(tree, list);
        // As the main window has it: the tree follows the opened and closed databases.
        QObject::connect(&commands, &CDocumentCommands::databaseLoaded, &tree, &CLeftView::LoadAllData);
        QObject::connect(&commands, &CDocumentCommands::databaseClosed, &tree, &CLeftView::ResetTree);
        // Sets a character-table override of 1 before anything opens. The names-set test later
        // finds that Open and New put it back to 0.
        doc->nCharTableOverride = 1;
        QObject::connect(&commands, &CDocumentCommands::titleChanged, [this](const QString& t) { title = t; });
    }

    std::string path(const std::string& name) const { return (fs::path(folder) / name).string(); }

    // Opens through the same file dialog a user would. A failed load aborts the test and shows the
    // messages the prompter collected.
    void open(const std::string& file) {
        prompter.fileAnswers << q(file);
        commands.OnFileOpen();
        ASSERT_EQ(doc->bDataLoaded, 1) << prompter.messages().join(" | ").toStdString();
    }

    // Counts the satellite nodes under the tree's antenna root, which tells a test whether a
    // database is shown in the tree.
    int satelliteNodes() const { return probe.childCount(probe.antenna()); }
};

TEST_F(DocumentCommandsTest, NewAppendsTheExtensionUnlessTheNameEndsInIt) {
    // Only an all-lower or all-upper ".sdx" counts as the extension. "d.Sdx" and "e.bin" get
    // ".sdx" appended.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "a.sdx"}, {"b.sdx", "b.sdx"}, {"c.SDX", "c.SDX"}, {"d.Sdx", "d.Sdx.sdx"}, {"e.bin", "e.bin.sdx"},
    };
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        prompter.fileAnswers << q(path(typed));
        commands.OnFileNew();
        // New asks with an open dialog (save is false), and its filter offers .bin files as well
        // as .sdx.
        const Prompter::FileRequest request = prompter.fileRequests.takeLast();
        EXPECT_FALSE(request.save);
        EXPECT_EQ(request.title, "New File");
        EXPECT_EQ(request.filter, "SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)");
        EXPECT_EQ(doc->strSdxPath, path(expected));
        EXPECT_EQ(title, kPrefix + q(path(expected)) + "[*]");
        EXPECT_EQ(doc->bDataLoaded, 1);
        EXPECT_EQ(probe.label(probe.favGroup(0)), "Movie");
        // Nothing is written before the first save; closing asks since nothing was saved.
        EXPECT_FALSE(fs::exists(path(expected)));
        // The new database counts as changed, so Close asks. Answering No discards it and leaves
        // no file behind.
        prompter.questionAnswers << false;
        commands.OnFileClose();
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(DocumentCommandsTest, ANamesSetChosenForAFileReadsItAgainAndItsSaveDeclaresTheSet) {
    // A Cyrillic list whose file declares ISO 8859-1: the capital "М" (0xBC) of its "Мир" is a
    // byte the Latin-1 rule drops on Open.
    const std::string file = path("mislabelled.sdx");
    {
        auto written = testdb::NewDoc();   // code 1
        testdb::AddSatellite(*written, "Express", 400);
        testdb::AddTransponder(*written, 0, 1, 11665, 28000);
        // As the check below shows, the first of these three bytes is dropped on Open under the
        // file's declared code 1.
        testdb::AddProgram(*written, testdb::kTV, 1, 1, "\xBC\xD8\xE0");
        written->strSdxPath = file;
        ASSERT_TRUE(written->SaveSdxFile());
    }
    open(file);
    EXPECT_EQ(doc->nDeclaredCharTable, 1);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "\xD8\xE0");
    // Choosing the code the file already declares does nothing and returns false.
    EXPECT_FALSE(commands.ReadNamesInCharTable(0)) << "already as the file declares";

    // Choosing code 5 reads the names from the file again, so the dropped byte comes back. It also
    // marks the document changed, because a save would now write code 5.
    ASSERT_TRUE(commands.ReadNamesInCharTable(5));
    EXPECT_STREQ(doc->astTVProgram[0].acName, "\xBC\xD8\xE0") << "read again from the file";
    EXPECT_EQ(doc->CurrentCharTableCode(), 5);
    EXPECT_TRUE(doc->IsModified()) << "a save writes another code than the file has";
    EXPECT_EQ(title, kPrefix + q(file) + "[*]");

    // Going back asks about that change first; Cancel keeps the choice.
    prompter.questionAnswers << ScriptedPrompter::Answer::Cancel;
    // With unsaved changes, going back to code 0 asks first. The queued Cancel makes it return
    // false, and the override stays 5.
    EXPECT_FALSE(commands.ReadNamesInCharTable(0));
    EXPECT_EQ(doc->nCharTableOverride, 5);
    EXPECT_EQ(prompter.questions(), QStringList{"Do you want to save changed data ?"});

    commands.OnFileSave();
    EXPECT_FALSE(doc->IsModified());
    // Opened again, the file declares the set: its names read so without a choice.
    open(file);
    // Reopened, the file's own declaration (5) is used, so no override is set and nothing counts
    // as changed.
    EXPECT_EQ(doc->nCharTableOverride, 0);
    EXPECT_EQ(doc->nDeclaredCharTable, 5);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "\xBC\xD8\xE0");
    EXPECT_FALSE(doc->IsModified());

    // A new database has no file to read again; its names are in the system language's set.
    ASSERT_TRUE(commands.ReadNamesInCharTable(1));
    // The false declines the save question New may ask before it replaces the open database.
    prompter.questionAnswers << false;
    prompter.fileAnswers << q(path("fresh.sdx"));
    commands.OnFileNew();
    // New clears the override. With no file to read again, choosing a names' set is disabled.
    EXPECT_EQ(doc->nCharTableOverride, 0);
    EXPECT_FALSE(commands.CanChooseNamesCharTable());
}

TEST_F(DocumentCommandsTest, NewLeavesAnExistingFileUntouchedUntilTheFirstSave) {
    // The sample file's bytes are kept so the checks can prove New alone never writes them.
    const std::string file = path("keep.sdx");
    WriteSampleDatabase(file);
    const std::vector<uint8_t> before = testdb::ReadBytes(file);

    prompter.fileAnswers << q(file);
    prompter.questionAnswers << true;    // replace it
    commands.OnFileNew();
    // Choosing an existing file for New only takes its name: the bytes on disk stay the same.
    EXPECT_EQ(testdb::ReadBytes(file), before);
    // Declining to save on Close also leaves the old file as it was.
    prompter.questionAnswers << false;   // do not save the new database
    commands.OnFileClose();
    EXPECT_EQ(testdb::ReadBytes(file), before);
    EXPECT_EQ(prompter.questions().constLast(), "Do you want to save changed data ?");

    // A new database counts as unsaved: the first Save writes it, and the file holds it.
    prompter.fileAnswers << q(file);
    prompter.questionAnswers << true;
    commands.OnFileNew();
    // Saving the empty database writes it. Reopening then shows zero satellites and programs,
    // which proves the file now holds it.
    commands.OnFileSave();
    EXPECT_FALSE(doc->IsModified());
    commands.OnFileClose();
    open(file);
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 0);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 0);
}

// The question before a file is replaced, as the export asks it.
QString replaceQuestion(const std::string& file) {
    // Ends in the full-width question mark U+FFFF1F as the prompt text has it, so the comparison
    // must use the same character.
    return q(file) + " already exists. Do you want to replace it\uFF1F";
}

TEST_F(DocumentCommandsTest, NewAsksBeforeTakingTheNameOfAnExistingFile) {
    const std::string taken = path("taken.sdx");
    WriteSampleDatabase(taken);
    const std::vector<uint8_t> before = testdb::ReadBytes(taken);
    // Both No and Escape (Cancel) count as declining, and each is tried in turn.
    const ScriptedPrompter::Reply declines[] = {false, Prompter::Answer::Cancel};
    for (const ScriptedPrompter::Reply& decline : declines) {
        SCOPED_TRACE(int(decline.answer));
        prompter.shown.clear();
        // The name without its extension is the same file; declining asks for another name.
        prompter.fileAnswers << q(path("taken")) << q(path("free"));
        prompter.questionAnswers << decline;
        commands.OnFileNew();
        ASSERT_EQ(prompter.questions(), QStringList{replaceQuestion(taken)});
        // The question box carries the title "This file exists".
        EXPECT_EQ(prompter.shown[1].title, "This file exists");
        // Declining asks for a name again, so two file dialogs are shown.
        EXPECT_EQ(prompter.fileRequests.size(), 2);
        EXPECT_EQ(doc->strSdxPath, path("free.sdx"));
        prompter.questionAnswers << false;
        commands.OnFileClose();
        prompter.fileRequests.clear();
    }

    // Yes takes the name; the file is replaced only by the first save.
    prompter.fileAnswers << q(taken);
    prompter.questionAnswers << true;
    commands.OnFileNew();
    EXPECT_EQ(doc->strSdxPath, taken);
    // Taking the name leaves the old file untouched; only the Save that follows changes it.
    EXPECT_EQ(testdb::ReadBytes(taken), before);
    commands.OnFileSave();
    EXPECT_NE(testdb::ReadBytes(taken), before);
    // Every queued answer was used, so New asked its question exactly once.
    EXPECT_TRUE(prompter.questionAnswers.isEmpty());
}

TEST_F(DocumentCommandsTest, NewTakesAFourDigitPasswordFromTheSettings) {
    // The setting is used only when it is exactly four digits. Missing, empty, non-digit or
    // five-character values fall back to 9463.
    const std::pair<QVariant, const char*> cases[] = {
        {QVariant(), "9463"}, {"1234", "1234"}, {"12a4", "9463"}, {"12345", "9463"}, {"", "9463"},
    };
    for (const auto& [setting, expected] : cases) {
        SCOPED_TRACE(expected);
        QSettings settings(kSettingsOrganisation, kSettingsApplication);
        if (setting.isValid()) settings.setValue("NewDatabasePassword", setting);
        else settings.remove("NewDatabasePassword");
        settings.sync();
        prompter.fileAnswers << q(path("new"));
        commands.OnFileNew();
        // acPassword is read as four bytes, not as a terminated string.
        EXPECT_EQ(std::string(doc->stBoxInfo.acPassword, 4), expected);
        prompter.questionAnswers << false;
        commands.OnFileClose();
    }
}

TEST_F(DocumentCommandsTest, CancelledDialogsChangeNothing) {
    // Empty answers stand for cancelled file dialogs. New and Open then load nothing and show no
    // message.
    prompter.fileAnswers << "" << "";
    commands.OnFileNew();
    commands.OnFileOpen();
    EXPECT_EQ(doc->bDataLoaded, 0);
    EXPECT_EQ(prompter.fileRequests.size(), 2);
    EXPECT_TRUE(prompter.messages().isEmpty());

    const std::string file = path("db.sdx");
    WriteSampleDatabase(file);
    open(file);
    doc->SetModifiedFlag(true);
    prompter.fileAnswers << "";
    // Cancelling Save As keeps both the path and the changed flag.
    commands.OnFileSaveAs();
    EXPECT_EQ(doc->strSdxPath, file);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DocumentCommandsTest, OpenLoadsTheDatabaseAndWritesTheSettingsDumpToTheStateFolder) {
    const std::string file = path("db.sdx");
    WriteSampleDatabase(file);
    // The user's own log.txt in the current folder stays as it is.
    const std::vector<uint8_t> users{'m', 'i', 'n', 'e'};
    testdb::WriteBytes(path("log.txt"), users);
    // The dump goes to the tavrino folder under XDG_STATE_HOME. Removing it first means the later
    // read proves Open wrote it.
    const fs::path dump = fs::path(qgetenv("XDG_STATE_HOME").toStdString()) / "tavrino" / "log.txt";
    fs::remove(dump);
    open(file);
    const Prompter::FileRequest request = prompter.fileRequests.constLast();
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, "Select File");
    EXPECT_EQ(request.filter, kSdxFilter);
    EXPECT_EQ(title, kPrefix + q(file) + "[*]");
    EXPECT_EQ(satelliteNodes(), 2);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(testdb::ReadBytes(path("log.txt")), users);
    const std::vector<uint8_t> written = testdb::ReadBytes(dump.string());
    // The dump's text is exactly what BuildBoxInfoDump gives for the loaded box info.
    EXPECT_EQ(std::string(written.begin(), written.end()), BuildBoxInfoDump(doc->stBoxInfo));
    EXPECT_EQ(commands.RecentFiles(), QStringList{q(file)});
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(DocumentCommandsTest, OpenReportsFilesItCannotUse) {
    const std::string garbage = path("garbage.sdx");
    // 200 identical bytes form a file that can be read but whose header type text lacks "SDX", as
    // the expected detail shows.
    testdb::WriteBytes(garbage, std::vector<uint8_t>(200, 0x41));
    struct Case {
        std::string file;
        const char* message;
        Prompter::Icon icon;
        QString detail;   // the technical reason, as the command-line tool prints it
    };
    const Case cases[] = {
        {path("missing.sdx"), "Can't not open the file!", Prompter::Icon::None,
         "cannot open " + q(path("missing.sdx")) + ": No such file or directory"},
        {garbage, "This file is not a correct file,please select another!", Prompter::Icon::Error,
         "the header's type text does not contain \"SDX\""},
    };
    // Each case shows exactly one message titled Tavrino, with the expected icon and detail.
    // Nothing loads, the title stays bare, and no file enters the recent files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prompter.shown.clear();
        prompter.fileAnswers << q(c.file);
        commands.OnFileOpen();
        ASSERT_EQ(prompter.messages(), QStringList{c.message});
        EXPECT_EQ(prompter.shown.constLast().title, "Tavrino");
        EXPECT_EQ(prompter.shown.constLast().icon, c.icon);
        EXPECT_EQ(prompter.shown.constLast().detail, c.detail);
        EXPECT_EQ(doc->bDataLoaded, 0);
        EXPECT_EQ(title, kPrefix);
        EXPECT_EQ(satelliteNodes(), 0);
    }
    EXPECT_TRUE(commands.RecentFiles().isEmpty());
}

TEST_F(DocumentCommandsTest, SaveWritesOnlyAChangedDatabase) {
    const std::string file = path("db.sdx");
    WriteSampleDatabase(file);
    open(file);
    // The file is deleted after opening. Save does not write an unchanged database, so the file
    // stays absent.
    fs::remove(file);
    commands.OnFileSave();
    EXPECT_FALSE(fs::exists(file));

    std::strcpy(doc->astTVProgram[0].acName, "Uno");   // same length: the file keeps ucNameLen bytes
    doc->SetModifiedFlag(true);
    // Save clears the changed flag, so the Close that follows asks nothing. Reopening shows the
    // new name was written.
    commands.OnFileSave();
    EXPECT_FALSE(doc->IsModified());
    commands.OnFileClose();
    EXPECT_TRUE(prompter.questions().isEmpty());
    open(file);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "Uno");
}

TEST_F(DocumentCommandsTest, FailedSaveSaysSoAndKeepsTheChanges) {
    const std::string lostFolder = path("lost");
    fs::create_directories(lostFolder);
    const std::string file = (fs::path(lostFolder) / "db.sdx").string();
    WriteSampleDatabase(file);
    open(file);
    fs::remove_all(lostFolder);   // the folder went away: nothing can be written there
    // Marks the database changed so that Save really tries to write to the vanished folder.
    doc->SetModifiedFlag(true);

    // Save says so and offers to save elsewhere; No keeps everything as it is.
    prompter.shown.clear();
    // The false answers the offer to save under another name.
    prompter.questionAnswers << false;
    commands.OnFileSave();
    ASSERT_EQ(prompter.messages(), QStringList{"Can not save file!"});
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Error);
    // The detail names the folder and the system's reason.
    EXPECT_EQ(prompter.shown[0].detail, "cannot create a file in " + q(lostFolder) + ": No such file or directory");
    EXPECT_EQ(prompter.questions(), QStringList{"Do you want to save the database under another name?"});
    EXPECT_TRUE(doc->IsModified());
    prompter.shown.clear();

    // Save As to a folder that does not exist: the database stays with its old file.
    prompter.fileAnswers << q(path("nowhere/other.sdx"));
    // This folder does not exist either. The result is one more failure message and no question,
    // and the database keeps its old path, title and changed flag.
    commands.OnFileSaveAs();
    EXPECT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->strSdxPath, file);
    EXPECT_EQ(title, kPrefix + q(file) + "[*]");

    // Close: saving fails and the user does not save elsewhere, so the database stays open.
    prompter.questionAnswers << true << false;
    // The true agrees to save on Close, and the false then declines saving elsewhere after the
    // save fails. The database stays loaded, tree included.
    commands.OnFileClose();
    EXPECT_EQ(prompter.questions(), (QStringList{"Do you want to save changed data ?",
                                                 "Do you want to save the database under another name?"}));
    EXPECT_EQ(prompter.messages().size(), 2);
    EXPECT_EQ(doc->bDataLoaded, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(satelliteNodes(), 2);

    // Which the user then does.
    const std::string elsewhere = path("elsewhere");
    // A name without an extension gets ".sdx". The save succeeds and clears the changed flag.
    prompter.fileAnswers << q(elsewhere);
    commands.OnFileSaveAs();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->strSdxPath, elsewhere + ".sdx");
    EXPECT_TRUE(fs::exists(elsewhere + ".sdx"));
}

TEST_F(DocumentCommandsTest, SaveAsAppendsTheExtensionUnlessThePathHoldsIt) {
    // This folder name contains ".sdx", so the path db inside it counts as already holding the
    // extension and nothing is appended.
    fs::create_directories(path("my.sdx.files"));
    const std::pair<std::string, std::string> cases[] = {
        {path("out"), path("out.sdx")},
        {path("my.sdx.files/db"), path("my.sdx.files/db")},
        {path("upper.SDX"), path("upper.SDX")},
        {path("mixed.Sdx"), path("mixed.Sdx.sdx")},
    };
    const std::string file = path("db.sdx");
    WriteSampleDatabase(file);
    open(file);
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        doc->SetModifiedFlag(true);
        prompter.fileAnswers << q(typed);
        commands.OnFileSaveAs();
        const Prompter::FileRequest request = prompter.fileRequests.constLast();
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.title, "Select File");
        EXPECT_EQ(request.filter, kSdxFilter);
        EXPECT_EQ(doc->strSdxPath, expected);
        EXPECT_EQ(title, kPrefix + q(expected) + "[*]");
        EXPECT_FALSE(doc->IsModified());
        EXPECT_TRUE(fs::exists(expected));
        // Each saved path moves to the front of the recent files.
        EXPECT_EQ(commands.RecentFiles().value(0), q(expected));
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(DocumentCommandsTest, CloseAsksOnlyAboutChangesAndResetsTheWindow) {
    const std::string file = path("db.sdx");
    WriteSampleDatabase(file);
    const std::vector<uint8_t> original = testdb::ReadBytes(file);
    struct Case {
        const char* what;
        bool modified;
        bool answer;
        bool saved;
    };
    // Unchanged closes without a question. Changed with No keeps the file's bytes. Changed with
    // Yes makes the file differ.
    const Case cases[] = {
        {"unchanged: no question", false, false, false},
        {"changed, No: discarded", true, false, false},
        {"changed, Yes: saved", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is restored before each case, so an earlier Yes save does not carry over.
        testdb::WriteBytes(file, original);
        open(file);
        prompter.shown.clear();
        if (c.modified) {
            std::strcpy(doc->astTVProgram[1].acName, "Dos");
            doc->SetModifiedFlag(true);
            prompter.questionAnswers << c.answer;
        }
        commands.OnFileClose();
        EXPECT_EQ(prompter.questions(), c.modified ? QStringList{"Do you want to save changed data ?"} : QStringList{});
        if (c.modified) {
            EXPECT_EQ(prompter.shown.constFirst().title, "Tavrino");
        }
        EXPECT_EQ(testdb::ReadBytes(file) != original, c.saved);
        EXPECT_EQ(doc->bDataLoaded, 0);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(title, kPrefix);
        // After Close the tree keeps its four top-level nodes but has no satellites.
        EXPECT_EQ(probe.childCount(QModelIndex()), 4);
        EXPECT_EQ(satelliteNodes(), 0);
    }
}

TEST_F(DocumentCommandsTest, EscapeAtTheCloseQuestionKeepsTheDatabaseOpen) {
    const std::string file = path("db.sdx");
    WriteSampleDatabase(file);
    const std::vector<uint8_t> original = testdb::ReadBytes(file);
    open(file);
    std::strcpy(doc->astTVProgram[1].acName, "Dos");
    doc->SetModifiedFlag(true);

    // Escape (Cancel) at the save question aborts Close. The data, path, title and tree stay, and
    // the file is not written.
    prompter.questionAnswers << Prompter::Answer::Cancel;
    commands.OnFileClose();
    ASSERT_EQ(prompter.questions(), QStringList{"Do you want to save changed data ?"});
    // The question is shown as cancellable, so Escape gives the Cancel answer queued above.
    EXPECT_TRUE(prompter.shown.constLast().cancellable);
    EXPECT_EQ(doc->bDataLoaded, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_STREQ(doc->astTVProgram[1].acName, "Dos");
    EXPECT_EQ(title, kPrefix + q(file) + "[*]");
    EXPECT_EQ(satelliteNodes(), 2);
    EXPECT_EQ(testdb::ReadBytes(file), original);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(DocumentCommandsTest, SaveAsAsksBeforeReplacingAFileOtherThanItsOwn) {
    const std::string file = path("db.sdx");
    const std::string other = path("other.sdx");
    WriteSampleDatabase(file);
    // This three-byte file stands for another file that Save As must not replace without asking.
    testdb::WriteBytes(other, {1, 2, 3});
    open(file);
    doc->SetModifiedFlag(true);

    // No or Escape asks for another name; cancelling that dialog leaves everything as it was.
    const ScriptedPrompter::Reply declines[] = {false, Prompter::Answer::Cancel};
    for (const ScriptedPrompter::Reply& decline : declines) {
        SCOPED_TRACE(int(decline.answer));
        prompter.shown.clear();
        prompter.fileRequests.clear();
        // The first answer names other.sdx without its extension. The empty second answer cancels
        // the dialog shown again after declining.
        prompter.fileAnswers << q(path("other")) << "";
        prompter.questionAnswers << decline;
        commands.OnFileSaveAs();
        EXPECT_EQ(prompter.questions(), QStringList{replaceQuestion(other)});
        EXPECT_EQ(prompter.fileRequests.size(), 2);
        EXPECT_EQ(testdb::ReadBytes(other), (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(doc->strSdxPath, file);
        EXPECT_TRUE(doc->IsModified());
    }

    // The database's own file, also by another name, is saved without a question.
    const std::string link = path("link.sdx");
    // A symlink to the database's own file counts as the same file. It is saved without a question
    // and stays a link.
    fs::create_symlink(file, link);
    prompter.shown.clear();
    prompter.fileAnswers << q(link);
    commands.OnFileSaveAs();
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(fs::is_symlink(link));

    // Yes replaces the other file.
    doc->SetModifiedFlag(true);
    prompter.shown.clear();
    prompter.fileAnswers << q(other);
    prompter.questionAnswers << true;
    commands.OnFileSaveAs();
    EXPECT_EQ(prompter.questions(), QStringList{replaceQuestion(other)});
    EXPECT_EQ(prompter.shown[1].title, "This file exists");
    EXPECT_EQ(doc->strSdxPath, other);
    EXPECT_FALSE(doc->IsModified());
    // Replacing writes the same database, so both files hold the same bytes.
    EXPECT_EQ(testdb::ReadBytes(other), testdb::ReadBytes(file));
}

TEST_F(DocumentCommandsTest, FileDialogsStartWhereTheDatabaseIs) {
    // Nothing used yet: the platform chooses.
    prompter.fileAnswers << "";
    commands.OnFileOpen();
    // An empty folder leaves the choice of start folder to the platform's dialog.
    EXPECT_EQ(prompter.fileRequests.takeLast().folder, "");

    const std::string sub = path("sub");
    fs::create_directories(sub);
    const std::string file = sub + "/db.sdx";
    WriteSampleDatabase(file);
    open(file);
    prompter.fileAnswers << "";
    commands.OnFileSaveAs();
    Prompter::FileRequest request = prompter.fileRequests.takeLast();
    // Save As starts in the database's folder with its file name filled in, and the channel-list
    // export starts there too.
    EXPECT_EQ(request.folder, q(sub));
    EXPECT_EQ(request.initialName, "db.sdx");

    prompter.fileAnswers << "";
    list.ExportChannelList();
    request = prompter.fileRequests.takeLast();
    EXPECT_EQ(request.folder, q(sub));
    EXPECT_EQ(request.initialName, "Channel_list");

    // With no database open, Open and New start where the database used last is.
    commands.OnFileClose();
    prompter.fileRequests.clear();
    prompter.fileAnswers << "" << "";
    // After Close, both Open and New start in the folder of the last database used.
    commands.OnFileOpen();
    commands.OnFileNew();
    ASSERT_EQ(prompter.fileRequests.size(), 2);
    EXPECT_EQ(prompter.fileRequests[0].folder, q(sub));
    EXPECT_EQ(prompter.fileRequests[1].folder, q(sub));
}

TEST_F(DocumentCommandsTest, ANewDatabaseEntersTheRecentFilesWhenFirstSaved) {
    prompter.fileAnswers << q(path("fresh"));
    // A new database is not in the recent files until a save writes it.
    commands.OnFileNew();
    EXPECT_TRUE(commands.RecentFiles().isEmpty());
    commands.OnFileSave();
    EXPECT_EQ(commands.RecentFiles(), QStringList{q(path("fresh.sdx"))});
    commands.OnFileClose();

    // Saved when closing: it enters; not saved: it does not.
    const std::pair<const char*, bool> cases[] = {{"kept", true}, {"dropped", false}};
    for (const auto& [name, save] : cases) {
        prompter.fileAnswers << q(path(name));
        commands.OnFileNew();
        prompter.questionAnswers << save;
        commands.OnFileClose();
    }
    // Only "kept", saved on Close, joins the list. It comes before fresh.sdx, so the latest file
    // is first.
    EXPECT_EQ(commands.RecentFiles(), (QStringList{q(path("kept.sdx")), q(path("fresh.sdx"))}));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

}  // namespace
