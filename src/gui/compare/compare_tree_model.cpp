/*
 * An identity proxy over the other database's navigation tree that adds the comparison's marks to
 * satellite and transponder nodes only. It reads the other side's marks and fields from
 * CompareMarks. It limits dragging to those nodes and encodes a drag as a CopyChoice. On
 * marksChanged it announces every satellite row and each satellite's transponder rows again, for
 * the roles that show marks.
 */
#include "compare/compare_tree_model.h"

#include "compare/compare_marks.h"
#include "compare/copy_drag.h"

namespace {
// The tree shows the other database, so an Only mark reads "Only in the other database".
constexpr CompareMarks::Side kThere = CompareMarks::Side::There;
}

CompareTreeModel::CompareTreeModel(const CTavrinoDoc& there, NavigationTreeModel& tree, const CompareMarks& marks,
                                   QObject* parent)
    : QIdentityProxyModel(parent), m_there(there), m_tree(tree), m_marks(marks) {
    // NodeAt maps through this source, so the source is set before any index is asked for.
    setSourceModel(&tree);
    connect(&marks, &CompareMarks::marksChanged, this, &CompareTreeModel::OnMarksChanged);
}

// The marks of every satellite and transponder node may have changed: one notice per level.
void CompareTreeModel::OnMarksChanged() {
    const QModelIndex antenna = mapFromSource(m_tree.RootIndex(NavigationTreeModel::kRootAntenna));
    // These are the same roles that IsMarkRole accepts.
    const QList<int> roles = {Qt::DisplayRole, Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole};
    const int satellites = rowCount(antenna);
    // Transponders sit under satellites, so with no satellites there is nothing to announce.
    if (satellites == 0) return;
    // One range for each parent, because a dataChanged range must lie under a single parent.
    emit dataChanged(index(0, 0, antenna), index(satellites - 1, 0, antenna), roles);
    for (int s = 0; s < satellites; ++s) {
        const QModelIndex satellite = index(s, 0, antenna);
        if (const int transponders = rowCount(satellite); transponders > 0)
            emit dataChanged(index(0, 0, satellite), index(transponders - 1, 0, satellite), roles);
    }
}

QVariant CompareTreeModel::data(const QModelIndex& index, int role) const {
    const QVariant value = QIdentityProxyModel::data(index, role);
    // Roles that show no mark pass through unchanged for every node.
    if (!CompareMarks::IsMarkRole(role)) return value;
    const NavigationTreeModel::Node node = NodeAt(index);
    if (node.kind == NavigationTreeModel::kNodeSatellite)
        return CompareMarks::MarkedValue(kThere, m_marks.SatelliteMark(kThere, node.index),
                                         m_marks.SatelliteFields(kThere, node.index), role, value);
    if (node.kind == NavigationTreeModel::kNodeTransponder)
        return CompareMarks::MarkedValue(kThere, m_marks.TransponderMark(kThere, node.index),
                                         m_marks.TransponderFields(kThere, node.index), role, value);
    return value;
}

Qt::ItemFlags CompareTreeModel::flags(const QModelIndex& index) const {
    // No node takes drops or edits, whatever the navigation model allows.
    Qt::ItemFlags f = QIdentityProxyModel::flags(index) & ~Qt::ItemIsDropEnabled & ~Qt::ItemIsEditable;
    const NavigationTreeModel::Node node = NodeAt(index);
    if (node.kind == NavigationTreeModel::kNodeSatellite || node.kind == NavigationTreeModel::kNodeTransponder)
        f |= Qt::ItemIsDragEnabled;
    else
        f &= ~Qt::ItemIsDragEnabled;
    return f;
}

QStringList CompareTreeModel::mimeTypes() const { return {kDatabaseCopyMimeType}; }

QMimeData* CompareTreeModel::mimeData(const QModelIndexList& indexes) const {
    CopyChoice choice;
    for (const QModelIndex& index : indexes) {
        const NavigationTreeModel::Node node = NodeAt(index);
        if (node.kind == NavigationTreeModel::kNodeSatellite) choice.satellites.push_back(node.index);
        else if (node.kind == NavigationTreeModel::kNodeTransponder) choice.transponders.push_back(node.index);
    }
    // A selection with nothing to copy gives nullptr; SelectedChoice then decodes that to an empty
    // choice.
    if (choice.satellites.empty() && choice.transponders.empty()) return nullptr;
    return EncodeCopyDrag(choice, m_there);
}
