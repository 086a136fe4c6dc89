// The channel list as the find box narrows it: the rows of the listing (ChannelTableModel)
// whose programs the typed text finds (ChannelFilter), in the listing's order. The "Index"
// column keeps each row's number in the whole listing. Without a text every row shows, and a
// shown row is the listing row of the same number.
//
// The text stays when the listing changes (another tree node, TV or radio): the new listing
// shows narrowed at once.
#pragma once

#include <QSortFilterProxyModel>

#include "channel_filter.h"

class CTavrinoDoc;
class ChannelTableModel;

class ChannelFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    ChannelFilterModel(const CTavrinoDoc& doc, ChannelTableModel& listing, QObject* parent = nullptr);

    void SetFilterText(const QString& text);
    const QString& FilterText() const { return m_text; }
    bool IsFiltering() const { return !m_text.isEmpty(); }

    // The listing row of a shown row, and the shown row of a listing row; -1 for none.
    int ListingRow(int shownRow) const;
    int ShownRow(int listingRow) const;

signals:
    // The text, or the rows shown, changed.
    void shownRowsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const CTavrinoDoc& m_doc;
    ChannelTableModel& m_listing;
    QString m_text;
    // For the set the listing shows its names in; made anew when that set changes.
    mutable ChannelFilter m_filter;
};
