#include "channel_filter_model.h"

#include "channel_listing.h"
#include "channel_table_model.h"
#include "tavrino_doc.h"

ChannelFilterModel::ChannelFilterModel(const CTavrinoDoc& doc, ChannelTableModel& listing, QObject* parent)
    : QSortFilterProxyModel(parent), m_doc(doc), m_listing(listing) {
    setSourceModel(&listing);
    // Rows follow edits (a renamed channel comes or goes); the listing's order is never sorted.
    setDynamicSortFilter(true);
    // The listing's rows count too: a hidden row that comes or goes changes the total only.
    // The proxy takes each of the listing's notices before these connections see it.
    for (const QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(this), static_cast<QAbstractItemModel*>(&listing)}) {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &ChannelFilterModel::shownRowsChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &ChannelFilterModel::shownRowsChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ChannelFilterModel::shownRowsChanged);
    }
}

void ChannelFilterModel::SetFilterText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    m_filter = ChannelFilter(text.toStdString(), m_listing.CharTableCode());
    // One change of the whole layout: taking out or putting back each run of rows one by one
    // would cost the view a pass over all rows per run, thousands of runs for one letter.
    invalidate();
    emit shownRowsChanged();
}

int ChannelFilterModel::ListingRow(int shownRow) const {
    if (shownRow < 0 || shownRow >= rowCount()) return -1;
    return IsFiltering() ? mapToSource(index(shownRow, 0)).row() : shownRow;
}

int ChannelFilterModel::ShownRow(int listingRow) const {
    if (listingRow < 0 || listingRow >= m_listing.rowCount()) return -1;
    return IsFiltering() ? mapFromSource(m_listing.index(listingRow, 0)).row() : listingRow;
}

bool ChannelFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (m_filter.IsEmpty()) return true;
    const std::vector<int>& rows = m_listing.rows();
    if (sourceRow < 0 || size_t(sourceRow) >= rows.size()) return false;
    const int program = rows[size_t(sourceRow)];
    const int bRadio = m_listing.bRadio();
    if (program < 0 || program >= ProgramCount(m_doc, bRadio)) return false;
    if (m_filter.CharTableCode() != m_listing.CharTableCode())
        m_filter = ChannelFilter(m_filter.Text(), m_listing.CharTableCode());
    return m_filter.Matches(ProgramTable(m_doc, bRadio)[program]);
}
