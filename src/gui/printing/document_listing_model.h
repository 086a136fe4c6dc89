// A channel listing of the document as a read-only table model, with the cells the channel
// list shows: what the command-line tool prints where the editor prints its list.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/records/table_kind.h"

class CTavrinoDoc;

class DocumentListingModel : public QAbstractTableModel {
public:
    // `rows`: table indexes of the TV or radio table, as a listing returns them.
    DocumentListingModel(const CTavrinoDoc& doc, TableKind kind, std::vector<int> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const CTavrinoDoc& m_doc;
    TableKind m_kind;
    std::vector<int> m_rows;
    int m_nCharTableCode;
};
