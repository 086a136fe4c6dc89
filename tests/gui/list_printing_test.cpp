// The channel list's printout, from the list's own model: the exact header and row lines and
// the page numbers of a PDF printed headless, the page count at the page boundaries, the
// built-in favourite titles, the place of the header on the page, and the same pages from the
// command-line tool's listing model, also from a window laid out right to left.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStandardItemModel>
#include <cstring>
#include <memory>
#include <string>

#include "../core/db_builder.h"
#include "channels/tavrino_view.h"
#include "common/document_signals.h"
#include "core/listing/channel_listing.h"
#include "core/records/favourites.h"
#include "pdf_text.h"
#include "print_test_support.h"
#include "printing/document_listing_model.h"
#include "printing/list_print_job.h"
#include "printing/pdf_output.h"
#include "scripted_prompter.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// One satellite, one transponder; TV: "One" (SID 1, in FAV1), "Two" (SID 2), "Three" (SID 3);
// radio: "Radio". Group 1 is named "Sport".
std::unique_ptr<CTavrinoDoc> SmallDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddProgram(*doc, kTV, 10, 1, "One", 1u << 0);
    testdb::AddProgram(*doc, kTV, 10, 2, "Two");
    testdb::AddProgram(*doc, kTV, 10, 3, "Three");
    testdb::AddProgram(*doc, kRadio, 10, 4, "Radio");
    RebuildFavLists(*doc);
    std::strcpy(doc->stBoxInfo.aucFavReName[0], "Sport");
    return doc;
}

// `count` TV programs with names of one length, so that every listing of them prints alike.
std::unique_ptr<CTavrinoDoc> DatabaseOf(int count) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    for (int i = 0; i < count; ++i) testdb::AddProgram(*doc, kTV, 10, uint16_t(i % 900 + 1), "Channel");
    return doc;
}

struct Printout {
    int pages = 0;
    ListPrintMetrics layout;
    std::vector<QStringList> text;   // the PDF's pages as pdftotext reads them
};

// Prints the rows of `model` into a PDF as Print Direct without a printer and the
// command-line tool do, and reads the PDF back.
Printout PrintToPdfAndRead(const QAbstractItemModel& model) {
    CListPrintJob job(model);
    const std::string pdf = testdb::TempPath("list.pdf");
    std::string error;
    Printout out;
    out.pages = PrintToPdf(job, pdf, DefaultPdfPageLayout(), error);
    EXPECT_GE(out.pages, 0) << error;
    out.layout = job.Metrics();
    if (out.pages > 0) out.text = pdftext::Pages(pdf, printtest::TableCharPoints(out.layout.nTextTenths));
    return out;
}

struct ListPrinting : testing::Test {
    std::unique_ptr<CTavrinoDoc> doc = SmallDatabase();
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView view{notices, prompter};
};

TEST_F(ListPrinting, ThePdfHoldsTheHeaderLineThePageNumberAndTheExactRowLines) {
    view.ShowAllChannels();
    ASSERT_EQ(view.model()->headerData(9, Qt::Horizontal).toString(), "Sport");   // on screen
    const Printout out = PrintToPdfAndRead(*view.model());
    ASSERT_EQ(out.pages, 1);
    ASSERT_EQ(out.text.size(), 1u);
    EXPECT_TRUE(out.text[0].filter("PAGE 1").size() == 1) << out.text[0].join('\n').toStdString();

    // The built-in favourite titles, also for the group that has a name of its own; "Name" is
    // as wide as "Three" rounded up to 6, one blank each side of its title. The programs have
    // no audio entries: no audio PID.
    QString header = "|Index| Name |FTA/CAS| Lock |Video PID|Audio PID|SID|PCR PID|TXT PID|";
    for (int n = 1; n <= 26; ++n) header += QStringLiteral("FAV%1|").arg(n);
    const QStringList lines = pdftext::FromColumnOf(out.text[0], "|Index|");
    const QStringList expected{
        header,
        " 1     One    FTA     Unlock 512                 1   0       8191    Yes",
        " 2     Two    FTA     Unlock 512                 2   0       8191",
        " 3     Three  FTA     Unlock 512                 3   0       8191",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(lines.size() - expected.size()), expected) << lines.join('\n').toStdString();
    EXPECT_FALSE(out.text[0].join(' ').contains("Sport"));
}

// A window laid out right to left (Arabic, Farsi) prints the same pages.
TEST_F(ListPrinting, PrintsTheSamePagesRightToLeft) {
    view.ShowAllChannels();
    const Printout leftToRight = PrintToPdfAndRead(*view.model());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const Printout rightToLeft = PrintToPdfAndRead(*view.model());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ASSERT_EQ(rightToLeft.pages, 1);
    EXPECT_EQ(rightToLeft.text, leftToRight.text);
}

TEST_F(ListPrinting, PrintsTheListAsListedNotTheTable) {
    view.ShowFavoriteChannels(0);
    const Printout fav = PrintToPdfAndRead(*view.model());
    ASSERT_EQ(fav.pages, 1);
    const QStringList lines = pdftext::FromColumnOf(fav.text[0], "|Index|");
    EXPECT_EQ(lines.filter("One").size(), 1);
    EXPECT_TRUE(lines.filter("Two").isEmpty());

    view.RefreshList(TableKind::Radio);   // the radio programs of that group: none
    EXPECT_EQ(PrintToPdfAndRead(*view.model()).pages, 0);
}

TEST_F(ListPrinting, LongServiceIdsWidenTheirColumnInsteadOfRunningIntoTheNext) {
    doc->astTVProgram[1].usServiceId = 28106;
    view.ShowAllChannels();
    const Printout out = PrintToPdfAndRead(*view.model());
    ASSERT_EQ(out.pages, 1);
    const QStringList lines = pdftext::FromColumnOf(out.text[0], "|Index|");
    const qsizetype header = lines.indexOf(QRegularExpression("^\\|Index\\|.*"));
    ASSERT_GE(header, 0);
    EXPECT_TRUE(lines[header].contains("|Audio PID| SID |PCR PID|"));
    EXPECT_EQ(lines[header + 1], " 1     One    FTA     Unlock 512                 1     0       8191    Yes");
    EXPECT_EQ(lines[header + 2], " 2     Two    FTA     Unlock 512                 28106 0       8191");
}

// A character the table font lacks comes from another font, and the columns after it stay put.
TEST(ListPrintingText, CharactersTheTableFontLacksStillPrintInTheirColumns) {
    QStandardItemModel model(1, kChannelColumnCount);
    const QStringList cells = QStringList{"1", QString::fromUtf8("Star \u2605 TV"), "FTA", "Unlock", "512", "0", "1", "0", "8191"} +
                              QStringList(26, " ");
    for (int c = 0; c < kChannelColumnCount; ++c) model.setData(model.index(0, c), cells[c]);
    const Printout out = PrintToPdfAndRead(model);
    ASSERT_EQ(out.pages, 1);
    const QStringList lines = pdftext::FromColumnOf(out.text[0], "|Index|");
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), QString::fromUtf8(" 1     Star \u2605 TV  FTA     Unlock 512       0         1   0       8191"));
}

TEST(ListPrintingPages, TwoFullPagesAndOneRowMoreMakeAThirdPage) {
    ScriptedPrompter prompter;
    auto probe = DatabaseOf(1);
    DocumentSignals noticesProbe{*probe};
    CTavrinoView probeView(noticesProbe, prompter);
    probeView.ShowAllChannels();
    const int perPage = PrintToPdfAndRead(*probeView.model()).layout.nLinesPerPage;
    ASSERT_GT(perPage, 10);

    for (const int rows : {2 * perPage, 2 * perPage + 1}) {
        SCOPED_TRACE(rows);
        auto doc = DatabaseOf(rows);
        DocumentSignals notices{*doc};
        CTavrinoView view(notices, prompter);
        view.ShowAllChannels();
        const Printout out = PrintToPdfAndRead(*view.model());
        EXPECT_EQ(out.layout.nLinesPerPage, perPage);
        const int pages = rows == 2 * perPage ? 2 : 3;
        ASSERT_EQ(out.pages, pages);
        ASSERT_EQ(int(out.text.size()), pages);
        EXPECT_EQ(out.text.back().filter(QStringLiteral("PAGE %1").arg(pages)).size(), 1);
        // The last page ends with the last row; a third page holds that row alone.
        const QStringList last = pdftext::FromColumnOf(out.text.back(), "|Index|");
        EXPECT_TRUE(last.back().startsWith(QStringLiteral(" %1 ").arg(rows))) << last.back().toStdString();
        if (pages == 3) {
            EXPECT_EQ(last.filter(QRegularExpression("^ \\d+ ")).size(), 1);
        }
    }
}

TEST(ListPrintingPages, TheHeaderSitsWhereThePageLayoutPutsIt) {
    auto doc = SmallDatabase();
    ScriptedPrompter prompter;
    DocumentSignals notices{*doc};
    CTavrinoView view(notices, prompter);
    view.ShowAllChannels();
    CListPrintJob job(*view.model());
    const QImage page = printtest::PageImage(job, 1, QSize(4600, 2000));
    const ListPrintMetrics& layout = job.Metrics();
    const int text = TenthsToUnits(layout.nTextTenths);
    EXPECT_EQ(layout.nLineHeight, text + 4);
    EXPECT_EQ(layout.nLinesPerPage, (2000 - 200) / layout.nLineHeight - 1);

    // The rule across the page at 114, the page number from 280 units left of the right edge
    // at 40, the header line at 146 and row k at 160 + k x line height, 10 units in.
    EXPECT_TRUE(printtest::Inked(page, QRect(0, 114, 1, 1)));
    EXPECT_TRUE(printtest::Inked(page, QRect(4598, 114, 1, 1)));
    EXPECT_TRUE(printtest::Inked(page, QRect(4600 - 280, 40, 280, 60)));
    EXPECT_FALSE(printtest::Inked(page, QRect(0, 0, 4600 - 281, 113)));
    EXPECT_FALSE(printtest::Inked(page, QRect(0, 116, 4600, 146 - 116)));
    EXPECT_TRUE(printtest::Inked(page, QRect(10, 146, 4600, text)));
    EXPECT_FALSE(printtest::Inked(page, QRect(0, 146, 10, 2000)));
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(printtest::Inked(page, QRect(10, 160 + k * layout.nLineHeight, 200, text))) << k;
    EXPECT_FALSE(printtest::Inked(page, QRect(0, 160 + 4 * layout.nLineHeight + 1, 4600, 300)));
}

TEST(ListPrintingFonts, TheTableTextIsFixedPitch) {
    const QFontInfo table(TableFont(40));
    EXPECT_TRUE(table.fixedPitch()) << table.family().toStdString();
    EXPECT_TRUE(TableFontFamilies().contains(table.family())) << table.family().toStdString();
    EXPECT_TRUE(QFontInfo(TitleFont(40)).italic());
}

// The command-line tool prints DocumentListingModel: its cells are the channel list's.
TEST_F(ListPrinting, TheToolsListingModelShowsTheListsCells) {
    for (const TableKind kind : kTableKinds) {
        view.RefreshList(kind);
        view.ShowAllChannels();
        DocumentListingModel listing(*doc, kind, ListAllChannels(*doc, kind));
        QAbstractItemModelTester tester(&listing, QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_EQ(listing.rowCount(), view.model()->rowCount());
        ASSERT_EQ(listing.columnCount(), view.model()->columnCount());
        for (int r = 0; r < listing.rowCount(); ++r)
            for (int c = 0; c < listing.columnCount(); ++c)
                EXPECT_EQ(listing.index(r, c).data(), view.model()->index(r, c).data()) << r << "," << c;
    }
}

}  // namespace
