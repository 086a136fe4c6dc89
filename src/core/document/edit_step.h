// Undoable edits of the document's tables. An edit step is what one command of the user did;
// it is made of primitives that can each be done again and taken back: records replaced
// (with their bytes before and after), records inserted or removed (keeping them), and
// records that changed places (keeping the order).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/document/table_change.h"

struct DatabaseTables;

// A table of the document as bytes: its records, their size, the room it has and its live
// count (the header's count; tables without one always hold `capacity` records).
struct TableBytes {
    uint8_t* base;
    size_t recordSize;
    int capacity;
    int16_t* count;

    int Count() const;
    uint8_t* At(int index) const { return base + size_t(index) * recordSize; }
};
TableBytes TableOf(DatabaseTables& db, TableId table);

// Appends one change per run of consecutive `positions` (ascending): in ascending order, or
// from the last run down (removals, so that each change is in the positions of its moment).
void AppendRunChanges(TableId table, ChangeKind kind, const std::vector<int>& positions, bool descending,
                      std::vector<TableChange>& changes);

class EditPrimitive {
public:
    virtual ~EditPrimitive() = default;
    // Both report what they change, in the order they change it.
    virtual void Redo(DatabaseTables& db, std::vector<TableChange>& changes) = 0;
    virtual void Undo(DatabaseTables& db, std::vector<TableChange>& changes) = 0;
    virtual size_t MemoryBytes() const = 0;
};

// Records at `positions` (ascending) hold `after` instead of `before` (both the records in
// the order of the positions).
class ReplaceRecords : public EditPrimitive {
public:
    ReplaceRecords(TableId table, std::vector<int> positions, std::vector<uint8_t> before, std::vector<uint8_t> after);
    void Redo(DatabaseTables& db, std::vector<TableChange>& changes) override;
    void Undo(DatabaseTables& db, std::vector<TableChange>& changes) override;
    size_t MemoryBytes() const override;

private:
    void Write(DatabaseTables& db, const std::vector<uint8_t>& bytes, std::vector<TableChange>& changes) const;
    TableId m_table;
    std::vector<int> m_positions;
    std::vector<uint8_t> m_before;
    std::vector<uint8_t> m_after;
};

// Records that come into the table (Redo) at `positions` (ascending: where each one ends up)
// and leave it again (Undo); or, built with `remove`, the other way round. An insertion
// keeps the bytes of the free slots it fills (`freeSlots`), which taking it back restores.
class InsertRecords : public EditPrimitive {
public:
    InsertRecords(TableId table, std::vector<int> positions, std::vector<uint8_t> records, bool remove = false,
                  std::vector<uint8_t> freeSlots = {});
    void Redo(DatabaseTables& db, std::vector<TableChange>& changes) override;
    void Undo(DatabaseTables& db, std::vector<TableChange>& changes) override;
    size_t MemoryBytes() const override;

    // The table operations themselves; `positions` ascending and valid for the table.
    static void Insert(TableBytes table, const std::vector<int>& positions, const uint8_t* records,
                       TableId id, std::vector<TableChange>& changes);
    static void Remove(TableBytes table, const std::vector<int>& positions, uint8_t* removedOut, TableId id,
                       std::vector<TableChange>& changes);

private:
    TableId m_table;
    std::vector<int> m_positions;
    std::vector<uint8_t> m_records;
    bool m_remove;
    std::vector<uint8_t> m_freeSlots;
};

// The record at from[i] moves to positions[i]; `positions` is ascending and `from` holds the
// same positions in another order.
class PermuteRecords : public EditPrimitive {
public:
    PermuteRecords(TableId table, std::vector<int> positions, std::vector<int> from);
    void Redo(DatabaseTables& db, std::vector<TableChange>& changes) override;
    void Undo(DatabaseTables& db, std::vector<TableChange>& changes) override;
    size_t MemoryBytes() const override;

    static void Apply(TableBytes table, const std::vector<int>& to, const std::vector<int>& from, TableId id,
                      std::vector<TableChange>& changes);

private:
    TableId m_table;
    std::vector<int> m_positions;
    std::vector<int> m_from;
};

// What one command of the user did: its primitives, done in order and taken back in reverse.
class EditStep {
public:
    explicit EditStep(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }
    void Add(std::unique_ptr<EditPrimitive> primitive);
    bool Empty() const { return m_primitives.empty(); }
    size_t MemoryBytes() const { return m_memory; }

    void Redo(DatabaseTables& db, std::vector<TableChange>& changes);
    void Undo(DatabaseTables& db, std::vector<TableChange>& changes);

private:
    std::string m_text;
    std::vector<std::unique_ptr<EditPrimitive>> m_primitives;
    size_t m_memory = sizeof(EditStep);
};
