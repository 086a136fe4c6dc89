// Favourite groups as the window keeps them: a delete in the tree takes the group entries of
// the programs it takes, in the same step, and showing a group changes nothing, so that Undo
// brings the programs back into their groups as they were.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <cstring>
#include <string>

#include "channels/tavrino_view.h"
#include "common/command_ids.h"
#include "core/document/edit_history.h"
#include "core/records/favourites.h"
#include "editor_window_fixture.h"
#include "tree/left_view.h"
#include "tree_probe.h"

namespace {

// Astra (transponder 10) with "One" and "Three", Hotbird (transponder 20) with "Two" and
// "Radio"; all four in FAV1.
void WriteDatabaseWithAGroup(const std::string& path) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11954, 27500);
    testdb::AddProgram(*doc, testdb::kTV, 10, 1, "One", 1u);
    testdb::AddProgram(*doc, testdb::kTV, 20, 2, "Two", 1u);
    testdb::AddProgram(*doc, testdb::kTV, 10, 3, "Three", 1u);
    testdb::AddProgram(*doc, testdb::kRadio, 20, 4, "Radio", 1u);
    RebuildFavLists(*doc);
    doc->strSdxPath = path;
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
}

struct FavouriteUpkeepTest : EditorWindowTest {
    CLeftView& tree() const { return *frame->GetLeftView(); }
    CTavrinoView& list() const { return *frame->GetChannelListView(); }
    TreeProbe probe() const { return TreeProbe{tree()}; }

    // The names the channel list shows for a node, listed afresh.
    std::string listed(const QModelIndex& node) {
        probe().select(probe().root(CLeftView::kRootChannelList));
        probe().select(node);
        std::string names;
        for (int program : list().rowMap()) names += std::string(doc->astTVProgram[program].acName) + " ";
        return names;
    }
};

TEST_F(FavouriteUpkeepTest, UndoOfDeleteAntennaBringsItsProgramsBackIntoTheirGroup) {
    WriteDatabaseWithAGroup(dbPath);
    ASSERT_TRUE(frame->OpenFromCommandLine(editortest::q(dbPath)));
    const FAV_LIST_STRUCT group = doc->astFavList[0];
    ASSERT_EQ(listed(probe().favGroup(0)), "One Two Three ");

    probe().select(probe().satellite(0));
    prompter.questionAnswers << true;
    QTest::keyClick(&tree(), Qt::Key_Delete);
    ASSERT_EQ(doc->stSdxHeader.sSatNumber, 1);
    EXPECT_EQ(listed(probe().favGroup(0)), "Two ");
    EXPECT_EQ(doc->astFavList[0].sTVFav, 1) << "the group lost Astra's programs with them";

    frame->Action(cmd::kEditUndo)->trigger();
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 2);
    EXPECT_EQ(std::memcmp(&doc->astFavList[0], &group, sizeof group), 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(listed(probe().favGroup(0)), "One Two Three ");
    EXPECT_EQ(std::memcmp(&doc->astFavList[0], &group, sizeof group), 0) << "listing changed nothing";
}

}  // namespace
