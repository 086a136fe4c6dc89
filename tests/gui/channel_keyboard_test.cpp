// The channel list from the keyboard, in the main window: moves by key, Cut and Paste, Copy,
// Move To Position, the Delete key, rename in place and the FAV group keys, each checked in the
// tables and through Undo and Redo byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <cstring>

#include "../core/channel_test_data.h"
#include "channel_window_fixture.h"
#include "channels/channel_find_bar.h"
#include "channels/inline_rename.h"
#include "common/command_ids.h"
#include "core/document/edit_history.h"
#include "core/edits/channel_edit.h"
#include "list_rows.h"

namespace {

using listrows::Rows;
using testdb::kRadio;
using testdb::kTV;
// An alias for testdb::FavKey, so expected favourite entries read short. It takes a transponder
// number and a service id, as key(10, 1) for A.
constexpr auto key = testdb::FavKey;

// The database is testdb::ChannelDatabase(): TV "A".."J", radio "R0".."R2", FAV1 listing H, B, E.
struct ChannelKeyboardTest : ChannelWindowTest {
    // Virtual so that FindBoxKeyboardTest can supply its own table while keeping the same SetUp.
    virtual std::unique_ptr<CTavrinoDoc> Database() const { return testdb::ChannelDatabase(); }
    // Shows the All listing and focuses the list before every test. The assertion stops a test
    // early if the window would not route the key commands to the channel list.
    void SetUp() override {
        OpenWindowOn(Database());
        list().ShowListing({ListKind::All, -1});
        list().setFocus();
        ASSERT_TRUE(frame->IsChannelListActive());
    }
    void select(const Rows& rows) { listrows::Select(list(), rows); }
    Rows selectedRows() const { return listrows::Selected(list()); }
    // Joins column 1 of every shown row with no separator, so the ten one-letter names read as one
    // string such as "ABCDEFGHIJ" and an order compares in one check.
    std::string names() const {
        QString texts;
        for (int r = 0; r < list().model()->rowCount(); ++r) texts += list().model()->index(r, 1).data().toString();
        return texts.toStdString();
    }
    // The case tables hold keys as int; the cast turns them back into a Qt::Key for the click on
    // the list.
    void press(int keyCode, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&list(), Qt::Key(keyCode), modifiers);
    }
    // The raw bytes of the TV records followed by the favourite lists. Comparing these catches a
    // change to any field of either table, not only a name.
    std::string tables() const {
        return std::string(reinterpret_cast<const char*>(doc->astTVProgram), sizeof doc->astTVProgram) +
               std::string(reinterpret_cast<const char*>(doc->astFavList), sizeof doc->astFavList);
    }
};

// ---- moves by key -------------------------------------------------------------------------

TEST_F(ChannelKeyboardTest, AltKeysMoveTheSelectedRowsAsOneStepEachAndKeepThemSelected) {
    // Each case gives the key pressed with Alt, the rows selected before it, the order expected
    // after it and the rows selected after it. after is null for the page keys, whose result
    // depends on how many rows the window fits.
    const struct {
        int key;
        Rows selected;
        const char* after;
        Rows selectedAfter;
    } cases[] = {
        {Qt::Key_Up, {3, 4}, "ABDECFGHIJ", {2, 3}},
        {Qt::Key_Down, {3, 4}, "ABCFDEGHIJ", {4, 5}},
        {Qt::Key_Home, {5, 8}, "FIABCDEGHJ", {0, 1}},
        {Qt::Key_End, {0}, "BCDEFGHIJA", {9}},
        {Qt::Key_PageDown, {0}, nullptr, {}},   // a page: as far as the list shows rows
        {Qt::Key_PageUp, {9}, nullptr, {}},
    };
    // Each case shows the listing again and undoes its own step at the end, so every case starts
    // from "ABCDEFGHIJ".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        list().ShowListing({ListKind::All, -1});
        const std::string before = names();
        select(c.selected);
        // The step must undo and redo exactly; its undo text must name a channel move, whichever
        // key made it.
        testdb::ExpectUndoRedoExact(*doc, [&] { press(c.key, Qt::AltModifier); });
        EXPECT_EQ(doc->History().UndoText(), kStepMoveChannel);
        if (c.after) {
            EXPECT_EQ(names(), c.after);
            EXPECT_EQ(selectedRows(), c.selectedAfter);
        } else {
            // The window shows all ten rows: a page takes the row to the other end.
            EXPECT_EQ(selectedRows(), Rows{c.key == Qt::Key_PageDown ? 9 : 0});
            EXPECT_EQ(list().model()->index(selectedRows()[0], 1).data().toString().toStdString(),
                      before.substr(size_t(c.selected[0]), 1));
        }
        // The current row must be scrolled into view: the centre of its cell lies inside the
        // viewport.
        EXPECT_TRUE(list().viewport()->rect().contains(list().visualRect(list().currentIndex()).center()));
        doc->History().Undo();
    }

    // Nowhere to go: no step.
    list().ShowListing({ListKind::All, -1});
    // Generation counts recorded steps. An unchanged count after Up or Home on rows 0 and 1, and
    // Down on row 9, shows a move with nowhere to go records nothing.
    const uint64_t steps = doc->History().Generation();
    select({0, 1});
    press(Qt::Key_Up, Qt::AltModifier);
    press(Qt::Key_Home, Qt::AltModifier);
    select({9});
    press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(doc->History().Generation(), steps);
    EXPECT_EQ(names(), "ABCDEFGHIJ");
}

// FAV1 lists H, B, E. Alt+Up on E gives H, E, B in the group's entries, which are keyed by
// transponder and service id.
TEST_F(ChannelKeyboardTest, KeyMovesInAFavouriteListingReorderTheGroupsEntries) {
    // FAV1's TV listing reorders the group's entries, as Move does there.
    tree().SelectIndex(tree().TreeModel().FavGroupIndex(0));
    list().setFocus();
    EXPECT_EQ(names(), "HBE");
    select({2});
    // A snapshot of the program records, taken so the move can be shown to touch the favourite
    // list only.
    const std::string records(reinterpret_cast<const char*>(doc->astTVProgram), sizeof doc->astTVProgram);
    testdb::ExpectUndoRedoExact(*doc, [&] { press(Qt::Key_Up, Qt::AltModifier); });
    EXPECT_EQ(names(), "HEB");
    EXPECT_EQ(testdb::FavEntries(*doc, 0, kTV), (std::vector<uint32_t>{key(20, 8), key(10, 5), key(20, 2)}));
    EXPECT_EQ(std::memcmp(records.data(), doc->astTVProgram, records.size()), 0) << "no record moved";

}

// Five programs, three of them BBC.
struct FindBoxKeyboardTest : ChannelKeyboardTest {
    // Renames the first five records and sets the TV count to 5, giving the table BBC One, ZDF,
    // BBC Two, ARD, BBC Three. The filter "BBC" then shows table rows 0, 2 and 4 as shown rows 0
    // to 2.
    std::unique_ptr<CTavrinoDoc> Database() const override {
        auto db = testdb::ChannelDatabase();
        const char* names[] = {"BBC One", "ZDF", "BBC Two", "ARD", "BBC Three"};
        for (int i = 0; i < 5; ++i) {
            std::strcpy(db->astTVProgram[i].acName, names[i]);
            db->astTVProgram[i].ucNameLen = uint8_t(std::strlen(names[i]));
        }
        db->stSdxHeader.sTVNumber = 5;
        return db;
    }
};

TEST_F(FindBoxKeyboardTest, KeyMovesAndPasteCountTheRowsTheFindBoxShows) {
    // As Move does: the selected programs go to the place of the program shown at the target.
    list().SetFilterText("BBC");
    list().setFocus();
    select({2});
    // Shown row 2 is BBC Three. Up targets shown row 1, BBC Two at table place 2. Moving up goes
    // before it, giving BBC One, ZDF, BBC Three, BBC Two, ARD.
    testdb::ExpectUndoRedoExact(*doc, [&] { press(Qt::Key_Up, Qt::AltModifier); });
    EXPECT_EQ(testdb::TableNames(*doc, kTV, ","), "BBC One,ZDF,BBC Three,BBC Two,ARD");
    EXPECT_EQ(selectedRows(), Rows{1});
    select({1});
    // BBC Three, now shown row 1, goes after BBC Two, the last program shown. Moving down goes
    // after the target.
    press(Qt::Key_End, Qt::AltModifier);   // to the place of the last program shown
    EXPECT_EQ(testdb::TableNames(*doc, kTV, ","), "BBC One,ZDF,BBC Two,BBC Three,ARD");
    EXPECT_EQ(selectedRows(), Rows{2});
    select({2});
    // Cut of shown row 2 and Paste on shown row 0 put BBC Three before BBC One in the table.
    press(Qt::Key_X, Qt::ControlModifier);
    select({0});
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(testdb::TableNames(*doc, kTV, ","), "BBC Three,BBC One,ZDF,BBC Two,ARD");
    EXPECT_EQ(selectedRows(), Rows{0});
}

// ---- cut, paste and copy ------------------------------------------------------------------

TEST_F(ChannelKeyboardTest, CutMarksPasteMovesBeforeTheCurrentRowEscapeDropsTheMark) {
    // Cut only marks rows 1 and 2. The tables stay byte for byte the same and there is nothing to
    // undo.
    select({1, 2});
    const std::string before = tables();
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(list().MarkedRows(), (Rows{1, 2}));
    EXPECT_EQ(tables(), before) << "Cut removes nothing";
    EXPECT_FALSE(doc->History().CanUndo());

    // Paste puts B and C before the current row G. The result is A, D, E, F, B, C, G…, so the
    // pasted rows sit at 4 and 5.
    select({6});   // G current
    testdb::ExpectUndoRedoExact(*doc, [&] { press(Qt::Key_V, Qt::ControlModifier); });
    EXPECT_EQ(names(), "ADEFBCGHIJ");
    EXPECT_EQ(selectedRows(), (Rows{4, 5})) << "the pasted rows stay selected";
    EXPECT_TRUE(list().MarkedRows().empty());

    // Upwards, and a mark that Escape dropped pastes nothing.
    doc->History().Undo();
    select({7, 8});
    press(Qt::Key_X, Qt::ControlModifier);
    select({0});
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(names(), "HIABCDEFGJ");
    // J is cut and the mark dropped with Escape, so the Paste on row 0 leaves the order as it was.
    select({9});
    press(Qt::Key_X, Qt::ControlModifier);
    press(Qt::Key_Escape);
    EXPECT_TRUE(list().MarkedRows().empty());
    select({0});
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(names(), "HIABCDEFGJ");
}

TEST_F(ChannelKeyboardTest, CopyPutsTheTitlesAndTheSelectedRowsOnTheClipboardAsTabbedText) {
    // With SID moved to the third visual place, the copied titles follow the shown column order:
    // Index, Name, SID.
    list().horizontalHeader()->moveSection(6, 2);   // the user put SID after Name
    select({0, 4});
    // Cleared first so that the check cannot pass on text left from earlier.
    QApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    // The copied text ends with a newline. Splitting on it gives the title line, one line per
    // selected row and an empty last piece.
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 4) << "titles, two rows, the end of the last line";
    const QStringList titles = lines[0].split(u'\t');
    ASSERT_EQ(titles.size(), kChannelColumnCount);
    EXPECT_EQ(titles.mid(0, 4), (QStringList{"Index", "Name", "SID", "FTA/CAS"}));
    EXPECT_EQ(titles[10], "Movie") << "a group's own name, as the list shows it";
    EXPECT_EQ(lines[1].split(u'\t').mid(0, 4), (QStringList{"1", "A", "1", "FTA"}));
    EXPECT_EQ(lines[2].split(u'\t').mid(0, 4), (QStringList{"5", "E", "5", "FTA"}));
    EXPECT_EQ(lines[2].split(u'\t')[9], "Yes");
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_FALSE(doc->History().CanUndo());
}

// ---- move to a number ---------------------------------------------------------------------

TEST_F(ChannelKeyboardTest, MoveToPositionAsksOneNumberWithinTheRows) {
    select({0, 1});
    int maximum = 0, proposed = 0;
    // The answer records the dialog's maximum and proposed value, then answers 6.
    prompter.dialogAnswers << [&](QDialog& d) {
        auto& dlg = dynamic_cast<QInputDialog&>(d);
        maximum = dlg.intMaximum();
        proposed = dlg.intValue();
        dlg.setIntValue(6);
        dlg.accept();
        return dlg.result();
    };
    testdb::ExpectUndoRedoExact(*doc, [&] { press(Qt::Key_M, Qt::ControlModifier); });
    // The maximum is the row count, 10. The value offered is the first selected row's number, 1.
    EXPECT_EQ(maximum, 10);
    EXPECT_EQ(proposed, 1) << "the first selected row";
    // A and B move down, so they go after F, the program at position 6. That gives CDEFABGHIJ,
    // with A and B at rows 4 and 5.
    EXPECT_EQ(names(), "CDEFABGHIJ") << "as Move with To = 6";
    EXPECT_EQ(selectedRows(), (Rows{4, 5}));

    // A cancelled dialog must leave both tables unchanged.
    prompter.dialogAnswers << [](QDialog& d) {
        d.reject();
        return d.result();
    };
    const std::string before = tables();
    press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(tables(), before);
}

// ---- the Delete key -----------------------------------------------------------------------

TEST_F(ChannelKeyboardTest, TheDeleteKeyRunsDeleteChannelButNotInTheFindBox) {
    select({1, 4});
    // The first question is answered No: the question is asked and the count stays 10. The second
    // is answered Yes and deletes B and E.
    prompter.questionAnswers << false;
    press(Qt::Key_Delete);
    EXPECT_EQ(prompter.questions(), QStringList{"Are you sure to delete channel ?"});
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 10);
    prompter.questionAnswers << true;
    testdb::ExpectUndoRedoExact(*doc, [&] { press(Qt::Key_Delete); });
    EXPECT_EQ(names(), "ACDFGHIJ");

    // In the find box the key edits the text.
    box().setFocus();
    // With the box focused, Home then Delete removes the "A" of "AC". No further question is asked
    // and the count stays 8.
    QTest::keyClicks(&box(), "AC");
    QTest::keyClick(&box(), Qt::Key_Home);
    QTest::keyClick(&box(), Qt::Key_Delete);
    EXPECT_EQ(box().text(), "C");
    EXPECT_EQ(prompter.questions().size(), 2);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 8);
}

// ---- rename in place ----------------------------------------------------------------------

TEST_F(ChannelKeyboardTest, F2RenamesInPlaceChangingTheNameOnly) {
    select({3});   // D
    // The record is kept whole so the rename can be checked to change nothing but the name bytes
    // and the length.
    const PROGRAM_STRUCT before = doc->astTVProgram[3];
    press(Qt::Key_F2);
    QLineEdit* editor = frame->InlineRename().Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "D");
    EXPECT_EQ(editor->accessibleName(), "Name");
    // Typed over the selected old name (the key simulator knows no "ä": inserted as typed).
    QTest::keyClicks(editor, "D");
    editor->insert(QString::fromUtf8("äs Erste und noch viel mehr Text"));
    testdb::ExpectUndoRedoExact(*doc, [&] { QTest::keyClick(editor, Qt::Key_Return); });
    EXPECT_FALSE(frame->InlineRename().IsEditing());
    const PROGRAM_STRUCT& after = doc->astTVProgram[3];
    // Latin-1 names: "ä" is one byte; the record's 27 bytes are the most.
    EXPECT_EQ(std::string(after.acName), std::string("D\xE4s Erste und noch viel meh"));
    EXPECT_EQ(after.ucNameLen, 27);
    // The expected record is the old one with only the new name and length copied in. Comparing
    // whole records then proves the other fields kept their bytes.
    PROGRAM_STRUCT expected = before;
    std::memcpy(expected.acName, after.acName, sizeof expected.acName);
    expected.ucNameLen = after.ucNameLen;
    EXPECT_EQ(std::memcmp(&expected, &after, sizeof after), 0) << "nothing but the name";
    EXPECT_EQ(doc->History().UndoText(), kStepRenameChannel);
    EXPECT_EQ(list().model()->index(3, 1).data().toString(), QString::fromUtf8("Däs Erste und noch viel meh"));
    EXPECT_TRUE(list().hasFocus());

    // Escape leaves the name; a blank name is refused with the dialog's message.
    const uint64_t steps = doc->History().Generation();
    press(Qt::Key_F2);
    editor = frame->InlineRename().Editor();
    QTest::keyClicks(editor, "X");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(frame->InlineRename().IsEditing());
    press(Qt::Key_F2);
    editor = frame->InlineRename().Editor();
    // A name of spaces only counts as blank and is refused.
    editor->setText("   ");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(prompter.messages(), QStringList{"Name: Please enter a name."});
    EXPECT_TRUE(frame->InlineRename().IsEditing()) << "the editor stays for another name";
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(doc->History().Generation(), steps);
}

TEST_F(ChannelKeyboardTest, RenameInPlaceStoresFarsiLettersAsTheArabicSetsAndRefusesWhatHasNoPlace) {
    // Forces the character set the names are stored and shown in.
    doc->nCharTableOverride = 6;   // ISO 8859-6
    select({3});
    press(Qt::Key_F2);
    QLineEdit* editor = frame->InlineRename().Editor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QString::fromUtf8("شبکه ورزش"));   // with Farsi kaf U+06A9
    testdb::ExpectUndoRedoExact(*doc, [&] { QTest::keyClick(editor, Qt::Key_Return); });
    EXPECT_STREQ(doc->astTVProgram[3].acName, "\xD4\xC8\xE3\xE7 \xE8\xD1\xD2\xD4");   // "شبكه ورزش"
    EXPECT_EQ(prompter.messages(), QStringList{});

    // The same for Farsi yeh U+06CC; a character the set has no place for is refused and the
    // editor stays, and leaving it keeps the name.
    const uint64_t steps = doc->History().Generation();
    press(Qt::Key_F2);
    editor = frame->InlineRename().Editor();
    editor->setText(QString::fromUtf8("فارسی ™"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(prompter.messages(),
              QStringList{QString::fromUtf8("Name: The names' character set, Arabic (ISO 8859-6), has no place for "
                                            "\"™\" (U+2122). Please type the name without it.")});
    ASSERT_TRUE(frame->InlineRename().IsEditing());
    editor->setText(QString::fromUtf8("فارسی"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_STREQ(doc->astTVProgram[3].acName, "\xE1\xC7\xD1\xD3\xEA");   // "فارسي"
    EXPECT_EQ(doc->History().Generation(), steps + 1);
}

TEST_F(ChannelKeyboardTest, ASlowSecondClickOnTheCurrentNameRenamesADoubleClickDoesNot) {
    const auto nameCentre = [&](int row) { return list().visualRect(list().model()->index(row, 1)).center(); };
    // Waiting past the double-click interval keeps two clicks from being read as one double click.
    const int wait = QApplication::doubleClickInterval() + 100;
    // A click on another row's name selects it, nothing more.
    select({3});
    // Row 3 is current, so a click on row 5's name only selects it and opens no editor.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, nameCentre(5));
    QTest::qWait(wait);
    EXPECT_FALSE(frame->InlineRename().IsEditing());
    // The second click, on the name of the row now current, renames it.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, nameCentre(5));
    QTest::qWait(wait);
    ASSERT_TRUE(frame->InlineRename().IsEditing());
    EXPECT_EQ(frame->InlineRename().Editor()->text(), "F");
    QTest::keyClick(frame->InlineRename().Editor(), Qt::Key_Escape);

    // A double click edits the channel in its dialog, and opens no editor in the list.
    prompter.dialogAnswers << [](QDialog& d) {
        d.reject();
        return d.result();
    };
    // This click followed by a double click must use up the queued dialog answer, which proves the
    // channel dialog opened. No inline editor may be left open.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, nameCentre(5));
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, nameCentre(5));
    QTest::qWait(wait);
    EXPECT_TRUE(prompter.dialogAnswers.isEmpty()) << "the channel dialog was shown";
    EXPECT_FALSE(frame->InlineRename().IsEditing());
}

// ---- FAV groups by key --------------------------------------------------------------------

TEST_F(ChannelKeyboardTest, CtrlDigitsPutTheSelectionIntoAGroupAndCtrlShiftTakesItOut) {
    select({0, 2});
    // Ctrl+2 adds A and C to group index 1. Ctrl+Shift+2 empties that group and clears A's own
    // favourite mask.
    testdb::ExpectUndoRedoExact(*doc, [&] { press(Qt::Key_2, Qt::ControlModifier); });
    EXPECT_EQ(testdb::FavEntries(*doc, 1, kTV), (std::vector<uint32_t>{key(10, 1), key(10, 3)}));
    EXPECT_EQ(doc->History().UndoText(), kStepAddToFavGroup);
    testdb::ExpectUndoRedoExact(*doc, [&] { press(Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier); });
    EXPECT_TRUE(testdb::FavEntries(*doc, 1, kTV).empty());
    EXPECT_EQ(uiFavMask(doc->astTVProgram[0]), 0u);

    // A full group: the message of a drop, once.
    FAV_LIST_STRUCT& full = doc->astFavList[8];
    // Group index 8 is filled to capacity with keys on transponder 900. Ctrl+9 must then give the
    // full-group message exactly once.
    for (int e = 0; e < kFavListCapacity; ++e) full.auiEntry[e] = key(900, uint16_t(e));
    full.sTVFav = kFavListCapacity;
    press(Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(prompter.messages(), QStringList{"Favor are full, can not store more favor"});

    // Radio: the radio entries.
    action(cmd::kViewRadio)->trigger();
    list().setFocus();
    select({1});
    press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(testdb::FavEntries(*doc, 0, kRadio), (std::vector<uint32_t>{key(10, 52), key(10, 50), key(20, 51)}));
}

// ---- the menus ----------------------------------------------------------------------------

TEST_F(ChannelKeyboardTest, EveryKeyCommandIsInTheEditMenuWithItsKey) {
    QMenu* edit = frame->findChild<QMenu*>("menuEdit");
    ASSERT_NE(edit, nullptr);
    QStringList shown;
    // Recurses into submenus and skips separators and actions with no shortcut. Each entry is
    // recorded as its text without '&', then its shortcut in portable form, so "Move Up Alt+Up"
    // matches wherever that action sits.
    const std::function<void(QMenu&)> walk = [&](QMenu& menu) {
        for (QAction* a : menu.actions()) {
            if (a->menu()) walk(*a->menu());
            else if (!a->isSeparator() && !a->shortcut().isEmpty())
                shown << a->text().remove(u'&') + " " + a->shortcut().toString(QKeySequence::PortableText);
        }
    };
    walk(*edit);
    for (const char* entry : {"Cut Ctrl+X", "Copy Ctrl+C", "Paste Ctrl+V", "Delete Channel Del",
                              "Move To Position... Ctrl+M", "Move Up Alt+Up", "Move Down Alt+Down",
                              "Move Up a Page Alt+PgUp", "Move Down a Page Alt+PgDown", "Move to Top Alt+Home",
                              "Move to End Alt+End", "Rename Channel F2", "Add to FAV1 Ctrl+1", "Add to FAV9 Ctrl+9",
                              "Remove from FAV1 Ctrl+Shift+1", "Remove from FAV9 Ctrl+Shift+9"})
        EXPECT_TRUE(shown.contains(entry)) << entry << "\n" << shown.join(", ").toStdString();

    // The list's keys stay out of the find box: Ctrl+X there cuts the box's text.
    box().setFocus();
    // Ctrl+X with the box's text selected cuts that text. No rows get marked, which shows the
    // list's Cut did not run.
    QTest::keyClicks(&box(), "B");
    box().selectAll();
    QTest::keyClick(&box(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_TRUE(list().MarkedRows().empty());
}

}  // namespace
