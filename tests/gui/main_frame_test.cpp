// The main window: the exact texts of title, menus, tool bar and status bar, which commands
// are enabled per pane and per document state, the TV/radio switch, export, About, the
// close prompt, the command line and the recent files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/command_ids.h"
#include "common/document_signals.h"
#include "compare/compare_commands.h"
#include "core/edits/favourite_commands.h"
#include "document/document_commands.h"
#include "editor_test_data.h"
#include "editor_window_fixture.h"
#include "imports/import_commands.h"
#include "scripted_prompter.h"
#include "shell/main_frame.h"
#include "tree/left_view.h"
#include "tree/satellite_tree_commands.h"

namespace {

namespace fs = std::filesystem;

// Converted once from Latin-1 so the tests can compare QString titles and accessible names with
// it; with a database open, the file's whole path follows it.
const QString kPrefix = QString::fromLatin1(kTitlePrefix);

using editortest::q;
using editortest::WriteSampleDatabase;

// A menu as text: one entry per visible item, "-" for a separator, a sub-menu's entries
// indented after its title, and the shortcut after a tab.
QStringList menuTexts(const QMenu* menu, const QString& indent = {}) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Hidden actions leave no entry, so an action a menu keeps but hides, such as the
        // recent-file placeholder once files are remembered, is absent from the expected lists.
        if (!action->isVisible()) continue;
        if (action->isSeparator()) {
            texts << indent + "-";
        } else if (action->menu()) {
            texts << indent + action->text() + ">";
            // Recurses with two more spaces per level, so a sub-menu's entries follow its "Title>"
            // line, e.g. "  Move &Up\tAlt+Up" right after "Move &Selection>". A sub-menu that is
            // filled only when shown lists nothing here.
            texts << menuTexts(action->menu(), indent + "  ");
        } else {
            QString text = indent + action->text();
            // Only the primary shortcut appears; commands bound to several keys, like Undo and
            // Redo, have their further keys checked through shortcuts() in a later test.
            if (!action->shortcut().isEmpty()) text += "\t" + action->shortcut().toString();
            texts << text;
        }
    }
    return texts;
}

// The members frame, doc, prompter, dbPath and folder used below come from EditorWindowTest; these
// helpers reach the frame's panes and commands.
struct MainFrameTest : EditorWindowTest {

    // Looks an action up by its numeric command id from cmd, the same number each action carries
    // in data().
    QAction* action(int id) const { return frame->Action(id); }
    CLeftView& tree() const { return *frame->GetLeftView(); }
    CTavrinoView& list() const { return *frame->GetChannelListView(); }
    QMenu* menu(const char* name) const { return frame->findChild<QMenu*>(name); }

    // Opens through the command-line path. A failing ASSERT here ends only this helper, and the
    // prompter's messages become the failure text.
    void openDatabase() {
        ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath))) << prompter.messages().join(" | ").toStdString();
    }
    // Tests of focus, active pane and selection colour need a window the platform reports as
    // active; without it, F6 and mouse clicks would not move the keyboard focus.
    void showActive() {
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    // Selecting the tree's channel-list root lists every channel of the current kind, TV or radio,
    // in the list pane; rowCountListed is read after this.
    void selectAllChannels() { tree().SelectIndex(tree().TreeModel().RootIndex(CLeftView::kRootChannelList)); }
};

// The entries of Edit > FAV Groups, as menuTexts shows them.
QStringList favouriteKeyEntries() {
    // Only groups 1 to 9 have Ctrl digit keys: nine add entries, a separator and nine remove
    // entries, 19 lines, each indented two spaces as sub-menu entries.
    QStringList entries;
    for (int g = 1; g <= 9; ++g) entries << QString("  Add to FAV%1\tCtrl+%1").arg(g);
    entries << "  -";
    for (int g = 1; g <= 9; ++g) entries << QString("  Remove from FAV%1\tCtrl+Shift+%1").arg(g);
    return entries;
}

TEST_F(MainFrameTest, TitleMenusToolBarAndStatusBarHoldTheExactTexts) {
    EXPECT_EQ(frame->windowTitle(), kPrefix);
    // The prefix ends with a space, so an appended path stays apart from it.
    EXPECT_TRUE(kPrefix.endsWith("(ZQRT) "));

    QStringList titles;
    for (const QAction* a : frame->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    // "Recent File" is the disabled placeholder shown while no file is remembered; it sits at
    // index 21, where the recent-files test later finds four file entries in its place.
    EXPECT_EQ(menuTexts(menu("menuFile")),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "-", "Co&mpare With...",
                           "Close Compa&rison", "-", "&Save\tCtrl+S", "Save &As...",
                           "Bac&kups...", "Export TXT...", "&Export CSV...", "&Import CSV...",
                           "Export Settings &Dump...", "Apply Order &From...", "Expor&t Order...", "-",
                           "&Print...\tCtrl+P", "Print Pre&view",
                           "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    // Assembled in three parts so that the FAV Groups sub-menu entries from favouriteKeyEntries
    // come straight after the "FAV &Groups>" title.
    const QStringList editMenu =
              QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                           "&Paste\tCtrl+V", "-", "Add Channel", "Edit Channel", "Delete Channel\tDel",
                           "Move Channel", "Move To &Position...\tCtrl+M", "Move &Selection>", "  Move &Up\tAlt+Up",
                           "  Move &Down\tAlt+Down", "  Move Up a P&age\tAlt+PgUp", "  Move Down a Pa&ge\tAlt+PgDown",
                           "  Move to &Top\tAlt+Home", "  Move to &End\tAlt+End", "&Rename Channel\tF2",
                           "FAV &Groups>"} + favouriteKeyEntries() +
                  (QStringList{"-", "Sort Channel>", "  A--->Z", "  Z--->A", "  -", "  Transponder", "  Satellite",
                               "-", "&Find\tCtrl+F", "-", "Copy to &This Database\tCtrl+Shift+Ins"});
    EXPECT_EQ(menuTexts(menu("menuEdit")), editMenu);
    // "&Columns>" is followed directly by "Reset C&olumns": that sub-menu is filled only when it
    // is about to show, so it has no entries yet.
    EXPECT_EQ(menuTexts(menu("menuView")),
              (QStringList{"&TV Channel", "&Radio Channel", "-", "&Columns>", "Reset C&olumns", "-", "&Names' Character Set>",
                           "  As the File &Declares", "  -", "  Western European (ISO 8859-1)",
                           "  Central European (ISO 8859-2)", "  Cyrillic (ISO 8859-5)", "  Arabic (ISO 8859-6)",
                           "  Greek (ISO 8859-7)", "  Turkish (ISO 8859-9)", "  Thai (ISO 8859-11)",
                           "  Western European with the euro sign (ISO 8859-15)", "  Simplified Chinese (GB 2312)",
                           "&Language>", "  System language", "  -",
                           "  English", "  Türkçe", "  Italiano", "  Deutsch", "  Français", "  Español",
                           "  Русский", "  العربية", "  فارسی", "  Polski", "  Ελληνικά", "  简体中文"}));
    EXPECT_EQ(menuTexts(menu("menuTools")), (QStringList{"Select &Duplicates (Same Service ID)",
                                                          "Select Duplicates (Same &Name)", "-",
                                                          "Select by &Criteria..."}));
    EXPECT_EQ(menuTexts(menu("menuHelp")), QStringList{"&About Tavrino..."});

    auto* toolBar = frame->findChild<QToolBar*>("mainToolBar");
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QStringList buttons;
    // A separator reads "|", any other entry its icon text, which can differ from its menu text.
    for (const QAction* a : toolBar->actions()) buttons << (a->isSeparator() ? "|" : a->iconText());
    EXPECT_EQ(buttons, (QStringList{"New", "Open", "Save", "|", "Add CH", "|", "Edit CH", "|", "Move", "|", "Del CH",
                                    "|", "About", "|", "AZ", "ZA", "|", "TV", "Radio", "Export"}));
    for (const QAction* a : toolBar->actions())
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << a->iconText().toStdString();
        }

    QStringList statusTexts;
    for (const char* name : {"messagePane", "indicatorCAP", "indicatorNUM", "indicatorSCRL"})
        statusTexts << frame->statusBar()->findChild<QLabel*>(name)->text();
    EXPECT_EQ(statusTexts, (QStringList{"Ready", "CAP", "NUM", "SCRL"}));
}

// For each command number: data() holds the number, the status tip is the status-bar prompt, and a
// non-empty tip is the expected tool tip. Export TXT and the tool bar's Export are separate
// actions with the same prompt and tip.
TEST_F(MainFrameTest, CommandsCarryTheirNumbersPromptsAndToolTips) {
    struct Case {
        int id;
        const char* prompt;
        const char* tip;
    };
    const Case cases[] = {
        {cmd::kFileNew, "Create a new document", "New"},
        {cmd::kFileOpen, "Open an existing document", "Open"},
        {cmd::kFileSave, "Save the active document", "Save"},
        {cmd::kFileSaveAs, "Save the active document with a new name", "Save As"},
        {cmd::kFileExportTxt, "Export channel list to TXT", "Export"},
        {cmd::kToolExport, "Export channel list to TXT", "Export"},
        {cmd::kFileExportCsv, "Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet",
         "Export CSV"},
        {cmd::kFileImportCsv, "Read an exported CSV file back into the TV or radio channels, as View shows",
         "Import CSV"},
        {cmd::kFilePrint, "Print the active document", "Print"},
        {cmd::kFilePrintPreview, "Display full pages", "Print Preview"},
        {cmd::kFilePrintSetup, "Change the printer and printing options", "Print Setup"},
        {cmd::kFilePrintDirect, "Print the active document without the print dialog", "Print Direct"},
        {cmd::kAppExit, "Quit the application; prompts to save documents", "Exit"},
        {cmd::kAddChannel, "Add a new Channel", "Add CH"},
        {cmd::kEditChannel, "Edit a channel", "Edit CH"},
        {cmd::kDeleteChannel, "Detelte a channel", "Del CH"},
        {cmd::kMoveChannel, "Move channel", "Move"},
        {cmd::kSortAToZ, "Sort Channels from A to Z", "AZ"},
        {cmd::kSortZToA, "Sort Channels from Z to AZ", "ZA"},
        {cmd::kSortTransponder, "Sort Channels by Transponer", "Transponder Sort"},
        {cmd::kSortSatellite, "Sort Channels by Satellite", "Satellite Sort"},
        {cmd::kViewTv, "Show the TV channels", "TV"},
        {cmd::kViewRadio, "Show the Radio channels", "Radio"},
        {cmd::kAppAbout, "Display program information and version", "About"},
        {cmd::kNextPane, "Switch to the next window pane", "Next Pane"},
        {cmd::kPrevPane, "Switch back to the previous window pane", "Previous Pane"},
        {cmd::kFileMru1, "Open this document", ""},
        {cmd::kEditUndo, "Undo the last action", "Undo"},
        {cmd::kEditRedo, "Redo the previously undone action", "Redo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QAction* a = action(c.id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->data().toInt(), c.id);
        EXPECT_EQ(a->statusTip(), c.prompt);
        // An empty tip means the tool tip is not compared, as for the first recent-file entry.
        if (*c.tip) {
            EXPECT_EQ(a->toolTip(), c.tip);
        }
        EXPECT_FALSE(a->objectName().isEmpty());
    }
    // Close is the one command here with no status-bar prompt.
    EXPECT_TRUE(action(cmd::kFileClose)->statusTip().isEmpty());

    // F6 and Shift+F6 switch panes; Ctrl+Z and Alt+Backspace undo, Ctrl+Y and Ctrl+Shift+Z
    // redo; the editing keys that nothing handles stay unbound.
    EXPECT_EQ(action(cmd::kNextPane)->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(action(cmd::kPrevPane)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    EXPECT_EQ(action(cmd::kEditUndo)->shortcuts(),
              (QList<QKeySequence>{Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace}));
    EXPECT_EQ(action(cmd::kEditRedo)->shortcuts(),
              (QList<QKeySequence>{Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}));
    // (Ctrl+X, Ctrl+C and Ctrl+V are the channel list's Cut, Copy and Paste.)
    const QKeySequence unbound[] = {Qt::CTRL | Qt::Key_Insert, Qt::SHIFT | Qt::Key_Insert, Qt::SHIFT | Qt::Key_Delete,
                                    Qt::CTRL | Qt::Key_Delete};
    // Every action of the window, including those in sub-menus and the tool bar, is checked
    // against each key in the list, so none of them takes it over.
    for (const QAction* a : frame->findChildren<QAction*>())
        for (const QKeySequence& key : unbound) EXPECT_NE(a->shortcut(), key) << a->text().toStdString();
}

TEST_F(MainFrameTest, TheAccessibleNameIsTheWindowTitle) {
    // The accessible name follows the title but without Qt's "[*]" marker, which the raw window
    // title keeps while a database is open.
    EXPECT_EQ(frame->accessibleName(), kPrefix);
    openDatabase();
    EXPECT_EQ(frame->accessibleName(), kPrefix + q(dbPath));
    action(cmd::kFileClose)->trigger();
    EXPECT_EQ(frame->accessibleName(), kPrefix);
}

// The largest difference of one colour channel between two pictures of the same size.
int strongestDifference(const QImage& a, const QImage& b) {
    // Walks a's size pixel by pixel; the result is between 0 and 255, with 0 for identical
    // pictures.
    int strongest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), r = b.pixelColor(x, y);
            strongest = std::max({strongest, std::abs(p.red() - r.red()), std::abs(p.green() - r.green()),
                                  std::abs(p.blue() - r.blue())});
        }
    return strongest;
}

TEST_F(MainFrameTest, TheViewMenuShowsACheckMarkAtTheListedKind) {
    QMenu* view = menu("menuView");
    // Lays the menu out without showing it, so actionGeometry has a rectangle for each entry to
    // grab.
    view->adjustSize();
    // The look of a menu entry as the menu paints it.
    auto entry = [&](int id) { return view->grab(view->actionGeometry(action(id))).toImage(); };
    // Both looks are taken before the switch: TV checked, Radio unchecked.
    const QImage tvChecked = entry(cmd::kViewTv);
    const QImage radioUnchecked = entry(cmd::kViewRadio);
    action(cmd::kViewRadio)->trigger();
    ASSERT_TRUE(action(cmd::kViewRadio)->isChecked());
    // A mark in plain contrast, not a faint frame a user does not notice.
    EXPECT_GT(strongestDifference(entry(cmd::kViewTv), tvChecked), 128);
    EXPECT_GT(strongestDifference(entry(cmd::kViewRadio), radioUnchecked), 128);
    // The tool bar keeps the icons.
    for (int id : {cmd::kViewTv, cmd::kViewRadio}) EXPECT_FALSE(action(id)->icon().isNull());
}

TEST_F(MainFrameTest, TheNamesCharacterSetMenuReadsTheFileAgainInTheSetChosen) {
    QMenu* sets = menu("menuNamesCharacterSet");
    ASSERT_NE(sets, nullptr);
    const auto entry = [&](const char* name) { return sets->findChild<QAction*>(name); };
    // States are refreshed explicitly so that the sub-menu's enabled state matches the document
    // before it is read.
    frame->UpdateCommandStates();
    EXPECT_FALSE(sets->isEnabled()) << "no database";

    openDatabase();
    frame->UpdateCommandStates();
    EXPECT_TRUE(sets->isEnabled());
    // The as-declared entry names, after a colon, the set the open file declares.
    EXPECT_EQ(entry("actionNamesAsDeclared")->text(), "As the File &Declares: Western European (ISO 8859-1)");
    EXPECT_TRUE(entry("actionNamesAsDeclared")->isChecked());

    // The entry whose object name ends in 7 sets the document's character table code to 7. It also
    // counts as a change, since saving would write that set, and the tree is rebuilt with one
    // antenna row per satellite.
    entry("actionNamesCharTable7")->trigger();
    EXPECT_EQ(doc->CurrentCharTableCode(), 7);
    EXPECT_TRUE(entry("actionNamesCharTable7")->isChecked());
    EXPECT_FALSE(entry("actionNamesAsDeclared")->isChecked());
    EXPECT_TRUE(action(cmd::kFileSave)->isEnabled()) << "a save declares the set chosen";
    EXPECT_EQ(tree().model()->rowCount(tree().model()->index(CLeftView::kRootAntenna, 0)), doc->stSdxHeader.sSatNumber);

    // Going back to the declared set asks whether to save first; the queued No rereads the file,
    // which clears the override to 0 and the modified state.
    prompter.questionAnswers << false;   // do not save: read as the file declares again
    entry("actionNamesAsDeclared")->trigger();
    EXPECT_EQ(doc->nCharTableOverride, 0);
    EXPECT_TRUE(entry("actionNamesAsDeclared")->isChecked());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(MainFrameTest, TheTreeStartsOnTheLeftAt180Pixels) {
    frame->show();
    auto* splitter = frame->findChild<QSplitter*>("mainSplitter");
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), &tree());
    // The channel list's pane: the find box, then the list.
    EXPECT_TRUE(splitter->widget(1)->isAncestorOf(&list()));
    EXPECT_TRUE(splitter->widget(1)->isAncestorOf(frame->findChild<QLineEdit*>("channelFindEdit")));
    // The tree pane starts 180 pixels wide until the user moves the divider.
    EXPECT_EQ(splitter->sizes().value(0), 180);
}

// The panes, the command states and a comparison follow one source of change notices per
// document, so that each edit reaches them once and in one order.
TEST_F(MainFrameTest, EachDocumentHasOneSourceOfChangeNotices) {
    openDatabase();
    // One DocumentSignals exists for the open database; opening a comparison, here against the
    // same file, adds a second one for the other document.
    EXPECT_EQ(frame->findChildren<DocumentSignals*>().size(), 1);
    ASSERT_TRUE(frame->Compare().OpenComparison(q(dbPath)));
    EXPECT_EQ(frame->findChildren<DocumentSignals*>().size(), 2);
}

TEST_F(MainFrameTest, FileCommandsFollowTheDocumentState) {
    // Returns the enabled states in the order of the ids, so each expected list lines up with New,
    // Open, Close, Save, Save As.
    auto enabled = [this](std::initializer_list<int> ids) {
        QList<bool> states;
        for (int id : ids) states << action(id)->isEnabled();
        return states;
    };
    const auto fileCommands = {cmd::kFileNew, cmd::kFileOpen, cmd::kFileClose, cmd::kFileSave, cmd::kFileSaveAs};
    const auto printing = {cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFilePrintSetup};
    EXPECT_EQ(enabled(fileCommands), (QList<bool>{true, true, false, false, false}));
    // The printing commands stay enabled even without a database.
    EXPECT_EQ(enabled(printing), (QList<bool>{true, true, true}));
    auto* placeholder = frame->findChild<QAction*>("actionRecentFilePlaceholder");
    // While no file is remembered, the placeholder is shown but cannot be picked.
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(placeholder->isEnabled());

    // New and Open at any time; Save waits for something to save.
    openDatabase();
    EXPECT_EQ(enabled(fileCommands), (QList<bool>{true, true, true, false, true}));
    EXPECT_EQ(enabled(printing), (QList<bool>{true, true, true}));
    // Renaming a FAV group is an edit: it marks the document modified, which is what enables Save.
    StoreFavGroupName(*doc, 0, "Changed");
    EXPECT_EQ(enabled(fileCommands), (QList<bool>{true, true, true, true, true}));
    // The queued No answers the save question Close asks, so the change is dropped.
    prompter.questionAnswers << false;

    action(cmd::kFileClose)->trigger();
    EXPECT_EQ(enabled(fileCommands), (QList<bool>{true, true, false, false, false}));
}

TEST_F(MainFrameTest, EditCommandsAreEnabledOnlyWhileTheChannelListIsActive) {
    showActive();
    const int editCommands[] = {cmd::kAddChannel, cmd::kEditChannel, cmd::kDeleteChannel, cmd::kMoveChannel,
                                cmd::kSortAToZ, cmd::kSortZToA, cmd::kSortTransponder, cmd::kSortSatellite};
    auto expectEdit = [&](bool expected) {
        for (int id : editCommands) EXPECT_EQ(action(id)->isEnabled(), expected) << id;
    };
    EXPECT_FALSE(frame->IsChannelListActive());
    expectEdit(false);

    // A click into the list's viewport makes the channel list the active pane; that state, not the
    // focus, decides the edit commands.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(frame->IsChannelListActive());
    expectEdit(true);
    // Without a database they do nothing.
    action(cmd::kAddChannel)->trigger();
    // With no database, Add Channel opens no dialog and shows no message.
    EXPECT_TRUE(prompter.shown.isEmpty());

    // The panes stay what they are while the focus is elsewhere.
    frame->menuBar()->setFocus();
    // The menu bar is neither pane, so the last active pane stays active and its commands stay
    // enabled.
    expectEdit(true);

    // F6 moves the focus to the tree and Shift+F6 back to the list, and the edit commands follow
    // each move.
    QTest::keyClick(frame.get(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), &tree());
    expectEdit(false);
    QTest::keyClick(frame.get(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &list());
    expectEdit(true);
}

TEST_F(MainFrameTest, TvAndRadioRelistTheChannelsAndMoveTheCheckMark) {
    openDatabase();
    selectAllChannels();
    EXPECT_TRUE(action(cmd::kViewTv)->isChecked());
    EXPECT_FALSE(action(cmd::kViewRadio)->isChecked());
    // The sample database lists three TV channels and one radio channel.
    ASSERT_EQ(list().rowCountListed(), 3);

    auto* toolBar = frame->findChild<QToolBar*>("mainToolBar");
    // Clicking the tool bar's button, rather than triggering the action, covers the path through
    // the button.
    QTest::mouseClick(toolBar->widgetForAction(action(cmd::kViewRadio)), Qt::LeftButton);
    EXPECT_EQ(list().m_bRadio, TableKind::Radio);
    EXPECT_EQ(list().rowCountListed(), 1);
    EXPECT_TRUE(action(cmd::kViewRadio)->isChecked());
    EXPECT_FALSE(action(cmd::kViewTv)->isChecked());

    action(cmd::kViewTv)->trigger();
    EXPECT_EQ(list().m_bRadio, TableKind::TV);
    EXPECT_EQ(list().rowCountListed(), 3);
    EXPECT_TRUE(action(cmd::kViewTv)->isChecked());
    EXPECT_FALSE(action(cmd::kViewRadio)->isChecked());
}

TEST_F(MainFrameTest, ExportFromTheMenuAndTheButtonWriteTheSameFile) {
    openDatabase();
    selectAllChannels();
    const std::string fromMenu = (fs::path(folder) / "menu.txt").string();
    const std::string fromButton = (fs::path(folder) / "button.txt").string();
    // Answers are used in order: the menu's file dialog gets menu.txt, the button's gets
    // button.txt.
    prompter.fileAnswers << q(fromMenu) << q(fromButton);
    action(cmd::kFileExportTxt)->trigger();
    QTest::mouseClick(frame->findChild<QToolBar*>("mainToolBar")->widgetForAction(action(cmd::kToolExport)),
                      Qt::LeftButton);
    ASSERT_EQ(prompter.fileRequests.size(), 2);
    // The save dialog proposes "Channel_list" as the file name.
    EXPECT_EQ(prompter.fileRequests[0].initialName, "Channel_list");
    ASSERT_TRUE(fs::exists(fromMenu));
    EXPECT_GT(fs::file_size(fromMenu), 0u);
    // Byte for byte: the two commands write the same export of the same listing.
    EXPECT_EQ(testdb::ReadBytes(fromMenu), testdb::ReadBytes(fromButton));
}

TEST_F(MainFrameTest, AboutShowsTheAboutBox) {
    // The prompter passes the shown dialog to this callback, which reads its non-empty labels and
    // returns Accepted to close it.
    prompter.dialogAnswers << [](QDialog& d) {
        QStringList texts;
        for (const QLabel* label : d.findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts << label->text();
        EXPECT_EQ(texts, (QStringList{"Velmora v1.7.2", "Build Date: Nov 18 2019"}));
        return int(QDialog::Accepted);
    };
    action(cmd::kAppAbout)->trigger();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, "About Velmora");
}

TEST_F(MainFrameTest, ClosingTheWindowAsksAboutChangesOnly) {
    const std::vector<uint8_t> original = testdb::ReadBytes(dbPath);
    struct Case {
        const char* what;
        bool modified;
        ScriptedPrompter::Reply answer;
        bool saved;
        bool closes;
    };
    // A reply is a bool for Yes or No, or Prompter::Answer::Cancel for Escape; saved means the
    // file's bytes changed on disk, closes is close()'s result.
    const Case cases[] = {
        {"unchanged: closes at once", false, false, false, true},
        {"changed, No: discarded without a second question", true, false, false, true},
        {"changed, Yes: saved", true, true, true, true},
        {"changed, Escape: nothing closes, nothing is lost", true, Prompter::Answer::Cancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is restored each round, so the Yes case's save cannot leak into a later case's
        // comparison with the original bytes.
        testdb::WriteBytes(dbPath, original);
        frame.reset();   // the window goes before its document
        // A fresh document and window each round, so the modified state and the prompter's record
        // start empty.
        doc = std::make_unique<CTavrinoDoc>();
        prompter.shown.clear();
        frame = std::make_unique<CMainFrame>(*doc, &prompter);
        frame->show();
        openDatabase();
        if (c.modified) {
            // Changes a name in memory and sets the modified flag by hand, so that the close has
            // something to ask about.
            std::strcpy(doc->astTVProgram[1].acName, "Dos");
            doc->SetModifiedFlag(true);
            prompter.questionAnswers << c.answer;
        }
        EXPECT_EQ(frame->close(), c.closes);
        EXPECT_EQ(frame->isVisible(), !c.closes);
        EXPECT_EQ(prompter.questions(), c.modified ? QStringList{"Do you want to save changed data ?"} : QStringList{});
        if (c.modified) {
            EXPECT_EQ(prompter.shown.constLast().title, "Tavrino");
            EXPECT_TRUE(prompter.shown.constLast().cancellable);
        }
        EXPECT_EQ(testdb::ReadBytes(dbPath) != original, c.saved);
        // Closing clears the modified state in both the No and the Yes case; only a cancelled
        // close keeps it. In every case the database stays loaded.
        EXPECT_EQ(doc->IsModified(), !c.closes);
        EXPECT_EQ(doc->bDataLoaded, 1);
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
    // The last case, Escape, left the changed name in memory.
    EXPECT_STREQ(doc->astTVProgram[1].acName, "Dos");
}

TEST_F(MainFrameTest, EscapeAtTheQuestionOfFileCloseKeepsTheDatabaseOpen) {
    openDatabase();
    doc->SetModifiedFlag(true);
    prompter.questionAnswers << Prompter::Answer::Cancel;
    action(cmd::kFileClose)->trigger();
    EXPECT_EQ(prompter.questions(), QStringList{"Do you want to save changed data ?"});
    EXPECT_EQ(doc->bDataLoaded, 1);
    EXPECT_TRUE(doc->IsModified());
    // The raw title still holds the "[*]" marker, and the tree still shows the file's two
    // satellites.
    EXPECT_EQ(frame->windowTitle(), kPrefix + q(dbPath) + "[*]");
    EXPECT_EQ(tree().TreeModel().SatelliteNodeCount(), 2);
}

TEST_F(MainFrameTest, AFailedSaveKeepsTheWindowOpen) {
    frame->show();
    openDatabase();
    doc->SetModifiedFlag(true);
    // A path inside a folder that does not exist, so saving must fail.
    doc->strSdxPath = (fs::path(folder) / "no such folder" / "db.sdx").string();
    // Yes to saving; then No when the window offers to save under another name.
    prompter.questionAnswers << true << false;   // save, but not under another name
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(prompter.messages(), QStringList{"Can not save file!"});
    // shown[0] is the save question, shown[1] the error message after it.
    EXPECT_EQ(prompter.shown[1].icon, Prompter::Icon::Error);   // after the question to save
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->bDataLoaded, 1);
}

TEST_F(MainFrameTest, ADatabaseNamedOnTheCommandLineIsLoaded) {
    // Named relative to the current folder, shown with its whole path.
    ASSERT_TRUE(frame->OpenFromCommandLine("db.sdx")) << prompter.messages().join(" | ").toStdString();
    // The relative name was resolved: the title holds dbPath, the whole path.
    EXPECT_EQ(doc->bDataLoaded, 1);
    EXPECT_EQ(frame->windowTitle(), kPrefix + q(dbPath) + "[*]");
    EXPECT_EQ(tree().TreeModel().SatelliteNodeCount(), 2);
    selectAllChannels();
    EXPECT_EQ(list().rowCountListed(), 3);

    // A file that cannot be opened says so, as File > Open does.
    auto doc2 = std::make_unique<CTavrinoDoc>();
    // A second window on a document of its own, so the failing open cannot touch the first
    // database.
    CMainFrame other(*doc2, &prompter);
    EXPECT_FALSE(other.OpenFromCommandLine(q((fs::path(folder) / "missing.sdx").string())));
    EXPECT_EQ(prompter.messages(), QStringList{"Can't not open the file!"});
    EXPECT_EQ(doc2->bDataLoaded, 0);
    EXPECT_EQ(other.windowTitle(), kPrefix);
}

TEST_F(MainFrameTest, RecentFilesOpenTheDatabaseAndForgetFilesThatAreGone) {
    std::vector<std::string> files;
    // Each open puts its file at the top of the list; closing keeps it there.
    for (const char* name : {"a.sdx", "b.sdx", "c.sdx", "d.sdx", "e.sdx"}) {
        files.push_back((fs::path(folder) / name).string());
        WriteSampleDatabase(files.back());
        ASSERT_TRUE(frame->OpenFromCommandLine(q(files.back())));
        action(cmd::kFileClose)->trigger();
    }
    // Four entries, the most recent first, kept in the user's settings.
    EXPECT_EQ(menuTexts(menu("menuFile")).mid(21, 4),
              (QStringList{"&1 " + q(files[4]), "&2 " + q(files[3]), "&3 " + q(files[2]), "&4 " + q(files[1])}));
    EXPECT_FALSE(frame->findChild<QAction*>("actionRecentFilePlaceholder")->isVisible());
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    // The list is stored under "Recent File List" in the user's settings, the most recent as
    // File1.
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), q(files[4]));

    // The recent-file ids are consecutive: kFileMru1 + 2 is the third entry, c.sdx, which then
    // moves to the top.
    action(cmd::kFileMru1 + 2)->trigger();
    EXPECT_EQ(doc->bDataLoaded, 1);
    EXPECT_EQ(doc->strSdxPath, files[2]);
    EXPECT_EQ(tree().TreeModel().SatelliteNodeCount(), 2);
    // Opening from the list stays possible while a database is open; the new file replaces it.
    EXPECT_TRUE(action(cmd::kFileMru1)->isEnabled()) << "another can be opened in its place";
    action(cmd::kFileClose)->trigger();

    // c.sdx is deleted before it is picked from the top entry; the failed open drops it from the
    // list, leaving three files.
    fs::remove(files[2]);
    action(cmd::kFileMru1)->trigger();   // c.sdx moved to the top when it was opened
    EXPECT_EQ(prompter.messages(), QStringList{"Can't not open the file!"});
    EXPECT_EQ(doc->bDataLoaded, 0);
    EXPECT_FALSE(frame->DocumentCommands().RecentFiles().contains(q(files[2])));
    EXPECT_EQ(frame->DocumentCommands().RecentFiles().size(), 3);
}

TEST_F(MainFrameTest, SizeMaximisedStateAndSplitterAreRemembered) {
    auto splitter = [](const CMainFrame& f) { return f.findChild<QSplitter*>("mainSplitter"); };
    frame->resize(900, 640);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    // The user drags the divider 80 pixels to the right.
    QSplitterHandle* handle = splitter(*frame)->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(80, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(80, 0));
    ASSERT_EQ(splitter(*frame)->sizes().value(0), 260);
    // Closing stores the size, the maximised state and the divider; a new window on the same
    // document reads them back.
    ASSERT_TRUE(frame->close());

    frame = std::make_unique<CMainFrame>(*doc, &prompter);
    frame->show();
    EXPECT_EQ(frame->size(), QSize(900, 640));
    EXPECT_EQ(splitter(*frame)->sizes().value(0), 260);
    EXPECT_FALSE(frame->isMaximized());

    frame->showMaximized();
    ASSERT_TRUE(frame->close());
    frame = std::make_unique<CMainFrame>(*doc, &prompter);
    // The maximised state is restored in the new window's state already before it is shown.
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    frame->show();
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(splitter(*frame)->sizes().value(0), 260);
}

TEST_F(MainFrameTest, TheTreesReportsShowInTheStatusBar) {
    // The status message is emitted directly; the window shows it as the status bar's current
    // message.
    emit frame->SatelliteCommands().statusMessage("Added 2 satellites with 76 transponders");
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Added 2 satellites with 76 transponders");
}

// The window wires the "Antenna" menu's transponder-list entries to their imports.
TEST_F(MainFrameTest, TheAntennaMenuRunsTheTransponderListImports) {
    openDatabase();
    // Points the scan-table folder at a temporary folder without tables, so that import reports
    // none installed.
    QSettings(kSettingsOrganisation, kSettingsApplication)
        .setValue(kScanTableFolderKey, q(testdb::TempFolder("no-scan-tables")));
    // Selects the antenna root, replaces the tree's menu runner with one that returns the entry
    // with the given text instead of showing the menu, and opens the context menu.
    const auto pick = [this](const char* text) {
        tree().SelectIndex(tree().TreeModel().RootIndex(CLeftView::kRootAntenna));
        tree().m_menuRunner = [text](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* entry : menu.actions())
                if (entry->text() == text) return entry;
            return nullptr;
        };
        tree().ShowContextMenu(QPoint());
    };
    pick(kMenuLoadScanTables);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].startsWith("No DVB-S scan tables are installed in"));
    // An empty answer cancels the file dialog; only that the satellites import asked for a file is
    // checked.
    prompter.fileAnswers << "";
    pick(kMenuLoadSatellitesXml);
    EXPECT_EQ(prompter.fileRequests.size(), 1);
}

TEST_F(MainFrameTest, TheSelectionOfThePaneWithoutTheFocusLooksInactive) {
    showActive();
    openDatabase();
    selectAllChannels();
    list().selectRow(1);
    // A point of each pane's selected row away from texts, icons and focus frames.
    auto treeColour = [&] {
        const QRect r = tree().visualRect(tree().currentIndex());
        return tree().viewport()->grab(r).toImage().pixelColor(r.width() - 3, r.height() / 2);
    };
    auto listColour = [&] {
        const QRect r = list().visualRect(list().model()->index(1, 2));
        return list().viewport()->grab(r).toImage().pixelColor(3, r.height() / 2);
    };
    // The active Highlight colour is the look of a selection in the pane that has the focus.
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);

    // Each pane is sampled once with and once without the focus, by moving the focus with F6 from
    // tree to list.
    tree().setFocus();
    const QColor treeWithFocus = treeColour();
    const QColor listWithoutFocus = listColour();
    QTest::keyClick(frame.get(), Qt::Key_F6);
    ASSERT_TRUE(list().hasFocus());
    const QColor treeWithoutFocus = treeColour();
    const QColor listWithFocus = listColour();

    // The style may shade a tree row by a step or two.
    auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };
    EXPECT_TRUE(near(treeWithFocus, highlight)) << treeWithFocus.name().toStdString();
    EXPECT_TRUE(near(listWithFocus, highlight)) << listWithFocus.name().toStdString();
    EXPECT_FALSE(near(treeWithoutFocus, highlight)) << treeWithoutFocus.name().toStdString();
    EXPECT_FALSE(near(listWithoutFocus, highlight)) << listWithoutFocus.name().toStdString();
    // Both panes without the focus use the same inactive selection colour.
    EXPECT_TRUE(near(treeWithoutFocus, listWithoutFocus));
    // Paler, and still a selection: not the pane's plain background.
    EXPECT_GT(listWithoutFocus.lightness(), highlight.lightness());
    EXPECT_NE(listWithoutFocus, list().palette().color(QPalette::Active, QPalette::Base));
}

}  // namespace

TEST_F(MainFrameTest, UndoAndRedoTakeBackAndRepeatTheLastStepFromMenuAndKeys) {
    showActive();
    openDatabase();
    QAction* undo = action(cmd::kEditUndo);
    QAction* redo = action(cmd::kEditRedo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    // FAV group 2's index in the tree; the sample database names it "News", which undo brings
    // back.
    const QModelIndex group = tree().TreeModel().FavGroupIndex(2);

    StoreFavGroupName(*doc, 2, "Sport");
    EXPECT_TRUE(undo->isEnabled());
    // The rename is one undoable step; its name is appended to the Undo and Redo texts.
    EXPECT_EQ(undo->text(), "&Undo Rename FAV Group Name");
    EXPECT_EQ(group.data().toString(), "Sport");
    EXPECT_TRUE(doc->IsModified());

    undo->trigger();
    EXPECT_EQ(group.data().toString(), "News");
    // Undoing back to the state the file holds clears the modified state.
    EXPECT_FALSE(doc->IsModified()) << "back at the state of the file";
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), "&Redo Rename FAV Group Name");

    // Ctrl+Y redoes, Alt+Backspace undoes, Ctrl+Shift+Z redoes and Ctrl+Z undoes, alternating the
    // name each time.
    QTest::keyClick(frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(group.data().toString(), "Sport");
    QTest::keyClick(frame.get(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(group.data().toString(), "News");
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(group.data().toString(), "Sport");
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(group.data().toString(), "News");

    // Saving marks the state the file holds: undoing from there changes the database again.
    redo->trigger();
    action(cmd::kFileSave)->trigger();
    EXPECT_FALSE(doc->IsModified());
    undo->trigger();
    EXPECT_TRUE(doc->IsModified());

    // Close forgets the history.
    prompter.questionAnswers << false;
    action(cmd::kFileClose)->trigger();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}
