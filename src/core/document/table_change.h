// What an edit changed in the document's tables, as its observers (the editor's views) hear
// it: which table, what kind of change, and which records.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/records/table_kind.h"

// The tables an edit can change. The favourite-group names are a table of 26 records of 16
// bytes inside the receiver settings.
enum class TableId : uint8_t { Satellites, Transponders, TVPrograms, RadioPrograms, FavLists, FavNames };
inline constexpr int kTableIdCount = 6;

inline TableId ProgramTableId(TableKind kind) { return IsRadio(kind) ? TableId::RadioPrograms : TableId::TVPrograms; }

enum class ChangeKind : uint8_t {
    Replaced,   // records first .. first+count-1 hold other bytes
    Inserted,   // count records were inserted at first; later records moved up by count
    Removed,    // the records at first .. first+count-1 were removed; later ones moved down
    Moved,      // the records of first .. first+count-1 changed places (see newIndexOf)
};

struct TableChange {
    TableId table;
    ChangeKind kind;
    int first = 0;
    int count = 0;
    // Moved only: the record that was at first + i is now at newIndexOf[i].
    std::shared_ptr<const std::vector<int>> newIndexOf;
};

// The changes of one edit step are reported in the order they were made; each change is in
// the positions of the table as it was right before that change.
class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    // An edit step was done, undone or redone.
    virtual void TablesChanged(std::span<const TableChange> changes) { (void)changes; }
    // New, Open or Close: every table may hold something else.
    virtual void DocumentReset() {}
    // What Undo and Redo would do, or the saved state, changed.
    virtual void HistoryChanged() {}
};

// Where the records of a table that had `oldCount` records are after `changes`: entry i is
// the new position of old record i, or -1 when it was removed. Changes of other tables are
// ignored.
std::vector<int> RemapIndexes(TableId table, int oldCount, std::span<const TableChange> changes);

// The count `table` had before `changes`, from its count after them.
int CountBeforeChanges(TableId table, int countAfter, std::span<const TableChange> changes);

// True when one of `changes` concerns `table`; with `structural`, only insertions, removals
// and moves count.
bool Touches(TableId table, std::span<const TableChange> changes, bool structural = false);

