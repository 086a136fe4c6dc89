// The navigation tree on a small database: its nodes and labels, what each selection asks of
// the channel list, the context menu asked for on the clicked node, favourite-group renaming,
// and the silence of every handler while no database is loaded.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/document_signals.h"
#include "core/document/edit_history.h"
#include "core/names/display_names.h"
#include "core/records/favourites.h"
#include "scripted_prompter.h"
#include "tree/fav_group_commands.h"
#include "tree/left_view.h"
#include "tree/rename_fav_name_dlg.h"
#include "tree_probe.h"

namespace {

using Rows = std::vector<int>;

// Satellites: 0 "Astra" (universal LNB), 1 "DVB-C" (single 9750 MHz LNB), 2 "Hotbird".
// Transponders by table position: 0 id 30 on Astra, 1 id 20 on Hotbird, 2 id 10 on Astra,
// 3 id 5 terrestrial (no satellite node).
// TV programs: 0 "One" on 30, 1 "Two" on 10, 2 "Three" on 20 in group 3; radio: 0 on 10.
std::unique_ptr<CTavrinoDoc> SmallDatabase() {
    // Satellites, transponders and programs take table positions in the order they are added, so
    // the indexes used throughout the tests follow from the order of these calls.
    auto doc = testdb::NewDoc();
    // The 1 set here is what the whole-build label of Astra shows as "Universal", where Hotbird's
    // shows "09750".
    set_bDualLnb(testdb::AddSatellite(*doc, "Astra", 192), 1);
    testdb::AddSatellite(*doc, "DVB-C", 0);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    // Per the labels expected below, the trailing 1 makes this transponder read VER and FEC 3
    // reads 3/4, while the other transponders read HOR and Auto.
    TRANSPONDER_STRUCT& first = testdb::AddTransponder(*doc, 0, 30, 11747, 27500, 1);
    set_uiFEC(first, 3);
    testdb::AddTransponder(*doc, 2, 20, 11954, 27500);
    testdb::AddTransponder(*doc, 0, 10, 12188, 22000);
    // No satellite owns this one, so satellite 0 lists only ids 30 and 10, and no tree node leads
    // to it.
    testdb::AddTransponder(*doc, kSatIndexTerrestrial, 5, 474, 6900);
    testdb::AddProgram(*doc, testdb::kTV, 30, 1, "One");
    testdb::AddProgram(*doc, testdb::kTV, 10, 2, "Two");
    // Bit 3 of the mask puts "Three" in favourite group 3, the only group whose selection lists a
    // row (row 2).
    testdb::AddProgram(*doc, testdb::kTV, 20, 3, "Three", 1u << 3);
    testdb::AddProgram(*doc, testdb::kRadio, 10, 4, "Radio");
    // Called after the last program is added; the group-3 selection below expects "Three" to be
    // listed there.
    RebuildFavLists(*doc);
    return doc;
}

// Members are built in declaration order: each one takes a reference to a member declared above
// it, so moving a line up would hand over an object not yet constructed.
struct LeftViewTest : testing::Test {
    std::unique_ptr<CTavrinoDoc> doc = SmallDatabase();
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView list{notices, prompter};
    CLeftView tree{notices};
    CFavGroupCommands favGroups{*doc, prompter, tree};
    TreeProbe probe{tree};
    // In Fatal mode the tester checks the tree model on every change and stops the test at the
    // first inconsistency.
    QAbstractItemModelTester tester{&tree.TreeModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    // Each recorded emission keeps its arguments; argument 0 is the global point where the menu
    // should open.
    QSignalSpy menuRequests{&tree, &CLeftView::contextMenuRequested};

    void SetUp() override {
        // Wired before LoadAllData so the selection the load makes already reaches the list, which
        // the opening test relies on.
        WireTreeToList(tree, list);
        doc->History().Reset(true);   // the database as just opened
        // After this the Antenna root is expanded and the Channel List root is current.
        tree.LoadAllData();
    }

    // Thin wrappers over TreeProbe, which maps roots, satellites and groups to model indexes.
    QModelIndex root(int r) const { return probe.root(r); }
    QModelIndex satellite(int s) const { return probe.satellite(s); }
    QModelIndex favGroup(int g) const { return probe.favGroup(g); }

    // Renames group g as its menu does: turns the text the dialog's edit shows into
    // edit(text) and presses OK; returns the text the edit showed.
    QString renameEditing(int g, const std::function<QString(const QString&)>& edit) {
        // OnRenameFavGroup renames the current node's group, so group g is made current first.
        probe.select(favGroup(g));
        QString shown;
        // The prompter hands the dialog to this answer instead of running it modally; the captures
        // by reference stay valid because the command finishes inside this function.
        prompter.dialogAnswers << [&edit, &shown](QDialog& d) {
            // The cast holds only while the prompter is given the rename dialog, as
            // OnRenameFavGroup does.
            auto& dlg = static_cast<CRenameFAVNameDlg&>(d);
            dlg.show();   // fills the edit, as a modal run does
            // Found by object name; a dialog without a child named "nameEdit" yields null here.
            QLineEdit* line = dlg.findChild<QLineEdit*>("nameEdit");
            shown = line->text();
            line->setText(edit(shown));
            dlg.accept();
            // The prompter reports this result to the command, so a rejected dialog takes the
            // cancel path.
            return dlg.result();
        };
        favGroups.OnRenameFavGroup();
        return shown;
    }

    // Renames group g to `typed` (as a paste would: the edit takes control characters and cuts
    // what exceeds its length).
    void rename(int g, const QString& typed) {
        // The edit ignores the shown text and replaces it whole.
        renameEditing(g, [&typed](const QString&) { return typed; });
    }
};

TEST_F(LeftViewTest, BuildsRootsSatellitesTranspondersAndGroups) {
    // Exactly four top-level rows; their labels are checked in the order All Services, Antenna,
    // Channel List, FAV List.
    ASSERT_EQ(probe.childCount(QModelIndex()), 4);
    EXPECT_EQ(probe.childLabels(QModelIndex()), (QStringList{"All Services", "Antenna", "Channel List", "FAV List"}));
    EXPECT_TRUE(tree.isExpanded(root(1)));

    // A whole build gives "DVB-C" its short label.
    EXPECT_EQ(probe.childLabels(root(1)), (QStringList{"| 1 | Astra | Universal | None |", "| 2 | DVB-C |",
                                                      "| 3 | Hotbird | 09750 | None |"}));
    // Under a satellite, rows are numbered by their position among its own transponders: id 30
    // (table 0) is 01 and id 10 (table 2) is 02.
    EXPECT_EQ(probe.childLabels(satellite(0)),
              (QStringList{"01 | 11747 | VER | 27500 | 3/4", "02 | 12188 | HOR | 22000 | Auto"}));
    // DVB-C owns no transponder, so it has no rows.
    EXPECT_EQ(probe.childCount(satellite(1)), 0);
    EXPECT_EQ(probe.childLabels(satellite(2)), QStringList{"01 | 11954 | HOR | 27500 | Auto"});

    const QStringList groups = probe.childLabels(root(3));
    // All 26 groups are listed whether or not they hold programs; group 7's label comes out empty.
    ASSERT_EQ(groups.size(), 26);
    EXPECT_EQ(groups.mid(0, 8), (QStringList{"Movie", "Music", "News", "Fav4", "Fav5", "Fav6", "Fav7", ""}));

    // Handlers read kind and index from the model, never the label.
    const auto node = [&](const QModelIndex& index) { return tree.TreeModel().NodeAt(index); };
    EXPECT_EQ(node(satellite(2)).kind, CLeftView::kNodeSatellite);
    EXPECT_EQ(node(satellite(2)).index, 2);
    // Satellite 0 owns table positions 0 and 2 (position 1 belongs to Hotbird), so its second row
    // carries index 2.
    EXPECT_EQ(node(probe.transponder(0, 1)).kind, CLeftView::kNodeTransponder);
    EXPECT_EQ(node(probe.transponder(0, 1)).index, 2);   // its transponder-table position
    EXPECT_EQ(node(favGroup(25)).kind, CLeftView::kNodeFavGroup);
    EXPECT_EQ(node(favGroup(25)).index, 25);
}

TEST_F(LeftViewTest, TheColumnIsWideEnoughForEveryShownLabel) {
    // Each visible row must fit: its left edge, plus the icon width, plus the pixel advance of its
    // label.
    tree.resize(200, 600);
    tree.show();
    tree.expand(satellite(0));
    tree.expand(root(CLeftView::kRootFavList));
    const QFontMetrics metrics = tree.fontMetrics();
    int shown = 0;
    // indexBelow walks only visible rows, so collapsed nodes are skipped and the walk ends on an
    // invalid index.
    for (QModelIndex index = root(0); index.isValid(); index = tree.indexBelow(index), ++shown) {
        const int needed = tree.visualRect(index).left() + tree.iconSize().width() +
                           metrics.horizontalAdvance(probe.label(index));
        EXPECT_GE(tree.columnWidth(0), needed) << probe.label(index).toStdString();
    }
    // 4 roots, 3 satellites under the expanded Antenna, 2 transponders under satellite 0 and 26
    // groups: 35 rows.
    EXPECT_EQ(shown, 4 + 3 + 2 + 26);
}

TEST_F(LeftViewTest, OpeningSelectsTheChannelListSoTheTVProgramsShow) {
    // Kind All lists the three TV programs; the radio program is not among the rows.
    EXPECT_EQ(tree.currentIndex(), root(CLeftView::kRootChannelList));
    EXPECT_EQ(list.Listing().kind, ListKind::All);
    EXPECT_EQ(list.rowMap(), (Rows{0, 1, 2}));
}

TEST_F(LeftViewTest, SelectionTellsTheChannelListWhatToShow) {
    struct Case {
        const char* node;
        QModelIndex index;
        ChannelListing listing;
        Rows rows;
    };
    // Cases run in order, and each selection replaces the previous listing; satellite 1 owns no
    // transponder, so it lists nothing.
    const Case cases[] = {
        {"satellite 0", satellite(0), {ListKind::Satellite, 0}, {0, 1}},
        {"Channel List root", root(2), {ListKind::All, -1}, {0, 1, 2}},
        // The list gets the transponder's id (10), not its table position (2).
        {"second transponder of satellite 0", probe.transponder(0, 1), {ListKind::Transponder, 10}, {1}},
        {"transponder of satellite 2", probe.transponder(2, 0), {ListKind::Transponder, 20}, {2}},
        {"favourite group 3", favGroup(3), {ListKind::Favourite, 3}, {2}},
        {"satellite 1", satellite(1), {ListKind::Satellite, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // The selection alone must update the list through the wiring made in SetUp.
        probe.select(c.index);
        EXPECT_EQ(list.Listing(), c.listing);
        EXPECT_EQ(list.rowMap(), c.rows);
    }
}

TEST_F(LeftViewTest, OtherRootsLeaveTheListAsItWas) {
    // Satellite 2 lists only program 2, "Three" on id 20, the state the other roots must leave in
    // place.
    probe.select(satellite(2));
    for (int r : {CLeftView::kRootAllServices, CLeftView::kRootAntenna, CLeftView::kRootFavList}) {
        SCOPED_TRACE(r);
        probe.select(root(r));
        EXPECT_EQ(list.Listing(), (ChannelListing{ListKind::Satellite, 2}));
        EXPECT_EQ(list.rowMap(), Rows{2});
    }
}

TEST_F(LeftViewTest, ARightClickMakesTheClickedNodeCurrentAndAsksForItsMenu) {
    // A shown, exposed widget is needed so visualRect and the mouse clicks refer to real geometry.
    tree.resize(400, 600);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    tree.expand(root(CLeftView::kRootFavList));
    // A left click makes group 0 current before the right click moves it.
    probe.click(favGroup(0));
    ASSERT_EQ(tree.currentIndex(), favGroup(0));

    // "Movie" is selected; a right click on "News" asks for the menu of "News", at the mouse.
    probe.click(favGroup(2), Qt::RightButton);
    ASSERT_EQ(menuRequests.size(), 1);
    // The requested point is the click point, the node's centre, mapped from viewport to global
    // coordinates.
    EXPECT_EQ(menuRequests[0][0].toPoint(), tree.viewport()->mapToGlobal(tree.visualRect(favGroup(2)).center()));
    // The clicked node is the current one, and the list shows its channels.
    EXPECT_EQ(tree.currentIndex(), favGroup(2));
    EXPECT_EQ(list.Listing(), (ChannelListing{ListKind::Favourite, 2}));

    // A satellite's menu on a satellite; off the nodes, no menu at all.
    probe.click(satellite(2), Qt::RightButton);
    EXPECT_EQ(menuRequests.size(), 2);
    EXPECT_EQ(tree.currentIndex(), satellite(2));
    tree.collapse(root(CLeftView::kRootFavList));
    // After collapsing the FAV List the bottom-left corner of the viewport lies under no node, so
    // no request is sent and the current node stays.
    probe.clickAt(QPoint(5, tree.viewport()->height() - 5), Qt::RightButton);
    EXPECT_EQ(menuRequests.size(), 2);
    EXPECT_EQ(tree.currentIndex(), satellite(2));

    // From the keyboard, the current node's menu, below it: Shift+F10, and the Menu key (the
    // platform turns it into a keyboard context-menu event).
    const QPoint belowTheNode = tree.viewport()->mapToGlobal(tree.visualRect(satellite(2)).bottomLeft());
    QTest::keyClick(&tree, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(menuRequests.size(), 3);
    EXPECT_EQ(menuRequests[2][0].toPoint(), belowTheNode);
    // A keyboard-reason event with null positions stands for the Menu key; only the number of
    // requests is checked for it.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(&tree, &menuKey);
    EXPECT_EQ(menuRequests.size(), 4);
    EXPECT_EQ(tree.currentIndex(), satellite(2));

    // A right click on any other node makes it the current one as well (which nodes have a
    // menu is the main window's to say).
    for (const QModelIndex& index : {root(0), root(2), root(3)}) {
        probe.click(index, Qt::RightButton);
        EXPECT_EQ(tree.currentIndex(), index);
    }
}

TEST_F(LeftViewTest, RenameStoresTheAcceptedCharactersAndRelabelsTheNode) {
    struct Case {
        const char* what;
        QString typed;
        QByteArray stored;   // the field up to its NUL
        QString label;
    };
    // The stored bytes are the Latin-1 codes (0xB0 for the degree sign, 0xE9 for é); a 17-letter
    // paste keeps 14; empty text still counts as a change.
    const Case cases[] = {
        {"plain letters", "News", "News", "News"},
        {"degree and accented letters kept", QString::fromUtf8("A°BCé"), "A\xB0" "BC\xE9", QString::fromUtf8("A°BCé")},
        {"a no-break space as a space", QString::fromUtf8("Sport\u00A0TV"), "Sport TV", "Sport TV"},
        {"no 15th character", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"},
        {"empty text", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared each time so that IsModified proves this rename set it, the empty one included.
        doc->SetModifiedFlag(false);
        rename(3, c.typed);
        EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[3]), c.stored);
        EXPECT_EQ(probe.label(favGroup(3)), c.label);
        EXPECT_TRUE(doc->IsModified());
    }
    // Only group 3's field was written by the five renames.
    EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[2]), "News");   // the neighbours keep theirs
    EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[4]), "Fav5");
}

TEST_F(LeftViewTest, RenameRefusesACharacterTheSetHasNoPlaceFor) {
    // Each text holds one character the rename refuses; the message names it by code point,
    // quoting it when it is printable.
    for (const char* typed : {"Sport\tTV", "A±B", "Первый"}) {
        SCOPED_TRACE(typed);
        // A fresh prompter and command object per case, so the messages hold only this case's.
        ScriptedPrompter local;
        CFavGroupCommands commands{*doc, local, tree};
        probe.select(favGroup(3));
        local.dialogAnswers << [&typed](QDialog& d) {
            auto& dlg = static_cast<CRenameFAVNameDlg&>(d);
            dlg.show();
            dlg.findChild<QLineEdit*>("nameEdit")->setText(QString::fromUtf8(typed));
            dlg.accept();
            // Accepting is refused: the dialog is still visible after accept.
            EXPECT_TRUE(dlg.isVisible()) << "the dialog stays for another name";
            return dlg.result();
        };
        commands.OnRenameFavGroup();
        // Picks the expected name for the character in this case's text.
        const QString character = QString::fromUtf8(typed).contains(u'\t') ? QStringLiteral("U+0009")
                                  : QString::fromUtf8(typed).contains(u'±') ? QString::fromUtf8("\"±\" (U+00B1)")
                                                                            : QString::fromUtf8("\"П\" (U+041F)");
        EXPECT_EQ(local.messages(), QStringList{QStringLiteral("The names' character set, Western European (ISO 8859-1), "
                                                               "has no place for %1. Please type the name without it.")
                                                    .arg(character)});
        // A refused rename writes nothing and leaves the document unmodified.
        EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[3]), "Fav4");
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(LeftViewTest, RenameIsUndoneAndRedoneWithItsLabelAndColumnTitle) {
    probe.select(root(CLeftView::kRootChannelList));
    // Group 1's title in the channel list is the column kFirstFavColumn + 1.
    const auto title = [&] { return list.model()->headerData(kFirstFavColumn + 1, Qt::Horizontal).toString(); };
    rename(1, "Jazz");
    EXPECT_EQ(probe.label(favGroup(1)), "Jazz");
    EXPECT_EQ(title(), "Jazz");
    // Undo brings back the label, the column title and the unmodified state, since SetUp reset the
    // history as just opened.
    doc->History().Undo();
    EXPECT_EQ(probe.label(favGroup(1)), "Music");
    EXPECT_EQ(title(), "Music");
    EXPECT_FALSE(doc->IsModified());
    doc->History().Redo();
    EXPECT_EQ(probe.label(favGroup(1)), "Jazz");
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(LeftViewTest, RenameStoresTypedLettersOfEveryCharacterSet) {
    struct Case {
        int code;
        const char* typed;
        QByteArray stored;
    };
    // nCharTableOverride picks the set the typed letters are encoded into; Farsi letters are
    // stored as the Arabic set's bytes.
    const Case cases[] = {
        {2, "Łódź Ślązak", "\xA3\xF3" "d\xBC \xA6l\xB1z" "ak"},
        {5, "Первый канал", "\xBF\xD5\xE0\xD2\xEB\xD9\x20\xDA\xD0\xDD\xD0\xDB"},
        {6, "Nilesat 7°W", "Nilesat 7\xB0W"},   // 176, which ISO 8859-6 leaves free
        {7, "Ώρα", "\xBF\xF1\xE1"},
        {11, "ช่อง 3", "\xAA\xE8\xCD\xA7 3"},
        {15, "Œuvre €", "\xBC" "uvre \xA4"},
        {16, "中央电视台", "\xD6\xD0\xD1\xEB\xB5\xE7\xCA\xD3\xCC\xA8"},
        {6, "شبکه ورزش", "\xD4\xC8\xE3\xE7 \xE8\xD1\xD2\xD4"},   // Farsi letters as the Arabic set's
        {5, "Café", "Cafe"},   // without the accent the set has no letter for
        {16, "中央电视台新闻频道综合", "\xD6\xD0\xD1\xEB\xB5\xE7\xCA\xD3\xCC\xA8\xD0\xC2\xCE\xC5"},   // 14 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set before each rename, so each case is encoded with its own code.
        doc->nCharTableOverride = c.code;
        rename(3, QString::fromUtf8(c.typed));
        EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[3]), c.stored);
        // The label is the stored bytes decoded again with the same set.
        EXPECT_EQ(probe.label(favGroup(3)).toStdString(),
                  NameToUtf8(doc->stBoxInfo.aucFavReName[3], kFavNameLength, c.code));
    }
    // The last case's 11 characters take 2 bytes each, 22 in all; 14 are kept, that is 7
    // characters.
    EXPECT_EQ(probe.label(favGroup(3)), QString::fromUtf8("中央电视台新闻"));
}

TEST_F(LeftViewTest, RenameKeepsTheBytesTheUserDidNotEdit) {
    struct Case {
        const char* what;
        int code;
        QByteArray before;
        const char* shown;
        std::function<QString(const QString&)> edit;
        QByteArray after;
    };
    // Accepts the shown text as it was.
    const auto unchanged = [](const QString& text) { return text; };
    const Case cases[] = {
        {"176 under ISO 8859-6, OK at once", 6, "Nilesat 7\xB0W", "Nilesat 7°W", unchanged, "Nilesat 7\xB0W"},
        {"0xD2 under ISO 8859-7, OK at once", 7, "\xC1\xD2\xC3", "Α\uF7D2Γ", unchanged, "\xC1\xD2\xC3"},
        {"0xD2 under ISO 8859-7, a letter typed in front", 7, "\xC1\xD2\xC3", "Α\uF7D2Γ",
         [](const QString& text) { return QString::fromUtf8("Ώ") + text; }, "\xBF\xC1\xD2\xC3"},
        {"176 under ISO 8859-6, the last letter replaced", 6, "7\xB0W", "7°W",
         [](const QString& text) { return text.chopped(1) + "E"; }, "7\xB0" "E"},
        {"0xDB under ISO 8859-11", 11, "\xA1\xDB", "ก\uF7DB", unchanged, "\xA1\xDB"},
        {"a lone GB 2312 byte after a character", 16, "\xD6\xD0\xD6", "中\xEF\x9F\x96", unchanged, "\xD6\xD0\xD6"},
        {"Latin-1: a control byte the rule refuses still goes", 1, "Caf\xE9\x85", "Café\uF785", unchanged, "Caf\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->nCharTableOverride = c.code;
        // Written straight into group 4's field, so the rename starts from these exact bytes.
        std::strcpy(doc->stBoxInfo.aucFavReName[4], c.before.constData());
        // A byte the set has no letter for is shown as U+F700 plus the byte (0xD2 as U+F7D2) and
        // goes back to the same byte, except the Latin-1 control byte 0x85, which is dropped.
        EXPECT_EQ(renameEditing(4, c.edit), QString::fromUtf8(c.shown));
        EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[4]), c.after);
    }
}

TEST_F(LeftViewTest, RenameShowsTheCurrentName) {
    rename(1, "Jazz");
    // The first rename opened one dialog, recorded with its title.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].title, "Rename Favorite Group");

    probe.select(favGroup(1));
    QString presetSeen;
    // Reads the name the dialog opens with, then rejects without storing anything.
    prompter.dialogAnswers << [&presetSeen](QDialog& d) {
        presetSeen = static_cast<CRenameFAVNameDlg&>(d).Name();
        return int(QDialog::Rejected);
    };
    favGroups.OnRenameFavGroup();
    EXPECT_EQ(presetSeen, "Jazz");
}

TEST_F(LeftViewTest, CancelledRenameChangesNothing) {
    probe.select(favGroup(0));
    // The text is changed before rejecting, so only the reject keeps it from being stored.
    prompter.dialogAnswers << [](QDialog& d) {
        d.findChild<QLineEdit*>("nameEdit")->setText("Other");
        d.reject();
        return d.result();
    };
    favGroups.OnRenameFavGroup();
    EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[0]), "Movie");
    EXPECT_EQ(probe.label(favGroup(0)), "Movie");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->History().CanUndo());
}

TEST_F(LeftViewTest, ResetTreeLeavesTheFourRootsCollapsedAndEmptiesTheList) {
    probe.select(root(CLeftView::kRootChannelList));
    ASSERT_EQ(list.rowCountListed(), 3);
    // Closing the database alone is followed by ResetTree, in the order a close needs.
    doc->CloseDatabase();
    // The four roots stay; all their children go and each root is collapsed.
    tree.ResetTree();
    ASSERT_EQ(probe.childCount(QModelIndex()), 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(probe.childCount(root(r)), 0);
        EXPECT_FALSE(tree.isExpanded(root(r)));
    }
    EXPECT_EQ(probe.label(root(1)), "Antenna");
    EXPECT_EQ(list.rowCountListed(), 0);
}

TEST_F(LeftViewTest, WithoutADatabaseSelectionKeysAndMenusDoNothing) {
    // Spies made before the close, so any request after it would be recorded.
    QSignalSpy editRequests(&tree, &CLeftView::editRequested);
    QSignalSpy deleteRequests(&tree, &CLeftView::deleteRequested);
    doc->CloseDatabase();
    tree.ResetTree();
    tree.resize(400, 600);
    tree.show();
    probe.select(root(CLeftView::kRootChannelList));
    // With no database, even the Channel List root lists nothing.
    EXPECT_EQ(list.Listing().kind, ListKind::None);

    // None of these keys moves the current node or starts an edit or a delete.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_Return, Qt::Key_Delete}) {
        QTest::keyClick(&tree, key);
        EXPECT_EQ(tree.currentIndex(), root(CLeftView::kRootChannelList));
    }
    QTest::keyClick(&tree, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    // The widget must be exposed before mouse clicks can reach a node.
    probe.click(root(CLeftView::kRootAntenna), Qt::RightButton);
    EXPECT_EQ(tree.currentIndex(), root(CLeftView::kRootChannelList));
    EXPECT_TRUE(menuRequests.isEmpty());
    EXPECT_TRUE(editRequests.isEmpty());
    EXPECT_TRUE(deleteRequests.isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST(LeftViewCapacityTest, ShowsEverySatelliteAndTransponderTheTablesHold) {
    // Fills the satellite table to kMaxSatellites and puts 400 transponders on the last satellite.
    auto doc = testdb::NewDoc();
    for (int s = 0; s < kMaxSatellites; ++s) testdb::AddSatellite(*doc, "Sat", uint32_t(s));
    // Transponder t has id t and frequency 10700 + t, so the 400th reads 11099.
    for (int t = 0; t < 400; ++t) testdb::AddTransponder(*doc, kMaxSatellites - 1, uint32_t(t), uint16_t(10700 + t), 27500);
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView list{notices, prompter};
    CLeftView tree{notices};
    WireTreeToList(tree, list);
    TreeProbe probe{tree};
    doc->History().Reset(true);
    tree.LoadAllData();
    ASSERT_EQ(probe.childCount(probe.antenna()), kMaxSatellites);
    const QModelIndex last = probe.satellite(kMaxSatellites - 1);
    ASSERT_EQ(probe.childCount(last), 400);
    // Rows are numbered from 1, so the 400th transponder's label starts with 400.
    EXPECT_EQ(probe.label(probe.transponder(kMaxSatellites - 1, 399)), "400 | 11099 | HOR | 27500 | Auto");
    probe.select(probe.transponder(kMaxSatellites - 1, 399));
    // The listing gets the transponder's id, 399, here equal to its position among the 400.
    EXPECT_EQ(list.Listing(), (ChannelListing{ListKind::Transponder, 399}));
}

}  // namespace
