/*
 * Places the tree printout's rows in tree units and counts how many fit on a page.
 */
#include "printing/tree_print_layout.h"

#include <algorithm>

int TreeLinesPerPage(int pageHeight, int lineHeight) {
    // Page 6800 print units high, rows 18: 6800 / 18 = 377, / 4 = 94, less 9 gives 85.
    return std::max((pageHeight / std::max(lineHeight, 1)) / kTreeUnitScale - kTreeReservedLines, 1);
}

QRect TreeRowTextRect(int r, int lineHeight, int textLeft, int textRight, int rowRight) {
    const int left = textLeft + kTreeTextIndent;
    const int right = textRight + rowRight + kTreeTextIndent;
    return QRect(left, r * lineHeight + kTreeRowsTop, right - left, lineHeight);
}

QPoint TreeRowImagePos(const QRect& textRect) { return {textRect.left() - kTreeImageBeforeText, textRect.top()}; }
