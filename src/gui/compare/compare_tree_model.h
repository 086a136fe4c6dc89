// The compared database's tree: its satellites, transponders and favourite groups as the
// navigation tree shows them (NavigationTreeModel), with the comparison's marks on the
// satellites and transponders (a colour, a sign before the label, and the mark's meaning as
// the tool tip and the screen reader's description). Satellites and transponders are dragged
// as records to copy (copy_drag.h); nothing is dropped here.
#pragma once

#include <QIdentityProxyModel>

#include "tree/navigation_tree_model.h"

class CompareMarks;
class CTavrinoDoc;

class CompareTreeModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    CompareTreeModel(const CTavrinoDoc& there, NavigationTreeModel& tree, const CompareMarks& marks,
                     QObject* parent = nullptr);

    NavigationTreeModel::Node NodeAt(const QModelIndex& index) const { return m_tree.NodeAt(mapToSource(index)); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) const override { return false; }
    bool dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) override { return false; }

private:
    void OnMarksChanged();

    const CTavrinoDoc& m_there;
    NavigationTreeModel& m_tree;
    const CompareMarks& m_marks;
};
