#include "core/exchange/apply_order.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <optional>

#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"
#include "core/records/fav_list_entries.h"

namespace {

using GroupEntries = std::array<std::optional<std::vector<uint32_t>>, kFavGroupCount>;

// A set of program keys, for the members of a group: an open-addressing table.
class KeySet {
public:
    explicit KeySet(size_t expected)
        : m_mask(std::bit_ceil(std::max<size_t>(expected * 2, 16)) - 1), m_keys(m_mask + 1), m_used(m_mask + 1, 0) {}

    // False when the key was there already.
    bool Insert(uint32_t key) {
        const size_t slot = Slot(key);
        if (m_used[slot]) return false;
        m_used[slot] = 1;
        m_keys[slot] = key;
        return true;
    }
    bool Contains(uint32_t key) const { return m_used[Slot(key)] != 0; }

private:
    size_t Slot(uint32_t key) const {
        size_t slot = size_t(key * 0x9E3779B1u) & m_mask;
        while (m_used[slot] && m_keys[slot] != key) slot = (slot + 1) & m_mask;
        return slot;
    }
    size_t m_mask;
    std::vector<uint32_t> m_keys;
    std::vector<uint8_t> m_used;
};

// Keys in the order they come, each once.
class KeyList {
public:
    explicit KeyList(size_t expected) : m_seen(expected) { m_keys.reserve(expected); }
    void Add(uint32_t key) {
        if (m_seen.Insert(key)) m_keys.push_back(key);
    }
    std::vector<uint32_t> Take() { return std::move(m_keys); }

private:
    KeySet m_seen;
    std::vector<uint32_t> m_keys;
};

// Applies one table: its new order, the records of its matched programs, and the new entries
// of the groups whose membership the matched programs change.
class KindApplier {
public:
    KindApplier(EditTransaction& tx, TableKind kind, const OrderReference& reference, const KindMatch& match,
                const ApplyOrderOptions& options)
        : m_tx(tx),
          m_doc(tx.Doc()),
          m_kind(kind),
          m_reference(reference),
          m_match(match),
          m_options(options) {}

    // False, changing nothing, when the match was not made for these tables and this
    // reference.
    bool Run(GroupEntries& groups) {
        const int count = std::clamp(ProgramCount(m_doc, m_kind), 0, kProgramCapacity);
        const std::vector<ReferenceProgram>& candidates = m_reference.Programs(m_kind);
        if (m_match.referenceOf.size() != size_t(count)) return false;
        m_scanOf.assign(candidates.size(), -1);
        for (int i = 0; i < count; ++i) {
            const int r = m_match.referenceOf[size_t(i)];
            if (r < 0) continue;
            if (size_t(r) >= candidates.size() || m_scanOf[size_t(r)] >= 0) return false;
            m_scanOf[size_t(r)] = i;
        }
        Reorder(count);
        UpdateMatchedRecords();
        if (m_options.takeFavourites && m_matched > 0) RegroupFavourites(count, groups);
        return true;
    }

    int Matched() const { return m_matched; }

private:
    // The matched programs first, in the reference's order, then the others in theirs.
    void Reorder(int count) {
        std::vector<int> order;
        order.reserve(size_t(count));
        for (int scan : m_scanOf)
            if (scan >= 0) order.push_back(scan);
        m_matched = int(order.size());
        const PROGRAM_STRUCT* table = ProgramTable(m_doc, m_kind);
        for (int i = 0; i < count; ++i) {
            if (m_match.referenceOf[size_t(i)] >= 0) {
                // The groups this program leaves or joins.
                const int r = m_match.referenceOf[size_t(i)];
                m_changedGroups |= uiFavMask(table[i]) | m_reference.Programs(m_kind)[size_t(r)].favMask;
            } else {
                order.push_back(i);
            }
        }
        m_positionOf.assign(size_t(count), -1);
        std::vector<int> to, from;
        for (int j = 0; j < count; ++j) {
            m_positionOf[size_t(order[size_t(j)])] = j;
            if (order[size_t(j)] == j) continue;
            to.push_back(j);
            from.push_back(order[size_t(j)]);
        }
        m_tx.Permute(ProgramTableId(m_kind), std::move(to), std::move(from));
        m_oldOf = std::move(order);
    }

    // What each matched program takes from its reference program; every other byte stays.
    // Only the records that change are touched: a full database matches 20,000 programs.
    void UpdateMatchedRecords() {
        const PROGRAM_STRUCT* table = ProgramTable(m_doc, m_kind);
        for (int j = 0; j < m_matched; ++j) {
            const ReferenceProgram& r =
                m_reference.Programs(m_kind)[size_t(m_match.referenceOf[size_t(m_oldOf[size_t(j)])])];
            const PROGRAM_STRUCT& p = table[j];
            const uint32_t favBits = m_options.takeFavourites ? withBits(p.uiFavBits, 0, 26, r.favMask) : p.uiFavBits;
            const uint32_t flagBits = m_options.takeLocks ? withBits(p.uiFlagBits, 0, 1, r.locked ? 1 : 0) : p.uiFlagBits;
            const std::string_view name = r.Name();
            const bool renamed = m_options.takeNames && !name.empty() &&
                                 (p.ucNameLen != name.size() || std::memcmp(p.acName, r.name.data(), sizeof p.acName) != 0);
            if (favBits == p.uiFavBits && flagBits == p.uiFlagBits && !renamed) continue;
            PROGRAM_STRUCT& updated = m_tx.Program(m_kind, j);
            updated.uiFavBits = favBits;
            updated.uiFlagBits = flagBits;
            if (renamed) {
                std::memcpy(updated.acName, r.name.data(), sizeof updated.acName);
                updated.ucNameLen = uint8_t(name.size());
            }
        }
    }

    // The new entries of this kind of every group that a matched program leaves or joins.
    void RegroupFavourites(int count, GroupEntries& groups) {
        const PROGRAM_STRUCT* table = ProgramTable(m_doc, m_kind);
        // The unmatched members of each group, in table order.
        std::array<std::vector<int>, kFavGroupCount> others;
        for (int j = m_matched; j < count; ++j)
            for (uint32_t mask = uiFavMask(table[j]) & m_changedGroups; mask != 0; mask &= mask - 1)
                others[size_t(std::countr_zero(mask))].push_back(j);

        for (int g = 0; g < kFavGroupCount; ++g) {
            if (!(m_changedGroups & (1u << g))) continue;
            const std::vector<int>& matched = m_reference.GroupMembers(m_kind, g);
            KeyList keys(matched.size() + others[size_t(g)].size());
            for (int r : matched) {
                const int scan = size_t(r) < m_scanOf.size() ? m_scanOf[size_t(r)] : -1;
                if (scan >= 0) keys.Add(programKey(table[m_positionOf[size_t(scan)]]));
            }
            // The other members where the group listed them, then those it missed.
            KeySet otherKeys(others[size_t(g)].size());
            for (int j : others[size_t(g)]) otherKeys.Insert(programKey(table[j]));
            for (uint32_t key : FavListEntries(m_doc.astFavList[g], m_kind))
                if (otherKeys.Contains(key)) keys.Add(key);
            for (int j : others[size_t(g)]) keys.Add(programKey(table[j]));
            groups[size_t(g)] = keys.Take();
        }
    }

    EditTransaction& m_tx;
    CTavrinoDoc& m_doc;
    TableKind m_kind;
    const OrderReference& m_reference;
    const KindMatch& m_match;
    const ApplyOrderOptions& m_options;
    std::vector<int> m_scanOf;       // by reference program: the old position of its match, or -1
    std::vector<int> m_positionOf;   // by old position: the new one
    std::vector<int> m_oldOf;        // by new position: the old one
    int m_matched = 0;
    uint32_t m_changedGroups = 0;
};

// Writes the new entries of a group (a kind without new entries keeps its own), the TV ones
// first where both do not fit. Returns the entries that did not fit.
int writeGroup(EditTransaction& tx, int group, const std::optional<std::vector<uint32_t>>& tv,
               const std::optional<std::vector<uint32_t>>& radio) {
    const FAV_LIST_STRUCT& current = tx.Doc().astFavList[group];
    std::vector<uint32_t> sides[2] = {tv ? *tv : FavListEntries(current, TableKind::TV),
                                      radio ? *radio : FavListEntries(current, TableKind::Radio)};
    const size_t oldCount[2] = {size_t(std::clamp<int>(current.sTVFav, 0, kFavListCapacity)),
                                size_t(std::clamp<int>(current.sRadioFav, 0, kFavListCapacity))};
    // An unchanged side keeps its room; a new one gets what is left, TV before radio.
    int leftOut = 0;
    auto fitInto = [&](std::vector<uint32_t>& side, size_t taken) {
        const size_t room = size_t(kFavListCapacity) - std::min<size_t>(taken, kFavListCapacity);
        if (side.size() <= room) return;
        leftOut += int(side.size() - room);
        side.resize(room);
    };
    if (tv) fitInto(sides[0], radio ? 0 : sides[1].size());
    if (radio) fitInto(sides[1], sides[0].size());

    FAV_LIST_STRUCT updated = current;
    auto slot = [&](int k, size_t i) -> uint32_t& { return updated.auiEntry[k ? kFavListCapacity - 1 - i : i]; };
    // Vacated places first: a side that shrinks may free places the other side now takes.
    for (int k : {0, 1})
        for (size_t i = sides[k].size(); i < oldCount[k]; ++i) slot(k, i) = kEmptyFavEntry;
    bool changed = false;
    for (int k : {0, 1}) {
        changed = changed || sides[k] != FavListEntries(current, TableKindOf(k));
        for (size_t i = 0; i < sides[k].size(); ++i) slot(k, i) = sides[k][i];
    }
    if (!changed) return leftOut;
    updated.sTVFav = int16_t(sides[0].size());
    updated.sRadioFav = int16_t(sides[1].size());
    updated.bFavChanged = 1;
    tx.FavList(group) = updated;
    return leftOut;
}

}  // namespace

int ApplyOrderResult::EntriesLeftOut() const { return std::accumulate(entriesLeftOut.begin(), entriesLeftOut.end(), 0); }

ApplyOrderResult ApplyOrder(CTavrinoDoc& doc, const OrderReference& reference, const OrderMatch& match,
                            const ApplyOrderOptions& options) {
    EditTransaction tx(doc, kStepApplyOrder);
    ApplyOrderResult result;
    GroupEntries newEntries[2];
    int matched = 0;
    for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
        if (!options.Applies(kind)) continue;
        KindApplier applier(tx, kind, reference, match.Of(kind), options);
        if (applier.Run(newEntries[TableIndex(kind)])) matched += applier.Matched();
    }
    for (int g = 0; g < kFavGroupCount; ++g) {
        if (!newEntries[0][size_t(g)] && !newEntries[1][size_t(g)]) continue;
        result.entriesLeftOut[size_t(g)] = writeGroup(tx, g, newEntries[0][size_t(g)], newEntries[1][size_t(g)]);
    }
    if (options.takeFavourites && matched > 0) {
        for (int g = 0; g < kFavGroupCount; ++g) {
            const auto& name = reference.groupNames[size_t(g)];
            if (name && std::memcmp(doc.stBoxInfo.aucFavReName[g], name->data(), kFavNameLength) != 0)
                std::memcpy(tx.FavName(g), name->data(), kFavNameLength);
        }
    }
    tx.Commit();
    return result;
}
