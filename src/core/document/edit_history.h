// The undo history of a document: the edit steps done since it was opened, which of them are
// done (the rest can be redone), and which state was last saved. The document counts as
// modified whenever the history is not at the saved state.
//
// Its memory is bounded: when the steps hold more than the limit, the oldest go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/document/edit_step.h"
#include "core/document/table_change.h"

struct DatabaseTables;

class EditHistory {
public:
    static constexpr size_t kDefaultMemoryLimit = size_t(256) << 20;

    explicit EditHistory(DatabaseTables& db) : m_db(db) {}

    void AddObserver(DocumentObserver* observer);
    void RemoveObserver(DocumentObserver* observer);

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    // The text of the step Undo or Redo would take back or do again; empty when there is none.
    std::string UndoText() const;
    std::string RedoText() const;
    void Undo();
    void Redo();

    // The saved state: Save marks the state it wrote; a document that was never saved (New)
    // or whose saved state left the history has none.
    bool IsClean() const { return m_clean == long(m_done); }
    void SetClean();
    void SetNoCleanState();

    // Forgets every step (New, Open, Close) and tells the observers that every table may
    // hold something else. `clean`: the tables are those of the file.
    void Reset(bool clean);

    // A step that was just done, with the changes it made: it becomes the last done step
    // (steps that could have been redone are gone) and the observers hear of it.
    void Push(std::unique_ptr<EditStep> step, std::span<const TableChange> changes);

    // Counts the notices given so far: a view that showed the tables at one count is up to
    // date with every change reported before it.
    uint64_t Generation() const { return m_generation; }

    size_t StepCount() const { return m_steps.size(); }
    size_t MemoryBytes() const { return m_memory; }
    size_t MemoryLimit() const { return m_limit; }
    void SetMemoryLimit(size_t bytes);

private:
    void DropOldestBeyondLimit();
    void NotifyTables(std::span<const TableChange> changes);
    void NotifyHistory();

    DatabaseTables& m_db;
    std::deque<std::unique_ptr<EditStep>> m_steps;
    size_t m_done = 0;       // steps [0, m_done) are done
    long m_clean = 0;        // number of done steps at the saved state; -1 for none
    size_t m_memory = 0;
    size_t m_limit = kDefaultMemoryLimit;
    uint64_t m_generation = 0;
    std::vector<DocumentObserver*> m_observers;
};
