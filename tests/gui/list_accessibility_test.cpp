// The channel list read by an assistive tool. Such a tool asks the list for an interface per
// cell, and each keeps a persistent index of its cell: with every cell of a 35-column list
// read, a delete of two rows once took minutes, because the model's table of persistent
// indexes had degenerated (cells that hash alike). The list's cells now hash apart, a change
// tells the views of the rows it concerns only, and the cells the tool holds follow their
// programs through deletes and the find box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSet>
#include <QSignalSpy>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "channel_window_fixture.h"
#include "common/command_ids.h"
#include "core/edits/channel_edit.h"
#include "list_rows.h"

namespace {

constexpr int kChannels = 300;

// TV "Channel 1" to "Channel 300" on one transponder.
std::unique_ptr<CTavrinoDoc> LongList() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    for (int i = 1; i <= kChannels; ++i) testdb::AddProgram(*doc, testdb::kTV, 10, uint16_t(i), ("Channel " + std::to_string(i)).c_str());
    return doc;
}

struct ListAccessibilityTest : ChannelWindowTest {
    QAbstractItemModel& model() const { return *list().model(); }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWindowOn(LongList()));
        list().setFocus();
    }

    // What an assistive tool does to read the list: the interface of every cell, and its text.
    std::vector<std::vector<QAccessibleInterface*>> ReadEveryCell() const {
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&list())->tableInterface();
        std::vector<std::vector<QAccessibleInterface*>> cells(size_t(table->rowCount()));
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                (void)cell->text(QAccessible::Name);
                cells[size_t(row)].push_back(cell);
            }
        return cells;
    }
    static QString Text(QAccessibleInterface* cell) { return cell->text(QAccessible::Name); }
    static int Row(QAccessibleInterface* cell) { return cell->tableCellInterface()->rowIndex(); }
};

TEST_F(ListAccessibilityTest, EveryCellHashesApart) {
    // Qt hashes a cell's index as (row << 4) + column + internal id: the same id for every cell
    // of 35 columns gave each hash to two or three cells.
    QSet<size_t> hashes;
    for (int row = 0; row < model().rowCount(); ++row)
        for (int column = 0; column < model().columnCount(); ++column) hashes.insert(qHash(model().index(row, column)));
    EXPECT_EQ(hashes.size(), kChannels * kChannelColumnCount);
}

TEST_F(ListAccessibilityTest, ADeleteTellsOfTheRowsItConcernsAndTheCellsReadFollowTheirPrograms) {
    const auto cells = ReadEveryCell();
    ASSERT_EQ(cells.size(), size_t(kChannels));
    ASSERT_EQ(Text(cells[8][1]), "Channel 9");

    QSignalSpy removed(&model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
    listrows::Select(list(), {3, 7});
    prompter.questionAnswers << true;
    action(cmd::kDeleteChannel)->trigger();
    ASSERT_EQ(model().rowCount(), kChannels - 2);

    // Two rows went, and only the "Index" texts after the first of them changed: nothing
    // that would have a tool read the other 34 columns of every row again.
    EXPECT_EQ(removed.size(), 2);
    long cellsChanged = 0;
    for (const QList<QVariant>& notice : changed) {
        const auto topLeft = notice[0].value<QModelIndex>(), bottomRight = notice[1].value<QModelIndex>();
        EXPECT_EQ(bottomRight.column(), 0) << "only the Index column";
        cellsChanged += long(bottomRight.row() - topLeft.row() + 1) * (bottomRight.column() - topLeft.column() + 1);
    }
    EXPECT_LE(cellsChanged, kChannels - 3);

    // The cells the tool holds stay with their programs.
    EXPECT_EQ(Row(cells[8][1]), 6);
    EXPECT_EQ(Text(cells[8][1]), "Channel 9");
    EXPECT_EQ(Text(cells[8][0]), "7") << "renumbered";
    EXPECT_EQ(Text(cells[299][1]), "Channel 300");

    // An edit changes its own row only.
    changed.clear();
    PROGRAM_STRUCT edited = doc->astTVProgram[100];
    std::strcpy(edited.acName, "Renamed");
    EditChannel(*doc, testdb::kTV, 100, edited);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 100);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 100);
    EXPECT_EQ(Text(cells[102][1]), "Renamed");
}

TEST_F(ListAccessibilityTest, TheCellsReadFollowTheirProgramsThroughTheFindBox) {
    const auto cells = ReadEveryCell();
    box().setText("Channel 29");   // 29 and 290 to 299
    ASSERT_EQ(model().rowCount(), 11);
    EXPECT_EQ(Row(cells[28][1]), 0);
    EXPECT_EQ(Row(cells[290][1]), 2);
    EXPECT_EQ(Text(cells[290][1]), "Channel 291");
    EXPECT_EQ(Text(cells[290][0]), "291") << "the listing's number";
    box().clear();
    EXPECT_EQ(Row(cells[290][1]), 290);
    EXPECT_EQ(Text(cells[290][1]), "Channel 291");
}

}  // namespace
