// Where the channel list's keyboard moves send the selected rows. Each move is Move Channel
// with the target row these functions choose (MoveChannels of channel_edit.h), so that a key
// does in every listing what Move does there; Paste reorders the rows as Move does
// (ReorderListing), in one step named as Move's.
//
// Rows here are the rows the list shows (with the find box set, the rows it lets through):
// the caller translates the target to a listing row.
#pragma once

#include <vector>

#include "core/listing/channel_listing.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

enum class KeyMove {
    Up,          // Alt+Up: one place towards the top
    Down,        // Alt+Down: one place towards the end
    PageUp,      // Alt+Page Up: a page towards the top
    PageDown,    // Alt+Page Down: a page towards the end
    Top,         // Alt+Home: to the top of the listing
    End,         // Alt+End: to the end of the listing
};

// The row to move the selected rows `selected` (shown rows, ascending, not empty) to among
// `rowCount` shown rows, a page being `pageRows` rows; -1 when the move has nowhere to go (the
// first selected row is at the top for an upward move, the last one at the end for a downward
// move). The selected rows then end one after the other: an upward move puts the first of
// them at the target, a downward move the last of them.
int KeyMoveTargetRow(KeyMove move, const std::vector<int>& selected, int rowCount, int pageRows);

// Paste after Cut: the listing's rows with the marked rows `marked` (ascending, not empty) of
// `rowCount` rows taken out and put back, in their order, directly before the program of row
// `currentRow`; entry r of the result is the old row shown at row r (as MovedRowOrder gives).
// A marked current row stands for the first row after it that is not marked; with none, the
// marked rows go to the end.
std::vector<int> PastedRowOrder(int rowCount, const std::vector<int>& marked, int currentRow);

// Paste as one step of the history, named as Move Channel's: the rows of `listing` reordered
// by PastedRowOrder, as Move reorders them (the group's entries in a favourite listing).
// False, doing nothing, when no row changes its place or a row is outside the listing.
bool PasteChannels(CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing, const std::vector<int>& marked,
                   int currentRow);
