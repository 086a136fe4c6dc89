// The channel list's pages without a printer: the width of each column in characters, the
// text size, the line height, rows per page, and the text of the header line and of a row.
// Lengths on the page are in print units (print_job.h).
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "core/listing/channel_listing.h"
#include "printing/print_job.h"

using ColumnChars = std::array<int, kChannelColumnCount>;

// The text size is 8012 / (sum of the column widths) tenths of a point, at least 4.0 and at
// most 16.0 points: the fewer characters a line has, the larger they print.
inline constexpr int kTextSizeNumerator = 8012;
inline constexpr int kMinTextTenths = 40;
inline constexpr int kMaxTextTenths = 160;
inline constexpr int kTitleTenths = 180;      // the page-header font, 18.0 points
inline constexpr int kPageNumberTenths = 70;  // "PAGE n"; 999 pages fit in the 280 units left for it

// Where things go on a page, in print units from the drawing rectangle's edges.
inline constexpr int kListMarginLeft = 10;           // header and rows start here
inline constexpr int kListRuleTop = 114;             // the rule across the page
inline constexpr int kListPageNumberTop = 40;
inline constexpr int kListPageNumberFromRight = 280;
inline constexpr int kListHeaderTop = 146;
inline constexpr int kListRowsTop = 160;              // row k (from 1) is at 160 + k x line height
inline constexpr int kListReservedHeight = 200;       // header and bottom margin of a page

// The built-in column titles, "Index" to "FAV26" (the favourite groups' own names never print).
const QStringList& BuiltInColumnTitles();
// Each column's width before a job measures anything: its title's length; "Lock" 2 more, so
// that "Unlock" fits.
ColumnChars InitialColumnChars();
// The "Name" column's width from the longest name: rounded up to an even number, so that the
// centred title lines up.
int NameColumnChars(int longestName);
// A column whose texts are longer than its width grows to the longest of them, and by one more
// when that keeps the title off centre (service ids of four and five digits in the three-
// character "SID" column would otherwise run into the next column).
int WidenedColumnChars(int chars, int titleLength, int longestText);

// The text size in tenths of a point for a line of columns `sum` characters wide.
int TextSizeTenths(int sum);
// A size in tenths of a point as print units, rounded to the nearest.
int TenthsToUnits(int tenths);
// Rows on a page `pageHeight` print units high, at least one.
int ListLinesPerPage(int pageHeight, int lineHeight);

// "|" then each column's title centred in its width, each followed by "|".
QString HeaderLine(const ColumnChars& chars);
// A blank, then each cell followed by blanks up to its column's width + 1 (longer texts are not
// cut).
QString RowLine(const QStringList& cells, const ColumnChars& chars);
void AppendCell(QString& line, QStringView text, int chars);
