#include "core/edits/channel_edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <tuple>

#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"
#include "core/records/fav_list_entries.h"
#include "core/records/favourites.h"

namespace {

// Adds `key` to group g; a refusal is noted.
void addToFavourite(EditTransaction& tx, int g, uint32_t key, TableKind kind, std::vector<FavouriteFailure>& failures) {
    const int result = tx.AddToFav(g, key, kind);
    if (result < 0) failures.push_back({g, result});
}

// The groups in which another program of the table than `except` holds `key` with the
// group's bit.
uint32_t groupsHoldingKey(const CTavrinoDoc& doc, TableKind kind, uint32_t key, int except) {
    const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
    uint32_t groups = 0;
    for (int i = 0, count = ProgramCount(doc, kind); i < count; ++i)
        if (i != except && programKey(table[i]) == key) groups |= uiFavMask(table[i]);
    return groups;
}

}  // namespace

std::string FavouriteFailureText(int result) {
    // In the user's language; the error number goes where the text has "%d".
    if (result == -2) return TavrinoTr("Messages", kMsgFavFull);
    std::string text = TavrinoTr("Messages", kMsgAddFavFailed);
    if (const size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(result));
    return text;
}

// ---- add and edit -------------------------------------------------------------------------

bool ChannelTablesFull(const CTavrinoDoc& doc) {
    return ProgramCount(doc, TableKind::TV) + ProgramCount(doc, TableKind::Radio) >= kMaxPrograms;
}

PROGRAM_STRUCT NewChannelRecord(TableKind kind, int nCurTPId) {
    constexpr int16_t kFirstPid = 1;
    PROGRAM_STRUCT program;
    std::memset(&program, 0, sizeof program);
    program.uiMagic = kProgramMagic;
    program.usTPId = nCurTPId != -1 ? uint16_t(nCurTPId) : 0;
    // The PIDs the channel dialog checks start at the lowest it takes, as a new audio entry's
    // does: 0 there would be refused before the user got to them.
    program.sVideoPid = IsRadio(kind) ? kNoPid : kFirstPid;
    program.sPcrPid = kFirstPid;
    program.sPmtPid = kFirstPid;
    program.sTxtPid = kNoPid;
    return program;
}

ChannelEditResult AddChannel(EditTransaction& tx, const PROGRAM_STRUCT& program) {
    ChannelEditResult result;
    // The video PID alone decides the table, whatever the list shows.
    result.kind = program.sVideoPid == kNoPid ? TableKind::Radio : TableKind::TV;
    if (ChannelTablesFull(tx.Doc()) || !tx.Append(ProgramTableId(result.kind), &program)) return result;
    result.index = ProgramCount(tx.Doc(), result.kind) - 1;
    // The groups ticked in the dialog list the new program at once, as after an edit.
    const uint32_t key = programKey(program);
    for (int g = 0; g < kFavGroupCount; ++g)
        if (uiFavMask(program) >> g & 1u) addToFavourite(tx, g, key, result.kind, result.failures);
    return result;
}

ChannelEditResult AddChannel(CTavrinoDoc& doc, const PROGRAM_STRUCT& program) {
    EditTransaction tx(doc, kStepAddChannel);
    ChannelEditResult result = AddChannel(tx, program);
    if (result.index >= 0) tx.Commit();
    return result;
}

ChannelEditResult EditChannel(EditTransaction& tx, TableKind kind, int index, const PROGRAM_STRUCT& edited) {
    ChannelEditResult result{kind, index, {}};
    CTavrinoDoc& doc = tx.Doc();
    if (index < 0 || index >= ProgramCount(doc, kind)) return {kind, -1, {}};
    const PROGRAM_STRUCT& stored = ProgramTable(doc, kind)[index];
    const uint32_t oldKey = programKey(stored), newKey = programKey(edited);
    const uint32_t oldMask = uiFavMask(stored), newMask = uiFavMask(edited);
    // Groups where another program keeps the old key listed.
    const uint32_t sharedOldKey = oldKey == newKey ? 0 : groupsHoldingKey(doc, kind, oldKey, index);

    for (int g = 0; g < kFavGroupCount; ++g) {
        const bool wasIn = oldMask >> g & 1u, isIn = newMask >> g & 1u;
        if (oldKey == newKey || !wasIn) {
            if (wasIn == isIn) continue;
            if (isIn) addToFavourite(tx, g, newKey, kind, result.failures);
            else tx.RemoveFromFav(g, newKey, kind);
            continue;
        }
        // The key changed in a group the program was in: its entry follows the program.
        const bool newListed = isIn && FindInFav(doc, g, int(newKey), kind) >= 0;
        const int oldEntry = sharedOldKey >> g & 1u ? -1 : FindInFav(doc, g, int(oldKey), kind);
        if (oldEntry >= 0 && isIn && !newListed) {
            FAV_LIST_STRUCT& list = tx.FavList(g);
            FavEntryAt(list, oldEntry, kind) = newKey;
            list.bFavChanged = 1;
            continue;
        }
        if (oldEntry >= 0) tx.RemoveFromFav(g, oldKey, kind);
        if (isIn && !newListed) addToFavourite(tx, g, newKey, kind, result.failures);
    }
    tx.Program(kind, index) = edited;
    return result;
}

ChannelEditResult EditChannel(CTavrinoDoc& doc, TableKind kind, int index, const PROGRAM_STRUCT& edited) {
    EditTransaction tx(doc, kStepEditChannel);
    ChannelEditResult result = EditChannel(tx, kind, index, edited);
    if (result.index >= 0) tx.Commit();
    return result;
}

// ---- delete -------------------------------------------------------------------------------

void DeleteChannels(EditTransaction& tx, TableKind kind, std::vector<int> programs) {
    CTavrinoDoc& doc = tx.Doc();
    const int count = ProgramCount(doc, kind);
    std::sort(programs.begin(), programs.end());
    programs.erase(std::unique(programs.begin(), programs.end()), programs.end());
    programs.erase(std::remove_if(programs.begin(), programs.end(), [count](int p) { return p < 0 || p >= count; }),
                   programs.end());
    if (programs.empty()) return;

    // The keys the deleted programs held, with the groups they held them in.
    const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
    std::unordered_map<uint32_t, uint32_t> leaving;   // key -> groups
    for (int p : programs)
        if (uiFavMask(table[p]) != 0) leaving[programKey(table[p])] |= uiFavMask(table[p]);

    tx.Remove(ProgramTableId(kind), programs);
    if (leaving.empty()) return;

    // What the remaining programs still hold of those keys.
    std::unordered_map<uint32_t, uint32_t> staying;
    for (int i = 0, left = ProgramCount(doc, kind); i < left; ++i) {
        const auto it = leaving.find(programKey(table[i]));
        if (it != leaving.end()) staying[it->first] |= uiFavMask(table[i]);
    }
    uint32_t groups = 0;
    for (const auto& [key, mask] : leaving) groups |= mask;
    for (int g = 0; g < kFavGroupCount; ++g) {
        if (!(groups >> g & 1u)) continue;
        const auto goes = [&](uint32_t key) {
            const auto it = leaving.find(key);
            if (it == leaving.end() || !(it->second >> g & 1u)) return false;
            const auto kept = staying.find(key);
            return kept == staying.end() || !(kept->second >> g & 1u);
        };
        FAV_LIST_STRUCT& current = doc.astFavList[g];
        const int entries = FavEntryCount(current, kind);
        bool any = false;
        for (int e = 0; e < entries && !any; ++e) any = goes(FavEntryAt(current, e, kind));
        if (!any) continue;
        // The entries that stay close up in their order; the freed places are marked empty.
        FAV_LIST_STRUCT& list = tx.FavList(g);
        int kept = 0;
        for (int e = 0; e < entries; ++e) {
            const uint32_t key = FavEntryAt(list, e, kind);
            if (!goes(key)) FavEntryAt(list, kept++, kind) = key;
        }
        for (int e = kept; e < entries; ++e) FavEntryAt(list, e, kind) = kEmptyFavEntry;
        (IsRadio(kind) ? list.sRadioFav : list.sTVFav) = int16_t(kept);
        list.bFavChanged = 1;
    }
}

void DeleteChannels(CTavrinoDoc& doc, TableKind kind, std::vector<int> programs) {
    EditTransaction tx(doc, kStepDeleteChannel);
    DeleteChannels(tx, kind, std::move(programs));
    tx.Commit();
}

// ---- move and reorder ---------------------------------------------------------------------

std::vector<int> MovedRowOrder(int rowCount, const std::vector<int>& selectedRows, int targetRow) {
    // Taken one by one, the rows above the target move down to it, each pulling the ones
    // before it up, and the rows below it move up to the place after them. What stays is the
    // other rows in their order, with the moved ones as one block at the end of the rows that
    // were above the target.
    std::vector<char> selected(size_t(std::max(rowCount, 0)), 0);
    std::vector<int> above, below;
    for (int row : selectedRows) {
        if (row < 0 || row >= rowCount || selected[size_t(row)]) continue;
        if (row < targetRow) above.push_back(row);
        else if (row > targetRow) below.push_back(row);
        else continue;   // the target row itself stays where it is
        selected[size_t(row)] = 1;
    }
    std::vector<int> rest;
    rest.reserve(size_t(rowCount));
    for (int row = 0; row < rowCount; ++row)
        if (!selected[size_t(row)]) rest.push_back(row);
    // The block comes after the rows that stayed above the target (and after the target row
    // itself when rows came down to it).
    const size_t before = above.empty() ? size_t(std::max(targetRow, 0))
                                        : size_t(targetRow - int(above.size()) + 1);
    std::vector<int> order(rest.begin(), rest.begin() + std::min(before, rest.size()));
    order.insert(order.end(), above.begin(), above.end());
    order.insert(order.end(), below.begin(), below.end());
    order.insert(order.end(), rest.begin() + std::min(before, rest.size()), rest.end());
    return order;
}

void ReorderListing(EditTransaction& tx, TableKind kind, const ChannelListing& listing, const std::vector<int>& order) {
    CTavrinoDoc& doc = tx.Doc();
    if (listing.kind == ListKind::Favourite) {
        const int g = listing.index;
        if (g < 0 || g >= kFavGroupCount) return;
        std::vector<int> entryOfRow;
        const std::vector<int> rows = ListFavoriteChannels(doc, kind, g, entryOfRow);
        // The entries in the order their rows now come (an entry that lists two programs
        // goes where the first of them goes), placed in the positions the listed entries held.
        std::vector<int> entries;
        std::vector<char> seen(kFavListCapacity, 0);
        for (int row : order) {
            if (row < 0 || size_t(row) >= rows.size()) continue;
            const int e = entryOfRow[size_t(row)];
            if (e < 0 || seen[size_t(e)]) continue;
            seen[size_t(e)] = 1;
            entries.push_back(e);
        }
        std::vector<int> places = entries;
        std::sort(places.begin(), places.end());
        if (places == entries) return;
        FAV_LIST_STRUCT& list = tx.FavList(g);
        std::vector<uint32_t> keys(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) keys[i] = FavEntryAt(list, entries[i], kind);
        for (size_t i = 0; i < places.size(); ++i) FavEntryAt(list, places[i], kind) = keys[i];
        return;
    }
    // The programs change places among the table positions their rows stand for.
    const std::vector<int> rows = ListChannels(doc, kind, listing);
    std::vector<std::pair<int, int>> moves;   // (to, from)
    for (size_t r = 0; r < order.size() && r < rows.size(); ++r) {
        const int from = order[r] >= 0 && size_t(order[r]) < rows.size() ? rows[size_t(order[r])] : rows[r];
        if (from != rows[r]) moves.emplace_back(rows[r], from);
    }
    if (!std::is_sorted(moves.begin(), moves.end())) std::sort(moves.begin(), moves.end());
    std::vector<int> to(moves.size()), from(moves.size());
    for (size_t i = 0; i < moves.size(); ++i) std::tie(to[i], from[i]) = moves[i];
    tx.Permute(ProgramTableId(kind), std::move(to), std::move(from));
}

bool MoveChannels(EditTransaction& tx, TableKind kind, const ChannelListing& listing,
                  const std::vector<int>& selectedRows, int targetRow) {
    const int rowCount = int(ListChannels(tx.Doc(), kind, listing).size());
    if (targetRow < 0 || targetRow >= rowCount) return false;
    ReorderListing(tx, kind, listing, MovedRowOrder(rowCount, selectedRows, targetRow));
    return true;
}

bool MoveChannels(CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing, const std::vector<int>& selectedRows,
                  int targetRow) {
    EditTransaction tx(doc, kStepMoveChannel);
    if (!MoveChannels(tx, kind, listing, selectedRows, targetRow)) return false;
    tx.Commit();
    return true;
}

// ---- favourite groups ---------------------------------------------------------------------

std::vector<FavouriteFailure> AddChannelsToFavourite(EditTransaction& tx, int group, TableKind kind,
                                                     const std::vector<int>& programs) {
    std::vector<FavouriteFailure> failures;
    if (group < 0 || group >= kFavGroupCount) return failures;
    const int count = ProgramCount(tx.Doc(), kind);
    for (int p : programs) {
        if (p < 0 || p >= count) continue;
        if (uiFavMask(ProgramTable(tx.Doc(), kind)[p]) >> group & 1u) continue;
        PROGRAM_STRUCT& program = tx.Program(kind, p);
        set_uiFavMask(program, uiFavMask(program) | 1u << group);
        addToFavourite(tx, group, programKey(program), kind, failures);
    }
    return failures;
}

std::vector<FavouriteFailure> AddChannelsToFavourite(CTavrinoDoc& doc, int group, TableKind kind,
                                                     const std::vector<int>& programs) {
    EditTransaction tx(doc, kStepAddToFavGroup);
    std::vector<FavouriteFailure> failures = AddChannelsToFavourite(tx, group, kind, programs);
    tx.Commit();
    return failures;
}

void RemoveChannelsFromFavourite(EditTransaction& tx, int group, TableKind kind, const std::vector<int>& programs) {
    if (group < 0 || group >= kFavGroupCount) return;
    CTavrinoDoc& doc = tx.Doc();
    const int count = ProgramCount(doc, kind);
    const uint32_t bit = 1u << group;
    std::unordered_map<uint32_t, bool> leaving;   // key -> still held by another member
    for (int p : programs) {
        if (p < 0 || p >= count || !(uiFavMask(ProgramTable(doc, kind)[p]) & bit)) continue;
        PROGRAM_STRUCT& program = tx.Program(kind, p);
        set_uiFavMask(program, uiFavMask(program) & ~bit);
        leaving.emplace(programKey(program), false);
    }
    if (leaving.empty()) return;
    const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
    for (int i = 0; i < count; ++i) {
        if (!(uiFavMask(table[i]) & bit)) continue;
        const auto it = leaving.find(programKey(table[i]));
        if (it != leaving.end()) it->second = true;
    }
    const FAV_LIST_STRUCT& current = doc.astFavList[group];
    const int entries = FavEntryCount(current, kind);
    const auto goes = [&](uint32_t key) {
        const auto it = leaving.find(key);
        return it != leaving.end() && !it->second;
    };
    bool any = false;
    for (int e = 0; e < entries && !any; ++e) any = goes(FavEntryAt(current, e, kind));
    if (!any) return;
    KeepFavEntries(tx.FavList(group), kind,
                   [&](uint32_t key) { return !goes(key); });
}

void RemoveChannelsFromFavourite(CTavrinoDoc& doc, int group, TableKind kind, const std::vector<int>& programs) {
    EditTransaction tx(doc, kStepRemoveFromFavGroup);
    RemoveChannelsFromFavourite(tx, group, kind, programs);
    tx.Commit();
}

// ---- rename -------------------------------------------------------------------------------

bool RenameChannel(EditTransaction& tx, TableKind kind, int index, std::string_view name) {
    if (index < 0 || index >= ProgramCount(tx.Doc(), kind)) return false;
    if (name.size() >= sizeof PROGRAM_STRUCT::acName) return false;
    PROGRAM_STRUCT& program = tx.Program(kind, index);
    std::memset(program.acName, 0, sizeof program.acName);
    std::memcpy(program.acName, name.data(), name.size());
    program.ucNameLen = uint8_t(name.size());
    return true;
}

bool RenameChannel(CTavrinoDoc& doc, TableKind kind, int index, std::string_view name) {
    EditTransaction tx(doc, kStepRenameChannel);
    if (!RenameChannel(tx, kind, index, name)) return false;
    tx.Commit();
    return true;
}
