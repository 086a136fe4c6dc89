// Shared table operations: removing programs and transponders, and keeping the 26
// favourite lists in step with the favourite bits of the programs.
//
// TV entries of a list fill auiEntry from the front, radio entries from the back: TV
// position i is auiEntry[i], radio position i is auiEntry[399 - i].

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "core/records/database_tables.h"
#include "core/records/fav_list_entries.h"
#include "core/records/favourites.h"

namespace {

int16_t& countOf(FAV_LIST_STRUCT& list, TableKind kind) { return IsRadio(kind) ? list.sRadioFav : list.sTVFav; }

bool listIsFull(const FAV_LIST_STRUCT& list) { return list.sTVFav + list.sRadioFav >= kFavListCapacity; }

// Keeps the entries of one kind whose position `keep` approves, in their order; returns how
// many were dropped.
template <typename Keep>
int compactEntries(FAV_LIST_STRUCT& list, TableKind kind, Keep keep) {
    int16_t& count = countOf(list, kind);
    int dropped = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t key = FavEntryAt(list, i, kind);
        if (keep(i, key)) FavEntryAt(list, i - dropped, kind) = key;
        else ++dropped;
    }
    count = int16_t(count - dropped);
    if (dropped > 0) list.bFavChanged = 1;
    return dropped;
}

// Removes the programs of `table` on transponder nTPId, keeping the others in order.
int removeProgramsOfTP(PROGRAM_STRUCT* table, int16_t& count, int nTPId) {
    int removed = 0;
    for (int i = 0; i < count; ++i) {
        if (table[i].usTPId == nTPId) ++removed;
        else if (removed > 0) table[i - removed] = table[i];
    }
    count = int16_t(count - removed);
    return removed;
}

}  // namespace

int DeleteProgramsOfTP(DatabaseTables& db, int nTPId) {
    if (db.stSdxHeader.sTVNumber <= 0 && db.stSdxHeader.sRadioNumber <= 0) return 0;
    return removeProgramsOfTP(db.astTVProgram, db.stSdxHeader.sTVNumber, nTPId) +
           removeProgramsOfTP(db.astRadioProgram, db.stSdxHeader.sRadioNumber, nTPId);
}

int DeleteTransponder(DatabaseTables& db, int nIndex) {
    const int count = db.stSdxHeader.sTPNumber;
    if (nIndex + 1 < count)
        std::memmove(&db.astTransponder[nIndex], &db.astTransponder[nIndex + 1],
                     sizeof(TRANSPONDER_STRUCT) * size_t(count - nIndex - 1));
    db.stSdxHeader.sTPNumber = int16_t(count - 1);
    return 1;
}

int FindInFav(const DatabaseTables& db, int nFav, int nKey, TableKind kind) {
    if (nFav >= kFavGroupCount) return -1;
    auto& list = const_cast<FAV_LIST_STRUCT&>(db.astFavList[nFav]);
    const int count = countOf(list, kind);
    for (int i = 0; i < count; ++i)
        if (FavEntryAt(list, i, kind) == uint32_t(nKey)) return i;
    return -2;
}

int AddToFav(DatabaseTables& db, int nFav, int nKey, TableKind kind) {
    if (nFav >= kFavGroupCount) return -1;
    FAV_LIST_STRUCT& list = db.astFavList[nFav];
    if (listIsFull(list)) return -2;
    int16_t& count = countOf(list, kind);
    FavEntryAt(list, count, kind) = uint32_t(nKey);
    ++count;
    list.bFavChanged = 1;
    return 1;
}

int RemoveFromFav(DatabaseTables& db, int nFav, int nKey, TableKind kind) {
    if (nFav >= kFavGroupCount) return -1;
    const int position = FindInFav(db, nFav, nKey, kind);
    if (position < 0) return -2;
    FAV_LIST_STRUCT& list = db.astFavList[nFav];
    int16_t& count = countOf(list, kind);
    for (int i = position; i + 1 < count; ++i) FavEntryAt(list, i, kind) = FavEntryAt(list, i + 1, kind);
    FavEntryAt(list, count - 1, kind) = kEmptyFavEntry;
    --count;
    list.bFavChanged = 1;
    return 1;
}

int ValidateFav(DatabaseTables& db, int nFav, TableKind kind) {
    if (nFav >= kFavGroupCount) return -1;
    FAV_LIST_STRUCT& list = db.astFavList[nFav];
    if (listIsFull(list)) return -2;

    const uint32_t mask = 1u << nFav;
    const PROGRAM_STRUCT* table = IsRadio(kind) ? db.astRadioProgram : db.astTVProgram;
    const int programs = IsRadio(kind) ? db.stSdxHeader.sRadioNumber : db.stSdxHeader.sTVNumber;
    std::unordered_set<uint32_t> members;
    members.reserve(size_t(std::max(programs, 0)));
    for (int i = 0; i < programs; ++i)
        if (uiFavMask(table[i]) & mask) members.insert(programKey(table[i]));
    return compactEntries(list, kind, [&](int, uint32_t key) { return members.count(key) != 0; });
}

int KeepFavEntries(FAV_LIST_STRUCT& list, TableKind kind, const std::function<bool(uint32_t key)>& keep) {
    const int before = countOf(list, kind);
    const int dropped = compactEntries(list, kind, [&](int, uint32_t key) { return keep(key); });
    for (int i = before - dropped; i < before; ++i) FavEntryAt(list, i, kind) = kEmptyFavEntry;
    return dropped;
}

int RebuildFavLists(DatabaseTables& db) {
    const int tvCount = db.stSdxHeader.sTVNumber, radioCount = db.stSdxHeader.sRadioNumber;
    // The members of every group, per kind, in table order: one pass over each table.
    std::vector<uint32_t> tvMembers[kFavGroupCount];
    std::vector<uint32_t> radioMembers[kFavGroupCount];
    // Only the set bits of a mask are visited, lowest group first.
    for (int i = 0; i < tvCount; ++i) {
        for (uint32_t mask = uiFavMask(db.astTVProgram[i]); mask != 0; mask &= mask - 1) {
            const int g = std::countr_zero(mask);
            if (tvMembers[g].size() < size_t(kFavListCapacity)) tvMembers[g].push_back(programKey(db.astTVProgram[i]));
        }
    }
    for (int i = 0; i < radioCount; ++i) {
        for (uint32_t mask = uiFavMask(db.astRadioProgram[i]); mask != 0; mask &= mask - 1) {
            const int g = std::countr_zero(mask);
            if (radioMembers[g].size() + tvMembers[g].size() < size_t(kFavListCapacity))
                radioMembers[g].push_back(programKey(db.astRadioProgram[i]));
        }
    }

    FavListPositions firstPositions;
    std::vector<uint32_t> missing;
    missing.reserve(kFavListCapacity);
    for (int g = 0; g < kFavGroupCount; ++g) {
        FAV_LIST_STRUCT& list = db.astFavList[g];
        bool changed = false;
        for (const TableKind kind : kTableKinds) {
            // Each member keeps the first entry that holds its key; every other entry goes,
            // and members without an entry are appended in table order.
            firstPositions.Fill(list, kind);
            bool marked[kFavListCapacity] = {};
            missing.clear();
            for (uint32_t key : IsRadio(kind) ? radioMembers[g] : tvMembers[g]) {
                const int position = firstPositions.Find(key);
                if (position >= 0) marked[position] = true;
                // Programs that share a key are one member: the key is appended once.
                else if (std::find(missing.begin(), missing.end(), key) == missing.end()) missing.push_back(key);
            }
            if (compactEntries(list, kind, [&](int i, uint32_t) { return marked[i]; }) > 0) changed = true;
            for (uint32_t key : missing)
                if (AddToFav(db, g, int(key), kind) == 1) changed = true;
        }
        if (changed) list.bFavChanged = 1;
    }
    return 1;
}
