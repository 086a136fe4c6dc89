// The compared database's channel list: the rows of its listing (ChannelTableModel) with the
// comparison's marks (a colour, a sign before the number, and the mark's meaning as the tool
// tip and the screen reader's description), narrowed to the marked rows while "only the
// differences" is on. Its rows are dragged as programs to copy (copy_drag.h); nothing is
// dropped here.
#pragma once

#include <QSortFilterProxyModel>
#include <cstdint>
#include <vector>

class ChannelTableModel;
class CompareMarks;
class CTavrinoDoc;

class CompareListModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    CompareListModel(const CTavrinoDoc& there, ChannelTableModel& listing, const CompareMarks& marks,
                     QObject* parent = nullptr);

    void SetOnlyDifferences(bool on);
    bool OnlyDifferences() const { return m_onlyDifferences; }
    // The program (position in the listing's table) of a row of this model; -1 for none.
    int ProgramAt(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) const override { return false; }
    bool dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) override { return false; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void OnMarksChanged();
    // The mark and fields a listing row shows, as one value.
    uint32_t MarkKey(int sourceRow) const;
    void RememberMarks();

    const CTavrinoDoc& m_there;
    ChannelTableModel& m_listing;
    const CompareMarks& m_marks;
    bool m_onlyDifferences = false;
    // Per listing row, the MarkKey it was last shown with: a new comparison repaints the rows
    // whose marks it changed, not the whole list.
    std::vector<uint32_t> m_shownMarks;
};
