/*
 * Computes the channel list's column widths in characters, its text size and its rows per page,
 * and builds header and row lines padded to those widths. The titles are built once and shared by
 * InitialColumnChars and HeaderLine. A width array starts from InitialColumnChars and grows
 * through NameColumnChars and WidenedColumnChars. The finished array then feeds TextSizeTenths,
 * HeaderLine and RowLine.
 */
#include "printing/list_print_layout.h"

#include <algorithm>

namespace {
constexpr int kLockColumn = 3;
constexpr int kLockExtraChars = 2;
}  // namespace

const QStringList& BuiltInColumnTitles() {
    // Built on the first call and kept for the program's life, so every caller sees the same list.
    static const QStringList titles = [] {
        QStringList list;
        for (int column = 0; column < kChannelColumnCount; ++column)
            list << QString::fromStdString(BuiltInColumnTitle(column));
        return list;
    }();
    return titles;
}

ColumnChars InitialColumnChars() {
    ColumnChars chars{};
    for (int column = 0; column < kChannelColumnCount; ++column)
        chars[size_t(column)] = int(BuiltInColumnTitles()[column].size());
    chars[kLockColumn] += kLockExtraChars;
    return chars;
}

// An odd length is rounded up: 7 gives 8, 8 stays 8.
int NameColumnChars(int longestName) { return longestName % 2 == 0 ? longestName : longestName + 1; }

int WidenedColumnChars(int chars, int titleLength, int longestText) {
    if (longestText <= chars) return chars;
    // The result keeps the width minus the title length even, so HeaderLine's equal padding on
    // both sides fills it exactly: width 3, title 3, longest text 5 gives 5; longest text 4 gives
    // 5, not 4.
    return (longestText - titleLength) % 2 == 0 ? longestText : longestText + 1;
}

int TextSizeTenths(int sum) {
    // A sum of 0 is treated as 1. A sum of 100 gives 80 tenths (8.0 points); a sum of 1000 gives
    // 8, raised to 40.
    return std::clamp(kTextSizeNumerator / std::max(sum, 1), kMinTextTenths, kMaxTextTenths);
}

// A point is 1/72 inch, so 720 tenths make an inch; adding 360 rounds to nearest: 80 tenths gives
// (48000 + 360) / 720 = 67.
int TenthsToUnits(int tenths) { return (tenths * kPrintUnitsPerInch + 360) / 720; }

int ListLinesPerPage(int pageHeight, int lineHeight) {
    return std::max((std::abs(pageHeight) - kListReservedHeight) / std::max(lineHeight, 1) - 1, 1);
}

QString HeaderLine(const ColumnChars& chars) {
    QString line = QStringLiteral("|");
    for (int column = 0; column < kChannelColumnCount; ++column) {
        const QString& title = BuiltInColumnTitles()[column];
        const int d = chars[size_t(column)] - int(title.size());
        // With less than two characters of slack the title is not padded; otherwise d / 2 blanks
        // go on each side, which fills the width exactly when d is even.
        if (d < 2) {
            line += title;
        } else {
            const QString pad(d / 2, u' ');
            line += pad + title + pad;
        }
        line += u'|';
    }
    return line;
}

void AppendCell(QString& line, QStringView text, int chars) {
    line += text;
    // Pads to width + 1 so that a text that fits is followed by at least one blank; a longer text
    // is left whole.
    if (text.size() < chars + 1) line.resize(line.size() + chars + 1 - text.size(), u' ');
}

QString RowLine(const QStringList& cells, const ColumnChars& chars) {
    QString line = QStringLiteral(" ");
    for (int column = 0; column < kChannelColumnCount; ++column)
        AppendCell(line, column < cells.size() ? cells[column] : QString(), chars[size_t(column)]);
    return line;
}
