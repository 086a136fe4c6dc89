// The tree's commands in the editor's window, through the real context menus, keys and
// dialogs: which menu each node has, what each command shows, what it changes, which node is
// selected afterwards, what the channel list shows, and Undo of each as one step.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "../core/db_builder.h"
#include "channel_window_fixture.h"
#include "channels/tavrino_view.h"
#include "common/command_ids.h"
#include "common/move_dlg.h"
#include "core/document/edit_history.h"
#include "core/edits/satellite_commands.h"
#include "core/records/favourites.h"
#include "imports/import_commands.h"
#include "scripted_prompter.h"
#include "tree/left_view.h"
#include "tree/modify_tp_list.h"
#include "tree/rename_fav_name_dlg.h"
#include "tree/satellite_dlg.h"
#include "tree/satellite_tree_commands.h"
#include "tree/tp_dlg.h"
#include "tree_probe.h"

namespace {

using Rows = std::vector<int>;
using Answer = std::function<int(QDialog&)>;

// Satellites A..E (universal LNB, no DiSEqC). Transponders by position: 0 id 10 on A
// (11747 V 27500 3/4), 1 id 11 on B, 2 id 12 on C, 3 id 13 on A. TV programs: 0 "a" on 10,
// 1 "b" on 11, 2 "c" on 12; radio: 0 on 11.
std::unique_ptr<CTavrinoDoc> FiveSatellites() {
    // Each satellite gets the same angle of 100. Single-letter names keep the order of the table
    // readable in SatelliteNames().
    auto doc = testdb::NewDoc();
    // bDualLnb 1 is the universal LNB that the satellite labels show.
    for (const char* name : {"A", "B", "C", "D", "E"}) set_bDualLnb(testdb::AddSatellite(*doc, name, 100), 1);
    // The returned reference lets the first transponder's FEC be set to 3, shown as "3/4".
    TRANSPONDER_STRUCT& first = testdb::AddTransponder(*doc, 0, 10, 11747, 27500, 1);
    set_uiFEC(first, 3);
    testdb::AddTransponder(*doc, 1, 11, 11800, 27500);
    testdb::AddTransponder(*doc, 2, 12, 11900, 27500);
    // A second transponder on A, so A has two child nodes at table positions 0 and 3.
    testdb::AddTransponder(*doc, 0, 13, 12000, 22000);
    testdb::AddProgram(*doc, testdb::kTV, 10, 1, "a");
    testdb::AddProgram(*doc, testdb::kTV, 11, 2, "b");
    testdb::AddProgram(*doc, testdb::kTV, 12, 3, "c");
    // The radio program shares transponder 11 with TV "b", so deleting B or its transponder
    // removes one TV and one radio program.
    testdb::AddProgram(*doc, testdb::kRadio, 11, 4, "r");
    // Called once every program is in.
    RebuildFavLists(*doc);
    return doc;
}

// The dialog as its modal run shows it (its controls filled), and its parts.
template <class Dialog>
Dialog& Shown(QDialog& dialog) {
    // Showing the dialog fills its controls the way its modal run would. The cast assumes the
    // caller names the dialog's real type.
    dialog.show();
    return static_cast<Dialog&>(dialog);
}
template <class Widget>
Widget* Part(QDialog& dialog, const char* name) {
    // Same as in the dialog tests, but taking a QDialog.
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}
// Returns -1 when the dialog stays open after OK, that is when a check refused the input.
// Otherwise it returns the result, such as QDialog::Accepted.
int PressOk(QDialog& dialog) {
    Part<QPushButton>(dialog, "okButton")->click();
    return dialog.isVisible() ? -1 : dialog.result();
}
// Cancel always closes the dialog, so the result is returned as is.
int PressCancel(QDialog& dialog) {
    Part<QPushButton>(dialog, "cancelButton")->click();
    return dialog.result();
}
// Answers a Move dialog with `to` typed; `proposed` gets the "To" it proposed.
Answer TypeMoveTarget(const QString& to, QString* proposed = nullptr) {
    // Both `to` and the pointer are captured by value. The proposed "To" is read before the typed
    // value overwrites it.
    return [to, proposed](QDialog& d) {
        auto& dlg = Shown<CMoveDlg>(d);
        if (proposed) *proposed = Part<QLineEdit>(dlg, "toEdit")->text();
        Part<QLineEdit>(dlg, "toEdit")->setText(to);
        return PressOk(dlg);
    };
}
// Answers a transponder dialog: `fill` changes its controls, then OK.
Answer FillTransponder(std::function<void(CTPDlg&)> fill = {}) {
    // Without `fill` the dialog's starting values are confirmed unchanged.
    return [fill](QDialog& d) {
        auto& dlg = Shown<CTPDlg>(d);
        if (fill) fill(dlg);
        return PressOk(dlg);
    };
}

// The document, frame, prompter, tree and channel list come from the window fixture this derives
// from.
struct SatelliteTreeCommandsTest : ChannelWindowTest {
    // The tester checks the tree model against the model contract while it changes. Fatal mode
    // stops the test at the first breach.
    std::unique_ptr<QAbstractItemModelTester> treeTester;
    QStringList lastMenu;   // the entries of the last menu shown ("" a separator)
    int menusShown = 0;
    QString menuName;       // its object name and accessible name

    // Every test starts on the five-satellite document, and the tester watches the model from the
    // start.
    void SetUp() override {
        OpenWindowOn(FiveSatellites());
        treeTester = std::make_unique<QAbstractItemModelTester>(&tree().TreeModel(),
                                                                QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    TreeProbe probe() const { return {tree()}; }

    // Selects `node` and picks the action `objectName` from its real context menu (none: the
    // menu is dismissed).
    void Pick(const QModelIndex& node, const QString& objectName = {}) {
        // The node is selected first, because the menu is built for the current node.
        probe().select(node);
        // Replaces the real menu run. Every entry is recorded (separators as empty strings) and
        // every greyed entry fails the test. The action whose object name matches is returned as
        // the choice; with an empty name nullptr is returned, as if the menu were dismissed.
        tree().m_menuRunner = [this, objectName](QMenu& menu, const QPoint&) -> QAction* {
            ++menusShown;
            menuName = menu.objectName() + "/" + menu.accessibleName();
            lastMenu.clear();
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions()) {
                lastMenu << (action->isSeparator() ? QString() : action->text());
                EXPECT_TRUE(action->isEnabled()) << action->text().toStdString() << " is greyed";
                if (!action->isSeparator() && action->objectName() == objectName) chosen = action;
            }
            EXPECT_TRUE(objectName.isEmpty() || chosen) << "no " << objectName.toStdString() << " in the menu";
            return chosen;
        };
        // The position is not used by the runner above; which node the menu is for comes from the
        // selection.
        tree().ShowContextMenu(QPoint());
    }

    // Concatenates the names of the first sSatNumber satellites in table order, e.g. "ABCDE"
    // before any change.
    QString SatelliteNames() const {
        QString names;
        for (int s = 0; s < doc->stSdxHeader.sSatNumber; ++s) names += QString::fromLatin1(doc->astSatellite[s].acSatName);
        return names;
    }
    QModelIndex Selected() const { return tree().currentIndex(); }
};

TEST_F(SatelliteTreeCommandsTest, MenusOfTheAntennaRootSatellitesTranspondersAndGroups) {
    // The antenna root carries only the commands that append new satellites.
    Pick(probe().antenna());
    EXPECT_EQ(menuName, "treeContextMenu/Tree node menu");
    EXPECT_EQ(lastMenu, (QStringList{"Add Antenna", "Load Satellite from html file of www.flysat.com...",
                                     "Load Satellites from Scan Tables...", "Load Satellites from satellites.xml..."}));
    // Separators split the satellite's own commands from the transponder commands.
    Pick(probe().satellite(2));
    EXPECT_EQ(lastMenu, (QStringList{"Add Antenna", "Edit Antenna", "Move Antenna", "Swap Antenna", "Delete Antenna",
                                     "", "Add Transponder", "", "Modify Transponders"}));
    Pick(probe().transponder(0, 1));
    EXPECT_EQ(lastMenu, (QStringList{"Add Transponder", "Edit Transponder", "Delete Transponder"}));
    Pick(probe().favGroup(25));
    EXPECT_EQ(lastMenu, QStringList{"Rename FAV Group Name"});
    // The other roots have no menu.
    ASSERT_EQ(menusShown, 4);
    for (int root : {CLeftView::kRootAllServices, CLeftView::kRootChannelList, CLeftView::kRootFavList})
        Pick(probe().root(root));
    EXPECT_EQ(menusShown, 4);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The tree's commands are enabled on the nodes they act on, and none without a database: the
// menus never show one greyed, and Enter and Delete reach only those that can act.
TEST_F(SatelliteTreeCommandsTest, EachCommandIsEnabledOnTheNodesItActsOn) {
    using namespace cmd;
    // The expectations below are sorted by id while `enabled` keeps this order, so the two match
    // only if the ids listed here rise in this order.
    const std::vector<int> treeCommands = {kAddAntenna,        kEditAntenna,     kMoveAntenna,       kSwapAntenna,
                                           kDeleteAntenna,     kAddTransponder,  kEditTransponder,   kDeleteTransponder,
                                           kModifyTransponders, kLoadSatelliteHtml, kLoadScanTables, kLoadSatellitesXml,
                                           kRenameFavGroup};
    // Returns the ids of the enabled commands, in the order of treeCommands.
    const auto enabled = [&] {
        std::vector<int> ids;
        for (int id : treeCommands)
            if (action(id)->isEnabled()) ids.push_back(id);
        return ids;
    };
    // A new satellite and the imports go to the end of the table, whatever node is selected.
    const std::vector<int> onAnyNode = {kAddAntenna, kLoadSatelliteHtml, kLoadScanTables, kLoadSatellitesXml};
    struct Case {
        const char* node;
        QModelIndex index;
        std::vector<int> alsoEnabled;
    };
    // Each case names the commands that a node of that kind adds to the ones enabled on any node.
    const Case cases[] = {
        {"Antenna", probe().antenna(), {}},
        {"a satellite", probe().satellite(1),
         {kEditAntenna, kMoveAntenna, kSwapAntenna, kDeleteAntenna, kAddTransponder, kModifyTransponders}},
        {"a transponder", probe().transponder(0, 1), {kAddTransponder, kEditTransponder, kDeleteTransponder}},
        {"a favourite group", probe().favGroup(3), {kRenameFavGroup}},
        {"Channel List", probe().root(CLeftView::kRootChannelList), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // Only selecting the node, without a menu, must update which commands are enabled.
        probe().select(c.index);
        std::vector<int> expected = onAnyNode;
        expected.insert(expected.end(), c.alsoEnabled.begin(), c.alsoEnabled.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(enabled(), expected);
    }

    probe().select(probe().satellite(1));
    // Closing the file leaves no database, so every tree command is disabled even with a satellite
    // selected.
    action(kFileClose)->trigger();
    EXPECT_EQ(enabled(), std::vector<int>{});
}

TEST_F(SatelliteTreeCommandsTest, AddAntennaAppendsTheDialogsSatellite) {
    const testdb::Snapshot before(*doc);
    // The answer is queued before the command, and the dialog consumes it when it opens.
    prompter.dialogAnswers << [](QDialog& d) {
        auto& dlg = Shown<CSatelliteDlg>(d);
        EXPECT_EQ(dlg.windowTitle(), "Satellite Parameters");
        // A new satellite opens as "New SAT" with a universal LNB and no transponder lines.
        EXPECT_EQ(Part<QLineEdit>(dlg, "nameEdit")->text(), "New SAT");
        EXPECT_EQ(Part<QComboBox>(dlg, "lnbTypeList")->currentText(), "Universal");
        EXPECT_EQ(Part<QComboBox>(dlg, "transponderList")->count(), 0);
        Part<QLineEdit>(dlg, "nameEdit")->setText("Nordsat");
        // "10750" stores a single LNB with 10750 as its low oscillator.
        Part<QComboBox>(dlg, "lnbTypeList")->setCurrentText("10750");
        Part<QComboBox>(dlg, "directionList")->setCurrentText("West");
        Part<QLineEdit>(dlg, "angleEdit")->setText("19.2");
        return PressOk(dlg);
    };
    // The command is started from the antenna root.
    Pick(probe().antenna(), "actionAddAntenna");
    // The new satellite is appended after the five, at position 5.
    ASSERT_EQ(doc->stSdxHeader.sSatNumber, 6);
    const SATELLITE_STRUCT& added = doc->astSatellite[5];
    EXPECT_STREQ(added.acSatName, "Nordsat");
    EXPECT_EQ(bDualLnb(added), 0u);
    EXPECT_EQ(added.usLnbFreqLow, 10750);
    EXPECT_EQ(uiAngle(added), 192u);
    EXPECT_EQ(bWest(added), 1u);
    EXPECT_EQ(uiCurTP(added), 255u);   // no transponder line to choose
    // The label reads the 1-based position, name, LNB type and DiSEqC.
    EXPECT_EQ(probe().label(probe().satellite(5)), "| 6 | Nordsat | 10750 | None |");
    // The selection stays on the node the command was started from.
    EXPECT_EQ(Selected(), probe().antenna());

    // One Undo removes the satellite and its tree node again.
    doc->History().Undo();
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_EQ(probe().childCount(probe().antenna()), 5);

    // Cancel changes nothing; with 200 satellites no dialog opens.
    prompter.dialogAnswers << [](QDialog& d) { return PressCancel(Shown<CSatelliteDlg>(d)); };
    // Started from a satellite node, Add Antenna still appends. Cancel adds nothing.
    Pick(probe().satellite(0), "actionAddAntenna");
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    // Satellites are added straight to the document until the table holds 200: the five plus
    // positions 5 to 199.
    for (int s = 5; s < 200; ++s) testdb::AddSatellite(*doc, "S", 0);
    Pick(probe().satellite(0), "actionAddAntenna");
    // At 200 satellites the message comes instead of the dialog, so the queued answers stay
    // unused.
    EXPECT_EQ(prompter.messages(), QStringList{"Satellites are full,can't append the satellite"});
    EXPECT_EQ(prompter.shown.back().title, "Tavrino");
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 200);
}

TEST_F(SatelliteTreeCommandsTest, EnterEditsTheSatelliteAndItsLabelTakesTheLongForm) {
    // The name and LNB are changed in the document directly, out of the tree's sight, so the tree
    // has to be rebuilt.
    std::strcpy(doc->astSatellite[1].acSatName, "DVB-C");
    set_bDualLnb(doc->astSatellite[1], 0);
    doc->History().Reset(true);   // a fresh build: the short form
    EXPECT_EQ(probe().label(probe().satellite(1)), "| 2 | DVB-C |");
    probe().select(probe().satellite(1));
    // The channel list shows row 1, the program "b" on B's transponder.
    EXPECT_EQ(list().rowMap(), Rows{1});

    prompter.dialogAnswers << [](QDialog& d) { return PressCancel(Shown<CSatelliteDlg>(d)); };
    // Enter on the tree starts Edit Antenna for the current satellite.
    QTest::keyClick(&tree(), Qt::Key_Return);
    EXPECT_EQ(probe().label(probe().satellite(1)), "| 2 | DVB-C |");
    // A cancelled edit leaves the document unmodified.
    EXPECT_FALSE(doc->IsModified());

    prompter.dialogAnswers << [](QDialog& d) {
        auto& dlg = Shown<CSatelliteDlg>(d);
        EXPECT_EQ(Part<QLineEdit>(dlg, "nameEdit")->text(), "DVB-C");
        // 9750/10600 with one oscillator.
        EXPECT_EQ(Part<QComboBox>(dlg, "lnbTypeList")->currentText(), "Unicable A");
        // B's only transponder is the first line, numbered from 1.
        EXPECT_EQ(Part<QComboBox>(dlg, "transponderList")->itemText(0), "| 1 | 11800 | HOR | 27500 |");
        Part<QLineEdit>(dlg, "angleEdit")->setText("4.8");
        return PressOk(dlg);
    };
    testdb::ExpectUndoRedoExact(*doc, [&] { QTest::keyClick(&tree(), Qt::Key_Return); });
    // Once edited, the satellite's label takes the long form, with its LNB and DiSEqC.
    EXPECT_EQ(probe().label(probe().satellite(1)), "| 2 | DVB-C | 09750 | None |");
    EXPECT_EQ(doc->History().UndoText(), "Edit Antenna");
    // The edited satellite stays selected and the list still shows its program.
    EXPECT_EQ(Selected(), probe().satellite(1));
    EXPECT_EQ(list().rowMap(), Rows{1});
}

TEST_F(SatelliteTreeCommandsTest, MoveAntennaRenumbersAndSelectsTheOldPosition) {
    // A's node is expanded to check that a move keeps the tree's expansion.
    tree().expand(probe().satellite(0));
    QString proposed;
    prompter.dialogAnswers << TypeMoveTarget("5", &proposed);
    const testdb::Snapshot before(*doc);
    // B, at position 2, is moved to position 5.
    Pick(probe().satellite(1), "actionMoveAntenna");
    // The dialog proposes "1" as the target.
    EXPECT_EQ(proposed, "1");
    // B is taken out and put in at the fifth place, so C, D and E each move up by one.
    EXPECT_EQ(SatelliteNames(), "ACDEB");
    // Table position 1 holds B's transponder, which now points to index 4. C's transponder at
    // position 2 now points to index 1.
    EXPECT_EQ(uiSatIndex(doc->astTransponder[1]), 4u);   // B's transponder follows B
    EXPECT_EQ(uiSatIndex(doc->astTransponder[2]), 1u);
    // Position 2 (1-based), which now shows C, is selected, and the list shows C's program.
    EXPECT_EQ(Selected(), probe().satellite(1));
    EXPECT_EQ(probe().label(probe().satellite(1)), "| 2 | C | Universal | None |");
    EXPECT_EQ(probe().childLabels(probe().satellite(4)), QStringList{"01 | 11800 | HOR | 27500 | Auto"});
    // The list shows the satellite at index 1, now C.
    EXPECT_EQ(list().Listing(), (ChannelListing{ListKind::Satellite, 1}));
    // C's program "c" is TV row 2.
    EXPECT_EQ(list().rowMap(), Rows{2});
    EXPECT_TRUE(tree().isExpanded(probe().satellite(0)));

    // The next Move proposes 6, which is beyond the table: 1. A "To" of 0 is out of range.
    prompter.dialogAnswers << TypeMoveTarget("0", &proposed);
    Pick(probe().satellite(2), "actionMoveAntenna");
    EXPECT_EQ(proposed, "1");
    EXPECT_EQ(prompter.messages(), QStringList{"Out ot range"});
    EXPECT_EQ(SatelliteNames(), "ACDEB");
    // A refused target leaves the next proposal at 1.
    EXPECT_EQ(frame->SatelliteCommands().NextMoveTarget(), 1);
    // Nor is the most negative int, whose To - 1 has no value.
    prompter.dialogAnswers << TypeMoveTarget("-2147483648");
    Pick(probe().satellite(2), "actionMoveAntenna");
    EXPECT_EQ(prompter.messages(), (QStringList{"Out ot range", "Out ot range"}));
    EXPECT_EQ(SatelliteNames(), "ACDEB");

    // The refused moves made no step, so one Undo restores the snapshot taken before the move.
    doc->History().Undo();
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_EQ(probe().childLabels(probe().antenna())[1], "| 2 | B | Universal | None |");
}

TEST_F(SatelliteTreeCommandsTest, SwapAntennaExchangesTwoSatellites) {
    QString proposed;
    prompter.dialogAnswers << TypeMoveTarget("4", &proposed);
    // D's position 4 swaps with A's position 1.
    testdb::ExpectUndoRedoExact(*doc, [&] { Pick(probe().satellite(0), "actionSwapAntenna"); });
    EXPECT_EQ(proposed, "1");
    // Only the two named satellites trade places: A and D.
    EXPECT_EQ(SatelliteNames(), "DBCAE");
    // A's two transponders move with it to index 3.
    EXPECT_EQ(probe().childCount(probe().satellite(3)), 2);   // A's two transponders
    // The selection stays at position 0, which now holds D.
    EXPECT_EQ(Selected(), probe().satellite(0));
    EXPECT_EQ(list().rowMap(), Rows{});                       // D has no program

    // 6 is beyond the five satellites, and the most negative int has no To - 1. Both are refused.
    prompter.dialogAnswers << TypeMoveTarget("6") << TypeMoveTarget("-2147483648");
    Pick(probe().satellite(0), "actionSwapAntenna");
    Pick(probe().satellite(0), "actionSwapAntenna");
    EXPECT_EQ(prompter.messages(), (QStringList{"Out ot range", "Out ot range"}));
    EXPECT_EQ(SatelliteNames(), "DBCAE");
}

TEST_F(SatelliteTreeCommandsTest, DeleteKeyDeletesASatelliteWithWhatGoesWithIt) {
    probe().select(probe().satellite(1));
    // Answering no must leave the database unchanged.
    prompter.questionAnswers << false;
    QTest::keyClick(&tree(), Qt::Key_Delete);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, "Are you sure to delete (B) satellite?");
    // B's transponder carries TV "b" and radio "r", so the detail counts one transponder and two
    // programs.
    EXPECT_EQ(prompter.shown[0].detail, "Deleted with it: 1 transponder, 2 programs (1 TV, 1 radio).");
    EXPECT_EQ(SatelliteNames(), "ABCDE");

    prompter.questionAnswers << true;
    testdb::ExpectUndoRedoExact(*doc, [&] { QTest::keyClick(&tree(), Qt::Key_Delete); });
    EXPECT_EQ(SatelliteNames(), "ACDE");
    // The radio program went with B's transponder.
    EXPECT_EQ(doc->stSdxHeader.sRadioNumber, 0);
    EXPECT_EQ(Selected(), probe().satellite(1));            // now C, with its program
    // With "b" gone the TV programs are "a" and "c", so C's "c" is row 1.
    EXPECT_EQ(list().rowMap(), Rows{1});
    EXPECT_EQ(probe().childLabels(probe().satellite(1)), QStringList{"01 | 11900 | HOR | 27500 | Auto"});

    // The last satellite: the first is selected; the only one: nothing is.
    prompter.questionAnswers << true;
    // Position 3 holds E, the last of A, C, D and E.
    probe().select(probe().satellite(3));
    QTest::keyClick(&tree(), Qt::Key_Delete);
    EXPECT_EQ(Selected(), probe().satellite(0));
    // Three more deletes at position 0 remove A, C and D. The last question names D.
    for (int left = 3; left > 0; --left) {
        prompter.questionAnswers << true;
        Pick(probe().satellite(0), "actionDeleteAntenna");
    }
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 0);
    // With the table empty, no node is selected.
    EXPECT_FALSE(Selected().isValid());
    EXPECT_EQ(prompter.questions().last(), "Are you sure to delete (D) satellite?");
}

TEST_F(SatelliteTreeCommandsTest, ARightClickedNodeIsTheOneItsCommandActsOn) {
    // A left click makes satellite 4 (E) current.
    probe().click(probe().satellite(4));
    ASSERT_EQ(Selected(), probe().satellite(4));
    // Satellite 5 is selected; a right click on satellite 4 and Delete Antenna.
    tree().m_menuRunner = [](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->text() == "Delete Antenna") return action;
        return nullptr;
    };
    // The first right-click deletion is declined, the second accepted.
    prompter.questionAnswers << false << true;
    probe().click(probe().satellite(3), Qt::RightButton);
    ASSERT_EQ(prompter.questions(), QStringList{"Are you sure to delete (D) satellite?"});
    EXPECT_TRUE(prompter.shown.last().defaultNo) << "Enter in haste keeps the satellite";
    EXPECT_EQ(SatelliteNames(), "ABCDE");
    // The right-clicked node became current even though the deletion was declined.
    EXPECT_EQ(Selected(), probe().satellite(3));

    // B is selected first, so the deletion must still go to the right-clicked D.
    probe().click(probe().satellite(1));
    testdb::ExpectUndoRedoExact(*doc, [&] { probe().click(probe().satellite(3), Qt::RightButton); });
    EXPECT_EQ(prompter.questions().last(), "Are you sure to delete (D) satellite?");
    EXPECT_EQ(SatelliteNames(), "ABCE");
    EXPECT_EQ(Selected(), probe().satellite(3));   // now E

    // "Movie" is selected; a right click on "News" and Rename FAV Group Name renames "News".
    tree().expand(probe().root(CLeftView::kRootFavList));
    // Group 0 is the one named "Movie".
    probe().click(probe().favGroup(0));
    ASSERT_EQ(Selected(), probe().favGroup(0));
    // The runner chooses only when the menu has exactly this one entry, which is the
    // favourite-group menu.
    tree().m_menuRunner = [](QMenu& menu, const QPoint&) -> QAction* {
        const QList<QAction*> entries = menu.actions();
        return entries.size() == 1 && entries[0]->text() == "Rename FAV Group Name" ? entries[0] : nullptr;
    };
    QString offered;
    // `offered` is captured by reference so that the name the dialog starts with can be checked
    // after it closes.
    prompter.dialogAnswers << [&offered](QDialog& d) {
        auto& dlg = Shown<CRenameFAVNameDlg>(d);
        offered = Part<QLineEdit>(dlg, "nameEdit")->text();
        Part<QLineEdit>(dlg, "nameEdit")->setText("Kids");
        return PressOk(dlg);
    };
    // Group 2 is the one named "News".
    probe().click(probe().favGroup(2), Qt::RightButton);
    EXPECT_EQ(offered, "News");
    EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[2]), "Kids");
    // Only the group that was right-clicked is renamed.
    EXPECT_EQ(QByteArray(doc->stBoxInfo.aucFavReName[0]), "Movie");
    // The clicked node is the current one, and the list shows its channels.
    EXPECT_EQ(Selected(), probe().favGroup(2));
    EXPECT_EQ(list().Listing(), (ChannelListing{ListKind::Favourite, 2}));
}

TEST_F(SatelliteTreeCommandsTest, TransponderCommandsAddEditAndDelete) {
    // A's node is expanded before its transponders are added to and deleted from.
    tree().expand(probe().satellite(0));
    // Add from a satellite node: the defaults of the dialog, appended under the satellite.
    prompter.dialogAnswers << [](QDialog& d) {
        auto& dlg = Shown<CTPDlg>(d);
        EXPECT_EQ(dlg.windowTitle(), "TP Parameters(DVB-S)");
        // The dialog opens with 11747, VER, 27500 and 3/4, which are the values of A's first
        // transponder.
        EXPECT_EQ(Part<QLineEdit>(dlg, "frequencyEdit")->text(), "11747");
        Part<QLineEdit>(dlg, "frequencyEdit")->setText("12100");
        return PressOk(dlg);
    };
    // Started from satellite B: the new transponder is appended under B.
    testdb::ExpectUndoRedoExact(*doc, [&] { Pick(probe().satellite(1), "actionAddTransponder"); });
    EXPECT_EQ(probe().childLabels(probe().satellite(1)),
              (QStringList{"01 | 11800 | HOR | 27500 | Auto", "02 | 12100 | VER | 27500 | 3/4"}));
    // The new transponder takes table position 4 and gets id 0.
    EXPECT_EQ(uiTPId(doc->astTransponder[4]), 0u);
    EXPECT_EQ(Selected(), probe().satellite(1));

    // Add from a transponder node of A: the defaults duplicate A's first transponder.
    prompter.dialogAnswers << FillTransponder();
    // Started from A's second transponder the defaults are the same, and an equal transponder on A
    // already exists, so it is refused.
    Pick(probe().transponder(0, 1), "actionAddTransponder");
    // The refusal is an error message whose title names the command.
    ASSERT_EQ(prompter.shown.last().kind, ScriptedPrompter::Shown::Message);
    EXPECT_EQ(prompter.shown.last().title, "Add Transponder");
    EXPECT_EQ(prompter.shown.last().text, "Tp is already exist");
    EXPECT_EQ(prompter.shown.last().icon, Prompter::Icon::Error);

    // Edit: OK without a change is a duplicate of itself; a new FEC is stored.
    prompter.dialogAnswers << FillTransponder();
    // OK with nothing changed is refused as a duplicate of the transponder being edited.
    Pick(probe().transponder(0, 0), "actionEditTransponder");
    EXPECT_EQ(prompter.shown.last().title, "Edit Transponder");
    // Changing only the FEC makes it differ from every transponder of A.
    prompter.dialogAnswers << FillTransponder([](CTPDlg& dlg) { Part<QComboBox>(dlg, "fecList")->setCurrentText("7/8"); });
    testdb::ExpectUndoRedoExact(*doc, [&] { Pick(probe().transponder(0, 0), "actionEditTransponder"); });
    EXPECT_EQ(probe().label(probe().transponder(0, 0)), "01 | 11747 | VER | 27500 | 7/8");

    // Delete: the question names the transponder and what goes with it; the node at the same
    // place, then the one before it, then the satellite is selected.
    probe().select(probe().transponder(0, 0));
    // The transponder's program "a" is row 0.
    EXPECT_EQ(list().rowMap(), Rows{0});
    prompter.questionAnswers << true;
    // The Delete key on a transponder node starts Delete Transponder.
    testdb::ExpectUndoRedoExact(*doc, [&] { QTest::keyClick(&tree(), Qt::Key_Delete); });
    // The question puts the line's label after a newline.
    EXPECT_EQ(prompter.questions().last(), "Are you sure to delete this transponder ?\n01 | 11747 | VER | 27500 | 7/8");
    EXPECT_TRUE(prompter.shown.last().defaultNo);
    // Transponder 10 carries only TV "a".
    EXPECT_EQ(prompter.shown.last().detail, "Deleted with it: 1 program (1 TV, 0 radio).");
    EXPECT_EQ(probe().childLabels(probe().satellite(0)), QStringList{"01 | 12000 | HOR | 22000 | Auto"});
    // The node at the same place now shows A's 12000 transponder. The list is keyed by that
    // transponder's id, 13.
    EXPECT_EQ(Selected(), probe().transponder(0, 0));
    EXPECT_EQ(list().Listing(), (ChannelListing{ListKind::Transponder, 13}));
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);

    prompter.questionAnswers << true;
    // B's second transponder is the last child, so the one before it is selected.
    Pick(probe().transponder(1, 1), "actionDeleteTransponder");
    EXPECT_EQ(Selected(), probe().transponder(1, 0));
    prompter.questionAnswers << true;
    // A's only transponder is left, so its satellite is selected after it goes.
    Pick(probe().transponder(0, 0), "actionDeleteTransponder");
    EXPECT_EQ(Selected(), probe().satellite(0));
}

TEST_F(SatelliteTreeCommandsTest, ModifyTranspondersIsOneStepWhateverClosesIt) {
    const testdb::Snapshot before(*doc);
    // `this` is captured so that answers for the nested transponder dialogs can be queued while
    // the list dialog is open.
    prompter.dialogAnswers << [this](QDialog& d) {
        auto& dlg = Shown<CModifyTPList>(d);
        EXPECT_EQ(dlg.windowTitle(), "A--Transponder List");
        auto* lines = Part<QListWidget>(dlg, "transponderList");
        // A's two transponders, table positions 0 and 3.
        EXPECT_EQ(lines->count(), 2);
        EXPECT_EQ(lines->item(0)->text(), "01    11747    VER     27500   3/4");
        EXPECT_EQ(lines->item(1)->text(), "02    12000    HOR     22000   Auto");
        // Add: the dialog's defaults differ from line 1 only in nothing: refused; then 12500.
        prompter.dialogAnswers << FillTransponder();
        Part<QPushButton>(dlg, "addButton")->click();
        EXPECT_EQ(prompter.messages().last(), "Tp is already exist");
        // A different frequency makes the new transponder unique on A.
        prompter.dialogAnswers << FillTransponder([](CTPDlg& tp) { Part<QLineEdit>(tp, "frequencyEdit")->setText("12500"); });
        Part<QPushButton>(dlg, "addButton")->click();
        EXPECT_EQ(lines->count(), 3);
        // The added line keeps the other default values: VER, 27500 and 3/4.
        EXPECT_EQ(lines->item(2)->text(), "03    12500    VER     27500   3/4");
        // Edit line 2, then delete lines 1 and 3.
        lines->item(1)->setSelected(true);
        prompter.dialogAnswers << FillTransponder([](CTPDlg& tp) { Part<QLineEdit>(tp, "symbolRateEdit")->setText("30000"); });
        Part<QPushButton>(dlg, "editButton")->click();
        EXPECT_EQ(lines->item(1)->text(), "02    12000    HOR     30000   Auto");
        lines->item(0)->setSelected(true);
        lines->item(2)->setSelected(true);
        Part<QPushButton>(dlg, "deleteButton")->click();
        EXPECT_EQ(lines->count(), 1);
        EXPECT_EQ(lines->item(0)->text(), "01    12000    HOR     30000   Auto");
        // The list dialog changes the document only through its session: no history step exists
        // while it is open.
        EXPECT_EQ(doc->History().StepCount(), 0u);
        return PressCancel(dlg);   // the changes stay
    };
    tree().expand(probe().satellite(0));
    Pick(probe().satellite(0), "actionModifyTransponders");
    // The changes made inside the dialog become one step once it closes.
    EXPECT_EQ(doc->History().StepCount(), 1u);
    EXPECT_EQ(doc->History().UndoText(), "Modify Transponders");
    EXPECT_EQ(probe().childLabels(probe().satellite(0)), QStringList{"01 | 12000 | HOR | 30000 | Auto"});
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);   // the program of the deleted 11747
    EXPECT_EQ(Selected(), probe().satellite(0));
    // The remaining transponder, id 13, carries no program.
    EXPECT_EQ(list().rowMap(), Rows{});

    // A snapshot after the step, so that Redo can be checked to reproduce it exactly.
    const testdb::Snapshot after(*doc);
    doc->History().Undo();
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_EQ(probe().childCount(probe().satellite(0)), 2);
    doc->History().Redo();
    EXPECT_TRUE(testdb::Snapshot(*doc) == after);

    // Closed without a change: no step.
    prompter.dialogAnswers << [](QDialog& d) { return PressOk(Shown<CModifyTPList>(d)); };
    Pick(probe().satellite(2), "actionModifyTransponders");
    // The step count stays 1, so OK without a change added no step.
    EXPECT_EQ(doc->History().StepCount(), 1u);
}

TEST_F(SatelliteTreeCommandsTest, ASatelliteWithMoreThanThreeHundredTransponders) {
    // On D: ids from 100 and frequencies from 10700, so transponder i has frequency 10700 + i; the
    // last, i = 349, has 11049.
    for (uint32_t i = 0; i < 350; ++i) testdb::AddTransponder(*doc, 3, 100 + i, uint16_t(10700 + i), 27500);
    // The tree is rebuilt to take in the transponders added straight to the table.
    doc->History().Reset(true);
    EXPECT_EQ(probe().childCount(probe().satellite(3)), 350);
    // The number is zero-padded to two digits only. Three-digit numbers such as 350 show in full.
    EXPECT_EQ(probe().label(probe().transponder(3, 349)), "350 | 11049 | HOR | 27500 | Auto");
    prompter.dialogAnswers << [](QDialog& d) {
        auto* lines = Part<QListWidget>(Shown<CModifyTPList>(d), "transponderList");
        EXPECT_EQ(lines->count(), 350);
        EXPECT_EQ(lines->item(349)->text(), "350    11049    HOR     27500   Auto");
        lines->item(320)->setSelected(true);
        Part<QPushButton>(d, "deleteButton")->click();
        return PressOk(d);
    };
    Pick(probe().satellite(3), "actionModifyTransponders");
    EXPECT_EQ(probe().childCount(probe().satellite(3)), 349);
    // The line after it moves up: index 320 now shows 11021, numbered 321.
    EXPECT_EQ(probe().label(probe().transponder(3, 320)), "321 | 11021 | HOR | 27500 | Auto");
}

TEST_F(SatelliteTreeCommandsTest, ImportASavedListingPageThroughTheMenu) {
    // The sample pages may be missing, in which case the test is skipped.
    const std::filesystem::path pages = std::filesystem::path(TAVRINO_SAMPLES_DIR) / "listing-pages";
    if (!std::filesystem::is_directory(pages)) GTEST_SKIP() << "no sample pages at " << pages;
    // Qt lists no file whose name is no UTF-8: the user types the name, degree sign and all.
    const QString typed = QString::fromStdString(pages.string()) + QString::fromUtf8("/Eutelsat 10A at 10.0°E.htm");
    // The typed path is what the file prompt answers.
    prompter.fileAnswers << typed;
    const testdb::Snapshot before(*doc);
    // Catches the status message that the import emits.
    QSignalSpy status(&frame->Imports(), &CImportCommands::statusMessage);
    // The import and the checks on the tree run inside the undo and redo check.
    testdb::ExpectUndoRedoExact(*doc, [&] {
        Pick(probe().antenna(), "actionLoadSatelliteHtml");
        // The new satellites show unfolded, the first selected with its (empty) list().
        EXPECT_EQ(Selected(), probe().satellite(5));
        EXPECT_TRUE(tree().isExpanded(probe().satellite(5)));
        EXPECT_TRUE(tree().isExpanded(probe().satellite(6)));
        EXPECT_EQ(list().Listing(), (ChannelListing{ListKind::Satellite, 5}));
    });
    // Exactly one file request was made, for opening and not for saving.
    ASSERT_EQ(prompter.fileRequests.size(), 1);
    EXPECT_EQ(prompter.fileRequests[0].title, "Select saved html file from www.flysat.com ");
    EXPECT_EQ(prompter.fileRequests[0].filter, "HTM Files (*.htm);;All Files (*.*)");
    EXPECT_FALSE(prompter.fileRequests[0].save);
    EXPECT_TRUE(prompter.messages().isEmpty());
    // The new satellites follow the five old ones in the listing.
    EXPECT_EQ(probe().childLabels(probe().antenna()).mid(5),
              (QStringList{"| 6 | C_Eutelsat 10A | 05150 | None |", "| 7 | Ku_Eutelsat 10A | Universal | None |"}));
    // The two counts, 39 and 37, add up to the 76 in the status message.
    EXPECT_EQ(probe().childCount(probe().satellite(5)), 39);
    EXPECT_EQ(probe().childCount(probe().satellite(6)), 37);
    EXPECT_EQ(probe().label(probe().transponder(6, 0)), "01 | 10732 | VER | 2025 | 5/6");
    // The status bar says what came.
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0][0].toString(), "Added 2 satellites with 76 transponders");
    doc->History().Undo();
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_EQ(probe().childCount(probe().antenna()), 5);

    // A page without rows, an unreadable one, and a cancelled dialog add nothing.
    const std::string empty = testdb::TempFolder("pages") + "/Empty at 1E.htm";
    // The page has no rows to import.
    testdb::WriteBytes(empty, {'<', 'p', '>'});
    // Three answers: the empty page, a path that does not exist, and an empty name from a
    // cancelled file dialog.
    prompter.fileAnswers << QString::fromStdString(empty) << QString::fromStdString(empty + ".gone") << "";
    Pick(probe().antenna(), "actionLoadSatelliteHtml");
    Pick(probe().antenna(), "actionLoadSatelliteHtml");
    Pick(probe().antenna(), "actionLoadSatelliteHtml");
    // A cancelled dialog, like a missing file, gets "Can't open file !".
    EXPECT_EQ(prompter.messages(), (QStringList{"No transponder found in this file !", "Can't open file !", "Can't open file !"}));
    // Every "Can't open file !" is shown with the error icon.
    for (const ScriptedPrompter::Shown& shown : prompter.shown) {
        if (shown.text == "Can't open file !") {
            EXPECT_EQ(shown.icon, Prompter::Icon::Error);
        }
    }
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
}

TEST_F(SatelliteTreeCommandsTest, AOneBandPageAddsOneSatelliteNamedInTheLettersOfItsFileName) {
    const std::filesystem::path pages = std::filesystem::path(TAVRINO_SAMPLES_DIR) / "listing-pages";
    // A page named on a Latin-1 system: "Télé at 13.0°W.htm", one byte a letter.
    const std::string folder = testdb::TempFolder("latin1");
    // A minimal page with a single transponder row.
    const std::string page = "<td>11747 H</td> 22000 - 5/6";
    // The file name is written as raw bytes, so it exists only in its Latin-1 form.
    testdb::WriteBytes(folder + "/T\xE9l\xE9 at 13.0\xB0W.htm", std::vector<uint8_t>(page.begin(), page.end()));
    struct Case {
        const char* what;
        QString typed;   // as the user types it in the file dialog
        QString label;
        int transponders;
        QString status;
    };
    // The Ku-band sample page needs the sample folder. The Latin-1 page is made by the test
    // itself.
    const Case cases[] = {
        {"the Ku-band sample page", QString::fromStdString(pages.string()) + QString::fromUtf8("/Eutelsat 9B at 9.0°E.htm"),
         "| 6 | Ku_Eutelsat 9B | Universal | None |", 34, "Added 1 satellite with 34 transponders"},
        {"a name in Latin-1", QString::fromStdString(folder) + QString::fromUtf8("/Télé at 13.0°W.htm"),
         QString::fromUtf8("| 6 | Ku_Télé | Universal | None |"), 1, "Added 1 satellite with 1 transponder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the sample case is skipped when the sample folder is missing.
        if (c.transponders == 34 && !std::filesystem::is_directory(pages)) continue;
        // A fresh spy per pass, so status holds only this import's message.
        QSignalSpy status(&frame->Imports(), &CImportCommands::statusMessage);
        prompter.fileAnswers << c.typed;
        Pick(probe().antenna(), "actionLoadSatelliteHtml");
        EXPECT_TRUE(prompter.messages().isEmpty());
        EXPECT_EQ(probe().childLabels(probe().antenna()).mid(5), QStringList{c.label});
        EXPECT_EQ(probe().childCount(probe().satellite(5)), c.transponders);
        EXPECT_EQ(Selected(), probe().satellite(5));
        EXPECT_TRUE(tree().isExpanded(probe().satellite(5)));
        ASSERT_EQ(status.size(), 1);
        EXPECT_EQ(status[0][0].toString(), c.status);
        // Undone so that the next case appends at position 5 again.
        doc->History().Undo();
    }
}

TEST_F(SatelliteTreeCommandsTest, ACancelledImportAddsNothingAndSaysNothing) {
    const std::filesystem::path pages = std::filesystem::path(TAVRINO_SAMPLES_DIR) / "listing-pages";
    if (!std::filesystem::is_directory(pages)) GTEST_SKIP() << "no sample pages at " << pages;
    const testdb::Snapshot before(*doc);
    const QStringList labels = probe().childLabels(probe().antenna());
    // At the first step, while the page is scanned, and at the last, once the whole page was
    // scanned: either way nothing is added.
    for (const int cancelAt : {1, 4}) {
        SCOPED_TRACE(cancelAt);
        prompter.fileAnswers << QString::fromStdString(pages.string()) + QString::fromUtf8("/Eutelsat 10A at 10.0°E.htm");
        // The counter is reset so that it counts only this run.
        prompter.progressSteps = 0;
        prompter.cancelProgressAt = cancelAt;
        Pick(probe().antenna(), "actionLoadSatelliteHtml");
        // The progress count stops at the step where cancel was answered.
        EXPECT_EQ(prompter.progressSteps, cancelAt);
    }
    // Each run shows its progress under the import label.
    EXPECT_EQ(prompter.progressLabels, (QStringList{kProgressImport, kProgressImport}));
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    // A cancelled import leaves no history step.
    EXPECT_EQ(doc->History().StepCount(), 0u);
    EXPECT_EQ(probe().childLabels(probe().antenna()), labels);
}

TEST(ImportPathBytes, APathReachesTheFileSystemByteForByte) {
    const std::string folder = testdb::TempFolder("names");
    // The degree sign as a single Latin-1 byte in one name, and as its two UTF-8 bytes in the
    // other.
    const std::string latin1 = folder + "/Sat at 1.0\xB0" "E.htm";
    const std::string utf8 = folder + "/Other at 2.0\xC2\xB0" "E.htm";
    testdb::WriteBytes(latin1, {});
    testdb::WriteBytes(utf8, {});
    const QString folderText = QString::fromStdString(folder);
    // Each typed name gives the bytes of the file that exists in that form.
    EXPECT_EQ(CImportCommands::ImportPathBytes(folderText + QString::fromUtf8("/Sat at 1.0°E.htm")), latin1);
    EXPECT_EQ(CImportCommands::ImportPathBytes(folderText + QString::fromUtf8("/Other at 2.0°E.htm")), utf8);
    // A name that exists in neither form stays as chosen, for the import to report.
    EXPECT_EQ(CImportCommands::ImportPathBytes(folderText + QString::fromUtf8("/Gone at 3.0°E.htm")),
              folder + "/Gone at 3.0\xC2\xB0" "E.htm");
}

}  // namespace
