// The find box above the channel list, through the real window: typing narrows the list,
// Ctrl+F and Escape, the "Index" column and the status bar's count, the text kept across
// listings, and every channel command on the rows the box shows (Edit, Delete, Move, drag and
// drop, the sorts, printing) hitting exactly the programs shown and selected.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "../core/channel_test_data.h"
#include "../core/db_builder.h"
#include "channel_window_fixture.h"
#include "channels/channel_find_bar.h"
#include "channels/channel_properties_dlg.h"
#include "common/command_ids.h"
#include "common/move_dlg.h"
#include "core/document/edit_history.h"
#include "core/names/case_fold.h"
#include "core/names/name_bytes.h"
#include "core/records/favourites.h"
#include "editor_test_data.h"
#include "list_rows.h"
#include "move_dialog_answer.h"
#include "pdf_text.h"
#include "print/print_commands.h"
#include "print_test_support.h"
#include "printing/list_print_job.h"
#include "printing/pdf_output.h"

namespace {

using editortest::q;
using testdb::kRadio;
using testdb::kTV;
using listrows::Rows;

// TV, in table order: Arte, BBC One, ZDF, BBC Two, Das Erste, bbc news, RTL, BBC World, Sat.1,
// ProSieben; on transponders 10 (Astra) and 20 (Hotbird) in turn, service ids 1 to 10, PMT
// 100 + service id, video and PCR PID 512. Radio: BBC Radio 1, Klassik. FAV1 holds ZDF.
std::unique_ptr<CTavrinoDoc> NewsDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11954, 27500);
    const char* names[] = {"Arte", "BBC One", "ZDF", "BBC Two", "Das Erste", "bbc news", "RTL", "BBC World", "Sat.1",
                           "ProSieben"};
    for (int i = 0; i < 10; ++i) {
        PROGRAM_STRUCT& p = testdb::AddProgram(*doc, kTV, i % 2 ? 20 : 10, uint16_t(i + 1), names[i], i == 2 ? 1u : 0);
        p.sPmtPid = int16_t(101 + i);
        p.sPcrPid = p.sVideoPid;   // a PCR PID the channel dialog accepts
    }
    testdb::AddProgram(*doc, kRadio, 10, 50, "BBC Radio 1");
    testdb::AddProgram(*doc, kRadio, 20, 51, "Klassik");
    RebuildFavLists(*doc);
    return doc;
}

struct FindBoxTest : ChannelWindowTest {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenWindowOn(NewsDatabase())); }

    QLabel& count() const { return *frame->statusBar()->findChild<QLabel*>("filterCountPane"); }

    void type(const QString& text) {
        box().setFocus();
        box().clear();
        QTest::keyClicks(&box(), text);
    }
    QStringList column(int c) const {
        QStringList texts;
        for (int r = 0; r < list().model()->rowCount(); ++r) texts << list().model()->index(r, c).data().toString();
        return texts;
    }
    QStringList names() const { return column(1); }
    std::string table() const { return testdb::TableNames(*doc, kTV, ","); }
    // Selects shown rows, the last one current.
    void select(const Rows& rows) { listrows::Select(list(), rows); }
    Rows selectedRows() const { return listrows::Selected(list()); }
    void answerMoveDialog(int to, int* shownFrom = nullptr) { AnswerMoveDialog(prompter, to, shownFrom); }
};

// ---- the box -------------------------------------------------------------------------------

TEST_F(FindBoxTest, TypingNarrowsTheListAndTheIndexKeepsTheListingsNumbers) {
    EXPECT_EQ(box().accessibleName(), "Find channels");
    EXPECT_TRUE(count().isHidden());
    const struct {
        const char* typed;
        QStringList names, index;
        const char* count;
    } cases[] = {
        {"b", {"BBC One", "BBC Two", "bbc news", "BBC World", "ProSieben"}, {"2", "4", "6", "8", "10"}, "5 of 10 channels"},
        {"bbc", {"BBC One", "BBC Two", "bbc news", "BBC World"}, {"2", "4", "6", "8"}, "4 of 10 channels"},
        {"BBC W", {"BBC World"}, {"8"}, "1 of 10 channels"},
        {"sat.", {"Sat.1"}, {"9"}, "1 of 10 channels"},
        {"3", {"ZDF"}, {"3"}, "1 of 10 channels"},                // service id 3
        {"106", {"bbc news"}, {"6"}, "1 of 10 channels"},         // its PMT PID
        {"1", {"Arte", "Sat.1"}, {"1", "9"}, "2 of 10 channels"},  // service id 1, "Sat.1"
        {"xyz", {}, {}, "0 of 10 channels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(column(0), c.index);
        EXPECT_EQ(list().FilterText(), c.typed);
        EXPECT_FALSE(count().isHidden());
        EXPECT_EQ(count().text(), c.count);
    }
    box().clear();
    EXPECT_EQ(names().size(), 10);
    EXPECT_TRUE(count().isHidden());
}

TEST_F(FindBoxTest, CtrlFFindsTheBoxAndEscapeEmptiesItAndReturnsToTheList) {
    tree().setFocus();
    ASSERT_FALSE(frame->IsChannelListActive());
    EXPECT_EQ(action(cmd::kEditFind)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QTest::keyClick(frame.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(box().hasFocus());
    EXPECT_TRUE(frame->IsChannelListActive()) << "the box belongs to the list's pane";
    QTest::keyClicks(&box(), "bbc");
    EXPECT_EQ(names().size(), 4);
    // Enter goes to the list with the text kept; Ctrl+F again selects the text to type over.
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_TRUE(list().hasFocus());
    EXPECT_EQ(names().size(), 4);
    action(cmd::kEditFind)->trigger();
    EXPECT_TRUE(box().hasFocus());
    EXPECT_EQ(box().selectedText(), "bbc");
    QTest::keyClick(&box(), Qt::Key_Escape);
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_TRUE(list().hasFocus());
    EXPECT_EQ(names().size(), 10);
}

// Enter or Down in the box go to the list on the first row found, selected: a second Enter
// edits it, Down in the list goes on to the next.
TEST_F(FindBoxTest, EnterAndDownGoToTheFirstRowFound) {
    const struct {
        Qt::Key key;
        const char* typed;
        const char* first;
    } cases[] = {
        {Qt::Key_Return, "bbc", "BBC One"},
        {Qt::Key_Enter, "BBC W", "BBC World"},   // a single hit
        {Qt::Key_Down, "bbc", "BBC One"},
        {Qt::Key_Down, "BBC W", "BBC World"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + QKeySequence(c.key).toString().toStdString());
        box().clear();
        list().setFocus();
        select({7});
        type(c.typed);
        QTest::keyClick(&box(), c.key);
        EXPECT_TRUE(list().hasFocus());
        EXPECT_EQ(selectedRows(), Rows{0});
        EXPECT_EQ(list().currentIndex().row(), 0);
        EXPECT_EQ(list().currentIndex().siblingAtColumn(1).data().toString(), c.first);
    }
    type("bbc");
    QTest::keyClick(&box(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(selectedRows(), Rows{1});
    type("BBC W");
    QTest::keyClick(&box(), Qt::Key_Return);
    QString edited;
    prompter.dialogAnswers << [&](QDialog& d) {
        d.show();
        edited = d.findChild<QLineEdit*>("nameEdit")->text();
        return int(QDialog::Rejected);
    };
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(edited, "BBC World");
    // Nothing found: the list takes the focus, nothing to select.
    type("xyz");
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_TRUE(list().hasFocus());
    EXPECT_EQ(selectedRows(), Rows{});
}

// Ctrl+Home and Ctrl+End select the first and the last row shown, as Up and Down select theirs,
// in the same column; with Shift they select from the row the selection started at.
TEST_F(FindBoxTest, CtrlHomeAndCtrlEndSelectTheFirstAndTheLastRow) {
    list().setFocus();
    select({4});
    QTest::keyClick(&list(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), Rows{9});
    EXPECT_EQ(list().currentIndex().row(), 9);
    EXPECT_EQ(list().currentIndex().column(), 1);
    QTest::keyClick(&list(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), Rows{0});
    EXPECT_EQ(list().currentIndex().row(), 0);
    QTest::keyClick(&list(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(), (Rows{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // While the box narrows the list: its rows.
    type("bbc");
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(selectedRows(), Rows{3});
    EXPECT_EQ(list().currentIndex().siblingAtColumn(1).data().toString(), "BBC World");
}

TEST_F(FindBoxTest, TheRowsStillShownStaySelected) {
    list().setFocus();
    select({1, 2, 5, 7});   // BBC One, ZDF, bbc news, BBC World, the last one current
    type("bbc");
    EXPECT_EQ(selectedRows(), (Rows{0, 2, 3}));
    EXPECT_EQ(list().currentIndex().row(), 3);
    box().clear();
    EXPECT_EQ(selectedRows(), (Rows{1, 5, 7})) << "ZDF was hidden: it is no longer selected";
    EXPECT_EQ(list().currentIndex().row(), 7);
}

TEST_F(FindBoxTest, TheTextStaysWhenTheListingChanges) {
    type("b");
    tree().SelectIndex(tree().TreeModel().SatelliteIndex(0));   // Arte, ZDF, Das Erste, RTL, Sat.1
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(count().text(), "0 of 5 channels");
    tree().SelectIndex(tree().TreeModel().SatelliteIndex(1));
    EXPECT_EQ(names(), (QStringList{"BBC One", "BBC Two", "bbc news", "BBC World", "ProSieben"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3", "4", "5"}));
    action(cmd::kViewRadio)->trigger();   // Klassik only
    EXPECT_TRUE(names().isEmpty());
    tree().SelectIndex(tree().TreeModel().SatelliteIndex(0));
    EXPECT_EQ(names(), QStringList{"BBC Radio 1"});
    EXPECT_EQ(count().text(), "1 of 1 channel");
    EXPECT_EQ(box().text(), "b");
    // A closed database keeps the text for the next one, which shows narrowed at once.
    action(cmd::kViewTv)->trigger();
    action(cmd::kFileClose)->trigger();
    ASSERT_TRUE(frame->OpenFromCommandLine(q(dbPath)));
    EXPECT_EQ(names().size(), 5);
}

// The box compares the shown text case-folded as Qt folds it, in every character set.
TEST(FindBoxFolding, EveryCharacterOfEverySetFoldsAsQtFoldsIt) {
    for (int code : {1, 2, 5, 6, 7, 9, 11, 15, 16}) {
        std::vector<std::string> characters;
        for (int b = 0x20; b < 0x100; ++b) characters.emplace_back(1, char(b));
        if (code == 16)
            for (int lead = 0xA1; lead < 0xFF; ++lead)
                for (int trail = 0xA1; trail < 0xFF; ++trail) characters.push_back({char(lead), char(trail)});
        for (const std::string& bytes : characters) {
            std::u32string shown;
            AppendNameCharacters(bytes.data(), bytes.size(), code, shown);
            for (char32_t c : shown)
                ASSERT_EQ(uint32_t(FoldCase(c)), uint32_t(QChar::toCaseFolded(c))) << "code " << code << " U+" << std::hex
                                                                                  << uint32_t(c);
        }
    }
    // Typed characters beyond the sets: the letter-like symbols fold into them as in Qt.
    for (char32_t c : {U'\u212A', U'\u212B', U'\u2126', U'\u1E9E', U'\u03F4', U'\u04C0', U'\u01CD'})
        EXPECT_EQ(uint32_t(FoldCase(c)), uint32_t(QChar::toCaseFolded(c))) << std::hex << uint32_t(c);
}

// ---- the channel commands on the rows shown ------------------------------------------------

TEST_F(FindBoxTest, DeleteTakesTheSelectedShownProgramsOnly) {
    list().setFocus();
    type("bbc");
    select({1, 2});   // BBC Two, bbc news
    prompter.questionAnswers << true;
    testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kDeleteChannel)->trigger(); });
    EXPECT_EQ(table(), "Arte,BBC One,ZDF,Das Erste,RTL,BBC World,Sat.1,ProSieben");
    EXPECT_EQ(names(), (QStringList{"BBC One", "BBC World"}));
    EXPECT_EQ(column(0), (QStringList{"2", "6"})) << "numbered in the listing after the deletion";
    EXPECT_EQ(selectedRows(), Rows{1}) << "the shown row in the place of the first deleted one";
    EXPECT_EQ(count().text(), "2 of 8 channels");
}

TEST_F(FindBoxTest, EditOpensTheLastSelectedShownProgram) {
    list().setFocus();
    type("bbc");
    select({0, 2});   // bbc news is the last
    int number = 0;
    prompter.dialogAnswers << [&](QDialog& d) {
        auto& dlg = dynamic_cast<CChannelPropertiesDlg&>(d);
        dlg.show();
        number = dlg.findChild<QLineEdit*>("numberEdit")->text().toInt();
        dlg.findChild<QLineEdit*>("nameEdit")->setText("BBC News");
        dlg.accept();
        return dlg.result();
    };
    action(cmd::kEditChannel)->trigger();
    EXPECT_EQ(number, 6) << "its place in the table";
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("\n").toStdString();
    EXPECT_STREQ(doc->astTVProgram[5].acName, "BBC News");
    // An edit that takes the program out of what the box finds takes its row away.
    select({2});
    prompter.dialogAnswers << [](QDialog& d) {
        auto& dlg = dynamic_cast<CChannelPropertiesDlg&>(d);
        dlg.show();
        dlg.findChild<QLineEdit*>("nameEdit")->setText("Newsroom");
        dlg.accept();
        return dlg.result();
    };
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(names(), (QStringList{"BBC One", "BBC Two", "BBC World"}));
    EXPECT_EQ(count().text(), "3 of 10 channels");
}

// Move's "From" and "To" count the shown rows; the programs go to the place of the program
// shown at "To": before it moving up, after it moving down, as Move does without the box.
TEST_F(FindBoxTest, MoveCountsTheShownRowsAndGoesToTheProgramShownThere) {
    list().setFocus();
    const struct {
        const char* what;
        Rows selected;
        int to;
        int from;
        std::string table;
        QStringList shown;
    } cases[] = {
        {"up to the first shown", {3}, 1, 4, "Arte,BBC World,BBC One,ZDF,BBC Two,Das Erste,bbc news,RTL,Sat.1,ProSieben",
         {"BBC World", "BBC One", "BBC Two", "bbc news"}},
        {"down to the third shown", {0}, 3, 1, "Arte,ZDF,BBC Two,Das Erste,bbc news,BBC One,RTL,BBC World,Sat.1,ProSieben",
         {"BBC Two", "bbc news", "BBC One", "BBC World"}},
        {"two down to the last", {0, 1}, 4, 2,
         "Arte,ZDF,Das Erste,bbc news,RTL,BBC World,BBC One,BBC Two,Sat.1,ProSieben",
         {"bbc news", "BBC World", "BBC One", "BBC Two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type("bbc");
        list().setFocus();
        select(c.selected);
        int from = 0;
        answerMoveDialog(c.to, &from);
        testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kMoveChannel)->trigger(); });
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(table(), c.table);
        EXPECT_EQ(names(), c.shown);
        EXPECT_EQ(selectedRows().size(), c.selected.size()) << "the moved rows stay selected";
        doc->History().Undo();
    }
    // "To" beyond the rows shown: "Out of Range", though the listing has that many rows.
    select({0});
    answerMoveDialog(5);
    action(cmd::kMoveChannel)->trigger();
    EXPECT_EQ(prompter.messages(), QStringList{"Out of Range"});
    EXPECT_EQ(table(), "Arte,BBC One,ZDF,BBC Two,Das Erste,bbc news,RTL,BBC World,Sat.1,ProSieben");
}

TEST_F(FindBoxTest, DragAndDropTakeTheShownRows) {
    list().setFocus();
    type("bbc");
    select({3});
    QAbstractItemModel& model = *list().model();
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(3, 0), model.index(3, 1)}));
    ASSERT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model.index(0, 0)));
    testdb::ExpectUndoRedoExact(*doc, [&] { model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, model.index(0, 1)); });
    EXPECT_EQ(table(), "Arte,BBC World,BBC One,ZDF,BBC Two,Das Erste,bbc news,RTL,Sat.1,ProSieben")
        << "as Move with To = 1";
    // Onto a favourite group: the programs of the rows dragged.
    std::unique_ptr<QMimeData> rows(model.mimeData({model.index(1, 0), model.index(2, 0)}));
    NavigationTreeModel& nodes = tree().TreeModel();
    nodes.dropMimeData(rows.get(), Qt::MoveAction, -1, -1, nodes.FavGroupIndex(4));
    EXPECT_EQ(testdb::FavEntries(*doc, 4, kTV), (std::vector<uint32_t>{testdb::FavKey(20, 2), testdb::FavKey(20, 4)}));
}

TEST_F(FindBoxTest, NameSortsOrderTheShownRowsAmongTheirPlaces) {
    list().setFocus();
    type("bbc");
    testdb::ExpectUndoRedoExact(*doc, [&] { action(cmd::kSortAToZ)->trigger(); });
    EXPECT_EQ(table(), "Arte,bbc news,ZDF,BBC One,Das Erste,BBC Two,RTL,BBC World,Sat.1,ProSieben");
    EXPECT_EQ(names(), (QStringList{"bbc news", "BBC One", "BBC Two", "BBC World"}));
    // By transponder: the whole table, as always.
    action(cmd::kSortTransponder)->trigger();
    EXPECT_EQ(table(), "Arte,ZDF,Das Erste,RTL,Sat.1,bbc news,BBC One,BBC Two,BBC World,ProSieben");
}

TEST_F(FindBoxTest, ThePrintoutIsWhatTheListShows) {
    list().setFocus();
    type("bbc");
    const std::unique_ptr<PrintJob> job = frame->PrintCommands().ActivePaneJob()();
    const std::string pdf = testdb::TempPath("shown.pdf");
    std::string error;
    ASSERT_EQ(PrintToPdf(*job, pdf, DefaultPdfPageLayout(), error), 1) << error;
    auto& listJob = dynamic_cast<CListPrintJob&>(*job);
    const QStringList lines =
        pdftext::AllLines(pdftext::Pages(pdf, printtest::TableCharPoints(listJob.Metrics().nTextTenths)));
    QStringList rows = lines.filter(QRegularExpression("^ *[0-9]+ "));
    ASSERT_EQ(rows.size(), 4) << lines.join("\n").toStdString();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].trimmed().section(' ', 0, 0), QString::number(2 * i + 2));
    EXPECT_TRUE(lines.filter("Arte").isEmpty());
}

TEST_F(FindBoxTest, AnAddedChannelShowsWhenTheBoxFindsIt) {
    list().setFocus();
    type("bbc");
    for (const char* name : {"BBC Three", "Kika"}) {
        prompter.dialogAnswers << [name](QDialog& d) {
            auto& dlg = dynamic_cast<CChannelPropertiesDlg&>(d);
            dlg.show();
            dlg.findChild<QLineEdit*>("nameEdit")->setText(name);
            dlg.findChild<QComboBox*>("satelliteCombo")->setCurrentIndex(0);
            for (const char* field : {"videoPidEdit", "pcrPidEdit", "pmtPidEdit"})
                dlg.findChild<QLineEdit*>(field)->setText("300");
            dlg.accept();
            return dlg.result();
        };
        action(cmd::kAddChannel)->trigger();
    }
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 12);
    EXPECT_EQ(names(), (QStringList{"BBC One", "BBC Two", "bbc news", "BBC World", "BBC Three"}));
    EXPECT_EQ(count().text(), "5 of 12 channels");
    EXPECT_EQ(selectedRows(), Rows{4}) << "Kika is not shown: BBC Three stays the selected row";
}

}  // namespace
