// The Tools menu through the real window: each tool lists the whole table, selects what it
// finds, says how many, and the channel commands then take exactly those programs in one step.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "../core/channel_test_data.h"
#include "channel_window_fixture.h"
#include "cleanup/channel_tools.h"
#include "cleanup/select_channels_dlg.h"
#include "common/command_ids.h"
#include "core/document/edit_history.h"
#include "core/records/favourites.h"
#include "editor_test_data.h"

namespace {

using testdb::kRadio;
using testdb::kTV;
using Rows = std::vector<int>;

// TV, in table order: 0 Arte (sid 1), 1 Arte again (sid 1: a duplicate), 2 Arte HD, 3 ZDF
// (scrambled, FAV1), 4 ZDF again under sid 5 (a duplicate by name), 5 Lost (on transponder 77,
// which does not exist), 6 a name of blanks. Astra holds transponder 10, Hotbird 20. Radio:
// Klassik, and Klassik Radio with its service id (a duplicate).
std::unique_ptr<CTavrinoDoc> UntidyDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11954, 27500);
    testdb::AddProgram(*doc, kTV, 10, 1, "Arte");
    testdb::AddProgram(*doc, kTV, 10, 1, "Arte");
    testdb::AddProgram(*doc, kTV, 10, 2, "Arte HD");
    set_uiCAS(testdb::AddProgram(*doc, kTV, 20, 4, "ZDF", 1u), 1);
    testdb::AddProgram(*doc, kTV, 20, 5, "ZDF");
    testdb::AddProgram(*doc, kTV, 77, 6, "Lost");
    testdb::AddProgram(*doc, kTV, 20, 7, "   ");
    testdb::AddProgram(*doc, kRadio, 10, 50, "Klassik");
    testdb::AddProgram(*doc, kRadio, 10, 50, "Klassik Radio");
    RebuildFavLists(*doc);
    return doc;
}

struct ChannelToolsTest : ChannelWindowTest {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenWindowOn(UntidyDatabase())); }

    std::string table(TableKind kind = kTV) const { return testdb::TableNames(*doc, kind, ","); }

    // Starts from a narrow view: Hotbird listed, the find box narrowing it.
    void narrowTheList() {
        tree().SelectIndex(tree().TreeModel().SatelliteIndex(1));
        box().setText("z");
    }
    // The list shows every program of the table, unfiltered, with `rows` selected.
    void expectWholeTableWithSelection(const Rows& rows) {
        EXPECT_EQ(list().Listing().kind, ListKind::All);
        EXPECT_TRUE(box().text().isEmpty());
        EXPECT_EQ(list().rowCountShown(), list().rowCountListed());
        EXPECT_EQ(list().SelectedRows(), rows);
        EXPECT_TRUE(list().hasFocus()) << "the selection is ready for the channel commands";
    }
};

TEST_F(ChannelToolsTest, DuplicatesAreSelectedInTheWholeTableKeepingTheFirstOfEachSet) {
    const struct {
        int command;
        bool radio;
        Rows selected;
        const char* message;
    } cases[] = {
        {cmd::kToolSelectDuplicates, false, {1},
         "1 duplicate channel selected: the same service id on the same transponder as an earlier channel."},
        {cmd::kToolSelectDuplicateNames, false, {1, 4},
         "2 duplicate channels selected: the same name on the same transponder as an earlier channel."},
        {cmd::kToolSelectDuplicates, true, {1}, "1 duplicate channel selected"},
        {cmd::kToolSelectDuplicateNames, true, {}, "No duplicate channels found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        action(c.radio ? cmd::kViewRadio : cmd::kViewTv)->trigger();
        narrowTheList();
        prompter.shown.clear();
        action(c.command)->trigger();
        expectWholeTableWithSelection(c.selected);
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_TRUE(prompter.messages()[0].startsWith(c.message)) << prompter.messages()[0].toStdString();
    }
    EXPECT_EQ(doc->History().StepCount(), 0u) << "selecting changes nothing";
}

TEST_F(ChannelToolsTest, DeleteTakesTheSelectedDuplicatesInOneStep) {
    action(cmd::kToolSelectDuplicateNames)->trigger();
    prompter.questionAnswers << true;
    testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kDeleteChannel)->trigger(); });
    EXPECT_EQ(table(), "Arte,Arte HD,ZDF,Lost,   ");
    EXPECT_EQ(doc->astFavList[0].sTVFav, 1) << "ZDF keeps its group";
}

// The criteria dialog, answered with its check boxes: each set of criteria selects the
// programs that meet all of them.
TEST_F(ChannelToolsTest, SelectByCriteriaSelectsWhatMeetsEveryCriterionChecked) {
    const struct {
        std::vector<const char*> checks;
        int satellite;   // the satellite combo's choice, -1 to leave it
        Rows selected;
        const char* message;
    } cases[] = {
        {{"orphanCheck"}, -1, {5}, "1 channel selected."},
        {{"scramblingCheck"}, -1, {3}, "1 channel selected."},   // "Scrambled (CAS)" comes first
        {{"emptyNameCheck"}, -1, {6}, "1 channel selected."},
        {{"noFavouriteCheck"}, -1, {0, 1, 2, 4, 5, 6}, "6 channels selected."},
        {{"satelliteCheck"}, 1, {3, 4, 6}, "3 channels selected."},
        {{"satelliteCheck", "noFavouriteCheck"}, 1, {4, 6}, "2 channels selected."},
        {{"transponderCheck"}, 0, {0, 1, 2}, "3 channels selected."},
        {{"lockedCheck"}, -1, {}, "No channel meets the criteria."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        narrowTheList();
        prompter.shown.clear();
        prompter.dialogAnswers << [&c](QDialog& d) {
            auto& dlg = dynamic_cast<CSelectChannelsDlg&>(d);
            dlg.show();
            QPushButton* ok = dlg.findChild<QPushButton*>("okButton");
            EXPECT_FALSE(ok && ok->isEnabled()) << "OK waits for a criterion";
            if (c.satellite >= 0) dlg.findChild<QComboBox*>("satelliteCombo")->setCurrentIndex(c.satellite);
            for (const char* check : c.checks) dlg.findChild<QCheckBox*>(check)->setChecked(true);
            dlg.accept();
            return dlg.result();
        };
        action(cmd::kToolSelectByCriteria)->trigger();
        expectWholeTableWithSelection(c.selected);
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_TRUE(prompter.messages()[0].startsWith(c.message)) << prompter.messages()[0].toStdString();
    }
    // Cancel changes nothing: the list stays as it was and nothing is said.
    narrowTheList();
    prompter.shown.clear();
    prompter.dialogAnswers << [](QDialog& d) {
        d.reject();
        return d.result();
    };
    action(cmd::kToolSelectByCriteria)->trigger();
    EXPECT_EQ(box().text(), "z");
    EXPECT_TRUE(prompter.messages().isEmpty());
}

}  // namespace
