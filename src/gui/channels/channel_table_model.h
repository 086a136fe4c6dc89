// The channel list's table model: the rows of a listing (table positions of the TV or the
// radio table), with cell texts formatted from the document when they are shown. Nothing is
// kept per row beyond the program's table position and its number in the "Index" column.
//
// The rows follow the document's change notices: rows of removed programs go, new ones
// come, the rows of changed programs are repainted; after a move (or many runs of rows) the listing is
// shown afresh, and the view puts the selection and its place back with the programs
// (RowsFollowed).
//
// Rows can be dragged (mimeData: the rows and their programs, see channel_drag.h); a drop of
// the model's own rows tells the row it was dropped on (rowsDropped), whose command moves them.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "core/document/table_change.h"
#include "core/listing/channel_listing.h"

class CTavrinoDoc;
class DocumentSignals;

class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChannelTableModel(DocumentSignals& notices, QObject* parent = nullptr);

    // Shows a listing of the TV or radio table afresh.
    void SetListing(const ChannelListing& listing, TableKind kind);
    const ChannelListing& Listing() const { return m_listing; }
    TableKind Kind() const { return m_kind; }
    // The character set the names are shown in, fixed for one listing.
    int CharTableCode() const { return m_nCharTableCode; }
    // Lists nothing; the columns stay.
    void clearRows();

    const std::vector<int>& rows() const { return m_rows; }

    // While a reset shows the listing afresh after an edit that moved rows, or changed too many
    // to follow one by one: the new row of each old row (-1 for one that went), so that the view keeps
    // the user's place and selection. Empty for a new listing.
    const std::vector<int>& RowsFollowed() const { return m_rowsFollowed; }

    // Every cell has an internal id of its own (see TableCellId).
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // A drop of this model's rows: on a row (`parent`, or `row` between rows), or below the
    // last row (no row: -1).
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    // Rows of this listing (ascending) were dropped on row targetRow; -1 below the last row.
    void rowsDropped(const std::vector<int>& rows, int targetRow);

private:
    void Relist();
    QStringList ColumnTitles() const;
    void UpdateTitles();
    void OnTablesChanged(const std::vector<TableChange>& changes);
    bool Concerns(const std::vector<TableChange>& changes) const;
    void Renumber(int firstRow);
    void RepaintChangedPrograms(TableId table, const std::vector<TableChange>& changes);

    const CTavrinoDoc& m_doc;
    ChannelListing m_listing;
    TableKind m_kind = TableKind::TV;
    int m_nCharTableCode = 1;          // of the names, fixed for one listing
    QStringList m_titles;
    std::vector<int> m_rows;           // row r shows program m_rows[r] of the current table
    std::vector<int> m_numbers;        // the "Index" text of each row
    uint64_t m_generation = 0;         // the document's notices the rows are up to date with
    std::vector<int> m_rowsFollowed;
};
