#include "core/edits/channel_sort.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/base/translate.h"
#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/channel_edit.h"

namespace {

// A name as one sort key: its bytes up to the NUL with ASCII letters upper-cased, NUL-padded,
// read big-endian into three 64-bit words and a 32-bit one (the 28 bytes of the name field).
// Comparing the words in turn compares the names byte by byte, and a name comes before every
// longer name it starts. The program's row comes last, so equal names keep their order.
struct NameSortKey {
    uint64_t words[3];
    uint32_t last;
    uint32_t row;

    bool operator<(const NameSortKey& other) const {
        for (int i = 0; i < 3; ++i)
            if (words[i] != other.words[i]) return words[i] < other.words[i];
        return last != other.last ? last < other.last : row < other.row;
    }
};
static_assert(sizeof(PROGRAM_STRUCT::acName) == 3 * 8 + 4, "the key holds the whole name field");

// The eight bytes of `word` (big-endian, byte 0 highest) with each ASCII small letter made
// a capital, all eight at once; bytes from 0x80 up stay as they are.
uint64_t upperCaseAscii(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    const uint64_t low7 = word & ~kHighBits;
    const uint64_t atLeastA = low7 + (0x80 - 'a') * kOnes;        // high bit: byte >= 'a'
    const uint64_t aboveZ = low7 + (0x80 - 'z' - 1) * kOnes;      // high bit: byte > 'z'
    const uint64_t small = (atLeastA & ~aboveZ) & ~word & kHighBits;
    return word ^ (small >> 2);   // 0x80 >> 2 is the 0x20 between 'a' and 'A'
}

uint64_t bigEndianWord(const uint8_t* bytes) {
    uint64_t word = 0;
    for (int i = 0; i < 8; ++i) word = word << 8 | bytes[i];
    return word;
}

// `descending` turns every key byte upside down: Z--->A is then the same ascending sort, and
// equal names still keep their rows' order.
NameSortKey nameSortKey(const PROGRAM_STRUCT& program, uint32_t row, bool descending) {
    // The name up to its NUL; what the field holds after it does not count.
    uint8_t bytes[32] = {};
    std::memcpy(bytes, program.acName, strnlen(program.acName, sizeof program.acName));
    const uint64_t flip = descending ? ~uint64_t(0) : 0;
    NameSortKey key;
    for (int w = 0; w < 4; ++w) {
        const uint64_t word = upperCaseAscii(bigEndianWord(bytes + 8 * w)) ^ flip;
        if (w < 3) key.words[w] = word;
        else key.last = uint32_t(word >> 32);
    }
    key.row = row;
    return key;
}

// Byte `i` of the key, as the comparison reads it.
uint8_t keyByte(const NameSortKey& key, size_t i) {
    return i < 24 ? uint8_t(key.words[i / 8] >> (56 - 8 * (i % 8))) : uint8_t(key.last >> (24 - 8 * (i - 24)));
}

// Sorts [begin, end), whose keys agree on their first `byte` bytes, one byte at a time: each
// pass spreads the keys over 256 buckets by their next byte, in order and keeping the order of
// equal bytes, so the rows of equal names stay in order. A comparison sort of thousands of
// names mispredicts most of its branches; names part after a few bytes, so a few passes do.
// `ended` is the byte of the names' NUL padding: a bucket of it holds equal names.
void radixSortNames(NameSortKey* begin, NameSortKey* end, size_t byte, uint8_t ended, NameSortKey* scratch) {
    constexpr ptrdiff_t kSmall = 48;
    if (end - begin <= kSmall || byte == sizeof(PROGRAM_STRUCT::acName)) {
        std::sort(begin, end);
        return;
    }
    size_t start[257] = {};
    for (const NameSortKey* k = begin; k != end; ++k) ++start[size_t(keyByte(*k, byte)) + 1];
    // Names of one brand share their first bytes: a byte they all have needs no pass.
    const uint8_t first = keyByte(*begin, byte);
    if (start[first + 1] == size_t(end - begin)) {
        if (first != ended) radixSortNames(begin, end, byte + 1, ended, scratch);
        return;
    }
    for (size_t b = 1; b <= 256; ++b) start[b] += start[b - 1];
    size_t next[256];
    std::copy(start, start + 256, next);
    for (const NameSortKey* k = begin; k != end; ++k) scratch[next[keyByte(*k, byte)]++] = *k;
    std::copy(scratch, scratch + (end - begin), begin);
    for (size_t b = 0; b < 256; ++b) {
        if (b == ended || start[b + 1] - start[b] < 2) continue;
        radixSortNames(begin + start[b], begin + start[b + 1], byte + 1, ended, scratch);
    }
}

// The table's positions in a stable order of `group` (0 .. `groups` - 1; `groups` itself for
// the programs that have no group, which come last).
template <typename GroupOf>
std::vector<int> stableGroupOrder(const CTavrinoDoc& doc, TableKind kind, int groups, GroupOf groupOf) {
    const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
    const int count = ProgramCount(doc, kind);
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
void permuteTable(EditTransaction& tx, TableKind kind, const std::vector<int>& order) {
    std::vector<int> to, from;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == int(i)) continue;
        to.push_back(int(i));
        from.push_back(order[i]);
    }
    tx.Permute(ProgramTableId(kind), std::move(to), std::move(from));
}

}  // namespace

const char* ChannelSortStepText(ChannelSort sort) {
    switch (sort) {
        case ChannelSort::NameAToZ: return TAVRINO_TRANSLATE_NOOP("Messages", "Sort Channel A--->Z");
        case ChannelSort::NameZToA: return TAVRINO_TRANSLATE_NOOP("Messages", "Sort Channel Z--->A");
        case ChannelSort::Transponder: return TAVRINO_TRANSLATE_NOOP("Messages", "Sort Channel by Transponder");
        case ChannelSort::Satellite: return TAVRINO_TRANSLATE_NOOP("Messages", "Sort Channel by Satellite");
    }
    return TAVRINO_TRANSLATE_NOOP("Messages", "Sort Channel");
}

std::vector<int> NameSortOrder(const CTavrinoDoc& doc, TableKind kind, const std::vector<int>& rows, bool descending) {
    const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
    std::vector<NameSortKey> keys(rows.size()), scratch(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) keys[r] = nameSortKey(table[rows[r]], uint32_t(r), descending);
    radixSortNames(keys.data(), keys.data() + keys.size(), 0, descending ? 0xFF : 0x00, scratch.data());
    std::vector<int> order(rows.size());
    for (size_t r = 0; r < keys.size(); ++r) order[r] = int(keys[r].row);
    return order;
}

std::vector<int> TransponderSortOrder(const CTavrinoDoc& doc, TableKind kind) {
    return stableGroupOrder(doc, kind, kMaxTPId + 1, [](const PROGRAM_STRUCT& p) { return int(p.usTPId); });
}

std::vector<int> SatelliteSortOrder(const CTavrinoDoc& doc, TableKind kind) {
    // The satellite index of the first transponder with each id; none for ids without one.
    std::vector<int> satelliteOfId(kTPIdRange, kMaxSatellites);
    std::vector<char> found(kTPIdRange, 0);
    for (int t = 0, count = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity); t < count; ++t) {
        const uint32_t id = uiTPId(doc.astTransponder[t]);
        if (found[id]) continue;
        found[id] = 1;
        satelliteOfId[id] = int(std::min<uint32_t>(uiSatIndex(doc.astTransponder[t]), kMaxSatellites));
    }
    return stableGroupOrder(doc, kind, kMaxSatellites, [&](const PROGRAM_STRUCT& p) {
        return p.usTPId < kTPIdRange ? satelliteOfId[p.usTPId] : kMaxSatellites;
    });
}

void SortChannels(EditTransaction& tx, TableKind kind, const ChannelListing& listing, ChannelSort sort,
                  const std::vector<int>* shownRows) {
    CTavrinoDoc& doc = tx.Doc();
    switch (sort) {
        case ChannelSort::NameAToZ:
        case ChannelSort::NameZToA: {
            const std::vector<int> rows = ListChannels(doc, kind, listing);
            const bool descending = sort == ChannelSort::NameZToA;
            if (!shownRows) {
                ReorderListing(tx, kind, listing, NameSortOrder(doc, kind, rows, descending));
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
            const std::vector<int> sorted = NameSortOrder(doc, kind, programs, descending);
            for (size_t i = 0; i < shown.size(); ++i) order[size_t(shown[i])] = shown[size_t(sorted[i])];
            ReorderListing(tx, kind, listing, order);
            break;
        }
        case ChannelSort::Transponder: permuteTable(tx, kind, TransponderSortOrder(doc, kind)); break;
        case ChannelSort::Satellite: permuteTable(tx, kind, SatelliteSortOrder(doc, kind)); break;
    }
}

void SortChannels(CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing, ChannelSort sort,
                  const std::vector<int>* shownRows) {
    EditTransaction tx(doc, ChannelSortStepText(sort));
    SortChannels(tx, kind, listing, sort, shownRows);
    tx.Commit();
}
