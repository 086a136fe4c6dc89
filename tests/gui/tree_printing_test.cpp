// The tree's printout, read from the tree view and its model only: every visible node in the
// order shown, the page count covering them all, any page printed on its own, the page header's
// place, and the command-line tool's fully expanded tree with the same rows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTreeView>
#include <cstring>
#include <memory>
#include <string>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/document_signals.h"
#include "core/document/edit_history.h"
#include "pdf_text.h"
#include "print/tree_view_print_rows.h"
#include "print_test_support.h"
#include "printing/document_tree_rows.h"
#include "printing/pdf_output.h"
#include "printing/tree_print_job.h"
#include "printing/tree_print_layout.h"
#include "scripted_prompter.h"
#include "tree/left_view.h"

namespace {

constexpr int kAntenna = 1;
constexpr int kFavList = 3;

// Satellites "Astra" (2 transponders) and "Hotbird" (`lastTransponders` transponders), one
// terrestrial transponder (no node); favourite groups "Group 1" .. "Group 26".
std::unique_ptr<CTavrinoDoc> Database(int lastTransponders) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 1, 11000, 27500);
    testdb::AddTransponder(*doc, kSatIndexTerrestrial, 2, 474, 6900);
    testdb::AddTransponder(*doc, 0, 3, 11100, 27500);
    for (int i = 0; i < lastTransponders; ++i) testdb::AddTransponder(*doc, 1, uint32_t(10 + i), uint16_t(10700 + i), 22000);
    for (int g = 0; g < kFavGroupCount; ++g) std::snprintf(doc->stBoxInfo.aucFavReName[g], kFavNameLength, "Group %d", g + 1);
    return doc;
}

QStringList labelsOf(const TreePrintRows& rows) {
    QStringList labels;
    for (const TreePrintRow& row : rows.rows) labels << row.label;
    return labels;
}

// The node lines of a printed tree, blanks made single, without the page headers.
QStringList nodeLines(const std::vector<QStringList>& pages) {
    QStringList lines;
    for (const QStringList& page : pages)
        for (const QString& line : page)
            if (!line.trimmed().startsWith("PAGE ")) lines << line.simplified();
    return lines;
}

struct TreePrinting : testing::Test {
    std::unique_ptr<CTavrinoDoc> doc = Database(150);
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView list{notices, prompter};
    CLeftView tree{notices};
    QTreeView& view = tree;   // printing knows the tree as a QTreeView over its model

    void SetUp() override {
        QObject::connect(&tree, &CLeftView::listingRequested, &list, &CTavrinoView::ShowListing);
        doc->History().Reset(true);   // the database as just opened
        tree.LoadAllData();
        tree.resize(300, 400);
        tree.show();
    }
    QModelIndex root(int r) const { return view.model()->index(r, 0); }

    struct Printed {
        int pages = 0;
        int perPage = 0;
        std::vector<QStringList> text;
    };
    Printed print(QPagedPaintDevice* device = nullptr) {
        CTreePrintJob job(TreeViewPrintRows(view));
        Printed out;
        const std::string pdf = testdb::TempPath("tree.pdf");
        std::string error;
        out.pages = PrintToPdf(job, pdf, DefaultPdfPageLayout(), error);
        EXPECT_GT(out.pages, 0) << error;
        out.perPage = job.LinesPerPage();
        out.text = pdftext::Pages(pdf);
        (void)device;
        return out;
    }
};

TEST_F(TreePrinting, TheFourRootsCollapsedPrintOnOnePage) {
    view.collapse(root(kAntenna));
    const Printed out = print();
    ASSERT_EQ(out.pages, 1);
    EXPECT_EQ(out.text[0].filter("PAGE 1").size(), 1);
    EXPECT_EQ(nodeLines(out.text), (QStringList{"All Services", "Antenna", "Channel List", "FAV List"}));
}

TEST_F(TreePrinting, PrintsTheNodesAsTheyAreExpanded) {
    // After opening: "Antenna" expanded, its satellites not.
    const Printed out = print();
    EXPECT_EQ(nodeLines(out.text), (QStringList{"All Services", "Antenna", "| 1 | Astra | 09750 | None |",
                                                "| 2 | Hotbird | 09750 | None |", "Channel List", "FAV List"}));
}

// The last transponder of the last satellite does not end the printout, and the page count
// counts every node, the groups of an expanded "FAV List" too.
TEST_F(TreePrinting, EveryVisibleNodeIsPrintedAndCountedDownToTheLastGroup) {
    view.expandAll();
    const TreePrintRows rows = TreeViewPrintRows(view);
    ASSERT_EQ(rows.rows.size(), size_t(4 + 2 + 2 + 150 + 26));
    const Printed out = print();
    EXPECT_EQ(out.pages, PageCount(int(rows.rows.size()), out.perPage));
    ASSERT_GT(out.pages, 2) << "the test wants several pages";
    ASSERT_EQ(int(out.text.size()), out.pages);
    for (int p = 0; p < out.pages; ++p) EXPECT_EQ(out.text[size_t(p)].filter(QStringLiteral("PAGE %1").arg(p + 1)).size(), 1);

    QStringList expected;
    for (const QString& label : labelsOf(rows)) expected << label.simplified();
    EXPECT_EQ(nodeLines(out.text), expected);
    EXPECT_EQ(expected.mid(expected.indexOf("150 | 10849 | HOR | 22000 | Auto") + 1, 2),
              (QStringList{"Channel List", "FAV List"}));
    EXPECT_EQ(nodeLines({out.text.back()}).last(), "Group 26");
}

// A preview may draw any page first: a page's first node follows from its number.
TEST_F(TreePrinting, APageAloneShowsItsOwnNodes) {
    view.expandAll();
    const QStringList labels = labelsOf(TreeViewPrintRows(view));
    CTreePrintJob job(TreeViewPrintRows(view));
    const std::string pdf = testdb::TempPath("page3.pdf");
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(kPrintUnitsPerInch);
        writer.setPageLayout(DefaultPdfPageLayout());
        writer.setPageRanges(QPageRanges::fromString("3"));
        ASSERT_EQ(RunPrintJob(job, writer), 1);
    }
    const std::vector<QStringList> pages = pdftext::Pages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].filter("PAGE 3").size(), 1);
    const int perPage = job.LinesPerPage();
    QStringList expected;
    for (const QString& label : labels.mid(2 * perPage, perPage)) expected << label.simplified();
    EXPECT_EQ(nodeLines(pages), expected);
}

TEST_F(TreePrinting, HeaderAndRowsSitWhereThePageLayoutPutsThem) {
    view.collapse(root(kAntenna));
    CTreePrintJob job(TreeViewPrintRows(view));
    // 400 x 600 tree units, four pixels each at 600 dots per inch.
    const QImage page = printtest::PageImage(job, 1, QSize(1600, 2400));
    const int line = job.Rows().lineHeight;
    EXPECT_EQ(job.LinesPerPage(), 2400 / line / 4 - 9);

    // "PAGE 1" from 64 units left of the right edge, 64 units from the top; the rule at 84;
    // the first row from 100 on.
    EXPECT_TRUE(printtest::Inked(page, QRect((400 - 64) * 4, 64 * 4, 64 * 4, 12 * 4)));
    EXPECT_FALSE(printtest::Inked(page, QRect(0, 0, (400 - 64) * 4 - 1, 84 * 4 - 1)));
    EXPECT_FALSE(printtest::Inked(page, QRect(0, 0, 1600, 64 * 4 - 1)));
    EXPECT_TRUE(printtest::Inked(page, QRect(0, 84 * 4, 1, 1)));
    EXPECT_TRUE(printtest::Inked(page, QRect(1599, 84 * 4, 1, 1)));
    EXPECT_FALSE(printtest::Inked(page, QRect(0, 84 * 4 + 2, 1600, (100 - 84) * 4 - 2)));
    // Each of the four rows: its image 20 units before its text, in its own line.
    const TreePrintRows& rows = job.Rows();
    for (int r = 0; r < 4; ++r) {
        const QRect text = TreeRowTextRect(r, line, rows.rows[size_t(r)].textLeft, rows.rows[size_t(r)].textRight, 0);
        const QPoint image = TreeRowImagePos(text);
        EXPECT_TRUE(printtest::Inked(page, QRect(image * 4, QSize(16 * 4, 16 * 4)))) << r;
        EXPECT_TRUE(printtest::Inked(page, QRect(text.topLeft() * 4, QSize(60 * 4, line * 4)))) << r;
    }
    EXPECT_FALSE(printtest::Inked(page, QRect(0, (100 + 4 * line) * 4 + 1, 1600, 400)));
}

TEST_F(TreePrinting, SidewaysScrollingDoesNotMoveThePrintedRows) {
    view.expandAll();
    const TreePrintRows before = TreeViewPrintRows(view);
    view.header()->setSectionResizeMode(0, QHeaderView::Fixed);
    view.setColumnWidth(0, 2000);
    QCoreApplication::processEvents();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    ASSERT_GT(view.horizontalScrollBar()->value(), 0);
    const TreePrintRows after = TreeViewPrintRows(view);
    ASSERT_EQ(after.rows.size(), before.rows.size());
    for (size_t i = 0; i < after.rows.size(); ++i) EXPECT_EQ(after.rows[i].textLeft, before.rows[i].textLeft) << i;
}

// What the command-line tool prints: the tree with every node expanded, straight from the
// document.
TEST_F(TreePrinting, TheToolsTreeHasTheRowsOfTheFullyExpandedTree) {
    view.expandAll();
    const TreePrintRows shown = TreeViewPrintRows(view);
    const TreePrintRows document = DocumentTreeRows(*doc);
    EXPECT_EQ(labelsOf(document), labelsOf(shown));
    ASSERT_EQ(document.rows.size(), shown.rows.size());
    for (size_t i = 0; i < shown.rows.size(); ++i) {
        EXPECT_EQ(document.rows[i].image.toImage(), shown.rows[i].image.toImage()) << i;
        EXPECT_EQ(document.rows[i].textLeft, shown.rows[i].textLeft) << i;
    }
    EXPECT_EQ(document.lineHeight, shown.lineHeight);
}

}  // namespace
