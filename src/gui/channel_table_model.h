// The channel list's table model: the rows of the row map, with cell texts formatted from the
// document when they are shown. Nothing is stored per row beyond the program's table index.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class CTavrinoDoc;

class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChannelTableModel(const CTavrinoDoc& doc, QObject* parent = nullptr);

    // Replaces the column titles and the rows (table indexes of the TV or radio table).
    void setListing(const QStringList& titles, std::vector<int> rows, int bRadio, int charTableCode);
    // Removes every row; the columns stay.
    void clearRows();

    const std::vector<int>& rows() const { return m_anRowProgram; }
    int bRadio() const { return m_bRadio; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const CTavrinoDoc& m_doc;
    QStringList m_titles;
    std::vector<int> m_anRowProgram;   // row r shows program m_anRowProgram[r]
    int m_bRadio = 0;
    int m_nCharTableCode = 1;          // of the names, fixed for one listing
};
