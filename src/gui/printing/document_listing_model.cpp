/*
 * Serves a fixed list of table indexes as a read-only flat table. Column 0 numbers the rows from
 * 1, column 1 is the program's name decoded with the character table the document had when the
 * model was made, and the other columns come from FormatCell. Only DisplayRole answers.
 */
#include "printing/document_listing_model.h"

#include <utility>

#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"
#include "core/names/display_names.h"

DocumentListingModel::DocumentListingModel(const CTavrinoDoc& doc, TableKind kind, std::vector<int> rows,
                                           QObject* parent)
    : QAbstractTableModel(parent),
      m_doc(doc),
      m_kind(kind),
      m_rows(std::move(rows)),
      m_nCharTableCode(doc.CurrentCharTableCode()) {}

int DocumentListingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DocumentListingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kChannelColumnCount;
}

QVariant DocumentListingModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(m_rows.size())) return {};
    if (index.column() == 0) return QString::number(index.row() + 1);
    const int program = m_rows[size_t(index.row())];
    // The row number above is the position in the listing, not the table index: rows {7, 3} show 1
    // and 2. An index outside the table's current count gives an empty cell.
    if (program < 0 || program >= ProgramCount(m_doc, m_kind)) return {};
    const PROGRAM_STRUCT& p = ProgramTable(m_doc, m_kind)[program];
    if (index.column() == 1) return QString::fromStdString(NameToUtf8(p.acName, sizeof p.acName, m_nCharTableCode));
    return QString::fromStdString(FormatCell(index.column(), p));
}
