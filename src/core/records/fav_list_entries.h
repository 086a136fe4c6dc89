// Reading one kind of a favourite list: TV entries fill auiEntry from the front, radio entries
// from the back (TV position i is auiEntry[i], radio position i is auiEntry[399 - i]).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/records/records.h"
#include "core/records/table_kind.h"

// Position `position` among the list's entries of one kind.
inline uint32_t& FavEntryAt(FAV_LIST_STRUCT& list, int position, TableKind kind) {
    return list.auiEntry[IsRadio(kind) ? kFavListCapacity - 1 - position : position];
}
inline uint32_t FavEntryAt(const FAV_LIST_STRUCT& list, int position, TableKind kind) {
    return list.auiEntry[IsRadio(kind) ? kFavListCapacity - 1 - position : position];
}
// How many entries of one kind the list holds; a stored count outside 0..400 reads as the
// nearest of the two.
inline int FavEntryCount(const FAV_LIST_STRUCT& list, TableKind kind) {
    return std::clamp<int>(IsRadio(kind) ? list.sRadioFav : list.sTVFav, 0, kFavListCapacity);
}

// The list's entries of one kind (TV or radio), in list order.
inline std::vector<uint32_t> FavListEntries(const FAV_LIST_STRUCT& list, TableKind kind) {
    const int count = FavEntryCount(list, kind);
    std::vector<uint32_t> entries(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) entries[size_t(i)] = FavEntryAt(list, i, kind);
    return entries;
}

// The first position of each key among the entries of one kind of a list, in a small
// open-addressing table: a list holds at most 400 entries, and nothing is allocated.
class FavListPositions {
public:
    FavListPositions() = default;
    FavListPositions(const FAV_LIST_STRUCT& list, TableKind kind) { Fill(list, kind); }

    void Fill(const FAV_LIST_STRUCT& list, TableKind kind) {
        m_positions.fill(-1);
        const int count = FavEntryCount(list, kind);
        for (int i = 0; i < count; ++i) {
            const uint32_t key = FavEntryAt(list, i, kind);
            size_t slot = slotOf(key);
            while (m_positions[slot] >= 0 && m_keys[slot] != key) slot = (slot + 1) % kSlots;
            if (m_positions[slot] < 0) {
                m_keys[slot] = key;
                m_positions[slot] = int16_t(i);
            }
        }
    }
    // -1 when no entry holds the key.
    int Find(uint32_t key) const {
        for (size_t slot = slotOf(key);; slot = (slot + 1) % kSlots) {
            if (m_positions[slot] < 0) return -1;
            if (m_keys[slot] == key) return m_positions[slot];
        }
    }

private:
    static constexpr size_t kSlots = 1024;   // over twice a list's entries: probes stay short
    static size_t slotOf(uint32_t key) { return (key * 0x9E3779B1u) >> 22; }   // the top 10 bits
    std::array<uint32_t, kSlots> m_keys{};
    std::array<int16_t, kSlots> m_positions{};
};
