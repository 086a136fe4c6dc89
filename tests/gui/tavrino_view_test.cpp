// The channel list view on small databases: listings, columns, cell texts on screen, the
// TV/radio switch, clearing, and the Export TXT command with its questions.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../core/db_builder.h"
#include "channels/list_columns.h"
#include "channels/tavrino_view.h"
#include "common/document_signals.h"
#include "core/document/edit_history.h"
#include "core/document/edit_transaction.h"
#include "core/listing/channel_export.h"
#include "core/listing/channel_listing.h"
#include "scripted_prompter.h"

namespace {

using testdb::kRadio;
using testdb::kTV;
using Rows = std::vector<int>;

// Satellites 0 and 1, transponders 10 (satellite 0) and 20 (satellite 1).
//   TV:    0 "Alpha" on 10 (FAV3), 1 "Beta" on 20, 2 "Gamma" on 10 (FAV3, no entry)
//   radio: 0 "Radio A" on 20 (FAV3), 1 "Radio B" on 10, 2 "Radio C" on 10 (FAV3)
//   group 2 (FAV3) TV entries: Gamma's key is missing, a stale key, Alpha's key.
std::unique_ptr<CTavrinoDoc> SmallDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11954, 27500, 1);
    // Bit 2 puts a program in favourite group index 2, which the listings and column titles show
    // as FAV3.
    const uint32_t fav3 = 1u << 2;
    testdb::AddProgram(*doc, kTV, 10, 1, "Alpha", fav3);
    testdb::AddProgram(*doc, kTV, 20, 2, "Beta");
    testdb::AddProgram(*doc, kTV, 10, 3, "Gamma", fav3);
    testdb::AddProgram(*doc, kRadio, 20, 4, "Radio A", fav3);
    testdb::AddProgram(*doc, kRadio, 10, 5, "Radio B");
    testdb::AddProgram(*doc, kRadio, 10, 6, "Radio C", fav3);
    FAV_LIST_STRUCT& list = doc->astFavList[2];
    // An entry packs the transponder into the upper 16 bits and, in the lower 16, the number
    // AddProgram received after the transponder. So 10 << 16 | 77 = 655437 names number 77 on
    // transponder 10, and no program has it.
    list.auiEntry[0] = 10u << 16 | 77;   // stale: no program has this key
    list.auiEntry[1] = 10u << 16 | 1;    // Alpha
    // Set to the two entries filled above. Gamma keeps its group bit but has no entry.
    list.sTVFav = 2;
    list.bFavChanged = 0;
    // Renames group index 2, so column 11 (9 + 2) carries this title instead of FAV3.
    std::strcpy(doc->stBoxInfo.aucFavReName[2], "Sport");
    return doc;
}

// Members are built in declaration order: the document first, then the prompter and the signals
// the view is constructed from. This keeps the view's references valid for the whole test.
struct ViewFixture : testing::Test {
    std::unique_ptr<CTavrinoDoc> doc = SmallDatabase();
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView view{notices, prompter};

    QString cell(int row, int column) const {
        return view.model()->data(view.model()->index(row, column)).toString();
    }
    QString title(int column) const { return view.model()->headerData(column, Qt::Horizontal).toString(); }
    QStringList names() const {
        QStringList texts;
        for (int r = 0; r < view.model()->rowCount(); ++r) texts << cell(r, 1);
        return texts;
    }
    // Each element is the table index of the program on that row.
    Rows rows() const { return view.rowMap(); }
};

TEST_F(ViewFixture, StartsEmptyWithItsColumns) {
    EXPECT_EQ(view.objectName(), "channelList");
    EXPECT_EQ(view.accessibleName(), "Channel list");
    EXPECT_EQ(view.Listing().kind, ListKind::None);
    EXPECT_EQ(view.m_bRadio, TableKind::TV);
    EXPECT_EQ(view.rowCountListed(), 0);
    // 35 columns: 9 fixed ones, then 26 favourite-group columns FAV1 to FAV26, so FAVn sits at
    // column 8 + n.
    EXPECT_EQ(view.model()->columnCount(), 35);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(view.showGrid());
    EXPECT_TRUE(view.horizontalHeader()->sectionsMovable());
    EXPECT_GE(view.horizontalHeader()->sectionSize(0), 45);   // wider when the font needs it
    EXPECT_EQ(view.horizontalHeader()->sectionSize(1), 100);
    EXPECT_EQ(view.horizontalHeader()->sectionSize(34), 80);
}

// Each case replaces the listing. Rows hold TV-table indexes in table order, and the Index column
// numbers the rows from 1 whichever programs are listed.
TEST_F(ViewFixture, ListingsAndTheirOrder) {
    const struct {
        const char* what;
        std::function<void()> show;
        Rows rows;
    } cases[] = {
        {"all", [&] { view.ShowAllChannels(); }, {0, 1, 2}},
        {"satellite 0", [&] { view.ShowSatelliteChannels(0); }, {0, 2}},
        {"satellite 1", [&] { view.ShowSatelliteChannels(1); }, {1}},
        {"transponder 20", [&] { view.ShowTransponderChannels(20); }, {1}},
        {"transponder without programs", [&] { view.ShowTransponderChannels(30); }, {}},
        {"favourite group 3", [&] { view.ShowFavoriteChannels(2); }, {0}},
    };
    for (const auto& c : cases) {
        c.show();
        EXPECT_EQ(rows(), c.rows) << c.what;
        EXPECT_EQ(view.rowCountListed(), int(c.rows.size())) << c.what;
        EXPECT_EQ(view.model()->rowCount(), int(c.rows.size())) << c.what;
        for (int r = 0; r < int(c.rows.size()); ++r) {
            EXPECT_EQ(view.programAtRow(r), c.rows[size_t(r)]) << c.what;
            EXPECT_EQ(cell(r, 0), QString::number(r + 1)) << c.what << ": Index counts the rows";
        }
    }
    // A row past the listing yields -1 instead of a program.
    EXPECT_EQ(view.programAtRow(5), -1);
}

// Beta becomes row 1 of the all-channels listing, and expected holds its columns 0 to 8 in order.
TEST_F(ViewFixture, CellTextsOnScreen) {
    PROGRAM_STRUCT& beta = doc->astTVProgram[1];
    beta.sVideoPid = 8191;
    set_uiCAS(beta, 1);
    set_bLock(beta, 1);
    beta.ucAudioNumber = 2;
    beta.ucCurAudio = 1;
    // 0x2000 | 120 = 8312, yet column 5 is expected to show 120, read from slot 1, the slot
    // ucCurAudio selects.
    beta.auiAudio[1] = 0x2000 | 120;   // bit 13 lies outside the PID
    beta.sPcrPid = 256;
    beta.sTxtPid = 8191;
    view.ShowAllChannels();
    const QStringList expected = {"2", "Beta", "CAS", "Lock", "8191", "120", "2", "256", "8191"};
    for (int c = 0; c < expected.size(); ++c) EXPECT_EQ(cell(1, c), expected[c]) << "column " << c;
    EXPECT_EQ(cell(0, 2), "FTA");
    EXPECT_EQ(cell(0, 3), "Unlock");
    // Column 9 + 2 is FAV3: Alpha has the bit, while Beta lacks it and shows a single space.
    EXPECT_EQ(cell(0, 9 + 2), "Yes");
    EXPECT_EQ(cell(1, 9 + 2), " ");
    // Column 4's cells and its header are both expected centred.
    EXPECT_EQ(view.model()->data(view.model()->index(1, 4), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(view.model()->headerData(4, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

// The same name bytes read under two character-table overrides give two different names. The view
// therefore decodes through the document's override, and the group title in column 9 is decoded
// the same way.
TEST_F(ViewFixture, NamesInTheCharacterSetOfTheDatabase) {
    doc->nCharTableOverride = 5;   // Cyrillic
    std::strcpy(doc->astTVProgram[0].acName, "\xBF\xD5\xE0\xD2\xEB\xD9");
    std::strcpy(doc->stBoxInfo.aucFavReName[0], "\xBA\xD8\xDD\xDE");
    view.ShowAllChannels();
    EXPECT_EQ(cell(0, 1), QString::fromUtf8("Первый"));
    EXPECT_EQ(title(9), QString::fromUtf8("Кино"));

    doc->nCharTableOverride = 1;   // the same bytes in Latin-1
    // Listing again is what picks up the changed override.
    view.ShowAllChannels();
    EXPECT_EQ(cell(0, 1), QString::fromUtf8("¿ÕàÒëÙ"));
}

TEST_F(ViewFixture, ColumnTitlesLoadedAndNotLoaded) {
    view.ShowAllChannels();
    EXPECT_EQ(title(0), "Index");
    EXPECT_EQ(title(8), "TXT PID");
    EXPECT_EQ(title(11), "Sport");
    EXPECT_EQ(title(9), QString::fromLatin1(doc->stBoxInfo.aucFavReName[0]));

    // With bDataLoaded cleared, the listing empties but all 35 columns stay. The stored group
    // names give way to the default titles FAV1 to FAV26.
    doc->bDataLoaded = 0;
    view.ShowAllChannels();
    EXPECT_EQ(view.rowCountListed(), 0);
    EXPECT_EQ(view.model()->columnCount(), 35);
    EXPECT_EQ(title(1), "Name");
    EXPECT_EQ(title(9), "FAV1");
    EXPECT_EQ(title(11), "FAV3");
    EXPECT_EQ(title(34), "FAV26");
}

TEST_F(ViewFixture, EveryListingIsEmptyWhileNoDatabaseIsLoaded) {
    doc->bDataLoaded = 0;
    // Kept so the test can show that listing a group without a database leaves its entry count
    // alone.
    const int fav = doc->astFavList[2].sTVFav;
    view.ShowSatelliteChannels(0);
    EXPECT_EQ(view.rowCountListed(), 0);
    view.ShowTransponderChannels(10);
    EXPECT_EQ(view.rowCountListed(), 0);
    view.ShowFavoriteChannels(2);
    EXPECT_EQ(view.rowCountListed(), 0);
    EXPECT_EQ(doc->astFavList[2].sTVFav, fav) << "nothing changes without a database";
}

TEST_F(ViewFixture, AFavouriteListingShowsTheGroupAndChangesNothing) {
    // A byte copy of the group and the history generation are taken, so the test can show that the
    // listing leaves both untouched.
    const FAV_LIST_STRUCT before = doc->astFavList[2];
    const uint64_t generation = doc->History().Generation();
    view.ShowFavoriteChannels(2);
    EXPECT_EQ(rows(), Rows{0}) << "Gamma has the bit but no entry; the stale key lists nothing";
    EXPECT_EQ(cell(0, 1), "Alpha");
    // Stale entries are repaired when a file is opened, never by showing a listing.
    EXPECT_EQ(std::memcmp(&doc->astFavList[2], &before, sizeof before), 0);
    EXPECT_EQ(doc->History().Generation(), generation);
    EXPECT_FALSE(doc->IsModified());
}

// Each entry lists every program with its number, in table order. Entry 0 yields Alpha and Alpha
// twin, entry 1 Gamma, and entry 2 both again: five rows from three entries.
TEST_F(ViewFixture, FavouriteListingWithDuplicateKeys) {
    // Two TV programs share Alpha's key, and the key stands twice in the group.
    testdb::AddProgram(*doc, kTV, 10, 1, "Alpha twin", 1u << 2);
    FAV_LIST_STRUCT& list = doc->astFavList[2];
    list.auiEntry[0] = 10u << 16 | 1;
    list.auiEntry[1] = 10u << 16 | 3;   // Gamma
    list.auiEntry[2] = 10u << 16 | 1;
    list.sTVFav = 3;
    view.ShowFavoriteChannels(2);
    EXPECT_EQ(names(), (QStringList{"Alpha", "Alpha twin", "Gamma", "Alpha", "Alpha twin"}));
    EXPECT_EQ(list.sTVFav, 3) << "nothing stale";
}

// Each step starts from TV, lists, then switches to radio and back. The listing kind and its
// argument survive a switch, so satellite 0 on radio gives the radio programs on transponder 10.
TEST_F(ViewFixture, RefreshListSwitchesTableAndKeepsTheListing) {
    struct Step {
        const char* what;
        std::function<void()> select;
        QStringList tv, radio;
    };
    const Step steps[] = {
        {"all", [&] { view.ShowAllChannels(); }, {"Alpha", "Beta", "Gamma"}, {"Radio A", "Radio B", "Radio C"}},
        {"satellite 0", [&] { view.ShowSatelliteChannels(0); }, {"Alpha", "Gamma"}, {"Radio B", "Radio C"}},
        {"transponder 20", [&] { view.ShowTransponderChannels(20); }, {"Beta"}, {"Radio A"}},
        {"favourite group 3", [&] { view.ShowFavoriteChannels(2); }, {"Alpha"}, {"Radio A", "Radio C"}},
    };
    for (const Step& s : steps) {
        view.RefreshList(TableKind::TV);
        s.select();
        EXPECT_EQ(names(), s.tv) << s.what;
        view.RefreshList(TableKind::Radio);
        EXPECT_EQ(view.m_bRadio, TableKind::Radio);
        EXPECT_EQ(names(), s.radio) << s.what;
        view.RefreshList(TableKind::TV);
        EXPECT_EQ(names(), s.tv) << s.what << " back to TV";
    }
}

// Switching with no listing yet only records the table; the next listing then reads the radio
// table.
TEST_F(ViewFixture, RefreshListBeforeAnySelectionOnlyStoresTheTable) {
    view.RefreshList(TableKind::Radio);
    EXPECT_EQ(view.m_bRadio, TableKind::Radio);
    EXPECT_EQ(view.rowCountListed(), 0);
    view.ShowAllChannels();
    EXPECT_EQ(names(), (QStringList{"Radio A", "Radio B", "Radio C"}));
}

TEST_F(ViewFixture, ClearListKeepsTheColumns) {
    view.ShowAllChannels();
    ASSERT_EQ(view.rowCountListed(), 3);
    view.ClearList();
    EXPECT_EQ(view.rowCountListed(), 0);
    EXPECT_EQ(view.model()->rowCount(), 0);
    EXPECT_EQ(view.model()->columnCount(), 35);
    EXPECT_EQ(title(11), "Sport");
}

// Moved, resized and hidden sections survive a new listing. ResetColumns returns every column to
// its own position, makes every column visible again, and sets column 2 back to 55 pixels.
TEST_F(ViewFixture, ListingsKeepTheUsersColumnsAndResetColumnsBringsBackTheirOwnLayout) {
    QHeaderView* header = view.horizontalHeader();
    view.ShowAllChannels();
    EXPECT_FALSE(view.Columns().IsArranged()) << "showing a listing arranges nothing";
    header->moveSection(1, 5);
    header->resizeSection(2, 300);
    view.Columns().ShowColumn(3, false);
    view.ShowSatelliteChannels(0);
    EXPECT_EQ(header->visualIndex(1), 5);
    EXPECT_EQ(header->sectionSize(2), 300);
    EXPECT_TRUE(header->isSectionHidden(3));

    view.ResetColumns();
    EXPECT_FALSE(view.Columns().IsArranged());
    for (int c = 0; c < 35; ++c) {
        EXPECT_EQ(header->visualIndex(c), c);
        EXPECT_FALSE(header->isSectionHidden(c));
    }
    EXPECT_EQ(header->sectionSize(2), 55);
}

// Fills the TV table up to kProgramCapacity with programs on transponder 10. Every program but
// Beta (transponder 20, satellite 1) then sits on satellite 0.
TEST_F(ViewFixture, TwentyThousandRows) {
    for (int i = doc->stSdxHeader.sTVNumber; i < kProgramCapacity; ++i) testdb::AddProgram(*doc, kTV, 10, uint16_t(i), "Many");
    view.ShowSatelliteChannels(0);
    EXPECT_EQ(view.rowCountListed(), kProgramCapacity - 1);   // all but Beta
    // The last row has index kProgramCapacity - 2 and shows Index kProgramCapacity - 1, because
    // rows count from 1. Column 6 matches the number of the last program added.
    EXPECT_EQ(cell(kProgramCapacity - 2, 0), QString::number(kProgramCapacity - 1));
    EXPECT_EQ(cell(kProgramCapacity - 2, 6), QString::number(kProgramCapacity - 1));
}

// ---- Export TXT ------------------------------------------------------------------------

std::string ReadText(const std::string& path) {
    // Opened in binary mode so the bytes compare exactly with BuildExportText, with no newline
    // translation.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// With both counts at zero the export stops at a message before any file dialog, so no file answer
// is scripted.
TEST_F(ViewFixture, ExportWithoutChannels) {
    doc->stSdxHeader.sTVNumber = 0;
    doc->stSdxHeader.sRadioNumber = 0;
    view.ExportChannelList();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].kind, ScriptedPrompter::Shown::Message);
    EXPECT_EQ(prompter.shown[0].title, "Tavrino");
    EXPECT_EQ(prompter.shown[0].text, "There is no channel to export!");
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::None);
}

// An empty file answer is a cancelled dialog: only the file dialog is recorded, and nothing is
// asked or written.
TEST_F(ViewFixture, ExportCancelled) {
    prompter.fileAnswers << "";
    view.ExportChannelList();
    ASSERT_EQ(prompter.fileRequests.size(), 1);
    const Prompter::FileRequest& request = prompter.fileRequests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Select File");
    EXPECT_EQ(request.filter, "TXT Files (*.txt);;All Files (*.*)");
    EXPECT_EQ(request.initialName, "Channel_list");
    EXPECT_EQ(prompter.shown.size(), 1);
}

// The chosen name gets .txt appended unless the path already contains ".txt" in lower case. So
// list.TXT gets a second suffix, and named.txt is written as chosen.
TEST_F(ViewFixture, ExportAppendsTxtAsTheRuleSays) {
    const std::string folder = testdb::TempFolder("export");
    const struct {
        std::string chosen, written;
    } cases[] = {
        {folder + "/list", folder + "/list.txt"},
        {folder + "/list.TXT", folder + "/list.TXT.txt"},
        {folder + "/named.txt", folder + "/named.txt"},
    };
    // Each case writes a new file, so no replace question comes up.
    for (const auto& c : cases) {
        prompter.fileAnswers << QString::fromStdString(c.chosen);
        view.ExportChannelList();
        EXPECT_TRUE(std::filesystem::exists(c.written)) << c.chosen;
        EXPECT_EQ(ReadText(c.written), BuildExportText(*doc)) << c.chosen;
    }
    std::filesystem::create_directories(folder + "/a.txt.d");
    prompter.fileAnswers << QString::fromStdString(folder + "/a.txt.d/out");
    view.ExportChannelList();
    EXPECT_TRUE(std::filesystem::exists(folder + "/a.txt.d/out")) << "\".txt\" in a folder name counts";
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_TRUE(prompter.questions().isEmpty());
}

// Declining the replace question opens the file dialog again. The second choice also exists and
// the scripted Yes lets the export overwrite it, which gives four records: file, question, file,
// question.
TEST_F(ViewFixture, ExportOverwriteNoAsksAgainThenYes) {
    const std::string first = testdb::TempPath("first.txt");
    const std::string second = testdb::TempPath("second.txt");
    testdb::WriteBytes(first, {'o', 'l', 'd'});
    testdb::WriteBytes(second, {'o', 'l', 'd'});
    prompter.fileAnswers << QString::fromStdString(first) << QString::fromStdString(second);
    prompter.questionAnswers << false << true;
    view.ExportChannelList();

    ASSERT_EQ(prompter.shown.size(), 4);
    EXPECT_EQ(prompter.shown[0].kind, ScriptedPrompter::Shown::File);
    EXPECT_EQ(prompter.shown[1].kind, ScriptedPrompter::Shown::Question);
    EXPECT_EQ(prompter.shown[1].title, "This file exists");
    EXPECT_EQ(prompter.shown[1].text,
              QString::fromStdString(first) + QString::fromUtf8(" already exists. Do you want to replace it\xEF\xBC\x9F"));
    EXPECT_EQ(prompter.shown[2].kind, ScriptedPrompter::Shown::File);
    EXPECT_EQ(prompter.shown[3].kind, ScriptedPrompter::Shown::Question);
    EXPECT_EQ(ReadText(first), "old") << "declined: untouched";
    EXPECT_EQ(ReadText(second), BuildExportText(*doc));
}

// The folder is never created, so the file cannot be created. The message puts the path after a
// fixed first line, and the detail begins with a cannot-create text.
TEST_F(ViewFixture, ExportToAnUnwritablePathSaysSo) {
    const std::string path = testdb::TempPath("missing-folder") + "/out.txt";
    prompter.fileAnswers << QString::fromStdString(path);
    view.ExportChannelList();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.shown.last().title, "Tavrino");
    EXPECT_EQ(prompter.shown.last().icon, Prompter::Icon::Error);
    EXPECT_EQ(prompter.messages()[0], QString::fromStdString("Can not write file!\n" + path));
    EXPECT_TRUE(prompter.shown.last().detail.startsWith("cannot create " + QString::fromStdString(path)))
        << prompter.shown.last().detail.toStdString();
}

// TV programs 1..count on one transponder.
std::unique_ptr<CTavrinoDoc> DatabaseWithPrograms(int count) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    for (int i = 0; i < count; ++i) testdb::AddProgram(*doc, kTV, 10, uint16_t(i + 1), "P");
    return doc;
}

// Runs at the default font and two larger sizes. A fresh view is built for each size, so the font
// is set before its first listing.
TEST(ChannelListView, TheIndexColumnFitsTheLargestRowNumber) {
    // A full table: its last row number is the widest a listing can show.
    auto doc = DatabaseWithPrograms(kProgramCapacity);
    ScriptedPrompter prompter;
    for (int pointSize : {0, 14, 24}) {
        SCOPED_TRACE(pointSize);
        DocumentSignals notices{*doc};
        CTavrinoView view{notices, prompter};
        if (pointSize > 0) {
            QFont font = view.font();
            font.setPointSize(pointSize);
            view.setFont(font);
        }
        view.ShowAllChannels();
        // Row kProgramCapacity - 1 is the last one, and its Index cell shows 20000.
        const QModelIndex last = view.model()->index(kProgramCapacity - 1, 0);
        ASSERT_EQ(last.data().toString(), "20000");
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.widget = &view;
        option.font = view.font();
        // The width the delegate asks for under the view's font must fit in the laid-out cell, and
        // column 0 never drops below 45.
        const int needed = view.itemDelegate()->sizeHint(option, last).width();
        EXPECT_GE(view.visualRect(last).width(), needed);
        EXPECT_GE(view.columnWidth(0), 45);
    }
}

// After each all-channels listing the view is scrolled fully down and right, then each way of
// listing again must bring both bars back to 0. A RefreshList that keeps the TV table counts as a
// new listing too.
TEST(ChannelListView, ANewListingStartsAtTheTop) {
    auto doc = DatabaseWithPrograms(300);
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView view{notices, prompter};
    view.resize(400, 200);
    view.show();
    const std::function<void()> listings[] = {
        [&] { view.RefreshList(TableKind::TV); },
        [&] { view.ShowSatelliteChannels(0); },
        [&] { view.ShowAllChannels(); },
    };
    for (const auto& listing : listings) {
        view.ShowAllChannels();
        QApplication::processEvents();   // the view lays out the new rows
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
        // Both bars must have moved, or the check against 0 below would prove nothing; 400 by 200
        // pixels is too small for 300 rows and 35 columns.
        ASSERT_GT(view.verticalScrollBar()->value(), 0);
        ASSERT_GT(view.horizontalScrollBar()->value(), 0);
        listing();
        QApplication::processEvents();
        EXPECT_EQ(view.verticalScrollBar()->value(), 0);
        EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(view.rowAt(0), 0);
    }
}

// Without a database the export neither shows a message nor opens a file dialog.
TEST_F(ViewFixture, ExportDoesNothingWithoutADatabase) {
    doc->bDataLoaded = 0;
    view.ExportChannelList();
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST(ChannelListPlaceTest, AnEditOfManyScatteredRowsKeepsTheTopRowCurrentRowAndSelection) {
    auto doc = testdb::NewDoc();
    for (int i = 0; i < 400; ++i) testdb::AddProgram(*doc, kTV, 1, uint16_t(i), ("P" + std::to_string(i)).c_str());
    doc->History().Reset(true);
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView view{notices, prompter};
    view.resize(600, 300);
    view.show();
    view.ShowAllChannels();
    const auto nameAt = [&](int row) { return view.model()->index(row, 1).data().toString(); };
    // Row 305 is selected and current, and row 300 is on top. Programs were added in order, so row
    // r shows Pr before the edit.
    view.selectRow(305);
    view.scrollTo(view.model()->index(300, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(nameAt(view.rowAt(0)), "P300");

    // Every third program goes: far too many runs of rows to follow one by one.
    std::vector<int> removed;
    // Indexes 0, 3, up to 399 remove 134 programs, P300 among them, while P301 and P305 stay.
    for (int i = 0; i < 400; i += 3) removed.push_back(i);
    {
        // The view is expected to follow the commit. The block closes the transaction right after
        // it.
        EditTransaction tx(*doc, "Delete Channel");
        tx.Remove(TableId::TVPrograms, removed);
        tx.Commit();
    }
    EXPECT_EQ(nameAt(view.rowAt(0)), "P301") << "P300 went: the next program stays on top";
    EXPECT_EQ(nameAt(view.currentIndex().row()), "P305");
    const QModelIndexList selected = view.selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(nameAt(selected[0].row()), "P305");

    // Undo brings all 400 rows back, and the current row still shows P305.
    doc->History().Undo();
    EXPECT_EQ(view.model()->rowCount(), 400);
    EXPECT_EQ(nameAt(view.currentIndex().row()), "P305");
}

}  // namespace
