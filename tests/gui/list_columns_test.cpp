// The channel list's columns as the user arranges them, in the main window: shown and hidden
// from the header's menu and View > Columns (the FAV columns as one group too), kept through
// listings and from one run to the next, and View > Reset Columns.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "../core/channel_test_data.h"
#include "channel_window_fixture.h"
#include "channels/list_columns.h"
#include "common/command_ids.h"

namespace {

struct ListColumnsTest : ChannelWindowTest {
    void SetUp() override {
        OpenWindowOn(testdb::ChannelDatabase());
        list().ShowListing({ListKind::All, -1});
    }
    QHeaderView& header() const { return *list().horizontalHeader(); }
    // The entries of a columns menu, as FillMenu makes them: "Name" checked is "[x] Name".
    QStringList menuEntries() const {
        QMenu menu;
        list().Columns().FillMenu(menu);
        QStringList entries;
        for (const QAction* a : menu.actions()) {
            if (a->isSeparator()) entries << "-";
            else if (a->menu()) entries << a->text() + QString(">%1").arg(a->menu()->actions().size());
            else entries << QString(a->isChecked() ? "[x] " : "[ ] ") + a->text() + (a->isEnabled() ? "" : " (greyed)");
        }
        return entries;
    }
    // Picks the entry `objectName` of a fresh columns menu, as a click would.
    void toggle(const QString& objectName) {
        QMenu menu;
        list().Columns().FillMenu(menu);
        QAction* entry = menu.findChild<QAction*>(objectName);
        if (!entry)
            for (QMenu* sub : menu.findChildren<QMenu*>()) entry = entry ? entry : sub->findChild<QAction*>(objectName);
        ASSERT_NE(entry, nullptr) << objectName.toStdString();
        entry->trigger();
    }
    int shownCount() const { return header().count() - header().hiddenSectionCount(); }
    // A window of the next run (without a database).
    void newWindow() {
        listTester.reset();
        frame = std::make_unique<CMainFrame>(*doc, &prompter);
    }
};

TEST_F(ListColumnsTest, TheMenuShowsAndHidesColumnsAndTheFavColumnsAsOneGroup) {
    EXPECT_EQ(menuEntries(), (QStringList{"[x] Index", "[x] Name", "[x] FTA/CAS", "[x] Lock", "[x] Video PID",
                                          "[x] Audio PID", "[x] SID", "[x] PCR PID", "[x] TXT PID", "-",
                                          "[x] FAV Columns", "FAV Group Columns>26"}));
    toggle("columnEntry3");
    EXPECT_TRUE(header().isSectionHidden(3));
    toggle("columnEntryFavourites");
    for (int c = kFirstFavColumn; c < kChannelColumnCount; ++c) EXPECT_TRUE(header().isSectionHidden(c)) << c;
    EXPECT_EQ(shownCount(), 8);
    toggle("columnEntry10");   // "Movie", FAV2 alone comes back
    EXPECT_FALSE(header().isSectionHidden(10));
    EXPECT_EQ(menuEntries()[10], "[ ] FAV Columns");

    // The last column shown stays.
    for (int c = 0; c < kChannelColumnCount; ++c)
        if (c != 1) list().Columns().ShowColumn(c, false);
    EXPECT_EQ(shownCount(), 1);
    EXPECT_EQ(menuEntries()[1], "[x] Name (greyed)");
    list().Columns().ShowColumn(1, false);
    list().Columns().ShowFavouriteColumns(false);
    EXPECT_FALSE(header().isSectionHidden(1));

    // View > Columns is the same menu, reached from the keyboard; Reset Columns shows all.
    QMenu* viewColumns = frame->findChild<QMenu*>("menuColumns");
    ASSERT_NE(viewColumns, nullptr);
    emit viewColumns->aboutToShow();
    EXPECT_EQ(viewColumns->actions().size(), 12);
    action(cmd::kViewResetColumns)->trigger();
    EXPECT_EQ(shownCount(), kChannelColumnCount);
    EXPECT_FALSE(list().Columns().IsArranged());
}

TEST_F(ListColumnsTest, TheArrangementIsKeptFromOneRunToTheNext) {
    header().moveSection(header().visualIndex(6), 2);   // SID after Name
    header().resizeSection(4, 123);
    list().Columns().ShowFavouriteColumns(false);
    frame->close();
    EXPECT_TRUE(QSettings(kSettingsOrganisation, kSettingsApplication).contains(ChannelListColumns::kSettingsKey));

    newWindow();
    EXPECT_EQ(header().visualIndex(6), 2);
    EXPECT_EQ(header().sectionSize(4), 123);
    EXPECT_TRUE(header().isSectionHidden(kFirstFavColumn));
    EXPECT_TRUE(list().Columns().IsArranged());

    // After Reset Columns the next run starts with the list's own layout.
    action(cmd::kViewResetColumns)->trigger();
    frame->close();
    EXPECT_FALSE(QSettings(kSettingsOrganisation, kSettingsApplication).contains(ChannelListColumns::kSettingsKey));
    newWindow();
    EXPECT_EQ(header().visualIndex(6), 6);
    EXPECT_FALSE(header().isSectionHidden(kFirstFavColumn));

    // An arrangement that does not fit the list (another version's) is left aside.
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(ChannelListColumns::kSettingsKey, QByteArray("junk"));
    newWindow();
    EXPECT_FALSE(list().Columns().IsArranged());
    EXPECT_EQ(shownCount(), kChannelColumnCount);
}

}  // namespace
