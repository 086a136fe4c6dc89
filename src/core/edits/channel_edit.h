// The channel commands on the tables: add, edit, delete and move programs, drop programs on
// a favourite group, and reorder what a listing shows. Each command is one step of the
// document's undo history; the favourite lists stay in step with the favourite bits.
//
// The functions taking an EditTransaction add their work to a step the caller commits; the
// ones taking the document make the step themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/translate.h"
#include "core/listing/channel_listing.h"
#include "core/records/records.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;
class EditTransaction;

// The commands' own messages.
inline constexpr char kMsgChannelsFull[] = TAVRINO_TRANSLATE_NOOP("Messages", "Channels are full,can't append");
inline constexpr char kTitleChannelsFull[] = TAVRINO_TRANSLATE_NOOP("Messages", "Infomation");
inline constexpr char kMsgFavFull[] = TAVRINO_TRANSLATE_NOOP("Messages", "Favor are full, can not store more favor");
inline constexpr char kMsgAddFavFailed[] = TAVRINO_TRANSLATE_NOOP("Messages", "Add channel to favor fail! error: %d");
inline constexpr char kMsgConfirmDeleteChannel[] = TAVRINO_TRANSLATE_NOOP("Messages", "Are you sure to delete channel ?");
inline constexpr char kMsgOutOfRange[] = TAVRINO_TRANSLATE_NOOP("Messages", "Out of Range");

// The steps' names, as the Undo and Redo commands show them.
inline constexpr char kStepAddChannel[] = TAVRINO_TRANSLATE_NOOP("Messages", "Add Channel");
inline constexpr char kStepEditChannel[] = TAVRINO_TRANSLATE_NOOP("Messages", "Edit Channel");
inline constexpr char kStepDeleteChannel[] = TAVRINO_TRANSLATE_NOOP("Messages", "Delete Channel");
inline constexpr char kStepMoveChannel[] = TAVRINO_TRANSLATE_NOOP("Messages", "Move Channel");
inline constexpr char kStepAddToFavGroup[] = TAVRINO_TRANSLATE_NOOP("Messages", "Add Channel to FAV Group");
inline constexpr char kStepRemoveFromFavGroup[] = TAVRINO_TRANSLATE_NOOP("Messages", "Remove Channel from FAV Group");
inline constexpr char kStepRenameChannel[] = TAVRINO_TRANSLATE_NOOP("Messages", "Rename Channel");

// A favourite group that refused a program: AddToFav's result (-2 the list is full).
struct FavouriteFailure {
    int group;
    int result;
    bool operator==(const FavouriteFailure&) const = default;
};
// The message for a refusal: "Favor are full, ..." for -2, else the failure with its number.
std::string FavouriteFailureText(int result);

// ---- add and edit -------------------------------------------------------------------------

// True when the two program tables together hold the most programs a database may have.
bool ChannelTablesFull(const CTavrinoDoc& doc);

// The record Add Channel proposes: all zero but the magic, the transponder id of the listed
// transponder (nCurTPId; -1 when no transponder is listed), no video PID for radio, no
// teletext PID, and the lowest PID the channel dialog takes (1) for the TV video, PCR and PMT
// PIDs.
PROGRAM_STRUCT NewChannelRecord(TableKind kind, int nCurTPId);

struct ChannelEditResult {
    TableKind kind = TableKind::TV;   // the table the program is in
    int index = -1;                   // its position there; -1 when it could not be added
    std::vector<FavouriteFailure> failures;
};

// Appends `program` to the radio table when its video PID is 8191, else to the TV table, and
// puts it into the favourite groups whose bits it has. Nothing is done (index -1) when the
// tables are full.
ChannelEditResult AddChannel(EditTransaction& tx, const PROGRAM_STRUCT& program);
ChannelEditResult AddChannel(CTavrinoDoc& doc, const PROGRAM_STRUCT& program);

// Stores `edited` over program `index` of the current table and brings the favourite lists in
// step with the bits that changed: a group whose bit was set gets the key, a cleared one loses
// it. When the edit changed the key (service or transponder id), a group the program stays in
// keeps its place in the list under the new key. A group that refuses the key is reported;
// its bit stays set as the user chose.
ChannelEditResult EditChannel(EditTransaction& tx, TableKind kind, int index, const PROGRAM_STRUCT& edited);
ChannelEditResult EditChannel(CTavrinoDoc& doc, TableKind kind, int index, const PROGRAM_STRUCT& edited);

// ---- delete -------------------------------------------------------------------------------

// Removes the programs at `programs` (positions of the current table, any order, repeats
// allowed), every one of them. The favourite lists lose the keys that no remaining program
// of the table holds with the group's bit, in the same step, so that Undo brings both back.
void DeleteChannels(EditTransaction& tx, TableKind kind, std::vector<int> programs);
void DeleteChannels(CTavrinoDoc& doc, TableKind kind, std::vector<int> programs);

// ---- move and reorder ---------------------------------------------------------------------

// The rows of a listing of `rowCount` rows after the rows `selectedRows` (ascending) moved to
// row `targetRow`: entry r of the result is the old row now shown at row r. Rows above the
// target end one after the other at the target, rows below it follow right after them (a
// selected target row stays in front of them), each group in its old order.
std::vector<int> MovedRowOrder(int rowCount, const std::vector<int>& selectedRows, int targetRow);

// Shows the rows of `listing` in `order` (entry r: the old row to show at row r). In the
// listings of all programs, a satellite or a transponder the programs change places among the
// table positions the rows stand for; in a favourite listing the group's entries of the
// table's kind change places, and no program record moves.
void ReorderListing(EditTransaction& tx, TableKind kind, const ChannelListing& listing, const std::vector<int>& order);

// Move Channel and a drop on a row: the selected rows of the listing go to row targetRow. False,
// doing nothing, when targetRow is no row of the listing ("Out of Range").
bool MoveChannels(EditTransaction& tx, TableKind kind, const ChannelListing& listing,
                  const std::vector<int>& selectedRows, int targetRow);
bool MoveChannels(CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing, const std::vector<int>& selectedRows,
                  int targetRow);

// ---- favourite groups ---------------------------------------------------------------------

// A drop on a favourite group: each program (positions of the current table, in the order of
// its rows) that does not have the group's bit gets it, and its key goes into the group's list.
// A refusal leaves the bit set (as Edit Channel does) and is reported.
std::vector<FavouriteFailure> AddChannelsToFavourite(EditTransaction& tx, int group, TableKind kind,
                                                     const std::vector<int>& programs);
std::vector<FavouriteFailure> AddChannelsToFavourite(CTavrinoDoc& doc, int group, TableKind kind,
                                                     const std::vector<int>& programs);
// The other way: each program (positions of the current table) that has the group's bit loses
// it, and its key leaves the group's list unless another program of the table still holds
// it with the bit. Programs without the bit are left alone.
void RemoveChannelsFromFavourite(EditTransaction& tx, int group, TableKind kind, const std::vector<int>& programs);
void RemoveChannelsFromFavourite(CTavrinoDoc& doc, int group, TableKind kind, const std::vector<int>& programs);

// ---- rename -------------------------------------------------------------------------------

// Gives program `index` of the current table the name `name` (name bytes, as the channel
// dialog stores them: at most the field less its NUL), and nothing else: the name field is
// written with NULs after the name and the name's length is set; every other byte of the
// record stays. False, changing nothing, for a position outside the table or a name too long.
bool RenameChannel(EditTransaction& tx, TableKind kind, int index, std::string_view name);
bool RenameChannel(CTavrinoDoc& doc, TableKind kind, int index, std::string_view name);
