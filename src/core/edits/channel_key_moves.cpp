/*
 * Chooses where the channel list's keyboard moves send the selected rows and performs Paste after
 * Cut. KeyMoveTargetRow only picks a target row from the first and last selected rows and leaves
 * the move to the caller. PastedRowOrder builds a full permutation of the shown rows.
 * PasteChannels checks the marked rows against the listing, skips any order that moves nothing,
 * and applies the permutation through ReorderListing in a single EditTransaction.
 */
#include "core/edits/channel_key_moves.h"

#include <algorithm>

#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/channel_edit.h"

int KeyMoveTargetRow(KeyMove move, const std::vector<int>& selected, int rowCount, int pageRows) {
    if (selected.empty() || rowCount <= 0) return -1;
    const int first = selected.front(), last = selected.back();
    // A page of zero or fewer rows counts as one, so page moves always go at least one row.
    const int page = std::max(pageRows, 1);
    const bool upward = move == KeyMove::Up || move == KeyMove::PageUp || move == KeyMove::Top;
    // Example: with 10 rows and the last selected row at 9, Down, PageDown and End all return -1.
    if (upward ? first <= 0 : last >= rowCount - 1) return -1;
    switch (move) {
        case KeyMove::Up: return first - 1;
        case KeyMove::Down: return last + 1;
        // Page moves stop at the ends. With first = 3 and a page of 10, PageUp gives max(-7, 0) =
        // 0.
        case KeyMove::PageUp: return std::max(first - page, 0);
        case KeyMove::PageDown: return std::min(last + page, rowCount - 1);
        case KeyMove::Top: return 0;
        case KeyMove::End: return rowCount - 1;
    }
    return -1;
}

std::vector<int> PastedRowOrder(int rowCount, const std::vector<int>& marked, int currentRow) {
    std::vector<char> isMarked(size_t(std::max(rowCount, 0)), 0);
    for (int row : marked)
        if (row >= 0 && row < rowCount) isMarked[size_t(row)] = 1;
    int anchor = std::clamp(currentRow, 0, rowCount);
    while (anchor < rowCount && isMarked[size_t(anchor)]) ++anchor;
    std::vector<int> order;
    order.reserve(size_t(std::max(rowCount, 0)));
    for (int row = 0; row < anchor; ++row)
        if (!isMarked[size_t(row)]) order.push_back(row);
    for (int row = 0; row < rowCount; ++row)
        if (isMarked[size_t(row)]) order.push_back(row);
    for (int row = anchor; row < rowCount; ++row)
        if (!isMarked[size_t(row)]) order.push_back(row);
    return order;
}

bool PasteChannels(CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing, const std::vector<int>& marked,
                   int currentRow) {
    const int rowCount = int(ListChannels(doc, kind, listing).size());
    for (int row : marked)
        if (row < 0 || row >= rowCount) return false;
    const std::vector<int> order = PastedRowOrder(rowCount, marked, currentRow);
    bool moved = false;
    // The loop stops at the first entry out of place. An identity order means Paste changes
    // nothing, so no history step is recorded.
    for (size_t r = 0; r < order.size() && !moved; ++r) moved = order[r] != int(r);
    if (!moved) return false;
    EditTransaction tx(doc, kStepMoveChannel);
    ReorderListing(tx, kind, listing, order);
    tx.Commit();
    return true;
}
