#include "channels/channel_table_model.h"

#include <QMimeData>
#include <algorithm>
#include <numeric>
#include <string>

#include "channels/table_cell_id.h"
#include "common/channel_drag.h"
#include "common/document_signals.h"
#include "common/message_text.h"
#include "core/base/row_diff.h"
#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"
#include "core/names/display_names.h"
#include "core/records/records.h"

namespace {

// Each run of rows that goes or comes costs the views a pass over all rows: beyond this many,
// showing the rows afresh is faster.
constexpr size_t kMaxRowRuns = 32;

}  // namespace

ChannelTableModel::ChannelTableModel(DocumentSignals& notices, QObject* parent)
    : QAbstractTableModel(parent), m_doc(notices.Document()) {
    connect(&notices, &DocumentSignals::documentReset, this, [this] {
        beginResetModel();
        Relist();
        endResetModel();
    });
    connect(&notices, &DocumentSignals::tablesChanged, this, &ChannelTableModel::OnTablesChanged);
    UpdateTitles();
}

void ChannelTableModel::SetListing(const ChannelListing& listing, TableKind kind) {
    beginResetModel();
    m_listing = listing;
    m_kind = kind;
    Relist();
    endResetModel();
}

void ChannelTableModel::clearRows() { SetListing({}, m_kind); }

void ChannelTableModel::Relist() {
    m_nCharTableCode = m_doc.CurrentCharTableCode();
    m_rows = ListChannels(m_doc, m_kind, m_listing);
    m_numbers.resize(m_rows.size());
    std::iota(m_numbers.begin(), m_numbers.end(), 1);
    m_generation = m_doc.History().Generation();
    // Inside a reset, which has the views read the titles afresh: no notice of its own, which
    // would come while the model is between two states.
    m_titles = ColumnTitles();
}

// The favourite columns show the group names while a database is loaded.
QStringList ChannelTableModel::ColumnTitles() const {
    QStringList titles;
    int column = 0;
    for (const std::string& title : ChannelColumnTitles(m_doc)) {
        // The fixed columns in the editor's language; the groups' names as the file has them.
        titles << (column++ < kFirstFavColumn ? MessageText(title)
                                              : QString::fromStdString(NameToUtf8(title.data(), title.size(), m_nCharTableCode)));
    }
    return titles;
}

void ChannelTableModel::UpdateTitles() {
    const QStringList titles = ColumnTitles();
    if (titles == m_titles) return;
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, kChannelColumnCount - 1);
}

bool ChannelTableModel::Concerns(const std::vector<TableChange>& changes) const {
    switch (m_listing.kind) {
        case ListKind::None: return false;
        case ListKind::Satellite:
            if (Touches(TableId::Satellites, changes) || Touches(TableId::Transponders, changes)) return true;
            break;
        case ListKind::Favourite:
            if (Touches(TableId::FavLists, changes)) return true;
            break;
        default: break;
    }
    return Touches(ProgramTableId(m_kind), changes);
}

void ChannelTableModel::OnTablesChanged(const std::vector<TableChange>& changes) {
    if (Touches(TableId::FavNames, changes)) UpdateTitles();
    // Shown afresh while the same notice was given (a tree selection that followed it).
    if (m_generation == m_doc.History().Generation()) return;
    m_generation = m_doc.History().Generation();
    if (!Concerns(changes)) return;

    const TableId table = ProgramTableId(m_kind);
    const std::vector<int> remap =
        Touches(table, changes, true)
            ? RemapIndexes(table, CountBeforeChanges(table, ProgramCount(m_doc, m_kind), changes), changes)
            : std::vector<int>();
    std::vector<int> newRows = ListChannels(m_doc, m_kind, m_listing);
    const RowDiff diff = DiffRows(m_rows, remap, newRows);
    const std::vector<std::pair<int, int>> removed = RowRuns(diff.removedRows);
    const std::vector<std::pair<int, int>> inserted = RowRuns(diff.insertedRows);
    // Too many runs, or rows that moved: shown afresh, and the view keeps its place by itself.
    // A move as a layout change would have the find box's proxy and the selection keep a
    // persistent index for every selected cell, which costs minutes for a thousand rows.
    if (diff.reset || !diff.movedTo.empty() || removed.size() + inserted.size() > kMaxRowRuns) {
        m_rowsFollowed = FollowRows(m_rows, remap, newRows);
        beginResetModel();
        Relist();
        endResetModel();
        m_rowsFollowed.clear();
        return;
    }

    for (auto run = removed.rbegin(); run != removed.rend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        m_rows.erase(m_rows.begin() + run->first, m_rows.begin() + run->second + 1);
        m_numbers.erase(m_numbers.begin() + run->first, m_numbers.begin() + run->second + 1);
        endRemoveRows();
    }
    for (const auto& [first, last] : inserted) {
        beginInsertRows(QModelIndex(), first, last);
        m_rows.insert(m_rows.begin() + first, newRows.begin() + first, newRows.begin() + last + 1);
        m_numbers.insert(m_numbers.begin() + first, size_t(last - first + 1), 0);
        endInsertRows();
    }
    m_rows = std::move(newRows);

    const int firstRenumbered = diff.removedRows.empty() && diff.insertedRows.empty()
                                    ? int(m_rows.size())
                                    : std::min(diff.removedRows.empty() ? int(m_rows.size()) : diff.removedRows.front(),
                                               diff.insertedRows.empty() ? int(m_rows.size()) : diff.insertedRows.front());
    Renumber(firstRenumbered);
    RepaintChangedPrograms(table, changes);
}

// Changed programs show other texts in the rows they keep. A step that only removed, added or
// moved programs changed no row that stays: repainting every cell would have assistive tools
// read the whole list again.
void ChannelTableModel::RepaintChangedPrograms(TableId table, const std::vector<TableChange>& changes) {
    if (m_rows.empty()) return;
    const bool structural = Touches(table, changes, true);
    std::vector<char> changed;
    for (const TableChange& change : changes) {
        if (change.table != table || change.kind != ChangeKind::Replaced) continue;
        // After an insertion, removal or move the positions of a replacement are no longer
        // today's: the whole list, as before.
        if (structural) {
            emit dataChanged(index(0, 1), index(int(m_rows.size()) - 1, kChannelColumnCount - 1), {Qt::DisplayRole});
            return;
        }
        const int begin = std::max(change.first, 0), end = std::max(change.first + change.count, begin);
        if (int(changed.size()) < end) changed.resize(size_t(end), 0);
        std::fill(changed.begin() + begin, changed.begin() + end, 1);
    }
    int first = -1, last = -1;
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const int program = m_rows[size_t(row)];
        if (program < 0 || size_t(program) >= changed.size() || !changed[size_t(program)]) continue;
        if (first < 0) first = row;
        last = row;
    }
    if (first >= 0) emit dataChanged(index(first, 1), index(last, kChannelColumnCount - 1), {Qt::DisplayRole});
}

QModelIndex ChannelTableModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= kChannelColumnCount) return {};
    return createIndex(row, column, TableCellId(row, column));
}

// The "Index" column numbers the rows 1, 2, 3... again from `firstRow` on.
void ChannelTableModel::Renumber(int firstRow) {
    if (firstRow >= int(m_numbers.size())) return;
    std::iota(m_numbers.begin() + firstRow, m_numbers.end(), firstRow + 1);
    emit dataChanged(index(firstRow, 0), index(int(m_numbers.size()) - 1, 0), {Qt::DisplayRole});
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kChannelColumnCount;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};

    const int column = index.column();
    if (column == 0) return QString::number(m_numbers[size_t(index.row())]);
    const int program = m_rows[size_t(index.row())];
    if (program < 0 || program >= ProgramCount(m_doc, m_kind)) return {};
    const PROGRAM_STRUCT& p = ProgramTable(m_doc, m_kind)[program];
    if (column == 1) return QString::fromStdString(NameToUtf8(p.acName, sizeof p.acName, m_nCharTableCode));
    return QString::fromStdString(FormatCell(column, p));
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole && section >= 0 && section < m_titles.size()) return m_titles[section];
    return {};
}

// ---- drag and drop -------------------------------------------------------------------------

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    // Below the last row is a place to drop on too: the drop there is refused with a message.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList ChannelTableModel::mimeTypes() const { return {kChannelRowsMimeType}; }

QMimeData* ChannelTableModel::mimeData(const QModelIndexList& indexes) const {
    ChannelDrag drag;
    drag.source = this;
    drag.kind = m_kind;
    for (const QModelIndex& index : indexes)
        if (index.isValid() && index.row() < int(m_rows.size())) drag.rows.push_back(index.row());
    std::sort(drag.rows.begin(), drag.rows.end());
    drag.rows.erase(std::unique(drag.rows.begin(), drag.rows.end()), drag.rows.end());
    if (drag.rows.empty()) return nullptr;
    for (int row : drag.rows) drag.programs.push_back(m_rows[size_t(row)]);
    return EncodeChannelDrag(drag, m_doc);
}

bool ChannelTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                        const QModelIndex& parent) const {
    if (action != Qt::MoveAction || (parent.isValid() && parent.model() != this)) return false;
    const std::optional<ChannelDrag> drag = DecodeChannelDrag(data, m_doc);
    return drag && drag->source == this;
}

bool ChannelTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                     const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    const std::optional<ChannelDrag> drag = DecodeChannelDrag(data, m_doc);
    const int rowCount = int(m_rows.size());
    int target = parent.isValid() ? parent.row() : row;
    if (target < 0 || target >= rowCount) target = -1;
    emit rowsDropped(drag->rows, target);
    return true;
}
