#include "core/document/table_change.h"

#include <algorithm>
#include <numeric>

namespace {

// Where each position of a table of `size` records goes through one change, or a run of
// removals (or insertions) reported one after the other; -1 for a removed record.
class PositionMap {
public:
    explicit PositionMap(int size) : m_to(size_t(std::max(size, 0))) { std::iota(m_to.begin(), m_to.end(), 0); }

    // Removals reported from the highest position down: all ranges are in the same positions.
    void Remove(std::span<const TableChange> runs) {
        for (const TableChange& run : runs)
            for (int x = run.first; x < run.first + run.count && x < int(m_to.size()); ++x) m_to[size_t(x)] = -1;
        int removed = 0;
        for (size_t x = 0; x < m_to.size(); ++x) {
            if (m_to[x] < 0) ++removed;
            else m_to[x] = int(x) - removed;
        }
        m_newSize = int(m_to.size()) - removed;
    }

    // Insertions reported from the lowest position up: each range is where the records end.
    void Insert(std::span<const TableChange> runs) {
        size_t run = 0;
        int inserted = 0;
        for (size_t x = 0; x < m_to.size(); ++x) {
            while (run < runs.size() && runs[run].first <= int(x) + inserted) inserted += runs[run++].count;
            m_to[x] = int(x) + inserted;
        }
        for (; run < runs.size(); ++run) inserted += runs[run].count;
        m_newSize = int(m_to.size()) + inserted;
    }

    void Move(const TableChange& change) {
        for (int i = 0; i < change.count; ++i) {
            const int x = change.first + i;
            if (x >= 0 && x < int(m_to.size())) m_to[size_t(x)] = (*change.newIndexOf)[size_t(i)];
        }
        m_newSize = int(m_to.size());
    }

    int To(int x) const { return x >= 0 && x < int(m_to.size()) ? m_to[size_t(x)] : -1; }
    int NewSize() const { return m_newSize; }

private:
    std::vector<int> m_to;
    int m_newSize = 0;
};

// The length of the run of changes from `begin` that one PositionMap can take at once.
size_t batchLength(std::span<const TableChange> changes, size_t begin) {
    const TableChange& head = changes[begin];
    size_t end = begin + 1;
    if (head.kind == ChangeKind::Removed) {
        while (end < changes.size() && changes[end].table == head.table && changes[end].kind == ChangeKind::Removed &&
               changes[end].first + changes[end].count <= changes[end - 1].first)
            ++end;
    } else if (head.kind == ChangeKind::Inserted) {
        while (end < changes.size() && changes[end].table == head.table && changes[end].kind == ChangeKind::Inserted &&
               changes[end].first >= changes[end - 1].first + changes[end - 1].count)
            ++end;
    }
    return end - begin;
}

}  // namespace

std::vector<int> RemapIndexes(TableId table, int oldCount, std::span<const TableChange> changes) {
    std::vector<int> position(size_t(std::max(oldCount, 0)));
    std::iota(position.begin(), position.end(), 0);
    int size = oldCount;
    for (size_t i = 0; i < changes.size();) {
        if (changes[i].table != table || changes[i].kind == ChangeKind::Replaced) {
            ++i;
            continue;
        }
        // Removals and insertions come in runs, one change per run of records: one pass each.
        const size_t length = batchLength(changes, i);
        PositionMap map(size);
        switch (changes[i].kind) {
            case ChangeKind::Removed: map.Remove(changes.subspan(i, length)); break;
            case ChangeKind::Inserted: map.Insert(changes.subspan(i, length)); break;
            case ChangeKind::Moved: map.Move(changes[i]); break;
            case ChangeKind::Replaced: break;
        }
        for (int& p : position)
            if (p >= 0) p = map.To(p);
        size = map.NewSize();
        i += length;
    }
    return position;
}

int CountBeforeChanges(TableId table, int countAfter, std::span<const TableChange> changes) {
    int count = countAfter;
    for (const TableChange& c : changes) {
        if (c.table != table) continue;
        if (c.kind == ChangeKind::Inserted) count -= c.count;
        if (c.kind == ChangeKind::Removed) count += c.count;
    }
    return count;
}

bool Touches(TableId table, std::span<const TableChange> changes, bool structural) {
    return std::any_of(changes.begin(), changes.end(), [=](const TableChange& c) {
        return c.table == table && !(structural && c.kind == ChangeKind::Replaced);
    });
}
