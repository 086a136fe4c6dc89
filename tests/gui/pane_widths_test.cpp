// Room to read: when a database opens, the tree pane fits its satellites' labels and the
// channel list's Name column its longest name (within reason); widths the user drags stay,
// in every listing and from one run to the next.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSplitter>
#include <QTest>
#include <algorithm>
#include <string>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "document/document_commands.h"
#include "editor_window_fixture.h"
#include "tree/left_view.h"
#include "tree_probe.h"

namespace {

using editortest::q;

// Satellite 1 has a label as long as labels get: a 15-letter name, a 9750/10750 LNB, "Burst A"
// and a motor. TV program 1 is named `longName`.
void WriteDatabase(const std::string& path, const char* longName) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    SATELLITE_STRUCT& wide = testdb::AddSatellite(*doc, "Eutelsat 7 West", 70, true);
    set_bDualLnb(wide, 1);
    wide.usLnbFreqHigh = 10750;
    set_uiDiseqc(wide, 5);
    set_uiMotor(wide, 1);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11954, 27500);
    testdb::AddProgram(*doc, testdb::kTV, 10, 1, "One");
    testdb::AddProgram(*doc, testdb::kTV, 20, 2, longName);
    testdb::AddProgram(*doc, testdb::kRadio, 20, 4, "Radio");
    doc->strSdxPath = path;
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
}

// Drags with the left button from `from` to `to` (points of `widget`), as a user does. One
// move: a splitter's handle follows the mouse, and later points would be off by its move.
void Drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

struct PaneWidthsTest : EditorWindowTest {
    CLeftView& tree() const { return *frame->GetLeftView(); }
    CTavrinoView& list() const { return *frame->GetChannelListView(); }
    QSplitter* splitter() const { return frame->findChild<QSplitter*>("mainSplitter"); }
    int treeWidth() const { return splitter()->sizes().value(0); }
    int nameWidth() const { return list().horizontalHeader()->sectionSize(CTavrinoView::kNameColumn); }

    // A new run of the editor: the window closes (keeping its settings) and a new one opens
    // the database again.
    void Restart() {
        ASSERT_TRUE(frame->close());
        doc->CloseDatabase();
        frame = std::make_unique<CMainFrame>(*doc, &prompter);
        ShowAndOpen();
    }
    void ShowAndOpen() {
        frame->resize(1000, 600);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath))) << prompter.messages().join(" | ").toStdString();
    }
    // The satellite node's label shows whole in the pane.
    void ExpectSatelliteLabelsShowWhole() const {
        TreeProbe probe{tree()};
        const QFontMetrics metrics = tree().fontMetrics();
        for (int s = 0; s < probe.childCount(probe.antenna()); ++s) {
            const QModelIndex node = probe.satellite(s);
            const int right = tree().visualRect(node).left() + tree().iconSize().width() +
                              metrics.horizontalAdvance(probe.label(node));
            EXPECT_LE(right, tree().viewport()->width()) << probe.label(node).toStdString();
        }
    }
    // The width the Name column needs for `name`.
    int NeededFor(const QString& name) const { return list().fontMetrics().horizontalAdvance(name); }
};

TEST_F(PaneWidthsTest, TheTreePaneFitsTheSatellitesLabelsAndKeepsAWidthTheUserDrags) {
    WriteDatabase(dbPath, "Two");
    ShowAndOpen();
    EXPECT_GT(treeWidth(), CMainFrame::kLeftPaneWidth);   // 180 pixels would cut the label
    EXPECT_LE(treeWidth(), frame->width() * CMainFrame::kMaxFittedTreeShare);
    ExpectSatelliteLabelsShowWhole();

    // Not dragged: the next run fits again (nothing was kept).
    Restart();
    ExpectSatelliteLabelsShowWhole();

    // Dragged narrower: that width, in this run and the next, also when a database opens.
    QSplitterHandle* handle = splitter()->handle(1);
    const QPoint grip = handle->rect().center();
    const int dragged = treeWidth() - 60;
    Drag(handle, grip, grip - QPoint(60, 0));
    ASSERT_EQ(treeWidth(), dragged);
    frame->DocumentCommands().OnFileClose();
    ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath)));
    EXPECT_EQ(treeWidth(), dragged);
    Restart();
    EXPECT_EQ(treeWidth(), dragged);
}

TEST_F(PaneWidthsTest, TheNameColumnFitsTheLongestNameWithinReason) {
    struct Case {
        const char* what;
        const char* longName;
        bool capped;
    };
    const Case cases[] = {
        {"short names keep the default width", "Two", false},
        {"a long name shows whole", "Deutsche Welle English Plus", false},
        {"a name of wide letters goes no further than the cap", "WWWWWWWWWWWWWWWWWWWWWWWWWWW", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame->DocumentCommands().OnFileClose();
        WriteDatabase(dbPath, c.longName);
        ShowAndOpen();
        const int cap = CTavrinoView::kMaxFittedNameChars * list().fontMetrics().averageCharWidth();
        if (c.capped) {
            EXPECT_EQ(nameWidth(), cap);
            EXPECT_LT(nameWidth(), NeededFor(c.longName));
        } else {
            EXPECT_GE(nameWidth(), std::max(kDefaultColumnWidths[CTavrinoView::kNameColumn], NeededFor(c.longName)));
            EXPECT_LT(nameWidth(), std::max(kDefaultColumnWidths[CTavrinoView::kNameColumn], NeededFor(c.longName)) + 20);
        }
        // Every listing keeps it.
        TreeProbe probe{tree()};
        const int fitted = nameWidth();
        probe.select(probe.satellite(0));
        EXPECT_EQ(nameWidth(), fitted);
        EXPECT_FALSE(list().IsNameColumnWidthChosen());
    }
}

TEST_F(PaneWidthsTest, ANameColumnWidthTheUserDragsStaysInEveryListingAndRun) {
    WriteDatabase(dbPath, "Deutsche Welle English Plus");
    ShowAndOpen();
    const int fitted = nameWidth();
    QHeaderView* header = list().horizontalHeader();
    const int edge = header->sectionViewportPosition(CTavrinoView::kNameColumn) + fitted - 1;
    const int y = header->height() / 2;
    Drag(header->viewport(), {edge, y}, {edge + 40, y});
    ASSERT_EQ(nameWidth(), fitted + 40);
    EXPECT_TRUE(list().IsNameColumnWidthChosen());

    TreeProbe probe{tree()};
    probe.select(probe.satellite(1));
    EXPECT_EQ(nameWidth(), fitted + 40);
    // Another database with other names: the width the user chose.
    frame->DocumentCommands().OnFileClose();
    WriteDatabase(dbPath, "Two");
    ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath)));
    EXPECT_EQ(nameWidth(), fitted + 40);
    Restart();
    EXPECT_EQ(nameWidth(), fitted + 40);
    EXPECT_TRUE(list().IsNameColumnWidthChosen());
}

}  // namespace
