/*
 * Carries out the three kinds of edit primitive on raw record arrays and the step that groups
 * them. TableOf maps a TableId to a byte view of one fixed-capacity array in DatabaseTables, with
 * its record size and, where the table has one, the header count that Insert and Remove update.
 * Each primitive keeps what it needs to go both ways: ReplaceRecords keeps the bytes before and
 * after, InsertRecords keeps the records plus the bytes to put back past the end after an
 * insertion is undone, and PermuteRecords keeps both position lists. Each Redo and Undo reports
 * what it touched as TableChange entries. EditStep runs its primitives in order on Redo and in
 * reverse on Undo.
 */
#include "core/document/edit_step.h"

#include <algorithm>
#include <cstring>

#include "core/records/database_tables.h"

void AppendRunChanges(TableId table, ChangeKind kind, const std::vector<int>& positions, bool descending,
                std::vector<TableChange>& changes) {
    // Consecutive ascending positions join into one run: {3, 4, 5, 9} gives (3, 3) and (9, 1).
    std::vector<TableChange> runs;
    for (size_t i = 0; i < positions.size();) {
        size_t end = i + 1;
        while (end < positions.size() && positions[end] == positions[end - 1] + 1) ++end;
        runs.push_back({table, kind, positions[i], int(end - i), nullptr});
        i = end;
    }
    // Removals are reported from the highest run down, so each run's position is unshifted by the
    // runs reported before it.
    if (descending) std::reverse(runs.begin(), runs.end());
    changes.insert(changes.end(), runs.begin(), runs.end());
}

// Tables without a count field are always full; an out-of-range header value is clamped, e.g. -5
// gives 0.
int TableBytes::Count() const { return count ? std::clamp<int>(*count, 0, capacity) : capacity; }

TableBytes TableOf(DatabaseTables& db, TableId table) {
    SDX_HEADER& h = db.stSdxHeader;
    switch (table) {
        case TableId::Satellites:
            return {reinterpret_cast<uint8_t*>(db.astSatellite), sizeof(SATELLITE_STRUCT), kSatelliteCapacity,
                    &h.sSatNumber};
        case TableId::Transponders:
            return {reinterpret_cast<uint8_t*>(db.astTransponder), sizeof(TRANSPONDER_STRUCT), kTransponderCapacity,
                    &h.sTPNumber};
        case TableId::TVPrograms:
            return {reinterpret_cast<uint8_t*>(db.astTVProgram), sizeof(PROGRAM_STRUCT), kProgramCapacity,
                    &h.sTVNumber};
        case TableId::RadioPrograms:
            return {reinterpret_cast<uint8_t*>(db.astRadioProgram), sizeof(PROGRAM_STRUCT), kProgramCapacity,
                    &h.sRadioNumber};
        case TableId::FavLists:
            return {reinterpret_cast<uint8_t*>(db.astFavList), sizeof(FAV_LIST_STRUCT), kFavGroupCount, nullptr};
        case TableId::FavNames:
            return {reinterpret_cast<uint8_t*>(db.stBoxInfo.aucFavReName), kFavNameLength, kFavGroupCount, nullptr};
    }
    // An unknown id gives an empty view.
    return {nullptr, 0, 0, nullptr};
}

// ---- replace -----------------------------------------------------------------------------

ReplaceRecords::ReplaceRecords(TableId table, std::vector<int> positions, std::vector<uint8_t> before,
                               std::vector<uint8_t> after)
    : m_table(table), m_positions(std::move(positions)), m_before(std::move(before)), m_after(std::move(after)) {}

void ReplaceRecords::Write(DatabaseTables& db, const std::vector<uint8_t>& bytes,
                           std::vector<TableChange>& changes) const {
    const TableBytes table = TableOf(db, m_table);
    for (size_t i = 0; i < m_positions.size(); ++i)
        std::memcpy(table.At(m_positions[i]), bytes.data() + i * table.recordSize, table.recordSize);
    AppendRunChanges(m_table, ChangeKind::Replaced, m_positions, false, changes);
}

void ReplaceRecords::Redo(DatabaseTables& db, std::vector<TableChange>& changes) { Write(db, m_after, changes); }
void ReplaceRecords::Undo(DatabaseTables& db, std::vector<TableChange>& changes) { Write(db, m_before, changes); }

size_t ReplaceRecords::MemoryBytes() const {
    return sizeof *this + m_positions.size() * sizeof(int) + m_before.size() + m_after.size();
}

// ---- insert and remove -------------------------------------------------------------------

InsertRecords::InsertRecords(TableId table, std::vector<int> positions, std::vector<uint8_t> records, bool remove,
                             std::vector<uint8_t> freeSlots)
    : m_table(table),
      m_positions(std::move(positions)),
      m_records(std::move(records)),
      m_remove(remove),
      m_freeSlots(std::move(freeSlots)) {}

void InsertRecords::Insert(TableBytes table, const std::vector<int>& positions, const uint8_t* records, TableId id,
                           std::vector<TableChange>& changes) {
    const size_t size = table.recordSize;
    // Positions are the ascending final positions of the new records.
    int source = table.Count();   // old records [0, source) are still to be placed
    int target = source + int(positions.size());
    // From the back: the old records after each new one move up, then the new one goes in.
    for (size_t k = positions.size(); k-- > 0;) {
        // Example: count 5 and positions {1, 3}, so target is 7. For k = 1, tail is 3, old records
        // 2 to 4 move to 4 to 6, and the new record goes to 3. For k = 0, tail is 1, old record 1
        // moves to 2, and the new record goes to 1.
        const int tail = target - (positions[k] + 1);
        // memmove, because the source and target ranges overlap.
        std::memmove(table.At(positions[k] + 1), table.At(source - tail), size_t(tail) * size);
        source -= tail;
        std::memcpy(table.At(positions[k]), records + k * size, size);
        target = positions[k];
    }
    *table.count = int16_t(table.Count() + int(positions.size()));
    AppendRunChanges(id, ChangeKind::Inserted, positions, false, changes);
}

void InsertRecords::Remove(TableBytes table, const std::vector<int>& positions, uint8_t* removedOut, TableId id,
                           std::vector<TableChange>& changes) {
    const size_t size = table.recordSize;
    const int count = table.Count();
    // Compaction in one pass: for count 6 and positions {1, 4}, records 2 and 3 move to 1 and 2,
    // record 5 moves to 3, and the count becomes 4. Bytes past the new count are left as they
    // were.
    int target = positions.empty() ? 0 : positions[0];
    for (size_t k = 0; k < positions.size(); ++k) {
        if (removedOut) std::memcpy(removedOut + k * size, table.At(positions[k]), size);
        const int begin = positions[k] + 1;
        const int end = k + 1 < positions.size() ? positions[k + 1] : count;
        std::memmove(table.At(target), table.At(begin), size_t(end - begin) * size);
        target += end - begin;
    }
    *table.count = int16_t(count - int(positions.size()));
    AppendRunChanges(id, ChangeKind::Removed, positions, true, changes);
}

void InsertRecords::Redo(DatabaseTables& db, std::vector<TableChange>& changes) {
    // Removal positions match the final positions that insertion uses, so undoing a removal
    // re-inserts m_records exactly where they were.
    if (m_remove) Remove(TableOf(db, m_table), m_positions, nullptr, m_table, changes);
    else Insert(TableOf(db, m_table), m_positions, m_records.data(), m_table, changes);
}

void InsertRecords::Undo(DatabaseTables& db, std::vector<TableChange>& changes) {
    const TableBytes table = TableOf(db, m_table);
    if (m_remove) {
        Insert(table, m_positions, m_records.data(), m_table, changes);
        return;
    }
    Remove(table, m_positions, nullptr, m_table, changes);
    // The slots freed at the end get back the bytes that the insertion overwrote, so the array
    // returns byte for byte to its earlier state.
    std::memcpy(table.At(table.Count()), m_freeSlots.data(), m_freeSlots.size());
}

size_t InsertRecords::MemoryBytes() const {
    return sizeof *this + m_positions.size() * sizeof(int) + m_records.size() + m_freeSlots.size();
}

// ---- permute -----------------------------------------------------------------------------

PermuteRecords::PermuteRecords(TableId table, std::vector<int> positions, std::vector<int> from)
    : m_table(table), m_positions(std::move(positions)), m_from(std::move(from)) {}

void PermuteRecords::Apply(TableBytes table, const std::vector<int>& to, const std::vector<int>& from, TableId id,
                           std::vector<TableChange>& changes) {
    // With nothing to move, no change is reported.
    if (to.empty() || to == from) return;
    const size_t size = table.recordSize;
    // The work and the report cover every position named in either list, plus everything between
    // them.
    const int first = std::min(*std::min_element(to.begin(), to.end()), *std::min_element(from.begin(), from.end()));
    const int last = std::max(*std::max_element(to.begin(), to.end()), *std::max_element(from.begin(), from.end()));
    // Where each record of the range comes from, and where each goes (the change's report).
    std::vector<int> source(size_t(last - first + 1));
    for (int i = 0; i <= last - first; ++i) source[size_t(i)] = first + i;
    // newIndexOf starts as the identity; it is shared with the reported change, not rebuilt.
    auto newIndexOf = std::make_shared<std::vector<int>>(source);
    for (size_t i = 0; i < to.size(); ++i) {
        // `to` and `from` must name the same positions, each once, so that every cycle returns to
        // its start. Example: to {2, 5}, from {5, 2} gives first 2, last 5, source [5, 3, 4, 2]
        // and newIndexOf [5, 3, 4, 2].
        source[size_t(to[i] - first)] = from[i];
        (*newIndexOf)[size_t(from[i] - first)] = to[i];
    }
    // The records go round their cycles with one record held aside: each is copied once.
    std::vector<uint8_t> held(size);
    for (int start = first; start <= last; ++start) {
        if (source[size_t(start - first)] == start) continue;
        std::memcpy(held.data(), table.At(start), size);
        int at = start;
        for (;;) {
            const int next = source[size_t(at - first)];
            // Marking the slot as in place stops the outer loop from starting this cycle again.
            source[size_t(at - first)] = at;   // done
            if (next == start) {
                // Closing the cycle: for the swap above, record 5 went to 2 and the held record 2
                // lands in 5.
                std::memcpy(table.At(at), held.data(), size);
                break;
            }
            std::memcpy(table.At(at), table.At(next), size);
            at = next;
        }
    }
    changes.push_back({id, ChangeKind::Moved, first, last - first + 1, std::move(newIndexOf)});
}

void PermuteRecords::Redo(DatabaseTables& db, std::vector<TableChange>& changes) {
    Apply(TableOf(db, m_table), m_positions, m_from, m_table, changes);
}

void PermuteRecords::Undo(DatabaseTables& db, std::vector<TableChange>& changes) {
    // Undo swaps the roles of the two lists, which is the inverse permutation.
    Apply(TableOf(db, m_table), m_from, m_positions, m_table, changes);
}

// Both lists have the same length, hence the factor of two.
size_t PermuteRecords::MemoryBytes() const { return sizeof *this + 2 * m_positions.size() * sizeof(int); }

// ---- step --------------------------------------------------------------------------------

void EditStep::Add(std::unique_ptr<EditPrimitive> primitive) {
    // The step's size is a running sum taken as each primitive joins.
    m_memory += primitive->MemoryBytes();
    m_primitives.push_back(std::move(primitive));
}

void EditStep::Redo(DatabaseTables& db, std::vector<TableChange>& changes) {
    for (auto& primitive : m_primitives) primitive->Redo(db, changes);
}

void EditStep::Undo(DatabaseTables& db, std::vector<TableChange>& changes) {
    // Reverse order, so each primitive is undone on the tables exactly as its Redo left them.
    for (auto it = m_primitives.rbegin(); it != m_primitives.rend(); ++it) (*it)->Undo(db, changes);
}
