/*
 * Serves the channel list's cells on demand from the document. setListing replaces titles, row
 * map, table kind and character set in one model reset. data looks each row's program up in the TV
 * or radio table only when a view asks: column 0 is the row number, column 1 the decoded name, and
 * the rest come from FormatCell.
 */
#include "channel_table_model.h"

#include <string>

#include "channel_listing.h"
#include "display_names.h"
#include "records.h"
#include "tavrino_doc.h"

ChannelTableModel::ChannelTableModel(const CTavrinoDoc& doc, QObject* parent)
    : QAbstractTableModel(parent), m_doc(doc) {}

void ChannelTableModel::setListing(const QStringList& titles, std::vector<int> rows, int bRadio, int charTableCode) {
    beginResetModel();
    m_titles = titles;
    m_anRowProgram = std::move(rows);
    m_bRadio = bRadio;
    m_nCharTableCode = charTableCode;
    endResetModel();
}

void ChannelTableModel::clearRows() {
    if (m_anRowProgram.empty()) return;
    // The empty case returns early because rows 0 to -1 would be no valid range for
    // beginRemoveRows.
    beginRemoveRows(QModelIndex(), 0, int(m_anRowProgram.size()) - 1);
    m_anRowProgram.clear();
    endRemoveRows();
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_anRowProgram.size());
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kChannelColumnCount;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_anRowProgram.size())) return {};
    // Every role but alignment and display gives no value, so cells show centred text only.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};

    const int column = index.column();
    // The first column counts rows from 1 and needs no program, so it still shows when the program
    // index no longer fits the table.
    if (column == 0) return QString::number(index.row() + 1);
    const int program = m_anRowProgram[size_t(index.row())];
    if (program < 0 || program >= ProgramCount(m_doc, m_bRadio)) return {};   // table shrank since the listing
    const PROGRAM_STRUCT& p = ProgramTable(m_doc, m_bRadio)[program];
    if (column == 1) return QString::fromStdString(NameToUtf8(p.acName, sizeof p.acName, m_nCharTableCode));
    return QString::fromStdString(FormatCell(column, p));
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole && section >= 0 && section < m_titles.size()) return m_titles[section];
    return {};
}
