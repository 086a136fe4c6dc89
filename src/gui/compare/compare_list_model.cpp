/*
 * A proxy over the compared database's channel listing that prefixes each row's number with its
 * mark sign, can hide unchanged rows, and lets rows be dragged out as copy data. For every listing
 * row it keeps a key packing that row's mark and changed fields. When the marks change, it
 * compares the new keys with these to emit dataChanged only for shown rows that really changed,
 * grouped in runs. The key list is rebuilt whenever the listing resets, relayouts or gains or
 * loses rows.
 */
#include "compare/compare_list_model.h"

#include <algorithm>

#include "channels/channel_table_model.h"
#include "compare/compare_marks.h"
#include "compare/copy_drag.h"

namespace {
// This pane shows the compared database, so all marks are asked for from its side.
constexpr CompareMarks::Side kThere = CompareMarks::Side::There;
}

CompareListModel::CompareListModel(const CTavrinoDoc& there, ChannelTableModel& listing, const CompareMarks& marks,
                                   QObject* parent)
    : QSortFilterProxyModel(parent), m_there(there), m_listing(listing), m_marks(marks) {
    setDynamicSortFilter(false);   // rows keep the listing's order; only the filter narrows them
    setSourceModel(&listing);
    connect(&marks, &CompareMarks::marksChanged, this, &CompareListModel::OnMarksChanged);
    // A listing that changed its rows shows the marks as they are now.
    connect(&listing, &QAbstractItemModel::modelReset, this, &CompareListModel::RememberMarks);
    connect(&listing, &QAbstractItemModel::layoutChanged, this, &CompareListModel::RememberMarks);
    connect(&listing, &QAbstractItemModel::rowsInserted, this, &CompareListModel::RememberMarks);
    connect(&listing, &QAbstractItemModel::rowsRemoved, this, &CompareListModel::RememberMarks);
    RememberMarks();
}

// The mark goes in the top 8 bits and the fields in the low bits. A mark of value 2 with fields 5
// gives 0x02000005. A row out of range gives 0.
uint32_t CompareListModel::MarkKey(int sourceRow) const {
    const std::vector<int>& rows = m_listing.rows();
    if (sourceRow < 0 || size_t(sourceRow) >= rows.size()) return 0;
    const TableKind kind = m_listing.Kind();
    const int program = rows[size_t(sourceRow)];
    return uint32_t(m_marks.ProgramMark(kThere, kind, program)) << 24 | m_marks.ProgramFields(kThere, kind, program);
}

void CompareListModel::RememberMarks() {
    // Sized to the listing's current row count, so indexes in OnMarksChanged stay within the
    // listing.
    m_shownMarks.resize(m_listing.rows().size());
    for (size_t row = 0; row < m_shownMarks.size(); ++row) m_shownMarks[row] = MarkKey(int(row));
}

void CompareListModel::SetOnlyDifferences(bool on) {
    if (on == m_onlyDifferences) return;
    m_onlyDifferences = on;
    invalidateRowsFilter();
}

void CompareListModel::OnMarksChanged() {
    // The filter is redone first, so mapFromSource below sees which rows are now shown.
    if (m_onlyDifferences) invalidateRowsFilter();
    // One notice per run of shown rows whose marks changed.
    const QList<int> roles = {Qt::DisplayRole, Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole};
    const int lastColumn = columnCount() - 1;
    int runFirst = -1, runLast = -1;
    const auto flush = [&] {
        if (runFirst >= 0) emit dataChanged(index(runFirst, 0), index(runLast, lastColumn), roles);
        runFirst = runLast = -1;
    };
    for (size_t row = 0; row < m_shownMarks.size(); ++row) {
        const uint32_t key = MarkKey(int(row));
        if (key == m_shownMarks[row]) continue;
        m_shownMarks[row] = key;
        // A row hidden by the filter maps to -1 and gets no notice; its key is still updated.
        const int shown = mapFromSource(m_listing.index(int(row), 0)).row();
        if (shown < 0) continue;
        // A changed row that does not follow the current run ends it. Changed shown rows 3, 4 and
        // 7 give two notices: rows 3 to 4 and row 7.
        if (shown != runLast + 1) flush();
        if (runFirst < 0) runFirst = shown;
        runLast = shown;
    }
    flush();
}

int CompareListModel::ProgramAt(int row) const {
    const QModelIndex source = mapToSource(index(row, 0));
    const std::vector<int>& rows = m_listing.rows();
    // A row with no valid source yields -1, which the callers treat as no program.
    return source.isValid() && size_t(source.row()) < rows.size() ? rows[size_t(source.row())] : -1;
}

bool CompareListModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (!m_onlyDifferences) return true;
    const std::vector<int>& rows = m_listing.rows();
    // Rows outside the listing are never accepted.
    if (sourceRow < 0 || size_t(sourceRow) >= rows.size()) return false;
    return m_marks.ProgramMark(kThere, m_listing.Kind(), rows[size_t(sourceRow)]) !=
           CompareMarks::Mark::Same;
}

QVariant CompareListModel::data(const QModelIndex& index, int role) const {
    const QVariant value = QSortFilterProxyModel::data(index, role);
    // The sign goes before the row's number only.
    if (!index.isValid() || !CompareMarks::IsMarkRole(role) || (role == Qt::DisplayRole && index.column() != 0))
        return value;
    const int program = ProgramAt(index.row());
    const TableKind kind = m_listing.Kind();
    return CompareMarks::MarkedValue(kThere, m_marks.ProgramMark(kThere, kind, program),
                                     m_marks.ProgramFields(kThere, kind, program), role, value);
}

Qt::ItemFlags CompareListModel::flags(const QModelIndex& index) const {
    // Rows can be dragged out but not dropped on or edited.
    Qt::ItemFlags f = QSortFilterProxyModel::flags(index) & ~Qt::ItemIsDropEnabled & ~Qt::ItemIsEditable;
    if (index.isValid()) f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList CompareListModel::mimeTypes() const { return {kDatabaseCopyMimeType}; }

QMimeData* CompareListModel::mimeData(const QModelIndexList& indexes) const {
    CopyChoice choice;
    const TableKind kind = m_listing.Kind();
    for (const QModelIndex& index : indexes) {
        // Indexes from another model are skipped.
        if (index.model() != this) continue;
        const int program = ProgramAt(index.row());
        if (program >= 0) choice.programs.push_back({kind, program});
    }
    // A selected row yields one index per column, so the program list is sorted by index and
    // duplicates are dropped. Five selected columns of one row give one program.
    std::sort(choice.programs.begin(), choice.programs.end(),
              [](const ProgramRef& a, const ProgramRef& b) { return a.index < b.index; });
    choice.programs.erase(std::unique(choice.programs.begin(), choice.programs.end(),
                                      [](const ProgramRef& a, const ProgramRef& b) { return a.index == b.index; }),
                          choice.programs.end());
    // Null gives Qt no data to drag when no index names a program.
    if (choice.programs.empty()) return nullptr;
    return EncodeCopyDrag(choice, m_there);
}
