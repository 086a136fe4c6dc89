#include "channel_sort.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

#include "channel_edit.h"
#include "edit_transaction.h"
#include "tavrino_doc.h"

namespace {

using NameKey = std::array<uint8_t, sizeof(PROGRAM_STRUCT::acName)>;

// The name up to its NUL with ASCII letters upper-cased, NUL-padded: comparing two keys as
// byte arrays puts a name before every longer name it starts.
NameKey nameKey(const PROGRAM_STRUCT& program) {
    NameKey key{};
    for (size_t i = 0; i < key.size() && program.acName[i] != 0; ++i) {
        const auto c = static_cast<uint8_t>(program.acName[i]);
        key[i] = c >= 'a' && c <= 'z' ? uint8_t(c - 'a' + 'A') : c;
    }
    return key;
}

// The table's positions in a stable order of `group` (0 .. `groups` - 1; `groups` itself for
// the programs that have no group, which come last).
template <typename GroupOf>
std::vector<int> stableGroupOrder(const CTavrinoDoc& doc, int bRadio, int groups, GroupOf groupOf) {
    const PROGRAM_STRUCT* table = ProgramTable(doc, bRadio);
    const int count = ProgramCount(doc, bRadio);
    // A counting sort: one pass to count, one to place.
    std::vector<int> start(size_t(groups) + 2, 0);
    std::vector<int> groupOfProgram(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int g = std::clamp(groupOf(table[i]), 0, groups);
        groupOfProgram[size_t(i)] = g;
        ++start[size_t(g) + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[size_t(start[size_t(groupOfProgram[size_t(i)])]++)] = i;
    return order;
}

// Writes the whole table in `order` (entry i: the old position of the program for position i).
void permuteTable(EditTransaction& tx, int bRadio, const std::vector<int>& order) {
    std::vector<int> to, from;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == int(i)) continue;
        to.push_back(int(i));
        from.push_back(order[i]);
    }
    tx.Permute(ProgramTableId(bRadio), std::move(to), std::move(from));
}

}  // namespace

const char* ChannelSortStepText(ChannelSort sort) {
    switch (sort) {
        case ChannelSort::NameAToZ: return "Sort Channel A--->Z";
        case ChannelSort::NameZToA: return "Sort Channel Z--->A";
        case ChannelSort::Transponder: return "Sort Channel by Transponder";
        case ChannelSort::Satellite: return "Sort Channel by Satellite";
    }
    return "Sort Channel";
}

std::vector<int> NameSortOrder(const CTavrinoDoc& doc, int bRadio, const std::vector<int>& rows, bool descending) {
    const PROGRAM_STRUCT* table = ProgramTable(doc, bRadio);
    // The first sixteen key bytes as two numbers decide almost every comparison (names of
    // one brand often share their first eight); the rest of the key only when they are equal.
    struct Entry {
        uint64_t head[2];
        int row;
    };
    std::vector<NameKey> keys(rows.size());
    std::vector<Entry> entries(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        keys[r] = nameKey(table[rows[r]]);
        Entry& e = entries[r];
        e = {{0, 0}, int(r)};
        for (size_t i = 0; i < 16; ++i) e.head[i / 8] = e.head[i / 8] << 8 | keys[r][i];
    }
    // -1, 0 or 1 as the key of a is below, equal to or above that of b.
    const auto compare = [&](const Entry& a, const Entry& b) {
        for (int i = 0; i < 2; ++i)
            if (a.head[i] != b.head[i]) return a.head[i] < b.head[i] ? -1 : 1;
        return std::memcmp(keys[size_t(a.row)].data() + 16, keys[size_t(b.row)].data() + 16, sizeof(NameKey) - 16);
    };
    // Equal keys keep their row order either way: the sort is stable without a merge buffer.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const int c = descending ? compare(b, a) : compare(a, b);
        return c != 0 ? c < 0 : a.row < b.row;
    });
    std::vector<int> order(rows.size());
    for (size_t r = 0; r < entries.size(); ++r) order[r] = entries[r].row;
    return order;
}

std::vector<int> TransponderSortOrder(const CTavrinoDoc& doc, int bRadio) {
    return stableGroupOrder(doc, bRadio, kMaxTPId + 1, [](const PROGRAM_STRUCT& p) { return int(p.usTPId); });
}

std::vector<int> SatelliteSortOrder(const CTavrinoDoc& doc, int bRadio) {
    // The satellite index of the first transponder with each id; none for ids without one.
    std::vector<int> satelliteOfId(kTPIdRange, kMaxSatellites);
    std::vector<char> found(kTPIdRange, 0);
    for (int t = 0, count = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity); t < count; ++t) {
        const uint32_t id = uiTPId(doc.astTransponder[t]);
        if (found[id]) continue;
        found[id] = 1;
        satelliteOfId[id] = int(std::min<uint32_t>(uiSatIndex(doc.astTransponder[t]), kMaxSatellites));
    }
    return stableGroupOrder(doc, bRadio, kMaxSatellites, [&](const PROGRAM_STRUCT& p) {
        return p.usTPId < kTPIdRange ? satelliteOfId[p.usTPId] : kMaxSatellites;
    });
}

void SortChannels(EditTransaction& tx, int bRadio, const ChannelListing& listing, ChannelSort sort,
                  const std::vector<int>* shownRows) {
    CTavrinoDoc& doc = tx.Doc();
    switch (sort) {
        case ChannelSort::NameAToZ:
        case ChannelSort::NameZToA: {
            const std::vector<int> rows = ListChannels(doc, bRadio, listing);
            const bool descending = sort == ChannelSort::NameZToA;
            if (!shownRows) {
                ReorderListing(tx, bRadio, listing, NameSortOrder(doc, bRadio, rows, descending));
                break;
            }
            // The shown rows in name order, in the places the shown rows hold.
            std::vector<int> shown, programs;
            for (int row : *shownRows) {
                if (row < 0 || size_t(row) >= rows.size()) continue;
                shown.push_back(row);
                programs.push_back(rows[size_t(row)]);
            }
            std::vector<int> order(rows.size());
            std::iota(order.begin(), order.end(), 0);
            const std::vector<int> sorted = NameSortOrder(doc, bRadio, programs, descending);
            for (size_t i = 0; i < shown.size(); ++i) order[size_t(shown[i])] = shown[size_t(sorted[i])];
            ReorderListing(tx, bRadio, listing, order);
            break;
        }
        case ChannelSort::Transponder: permuteTable(tx, bRadio, TransponderSortOrder(doc, bRadio)); break;
        case ChannelSort::Satellite: permuteTable(tx, bRadio, SatelliteSortOrder(doc, bRadio)); break;
    }
}

void SortChannels(CTavrinoDoc& doc, int bRadio, const ChannelListing& listing, ChannelSort sort,
                  const std::vector<int>* shownRows) {
    EditTransaction tx(doc, ChannelSortStepText(sort));
    SortChannels(tx, bRadio, listing, sort, shownRows);
    tx.Commit();
}
