// The tree's pages without a printer: node rows per page, the page of each row, and where a
// row goes. The tree prints four times the size it has on screen: its lengths are pixels of
// the tree on screen ("tree units"), four print units each.
#pragma once

#include <QPoint>
#include <QRect>

inline constexpr int kTreeUnitScale = 4;            // print units per tree unit
inline constexpr int kTreeReservedLines = 9;        // lines a page keeps free for its header and foot
inline constexpr int kTreeTitleTop = 44;            // the title's blanks
inline constexpr int kTreePageNumberTop = 64;       // "PAGE n", 64 units left of the right edge
inline constexpr int kTreePageNumberFromRight = 64;
inline constexpr int kTreeRuleTop = 84;
inline constexpr int kTreeRowsTop = 100;
inline constexpr int kTreeTextIndent = 10;          // a row's text starts this far right of its
                                                    // text on screen, its image 20 units before that
inline constexpr int kTreeImageBeforeText = 20;
inline constexpr double kTreeTitlePoints = 6.4;
inline constexpr int kTreeTextHeight = 12;          // character cell height of the node text

// Node rows on a page whose printable area is `pageHeight` print units high, for rows
// `lineHeight` tree units high: a quarter of the page's height in rows, less 9; at least one.
int TreeLinesPerPage(int pageHeight, int lineHeight);

// Row `r` (from 0) of a page, for a node whose text on screen spans textLeft .. textRight of a
// row whose right edge is rowRight: the rectangle its text is drawn into.
QRect TreeRowTextRect(int r, int lineHeight, int textLeft, int textRight, int rowRight);
// Where the row's image goes: 20 units left of the text rectangle, at its top.
QPoint TreeRowImagePos(const QRect& textRect);
