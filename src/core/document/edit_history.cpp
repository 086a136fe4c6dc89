/*
 * Holds the list of edit steps, with m_done splitting done steps from redoable ones; it runs Undo
 * and Redo against the shared DatabaseTables and informs registered observers. Every change to the
 * tables goes through NotifyTables, which bumps m_generation before calling TablesChanged, and
 * then through NotifyHistory. Reset bumps the generation itself and sends DocumentReset instead.
 * Because m_clean is a count of done steps, it is moved or cleared whenever steps are discarded at
 * either end.
 */
#include "core/document/edit_history.h"

#include <algorithm>

void EditHistory::AddObserver(DocumentObserver* observer) {
    // Adding an observer twice has no effect, so each notice reaches it once.
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void EditHistory::RemoveObserver(DocumentObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

std::string EditHistory::UndoText() const { return CanUndo() ? m_steps[m_done - 1]->Text() : std::string(); }
std::string EditHistory::RedoText() const { return CanRedo() ? m_steps[m_done]->Text() : std::string(); }

void EditHistory::Undo() {
    if (!CanUndo()) return;
    std::vector<TableChange> changes;
    // Pre-decrement: the step at index m_done - 1 is undone and becomes the first redoable one.
    m_steps[--m_done]->Undo(m_db, changes);
    NotifyTables(changes);
    NotifyHistory();
}

void EditHistory::Redo() {
    if (!CanRedo()) return;
    std::vector<TableChange> changes;
    m_steps[m_done++]->Redo(m_db, changes);
    NotifyTables(changes);
    NotifyHistory();
}

void EditHistory::SetClean() {
    m_clean = long(m_done);
    NotifyHistory();
}

void EditHistory::SetNoCleanState() {
    m_clean = -1;
    NotifyHistory();
}

void EditHistory::Reset(bool clean) {
    m_steps.clear();
    m_done = 0;
    m_memory = 0;
    m_clean = clean ? 0 : -1;
    ++m_generation;
    // Iterating a copy lets an observer add or remove observers from within its own callback.
    for (DocumentObserver* observer : std::vector<DocumentObserver*>(m_observers)) observer->DocumentReset();
    NotifyHistory();
}

void EditHistory::Push(std::unique_ptr<EditStep> step, std::span<const TableChange> changes) {
    // Steps that could have been redone are gone; so is the saved state if it was among them.
    while (m_steps.size() > m_done) {
        m_memory -= m_steps.back()->MemoryBytes();
        m_steps.pop_back();
    }
    // m_clean above m_done means the saved state needed steps that were just discarded.
    if (m_clean > long(m_done)) m_clean = -1;
    m_memory += step->MemoryBytes();
    m_steps.push_back(std::move(step));
    ++m_done;
    DropOldestBeyondLimit();
    NotifyTables(changes);
    NotifyHistory();
}

void EditHistory::SetMemoryLimit(size_t bytes) {
    m_limit = bytes;
    DropOldestBeyondLimit();
    NotifyHistory();
}

void EditHistory::DropOldestBeyondLimit() {
    // The last done step always stays, however large: the user can take back what just happened.
    while (m_memory > m_limit && m_steps.size() > 1 && m_done > 1) {
        m_memory -= m_steps.front()->MemoryBytes();
        m_steps.pop_front();
        --m_done;
        // After dropping the first step, a saved count of 3 becomes 2; a saved count of 0 (the
        // state before every step) is gone, so it becomes -1.
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
    }
}

void EditHistory::NotifyTables(std::span<const TableChange> changes) {
    ++m_generation;
    for (DocumentObserver* observer : std::vector<DocumentObserver*>(m_observers)) observer->TablesChanged(changes);
}

void EditHistory::NotifyHistory() {
    for (DocumentObserver* observer : std::vector<DocumentObserver*>(m_observers)) observer->HistoryChanged();
}
