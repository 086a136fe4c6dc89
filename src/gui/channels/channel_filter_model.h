// The channel list as the find box narrows it: the rows of the listing (ChannelTableModel)
// whose programs the typed text finds (ChannelFilter), in the listing's order. The "Index"
// column keeps each row's number in the whole listing. Without a text every row shows, and a
// shown row is the listing row of the same number.
//
// The text stays when the listing changes (another tree node, TV or radio): the new listing
// shows narrowed at once. Rows follow the listing: a row that comes or goes, or whose program
// changed so that the text finds it or no longer does, comes or goes here too, as one change
// of the rows concerned; a new text shows the rows afresh as one change of the layout.
//
// Every cell has an internal id of its own (TableCellId): the selection and assistive tools
// keep persistent indexes of this model, which then stay cheap to follow.
#pragma once

#include <QAbstractProxyModel>
#include <functional>
#include <vector>

#include "core/listing/channel_filter.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;
class ChannelTableModel;

class ChannelFilterModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    ChannelFilterModel(const CTavrinoDoc& doc, ChannelTableModel& listing, QObject* parent = nullptr);

    void SetFilterText(const QString& text);
    const QString& FilterText() const { return m_text; }
    // A second narrowing beside the text (a comparison's "only differences"): only the rows
    // whose program (kind, table position) `accepts` takes; none for every program.
    // RefreshProgramFilter shows the rows afresh when its answers changed.
    using ProgramFilter = std::function<bool(TableKind kind, int program)>;
    void SetProgramFilter(ProgramFilter accepts);
    void RefreshProgramFilter();
    bool IsFiltering() const { return !m_text.isEmpty() || m_programFilter; }

    // The listing row of a shown row, and the shown row of a listing row; -1 for none.
    int ListingRow(int shownRow) const;
    int ShownRow(int listingRow) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

signals:
    // The text, or the rows shown, changed.
    void shownRowsChanged();

private:
    bool Accepts(int listingRow) const;
    // The rows shown afresh from the listing and the text.
    void Rebuild();
    void RebuildShownRowOf();
    // A new text, or too many rows that come and go: the rows afresh as one layout change,
    // the persistent indexes following their listing rows.
    void Refilter();

    // The listing's notices.
    void OnRowsAboutToBeRemoved(int first, int last);
    void OnRowsRemoved(int first, int last);
    void OnRowsInserted(int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    // Shows the listing rows `rows` (ascending, none shown yet); hides the shown rows `rows`.
    void ShowListingRows(const std::vector<int>& rows);
    void HideShownRows(const std::vector<int>& rows);

    const CTavrinoDoc& m_doc;
    ChannelTableModel& m_listing;
    QString m_text;
    ProgramFilter m_programFilter;
    // For the set the listing shows its names in; made anew when that set changes.
    mutable ChannelFilter m_filter;
    std::vector<int> m_shown;        // the listing row of each shown row, ascending
    std::vector<int> m_shownRowOf;   // the shown row of each listing row; -1 when hidden
    int m_removedFirst = 0, m_removedEnd = 0;   // shown rows going with the listing's removal
};
