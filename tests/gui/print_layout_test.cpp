// The page arithmetic of the printouts, without a printer: page counts, text size, column
// widths, the header and row lines of the channel list, the tree's rows per page and row
// places.
#include <gtest/gtest.h>

#include <QRect>

#include "printing/list_print_layout.h"
#include "printing/print_job.h"
#include "printing/tree_print_layout.h"

namespace {

TEST(PrintLayout, PagesHoldTheirRowsAndTheLastPageTheRest) {
    struct Case {
        int rows, perPage, pages, lastFirst, lastEnd;
    };
    const Case cases[] = {
        {0, 50, 0, 0, 0},        // an empty list prints no page
        {1, 50, 1, 0, 1},
        {50, 50, 1, 0, 50},
        {100, 50, 2, 50, 100},   // two full pages
        {101, 50, 3, 100, 101},  // and one row more: a third page with that row
        {7, 0, 7, 6, 7},         // a page always holds a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.perPage << " a page");
        EXPECT_EQ(PageCount(c.rows, c.perPage), c.pages);
        if (c.pages == 0) continue;
        const PageRows last = RowsOfPage(c.pages, c.perPage, c.rows);
        EXPECT_EQ(last.first, c.lastFirst);
        EXPECT_EQ(last.end, c.lastEnd);
    }
}

TEST(PrintLayout, TextSizeIs8012OverTheLineWidthBetween4And16Points) {
    struct Case {
        int sum, tenths;
    };
    const Case cases[] = {
        {1, 160},   {50, 160}, {51, 157}, {100, 80},  // fewer characters, larger text, never past 16 pt
        {178, 45}, {200, 40}, {201, 40}, {1000, 40},   // all columns: never below 4 pt
    };
    for (const Case& c : cases) EXPECT_EQ(TextSizeTenths(c.sum), c.tenths) << c.sum;

    // Tenths of a point as print units (1/600 inch), rounded as the printers' fonts are.
    EXPECT_EQ(TenthsToUnits(40), 33);
    EXPECT_EQ(TenthsToUnits(41), 34);
    EXPECT_EQ(TenthsToUnits(160), 133);
    EXPECT_EQ(TenthsToUnits(180), 150);
}

TEST(PrintLayout, ColumnWidthsStartFromTheTitlesAndTheNameColumnIsEven) {
    const ColumnChars initial = InitialColumnChars();
    const ColumnChars expected = {5, 4, 7, 6, 9, 9, 3, 7, 7,              // Index .. TXT PID ("Lock" + 2)
                                  4, 4, 4, 4, 4, 4, 4, 4, 4,              // FAV1 .. FAV9
                                  5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};   // FAV10 .. FAV26
    EXPECT_EQ(initial, expected);

    struct Case {
        int longest, chars;
    };
    for (const Case c : {Case{7, 8}, Case{8, 8}, Case{0, 0}, Case{27, 28}}) EXPECT_EQ(NameColumnChars(c.longest), c.chars);

    // A column grows only for a longer text, keeping its title centred.
    EXPECT_EQ(WidenedColumnChars(3, 3, 1), 3);
    EXPECT_EQ(WidenedColumnChars(3, 3, 5), 5);   // "28106" under "SID"
    EXPECT_EQ(WidenedColumnChars(3, 3, 4), 5);
    EXPECT_EQ(WidenedColumnChars(9, 9, 5), 9);
}

TEST(PrintLayout, HeaderLineCentresTheBuiltInTitles) {
    ColumnChars chars = InitialColumnChars();
    chars[1] = NameColumnChars(7);   // a longest name of 7: two blanks each side of "Name"
    QString expected = "|Index|  Name  |FTA/CAS| Lock |Video PID|Audio PID|SID|PCR PID|TXT PID|";
    for (int n = 1; n <= 26; ++n) expected += QStringLiteral("FAV%1|").arg(n);
    EXPECT_EQ(HeaderLine(chars), expected);

    chars[6] = WidenedColumnChars(chars[6], 3, 5);
    EXPECT_TRUE(HeaderLine(chars).contains("|Audio PID| SID |PCR PID|"));
}

TEST(PrintLayout, RowLinePadsEachCellToItsWidthAndAFollowingBlank) {
    ColumnChars chars = InitialColumnChars();
    chars[1] = NameColumnChars(7);
    QStringList cells{"1", "Seven77", "FTA", "Unlock", "512", "0", "1", "0", "8191"};
    for (int n = 0; n < 26; ++n) cells << (n == 2 ? "Yes" : " ");
    const QString favourites = "     " "     " "Yes  " "     " "     " "     " "     " "     " "     " +
                               QString(17 * 6, u' ');
    EXPECT_EQ(RowLine(cells, chars), " 1     Seven77  FTA     Unlock 512       0         1   0       8191    " + favourites);

    // Header cells and row cells of a column start at the same character.
    const QString header = HeaderLine(chars);
    const QString row = RowLine(cells, chars);
    EXPECT_EQ(header.indexOf("|FTA/CAS|") + 1, row.indexOf("FTA"));
    EXPECT_EQ(header.indexOf("|FAV3|") + 1, row.indexOf("Yes"));
    EXPECT_EQ(header.size(), row.size());

    // A text longer than its column is not cut.
    cells[6] = "28106";
    EXPECT_TRUE(RowLine(cells, chars).contains(" 28106"));
}

TEST(PrintLayout, ListRowsPerPageLeaveRoomForTheHeader) {
    EXPECT_EQ(ListLinesPerPage(6849, 37), (6849 - 200) / 37 - 1);
    EXPECT_EQ(ListLinesPerPage(-6849, 37), (6849 - 200) / 37 - 1);
    EXPECT_EQ(ListLinesPerPage(250, 37), 1);   // a page too small for its header still takes a row
}

TEST(PrintLayout, TreeRowsPerPageAndRowPlaces) {
    // A quarter of the page's height in rows (the tree prints four times its screen size), less 9.
    EXPECT_EQ(TreeLinesPerPage(6849, 20), 6849 / 20 / 4 - 9);
    EXPECT_EQ(TreeLinesPerPage(6849, 18), 86);
    EXPECT_EQ(TreeLinesPerPage(500, 20), 1);

    // Rows start at 100 units; the text 10 units right of its place on screen, the image 20
    // units before the text.
    const QRect first = TreeRowTextRect(0, 20, 45, 200, 180);
    EXPECT_EQ(first, QRect(55, 100, 200 + 180 + 10 - 55, 20));
    EXPECT_EQ(TreeRowImagePos(first), QPoint(35, 100));
    EXPECT_EQ(TreeRowTextRect(3, 20, 45, 200, 180).top(), 160);
}

}  // namespace
