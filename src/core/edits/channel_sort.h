// The four sorts of the channel list: by name either way (the programs of the rows listed),
// by transponder and by satellite (the whole current table). Each is one step of the
// document's undo history. Favourite lists name programs by key, so the whole-table sorts
// leave them as they are.
#pragma once

#include <vector>

#include "core/listing/channel_listing.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;
class EditTransaction;

enum class ChannelSort { NameAToZ, NameZToA, Transponder, Satellite };

// The step's name, as the Undo and Redo commands show it.
const char* ChannelSortStepText(ChannelSort sort);

// The rows of a listing sorted by name: entry r is the old row now shown at row r. The key is
// the name up to its NUL with a-z as A-Z, compared byte by byte as unsigned values, a prefix
// first; equal keys keep their order (also when sorting Z to A).
std::vector<int> NameSortOrder(const CTavrinoDoc& doc, TableKind kind, const std::vector<int>& rows, bool descending);

// The whole current table in order of transponder id (0-7999) or of satellite (0-199, through
// the first transponder with the program's id): entry i is the old position of the program
// now at position i. Programs of the same transponder or satellite keep their order; those
// that the sort cannot place (an id of 8000 or more; no transponder, or a satellite index of
// 200 or more) follow the others in their table order.
std::vector<int> TransponderSortOrder(const CTavrinoDoc& doc, TableKind kind);
std::vector<int> SatelliteSortOrder(const CTavrinoDoc& doc, TableKind kind);

// The sort on what `listing` shows (name sorts: its rows, see ReorderListing; the others: the
// whole table). One step, also when nothing moves. With `shownRows` (rows of the listing,
// ascending) the name sorts order those rows among the places they hold, and the listing's
// other rows stay where they are.
void SortChannels(EditTransaction& tx, TableKind kind, const ChannelListing& listing, ChannelSort sort,
                  const std::vector<int>* shownRows = nullptr);
void SortChannels(CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing, ChannelSort sort,
                  const std::vector<int>* shownRows = nullptr);
