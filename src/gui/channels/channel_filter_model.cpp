/*
 * Keeps a filtered view of the channel listing as a proxy model. m_shown holds, in ascending
 * order, the listing row of each shown row, and m_shownRowOf is its inverse; the inverse is
 * rebuilt whenever m_shown changes, so both lookups stay constant-time. Rebuild fills both from
 * scratch by asking Accepts about every listing row. The listing's notices keep them current
 * instead, shifting stored row numbers and adding or removing only the rows concerned. A new text
 * or program filter, or a data change that would split into too many runs, goes through Refilter,
 * which rebuilds inside one layout change and carries persistent indexes over by their listing
 * rows.
 */
#include "channels/channel_filter_model.h"

#include <algorithm>

#include "channels/channel_table_model.h"
#include "channels/table_cell_id.h"
#include "core/base/row_diff.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"

namespace {

// Beyond this many runs of rows that come or go at once, showing the rows afresh is faster
// for the views than one change per run.
constexpr size_t kMaxRowRuns = 32;

}  // namespace

ChannelFilterModel::ChannelFilterModel(const CTavrinoDoc& doc, ChannelTableModel& listing, QObject* parent)
    : QAbstractProxyModel(parent), m_doc(doc), m_listing(listing) {
    // Rebuild runs before any connection, so the first rowCount is already right. m_text and
    // m_programFilter are empty here, so every listing row is taken.
    setSourceModel(&listing);
    Rebuild();
    // The listing resets, removes and inserts rows, changes data and renames its columns; it
    // never moves rows or changes its layout (a move shows it afresh).
    connect(&listing, &QAbstractItemModel::modelAboutToBeReset, this, &ChannelFilterModel::beginResetModel);
    // Rebuild must run between beginResetModel and endResetModel. Views read rowCount right after
    // endResetModel, and m_shown still holds the old listing's rows until then.
    connect(&listing, &QAbstractItemModel::modelReset, this, [this] {
        Rebuild();
        endResetModel();
    });
    // A layout change in the listing is handled as a full reset here, since after a reorder the
    // stored listing rows in m_shown would no longer point to the same programs.
    connect(&listing, &QAbstractItemModel::layoutAboutToBeChanged, this, &ChannelFilterModel::beginResetModel);
    connect(&listing, &QAbstractItemModel::layoutChanged, this, [this] {
        Rebuild();
        endResetModel();
    });
    // Removal is split in two because beginRemoveRows must be called while m_shown still holds the
    // rows about to go. The range found there is kept in m_removedFirst and m_removedEnd for
    // OnRowsRemoved.
    connect(&listing, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { OnRowsAboutToBeRemoved(first, last); });
    connect(&listing, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { OnRowsRemoved(first, last); });
    // There is no handler for rowsAboutToBeInserted: which new rows show can only be found once
    // Accepts can read them, so their insertion is announced afterwards, one insert per run.
    connect(&listing, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { OnRowsInserted(first, last); });
    connect(&listing, &QAbstractItemModel::dataChanged, this, &ChannelFilterModel::OnDataChanged);
    connect(&listing, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                // Vertical header changes are not forwarded, because the vertical sections here
                // are shown rows, whose numbers differ from the listing's.
                if (orientation == Qt::Horizontal) emit headerDataChanged(orientation, first, last);
            });
    // The listing's rows count too: a hidden row that comes or goes changes the total only.
    for (const QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(this), static_cast<QAbstractItemModel*>(&listing)}) {
        // Each signal is connected for both models, so one change of a shown row can emit
        // shownRowsChanged more than once; receivers just recount.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &ChannelFilterModel::shownRowsChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &ChannelFilterModel::shownRowsChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ChannelFilterModel::shownRowsChanged);
    }
}

// ---- the rows shown ------------------------------------------------------------------------

bool ChannelFilterModel::Accepts(int listingRow) const {
    // With no text and no program filter every row is taken without the bounds checks below;
    // Rebuild only asks about rows below the listing's rowCount.
    if (!IsFiltering()) return true;
    const std::vector<int>& rows = m_listing.rows();
    // rows() maps a listing row to a program index in the document's table of the listing's kind.
    // While filtering, a row outside it, or a program past ProgramCount, is never shown.
    if (listingRow < 0 || size_t(listingRow) >= rows.size()) return false;
    const int program = rows[size_t(listingRow)];
    const TableKind kind = m_listing.Kind();
    if (program < 0 || program >= ProgramCount(m_doc, kind)) return false;
    // The program filter is applied before the text, so a program it refuses stays hidden whatever
    // the text says. With an empty text, exactly the programs it takes are shown.
    if (m_programFilter && !m_programFilter(kind, program)) return false;
    if (m_filter.IsEmpty()) return true;
    // m_filter was built for the character table in use when the text was set. If the listing now
    // shows names in another table, the filter is remade with the same text before matching, which
    // is why m_filter is mutable in this const method.
    if (m_filter.CharTableCode() != m_listing.CharTableCode())
        m_filter = ChannelFilter(m_filter.Text(), m_listing.CharTableCode());
    return m_filter.Matches(ProgramTable(m_doc, kind)[program]);
}

// One Accepts call per listing row. It emits nothing, so callers wrap it in a reset or a layout
// change.
void ChannelFilterModel::Rebuild() {
    m_shown.clear();
    for (int row = 0, count = m_listing.rowCount(); row < count; ++row)
        if (Accepts(row)) m_shown.push_back(row);
    RebuildShownRowOf();
}

void ChannelFilterModel::RebuildShownRowOf() {
    // The map is sized to the listing's current row count, filled with -1, and then each shown
    // position is written at its listing row. Entries of m_shown beyond that size are skipped
    // rather than written out of range.
    m_shownRowOf.assign(size_t(m_listing.rowCount()), -1);
    for (size_t shown = 0; shown < m_shown.size(); ++shown)
        if (m_shown[shown] >= 0 && size_t(m_shown[shown]) < m_shownRowOf.size()) m_shownRowOf[size_t(m_shown[shown])] = int(shown);
}

void ChannelFilterModel::SetFilterText(const QString& text) {
    // Setting the same text again does nothing, not even shownRowsChanged.
    if (text == m_text) return;
    m_text = text;
    // The filter is tied to the listing's current character table; Accepts remakes it if that
    // table changes later.
    m_filter = ChannelFilter(text.toStdString(), m_listing.CharTableCode());
    // One change of the whole layout: taking out or putting back each run of rows one by one
    // would cost the view a pass over all rows per run, thousands of runs for one letter.
    Refilter();
    emit shownRowsChanged();
}

void ChannelFilterModel::SetProgramFilter(ProgramFilter accepts) {
    // An empty std::function clears the second narrowing, and IsFiltering then depends on the text
    // alone.
    m_programFilter = std::move(accepts);
    RefreshProgramFilter();
}

void ChannelFilterModel::RefreshProgramFilter() {
    // Nothing is compared with the previous answers: every row is asked again, even when none
    // changed.
    Refilter();
    emit shownRowsChanged();
}

void ChannelFilterModel::Refilter() {
    // Order matters here. The persistent indexes are read and turned into listing rows before
    // Rebuild changes m_shown, because ListingRow reads m_shown.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<int> listingRows;
    listingRows.reserve(size_t(before.size()));
    for (const QModelIndex& index : before) listingRows.push_back(ListingRow(index.row()));
    Rebuild();
    QModelIndexList after;
    after.reserve(before.size());
    // A persistent index whose listing row is no longer shown gets ShownRow -1, so index() returns
    // an invalid index and the persistent index becomes invalid. Example: a selection on shown row
    // 3, which is listing row 10; after the new text listing row 10 is shown row 1, so the
    // selection moves to row 1.
    for (qsizetype i = 0; i < before.size(); ++i) after << index(ShownRow(listingRows[size_t(i)]), before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int ChannelFilterModel::ListingRow(int shownRow) const {
    // Both lookups answer -1 for any number out of range, so callers can pass -1 through them
    // unchanged.
    return shownRow >= 0 && size_t(shownRow) < m_shown.size() ? m_shown[size_t(shownRow)] : -1;
}

int ChannelFilterModel::ShownRow(int listingRow) const {
    return listingRow >= 0 && size_t(listingRow) < m_shownRowOf.size() ? m_shownRowOf[size_t(listingRow)] : -1;
}

// ---- the listing's notices -----------------------------------------------------------------

void ChannelFilterModel::OnRowsAboutToBeRemoved(int first, int last) {
    // Since m_shown is ascending, the shown rows whose listing rows lie in [first, last] form one
    // contiguous range from lower_bound(first) to upper_bound(last). Example: m_shown {0, 2, 5, 7}
    // with listing rows 2..5 removed gives shown rows 1 and 2.
    m_removedFirst = int(std::lower_bound(m_shown.begin(), m_shown.end(), first) - m_shown.begin());
    m_removedEnd = int(std::upper_bound(m_shown.begin(), m_shown.end(), last) - m_shown.begin());
    if (m_removedFirst < m_removedEnd) beginRemoveRows(QModelIndex(), m_removedFirst, m_removedEnd - 1);
}

void ChannelFilterModel::OnRowsRemoved(int first, int last) {
    // count covers every removed listing row, hidden ones included, since all of them shift the
    // listing rows behind.
    const int count = last - first + 1;
    m_shown.erase(m_shown.begin() + m_removedFirst, m_shown.begin() + m_removedEnd);
    // Every shown row after the removed range had a listing row above last, so it moves up by
    // count. Continuing the example, {0, 7} becomes {0, 3}.
    for (size_t shown = size_t(m_removedFirst); shown < m_shown.size(); ++shown) m_shown[shown] -= count;
    RebuildShownRowOf();
    // endRemoveRows is called only when OnRowsAboutToBeRemoved called beginRemoveRows. The stored
    // range is then reset, so the next removal starts clean.
    if (m_removedFirst < m_removedEnd) endRemoveRows();
    m_removedFirst = m_removedEnd = 0;
}

void ChannelFilterModel::OnRowsInserted(int first, int last) {
    const int count = last - first + 1;
    // The rows after the new ones moved down in the listing.
    const auto after = std::lower_bound(m_shown.begin(), m_shown.end(), first);
    for (auto row = after; row != m_shown.end(); ++row) *row += count;
    // Rebuilt before Accepts and ShowListingRows, so ShownRow already answers for the listing's
    // new size.
    RebuildShownRowOf();
    std::vector<int> found;
    for (int row = first; row <= last; ++row)
        if (Accepts(row)) found.push_back(row);
    ShowListingRows(found);
}

void ChannelFilterModel::ShowListingRows(const std::vector<int>& rows) {
    // RowRuns groups the ascending rows into runs of consecutive numbers, given as (first, last).
    // Each run becomes one beginInsertRows/endInsertRows pair, so views get one notice per run.
    for (const auto& [first, last] : RowRuns(rows)) {
        // The insert position is the number of shown rows below the run's first listing row, which
        // keeps m_shown ascending. Runs come in ascending order, so each position already counts
        // the rows of earlier runs.
        const int at = int(std::lower_bound(m_shown.begin(), m_shown.end(), first) - m_shown.begin());
        beginInsertRows(QModelIndex(), at, at + last - first);
        for (int row = first; row <= last; ++row) m_shown.insert(m_shown.begin() + at + (row - first), row);
        RebuildShownRowOf();
        endInsertRows();
    }
}

void ChannelFilterModel::HideShownRows(const std::vector<int>& rows) {
    const std::vector<std::pair<int, int>> runs = RowRuns(rows);
    // Runs are removed from last to first, so removing one does not shift the shown row numbers of
    // the runs still to go. The rows here are shown row numbers, so each run is directly the range
    // for beginRemoveRows.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        m_shown.erase(m_shown.begin() + run->first, m_shown.begin() + run->second + 1);
        RebuildShownRowOf();
        endRemoveRows();
    }
}

void ChannelFilterModel::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QList<int>& roles) {
    // Nothing happens for an invalid corner. Without filtering no row can come or go, and only the
    // dataChanged below is forwarded.
    if (!topLeft.isValid() || !bottomRight.isValid()) return;
    const int first = topLeft.row(), last = bottomRight.row();
    // A changed program that the text finds now, or no longer finds, comes or goes.
    if (IsFiltering()) {
        std::vector<int> hidden, found;
        for (int row = first; row <= last; ++row) {
            // A row changes only when its shown state differs from Accepts' answer now. hidden
            // collects shown row numbers and found collects listing row numbers, both ascending
            // because rows are visited in order.
            const bool shown = ShownRow(row) >= 0;
            if (shown == Accepts(row)) continue;
            if (shown)
                hidden.push_back(ShownRow(row));
            else
                found.push_back(row);
        }
        // Each run costs the views one insert or remove, so beyond kMaxRowRuns runs one Refilter
        // is used instead. Its layoutChanged makes views read everything again, which is why no
        // dataChanged follows.
        if (RowRuns(hidden).size() + RowRuns(found).size() > kMaxRowRuns) {
            Refilter();
            return;
        }
        // Hiding first uses the shown row numbers taken before any change. ShowListingRows then
        // places rows by listing row, so the hiding does not affect it.
        HideShownRows(hidden);
        ShowListingRows(found);
    }
    // The changed rows still shown form the stretch of m_shown between first and last; rows just
    // inserted fall inside it too. If none of them shows, nothing is emitted.
    const int shownFirst = int(std::lower_bound(m_shown.begin(), m_shown.end(), first) - m_shown.begin());
    const int shownEnd = int(std::upper_bound(m_shown.begin(), m_shown.end(), last) - m_shown.begin());
    if (shownFirst < shownEnd)
        emit dataChanged(index(shownFirst, topLeft.column()), index(shownEnd - 1, bottomRight.column()), roles);
}

// ---- the model -----------------------------------------------------------------------------

QModelIndex ChannelFilterModel::index(int row, int column, const QModelIndex& parent) const {
    // Rows and columns are checked against this model's own counts: the column count is the
    // listing's, and the row count is the number shown. The internal id depends only on row and
    // column, so a cell position always yields the same id.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
    return createIndex(row, column, TableCellId(row, column));
}

QModelIndex ChannelFilterModel::parent(const QModelIndex&) const { return {}; }

// The third argument is ignored: the model is a flat table, so a sibling is simply the cell at row
// and column.
QModelIndex ChannelFilterModel::sibling(int row, int column, const QModelIndex&) const { return index(row, column); }

int ChannelFilterModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

int ChannelFilterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_listing.columnCount();
}

// Only the root has children, and only while some row is shown.
bool ChannelFilterModel::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && !m_shown.empty(); }

QVariant ChannelFilterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The column titles are the listing's, whether a row shows or none.
    if (orientation == Qt::Horizontal) return m_listing.headerData(section, orientation, role);
    // Vertical sections are shown rows, so each is translated to its listing row before the
    // listing's header is asked.
    return m_listing.headerData(ListingRow(section), orientation, role);
}

QModelIndex ChannelFilterModel::mapToSource(const QModelIndex& proxyIndex) const {
    // Indexes of other models are refused, so a listing index passed here by mistake is not read
    // as a shown row.
    if (!proxyIndex.isValid() || proxyIndex.model() != this) return {};
    return m_listing.index(ListingRow(proxyIndex.row()), proxyIndex.column());
}

QModelIndex ChannelFilterModel::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    // A hidden listing row maps to ShownRow -1, and index() then returns an invalid index.
    return index(ShownRow(sourceIndex.row()), sourceIndex.column());
}
