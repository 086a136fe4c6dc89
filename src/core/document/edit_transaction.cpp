/*
 * Records each change to the document while it is being made. In-place changes go through Touch,
 * which copies a record's bytes the first time it is touched. Insert, Remove and Permute first
 * seal that table's pending in-place changes into a ReplaceRecords primitive, then apply their own
 * change and add its primitive, so every position stays valid. Every applied change also appends
 * TableChange reports to m_changes. Commit seals all tables and hands the step and its reports to
 * the document's history; Rollback, which the destructor also runs when nothing was committed,
 * restores the touched bytes and calls the step's Undo.
 */
#include "core/document/edit_transaction.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"
#include "core/records/favourites.h"

EditTransaction::EditTransaction(CTavrinoDoc& doc, std::string text)
    : m_doc(doc), m_step(std::make_unique<EditStep>(std::move(text))) {}

// A transaction that goes out of scope uncommitted takes back everything it changed.
EditTransaction::~EditTransaction() {
    if (!m_committed) Rollback();
}

// Only the first touch of a record copies its bytes, so `before` keeps its state from before the
// first change even when the record is touched again; touching 5, 2, 5 keeps positions 5, 2 and
// two records of bytes. The index must be below the table's capacity.
uint8_t* EditTransaction::Touch(TableId table, int index) {
    const TableBytes bytes = TableOf(m_doc, table);
    Touched& touched = m_touched[size_t(table)];
    // The flags are sized once, to the capacity the table has at the first touch.
    if (touched.seen.empty()) touched.seen.assign(size_t(bytes.capacity), 0);
    if (!touched.seen[size_t(index)]) {
        touched.seen[size_t(index)] = 1;
        touched.positions.push_back(index);
        touched.before.insert(touched.before.end(), bytes.At(index), bytes.At(index) + bytes.recordSize);
    }
    return bytes.At(index);
}

void EditTransaction::ReserveTouches(TableId table, int records) {
    Touched& touched = m_touched[size_t(table)];
    // A negative count reserves nothing more.
    const size_t more = size_t(std::max(records, 0));
    touched.positions.reserve(touched.positions.size() + more);
    touched.before.reserve(touched.before.size() + more * TableOf(m_doc, table).recordSize);
}

// The typed accessors reinterpret the touched bytes; whatever the caller writes through the
// reference is picked up at the next Seal.
SATELLITE_STRUCT& EditTransaction::Satellite(int index) {
    return *reinterpret_cast<SATELLITE_STRUCT*>(Touch(TableId::Satellites, index));
}

TRANSPONDER_STRUCT& EditTransaction::Transponder(int index) {
    return *reinterpret_cast<TRANSPONDER_STRUCT*>(Touch(TableId::Transponders, index));
}

PROGRAM_STRUCT& EditTransaction::Program(TableKind kind, int index) {
    return *reinterpret_cast<PROGRAM_STRUCT*>(Touch(ProgramTableId(kind), index));
}

FAV_LIST_STRUCT& EditTransaction::FavList(int group) {
    return *reinterpret_cast<FAV_LIST_STRUCT*>(Touch(TableId::FavLists, group));
}

char* EditTransaction::FavName(int group) { return reinterpret_cast<char*>(Touch(TableId::FavNames, group)); }

// The records changed in place of one table become one primitive: their bytes before and now.
void EditTransaction::Seal(TableId table) {
    Touched& touched = m_touched[size_t(table)];
    if (touched.positions.empty()) return;
    const TableBytes bytes = TableOf(m_doc, table);
    const size_t size = bytes.recordSize;
    const size_t count = touched.positions.size();
    std::vector<int> positions;
    std::vector<uint8_t> before, after;
    // Records touched in table order and all changed (a command over many records) keep their
    // bytes before as they are.
    bool allChanged = std::is_sorted(touched.positions.begin(), touched.positions.end());
    // The check stops at the first unchanged record, so the buffers are moved as they are only
    // when the positions ascend and every record differs.
    for (size_t i = 0; i < count && allChanged; ++i)
        allChanged = std::memcmp(touched.before.data() + i * size, bytes.At(touched.positions[i]), size) != 0;
    if (allChanged) {
        positions = touched.positions;
        before = std::move(touched.before);
        after.resize(count * size);
        for (size_t i = 0; i < count; ++i) std::memcpy(after.data() + i * size, bytes.At(positions[i]), size);
    } else {
        // Otherwise records are visited in position order through an index order, and unchanged
        // ones are dropped. Example: touches at 7, 3, 5 with 5 unchanged give positions 3, 7, with
        // their before and after bytes in that order.
        std::vector<size_t> order(count);
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return touched.positions[a] < touched.positions[b]; });
        positions.reserve(count);
        before.reserve(count * size);
        after.reserve(count * size);
        for (size_t i : order) {
            const uint8_t* old = touched.before.data() + i * size;
            const uint8_t* now = bytes.At(touched.positions[i]);
            if (std::memcmp(old, now, size) == 0) continue;   // touched but left as it was
            positions.push_back(touched.positions[i]);
            before.insert(before.end(), old, old + size);
            after.insert(after.end(), now, now + size);
        }
    }
    // Flags are cleared only at the touched positions, so later touches start fresh before-copies
    // without a pass over the whole capacity.
    for (int position : touched.positions) touched.seen[size_t(position)] = 0;
    touched.positions.clear();
    touched.before.clear();
    // When every touched record got its old bytes back, neither a primitive nor a report is made.
    if (positions.empty()) return;
    // Already done in place: only its report is still to be made.
    AppendRunChanges(table, ChangeKind::Replaced, positions, false, m_changes);
    m_step->Add(std::make_unique<ReplaceRecords>(table, std::move(positions), std::move(before), std::move(after)));
}

void EditTransaction::SealAll() {
    for (int t = 0; t < kTableIdCount; ++t) Seal(TableId(t));
}

bool EditTransaction::Insert(TableId table, std::vector<int> positions, const void* records) {
    // Sealing first ties the pending in-place changes to the positions before this insertion
    // shifts records.
    Seal(table);
    const TableBytes bytes = TableOf(m_doc, table);
    if (positions.empty()) return true;
    // A table without a live count cannot grow, so it refuses any insertion, as does one without
    // room; the tables are left as they were.
    if (!bytes.count || bytes.Count() + int(positions.size()) > bytes.capacity) return false;
    const auto* first = static_cast<const uint8_t*>(records);
    // The caller's records are copied, so the primitive owns the bytes it needs for a later Redo.
    std::vector<uint8_t> kept(first, first + positions.size() * bytes.recordSize);
    // The free slots the table grows into hold bytes of their own (older records): kept, so
    // that Undo gives the whole table back as it was.
    std::vector<uint8_t> freeSlots(bytes.At(bytes.Count()), bytes.At(bytes.Count() + int(positions.size())));
    InsertRecords::Insert(bytes, positions, kept.data(), table, m_changes);
    m_step->Add(std::make_unique<InsertRecords>(table, std::move(positions), std::move(kept), false,
                                                std::move(freeSlots)));
    return true;
}

bool EditTransaction::Append(TableId table, const void* records, int n) {
    const int count = TableOf(m_doc, table).Count();
    // Positions run up from the current count, so the records go to the end. An n of zero or less
    // gives no positions, and Insert then returns true.
    std::vector<int> positions(size_t(std::max(n, 0)));
    std::iota(positions.begin(), positions.end(), count);
    return Insert(table, std::move(positions), records);
}

void EditTransaction::Remove(TableId table, std::vector<int> positions) {
    Seal(table);
    if (positions.empty()) return;
    const TableBytes bytes = TableOf(m_doc, table);
    // The removed records' bytes are written here so that the primitive, built with remove set,
    // can put them back on Undo.
    std::vector<uint8_t> removed(positions.size() * bytes.recordSize);
    InsertRecords::Remove(bytes, positions, removed.data(), table, m_changes);
    m_step->Add(std::make_unique<InsertRecords>(table, std::move(positions), std::move(removed), true));
}

void EditTransaction::Permute(TableId table, std::vector<int> positions, std::vector<int> from) {
    Seal(table);
    // Moving every record to its own place adds no primitive.
    if (positions == from) return;
    PermuteRecords::Apply(TableOf(m_doc, table), positions, from, table, m_changes);
    m_step->Add(std::make_unique<PermuteRecords>(table, std::move(positions), std::move(from)));
}

int EditTransaction::AddToFav(int nFav, uint32_t key, TableKind kind) {
    // A group out of range returns -1 and changes nothing.
    if (nFav < 0 || nFav >= kFavGroupCount) return -1;
    // Touching the group's list first keeps its bytes for Undo before the favourites code changes
    // it in the document.
    FavList(nFav);
    return ::AddToFav(m_doc, nFav, int(key), kind);
}

int EditTransaction::RemoveFromFav(int nFav, uint32_t key, TableKind kind) {
    if (nFav < 0 || nFav >= kFavGroupCount) return -1;
    FavList(nFav);
    return ::RemoveFromFav(m_doc, nFav, int(key), kind);
}

bool EditTransaction::Empty() const {
    // Touched records that now hold their old bytes do not count, so a command that wrote the same
    // values leaves this true.
    if (!m_step->Empty()) return false;
    // Touched records count only when their bytes differ.
    for (int t = 0; t < kTableIdCount; ++t) {
        const Touched& touched = m_touched[size_t(t)];
        const TableBytes bytes = TableOf(m_doc, TableId(t));
        for (size_t i = 0; i < touched.positions.size(); ++i)
            if (std::memcmp(touched.before.data() + i * bytes.recordSize, bytes.At(touched.positions[i]),
                            bytes.recordSize) != 0)
                return false;
    }
    return true;
}

void EditTransaction::Commit() {
    // A second call returns at once, because the step has already been moved to the history.
    if (m_committed) return;
    SealAll();
    m_committed = true;
    m_doc.History().Push(std::move(m_step), m_changes);
}

void EditTransaction::Rollback() {
    if (m_committed) return;
    // Records changed in place get their old bytes back first: they were changed last.
    for (int t = 0; t < kTableIdCount; ++t) {
        // Touched records are restored from their before-copies first, because their changes came
        // after the last seal.
        Touched& touched = m_touched[size_t(t)];
        const TableBytes bytes = TableOf(m_doc, TableId(t));
        for (size_t i = 0; i < touched.positions.size(); ++i)
            std::memcpy(bytes.At(touched.positions[i]), touched.before.data() + i * bytes.recordSize,
                        bytes.recordSize);
        for (int position : touched.positions) touched.seen[size_t(position)] = 0;
        touched.positions.clear();
        touched.before.clear();
    }
    // The undo's reports are thrown away along with m_changes, because none of these changes was
    // ever pushed.
    std::vector<TableChange> ignored;
    m_step->Undo(m_doc, ignored);
    // A fresh step with the same text lets the transaction go on after the rollback.
    m_step = std::make_unique<EditStep>(m_step->Text());
    m_changes.clear();
}
