/*
 * Presents the document's tables as a tree model. Four roots sit at the top, satellites under the
 * antenna root, each satellite's transponders under it, and the favourite groups under the FAV
 * root. An index's internal pointer names its parent: null for a root, m_antennaTag for a
 * satellite, m_favTag for a group, and the parent's SatelliteNode for a transponder, so NodeAt
 * decodes any index without a search. Rebuild resets the whole model; OnTablesChanged follows
 * table changes with row removals, moves and inserts, so views keep their places, and relabels
 * what changed. m_following is true while either runs, and changesFollowed tells views when it
 * ends. Channel rows dropped on a group node are passed on as programsDropped.
 */
#include "tree/navigation_tree_model.h"

#include <QIcon>
#include <QMimeData>
#include <algorithm>
#include <numeric>

#include "common/channel_drag.h"
#include "common/document_signals.h"
#include "common/message_text.h"
#include "core/base/row_diff.h"
#include "core/document/tavrino_doc.h"
#include "core/names/display_names.h"
#include "printing/node_icons.h"

namespace {

// Images of the nodes (node_icons.h).
constexpr int kImageFolder = 1, kImageFolderOpen = 2, kImageTransponder = 3, kImageTransponderSelected = 4;
// Indexed by root row, so it needs one entry for each of the four roots that rowCount reports.
constexpr int kRootImages[4] = {5, 6, 7, 8};

}  // namespace

NavigationTreeModel::NavigationTreeModel(DocumentSignals& notices, QObject* parent)
    : QAbstractItemModel(parent), m_doc(notices.Document()) {
    connect(&notices, &DocumentSignals::documentReset, this, &NavigationTreeModel::Rebuild);
    connect(&notices, &DocumentSignals::tablesChanged, this, &NavigationTreeModel::OnTablesChanged);
    // Built at once, so the model matches the document as it stands before any signal arrives.
    Rebuild();
}

NavigationTreeModel::~NavigationTreeModel() = default;

// ---- what the nodes stand for -------------------------------------------------------------

NavigationTreeModel::Node NavigationTreeModel::NodeAt(const QModelIndex& index) const {
    // Invalid indexes and indexes of other models give an empty Node, which data() treats as
    // kNodeNone.
    if (!index.isValid() || index.model() != this) return {};
    const void* parentTag = index.internalPointer();
    const int row = index.row();
    if (parentTag == nullptr) return {kNodeRoot, row, -1, -1};
    if (parentTag == &m_antennaTag) return {kNodeSatellite, row, row, -1};
    if (parentTag == &m_favTag) return {kNodeFavGroup, row, -1, -1};
    const auto* satellite = static_cast<const SatelliteNode*>(parentTag);
    // A transponder's index is its table position, not its row: row 2 of a satellite whose
    // transponders are {5, 9, 14} gives index 14, with row 2 kept beside it.
    return {kNodeTransponder, satellite->transponders[size_t(row)], satellite->row, row};
}

QModelIndex NavigationTreeModel::RootIndex(int root) const { return index(root, 0); }
QModelIndex NavigationTreeModel::SatelliteIndex(int satellite) const { return index(satellite, 0, RootIndex(kRootAntenna)); }
QModelIndex NavigationTreeModel::TransponderIndex(int satellite, int row) const {
    return index(row, 0, SatelliteIndex(satellite));
}
QModelIndex NavigationTreeModel::FavGroupIndex(int group) const { return index(group, 0, RootIndex(kRootFavList)); }

int NavigationTreeModel::TransponderNodeCount(int satellite) const {
    return satellite >= 0 && satellite < SatelliteNodeCount() ? int(m_satellites[size_t(satellite)]->transponders.size())
                                                              : 0;
}

// ---- QAbstractItemModel ------------------------------------------------------------------

QModelIndex NavigationTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Checking against rowCount means no index is made for a row the parent does not have. For
    // example, the two roots without children give none.
    if (row < 0 || column != 0 || row >= rowCount(parent)) return {};
    if (!parent.isValid()) return createIndex(row, 0, nullptr);
    const Node node = NodeAt(parent);
    // Only the antenna and FAV roots have rows, so any other root never reaches this point.
    if (node.kind == kNodeRoot)
        return createIndex(row, 0, node.index == kRootAntenna ? &m_antennaTag : &m_favTag);
    return createIndex(row, 0, m_satellites[size_t(node.index)].get());
}

QModelIndex NavigationTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    const void* parentTag = child.internalPointer();
    if (parentTag == nullptr) return {};
    if (parentTag == &m_antennaTag) return createIndex(kRootAntenna, 0, nullptr);
    if (parentTag == &m_favTag) return createIndex(kRootFavList, 0, nullptr);
    // A transponder's parent row comes from SatelliteNode::row. This is why every removal, move
    // and insert of satellites renumbers row.
    return createIndex(static_cast<const SatelliteNode*>(parentTag)->row, 0, &m_antennaTag);
}

int NavigationTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return 4;
    if (parent.column() != 0) return 0;
    const Node node = NodeAt(parent);
    switch (node.kind) {
        case kNodeRoot:
            if (node.index == kRootAntenna) return SatelliteNodeCount();
            // Group nodes exist only while a database is loaded. Without one the satellite list is
            // empty too, so the tree is just the four roots.
            if (node.index == kRootFavList) return m_loaded ? kFavGroupCount : 0;
            return 0;
        case kNodeSatellite: return TransponderNodeCount(node.index);
        default: return 0;
    }
}

int NavigationTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant NavigationTreeModel::data(const QModelIndex& index, int role) const {
    const Node node = NodeAt(index);
    if (node.kind == kNodeNone) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (node.kind) {
            case kNodeRoot: return MessageText(g_pszTreeRootNames[node.index]);
            case kNodeSatellite: return m_satellites[size_t(node.index)]->label;
            case kNodeTransponder: {
                // Made when first shown: most satellites stay collapsed.
                QString& label = m_satellites[size_t(node.satellite)]->labels[size_t(node.row)];
                if (label.isNull()) label = TransponderLabel(node.index, node.row + 1);
                return label;
            }
            case kNodeFavGroup: return m_favLabels[size_t(node.index)];
            case kNodeNone: break;
        }
    }
    if (role == Qt::DecorationRole) {
        switch (node.kind) {
            // Roots use the same image open and closed.
            case kNodeRoot: return NodeIcon(kRootImages[node.index], kRootImages[node.index]);
            case kNodeTransponder: return NodeIcon(kImageTransponder, kImageTransponderSelected);
            default: return NodeIcon(kImageFolder, kImageFolderOpen);
        }
    }
    return {};
}

Qt::ItemFlags NavigationTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only favourite group nodes take drops.
    return NodeAt(index).kind == kNodeFavGroup ? flags | Qt::ItemIsDropEnabled : flags;
}

// ---- drops on favourite groups -----------------------------------------------------------

QStringList NavigationTreeModel::mimeTypes() const { return {kChannelRowsMimeType}; }

// A drop on the node itself: the group is the node's own, whatever its label says.
bool NavigationTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                          const QModelIndex& parent) const {
    // A row below 0 means the drop landed on the node itself, not between its children. Data that
    // DecodeChannelDrag cannot read is refused.
    return row < 0 && NodeAt(parent).kind == kNodeFavGroup && DecodeChannelDrag(data, m_doc).has_value();
}

bool NavigationTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                       const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    // canDropMimeData has just decoded the same data, so the optional holds a value here.
    const ChannelDrag drag = *DecodeChannelDrag(data, m_doc);
    emit programsDropped(NodeAt(parent).index, drag.kind, drag.programs);
    return true;
}

// ---- labels ------------------------------------------------------------------------------

QString NavigationTreeModel::SatelliteLabel(int satellite, bool allowShortForm) const {
    const std::string label = FormatSatelliteLabel(m_doc.astSatellite[satellite], satellite, allowShortForm);
    // The label's bytes are read through the document's current character table, as the stored
    // names are.
    return QString::fromStdString(NameToUtf8(label.c_str(), label.size(), m_doc.CurrentCharTableCode()));
}

QString NavigationTreeModel::TransponderLabel(int transponder, int number) const {
    return QString::fromStdString(FormatTransponderLabel(m_doc.astTransponder[transponder], number));
}

QString NavigationTreeModel::FavGroupLabel(int group) const {
    return QString::fromStdString(
        NameToUtf8(m_doc.stBoxInfo.aucFavReName[group], kFavNameLength, m_doc.CurrentCharTableCode()));
}

// The transponders of each satellite node, in table order: a transponder whose satellite
// index names no satellite of the table (253, 254, 200 or more) belongs to none.
std::vector<std::vector<int>> NavigationTreeModel::TranspondersBySatellite() const {
    std::vector<std::vector<int>> children(m_satellites.size());
    // The header's count is clamped, so a negative or oversized count never indexes past
    // astTransponder.
    const int count = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    for (int t = 0; t < count; ++t) {
        const uint32_t owner = uiSatIndex(m_doc.astTransponder[t]);
        // The owner must be a valid satellite index and also have a node. Any other transponder is
        // left out of every satellite.
        if (owner < uint32_t(kMaxSatellites) && owner < children.size()) children[owner].push_back(t);
    }
    return children;
}

// ---- building and following the document ------------------------------------------------

void NavigationTreeModel::Rebuild() {
    // Set before the reset, so a selection change that the reset causes is seen while m_following
    // is still true.
    m_following = true;
    beginResetModel();
    m_loaded = m_doc.bDataLoaded != 0;
    m_satellites.clear();
    m_transponderCount = 0;
    if (m_loaded) {
        // A header count outside 0 to kSatelliteCapacity is clamped the same way the transponder
        // count is.
        const int satellites = std::clamp<int>(m_doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity);
        for (int s = 0; s < satellites; ++s) {
            auto node = std::make_unique<SatelliteNode>();
            node->row = s;
            // After a load, every satellite shows the short form of its label.
            node->label = SatelliteLabel(s, true);
            m_satellites.push_back(std::move(node));
        }
        std::vector<std::vector<int>> children = TranspondersBySatellite();
        for (size_t s = 0; s < m_satellites.size(); ++s) {
            SatelliteNode& node = *m_satellites[s];
            node.transponders = std::move(children[s]);
            // Every transponder label starts null and is made on first display.
            node.labels.assign(node.transponders.size(), QString());
        }
        // The count that the next transponder remap is taken against.
        m_transponderCount = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
        for (int g = 0; g < kFavGroupCount; ++g) m_favLabels[size_t(g)] = FavGroupLabel(g);
    }
    endResetModel();
    m_following = false;
    emit changesFollowed();
}

void NavigationTreeModel::OnTablesChanged(const std::vector<TableChange>& changes) {
    // An unloaded document has no nodes to follow, and changesFollowed is not emitted.
    if (!m_loaded) return;
    m_following = true;
    // RelabelFavGroup ignores groups outside the table, so a change range past the last group is
    // harmless.
    for (const TableChange& change : changes)
        if (change.table == TableId::FavNames)
            for (int g = change.first; g < change.first + change.count; ++g) RelabelFavGroup(g);
    if (Touches(TableId::Satellites, changes) || Touches(TableId::Transponders, changes)) {
        bool satellitesRebuilt = false;
        FollowSatellites(changes, satellitesRebuilt);
        // Rebuild clears m_following, so it still being true means the satellite nodes were
        // followed step by step, not reset.
        if (m_following) {   // not rebuilt afresh
            std::vector<bool> structureChanged(m_satellites.size(), false);
            FollowTransponders(changes, structureChanged);
            Relabel(changes, satellitesRebuilt, structureChanged);
        }
    }
    // Rebuild has already cleared m_following and emitted changesFollowed, so emitting here would
    // repeat it.
    if (!m_following) return;   // a rebuild has told already
    m_following = false;
    emit changesFollowed();
}

// Satellite nodes go, move and come with their records; a node keeps its transponder nodes.
void NavigationTreeModel::FollowSatellites(const std::vector<TableChange>& changes, bool& rebuilt) {
    // Unless Touches(Satellites, changes, true) holds, the satellite nodes stay as they are and
    // only their labels may change.
    if (!Touches(TableId::Satellites, changes, true)) return;
    const int oldCount = SatelliteNodeCount();
    const int newCount = std::clamp<int>(m_doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity);
    std::vector<int> oldItems(static_cast<size_t>(oldCount)), newItems(static_cast<size_t>(newCount));
    std::iota(oldItems.begin(), oldItems.end(), 0);
    std::iota(newItems.begin(), newItems.end(), 0);
    // The old rows 0 to oldCount-1 are mapped through RemapIndexes and compared with the new rows
    // 0 to newCount-1. The diff gives removals, moves and inserts, or a reset when too much
    // differs.
    const RowDiff diff = DiffRows(oldItems, RemapIndexes(TableId::Satellites, oldCount, changes), newItems);
    if (diff.reset) {
        // Marked first, so OnTablesChanged skips the step-by-step following after this Rebuild.
        rebuilt = true;
        Rebuild();   // also ends the following
        return;
    }
    const QModelIndex antenna = RootIndex(kRootAntenna);

    std::vector<std::pair<int, int>> removed = RowRuns(diff.removedRows);
    // Runs are removed last first, so earlier runs keep their row numbers. If rows 5 to 6 go
    // before rows 1 to 2, rows 1 and 2 have not shifted.
    for (auto run = removed.rbegin(); run != removed.rend(); ++run) {
        beginRemoveRows(antenna, run->first, run->second);
        m_satellites.erase(m_satellites.begin() + run->first, m_satellites.begin() + run->second + 1);
        // Rows are renumbered inside each removal, because parent() of a transponder reads its
        // satellite's row.
        for (size_t s = 0; s < m_satellites.size(); ++s) m_satellites[s]->row = int(s);
        endRemoveRows();
    }
    if (!diff.movedTo.empty()) {
        emit layoutAboutToBeChanged({QPersistentModelIndex(antenna)});
        std::vector<std::unique_ptr<SatelliteNode>> moved(m_satellites.size());
        // movedTo[s] is the new row of the node now at s; each node keeps its transponder children
        // as it moves.
        for (size_t s = 0; s < m_satellites.size(); ++s) moved[size_t(diff.movedTo[s])] = std::move(m_satellites[s]);
        m_satellites = std::move(moved);
        for (size_t s = 0; s < m_satellites.size(); ++s) m_satellites[s]->row = int(s);
        // Persistent satellite indexes, such as a view's current one, are moved to their nodes'
        // new rows.
        const QModelIndexList persistent = persistentIndexList();
        for (const QModelIndex& index : persistent)
            if (index.internalPointer() == &m_antennaTag)
                changePersistentIndex(index, createIndex(diff.movedTo[size_t(index.row())], 0, &m_antennaTag));
        emit layoutChanged({QPersistentModelIndex(antenna)});
    }
    // New satellite nodes come without transponders; those follow with the transponders.
    const bool appended = diff.insertedRows.empty() || diff.insertedRows.front() >= newCount - int(diff.insertedRows.size());
    for (const auto& [first, last] : RowRuns(diff.insertedRows)) {
        beginInsertRows(antenna, first, last);
        for (int s = first; s <= last; ++s) {
            auto node = std::make_unique<SatelliteNode>();
            node->longLabel = appended;
            node->label = SatelliteLabel(s, !appended);
            // The new node starts with no transponders; FollowTransponders gives it its children.
            m_satellites.insert(m_satellites.begin() + s, std::move(node));
        }
        for (size_t s = 0; s < m_satellites.size(); ++s) m_satellites[s]->row = int(s);
        endInsertRows();
    }
    // Removals, moves or inserts in the middle report the satellites as rebuilt, so Relabel turns
    // every satellite label back to its short form.
    rebuilt = !diff.removedRows.empty() || !diff.movedTo.empty() || !appended;
}

// Each satellite's transponder nodes follow their records: removed, added and moved ones.
void NavigationTreeModel::FollowTransponders(const std::vector<TableChange>& changes,
                                             std::vector<bool>& structureChanged) {
    // The remap is taken only when the transponder table itself changed shape; otherwise an empty
    // remap goes to DiffRows.
    const std::vector<int> remap =
        Touches(TableId::Transponders, changes, true)
            ? RemapIndexes(TableId::Transponders, m_transponderCount, changes)
            : std::vector<int>();
    // Updated only after the remap, which must be measured against the old count.
    m_transponderCount = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    std::vector<std::vector<int>> children = TranspondersBySatellite();
    for (size_t s = 0; s < m_satellites.size(); ++s) {
        SatelliteNode& node = *m_satellites[s];
        RowDiff diff = DiffRows(node.transponders, remap, children[s]);
        // A reset diff becomes removing every old child and inserting every new one, so the views
        // still get row signals and no model reset.
        if (diff.reset) {   // too different: every node goes and comes again
            diff = {};
            for (size_t k = 0; k < node.transponders.size(); ++k) diff.removedRows.push_back(int(k));
            for (size_t k = 0; k < children[s].size(); ++k) diff.insertedRows.push_back(int(k));
        }
        if (diff.removedRows.empty() && diff.insertedRows.empty() && diff.movedTo.empty()) {
            // No row moved, came or went, but the children may now stand for other table
            // positions.
            node.transponders = std::move(children[s]);   // the same nodes, perhaps at other table positions
            continue;
        }
        structureChanged[s] = true;
        const QModelIndex parent = SatelliteIndex(int(s));
        std::vector<std::pair<int, int>> removed = RowRuns(diff.removedRows);
        // Removed last run first, as with the satellites, so the row numbers of earlier runs stay
        // valid.
        for (auto run = removed.rbegin(); run != removed.rend(); ++run) {
            beginRemoveRows(parent, run->first, run->second);
            node.transponders.erase(node.transponders.begin() + run->first, node.transponders.begin() + run->second + 1);
            node.labels.erase(node.labels.begin() + run->first, node.labels.begin() + run->second + 1);
            endRemoveRows();
        }
        if (!diff.movedTo.empty()) {
            emit layoutAboutToBeChanged({QPersistentModelIndex(parent)});
            // Made labels travel with their nodes, so a moved transponder keeps its label until
            // Relabel renumbers it.
            std::vector<QString> labels(node.labels.size());
            for (size_t k = 0; k < node.labels.size(); ++k) labels[size_t(diff.movedTo[k])] = std::move(node.labels[k]);
            node.labels = std::move(labels);
            const QModelIndexList persistent = persistentIndexList();
            // Only persistent indexes whose parent tag is this node are remapped; other
            // satellites' children are untouched.
            for (const QModelIndex& index : persistent)
                if (index.internalPointer() == &node)
                    changePersistentIndex(index, createIndex(diff.movedTo[size_t(index.row())], 0, &node));
            node.transponders = children[s];
            emit layoutChanged({QPersistentModelIndex(parent)});
        }
        for (const auto& [first, last] : RowRuns(diff.insertedRows)) {
            beginInsertRows(parent, first, last);
            for (int k = first; k <= last; ++k) {
                node.transponders.insert(node.transponders.begin() + k, children[s][size_t(k)]);
                node.labels.insert(node.labels.begin() + k, QString());
            }
            endInsertRows();
        }
        // Whatever the steps above did, the node ends with exactly the new table positions in
        // table order.
        node.transponders = std::move(children[s]);
    }
}

// Labels follow the records and the positions: a satellite label holds its position, a
// transponder label its place among its satellite's transponders.
void NavigationTreeModel::Relabel(const std::vector<TableChange>& changes, bool satellitesRebuilt,
                                  const std::vector<bool>& structureChanged) {
    // Satellites are rebuilt when their rows were renumbered or reset, and then every label is
    // made again in the short form.
    if (satellitesRebuilt) {
        // The tree's satellites were built anew: short labels again, as after a load.
        for (auto& node : m_satellites) node->longLabel = false;
        for (int s = 0; s < SatelliteNodeCount(); ++s) RelabelSatellite(s);
    } else {
        for (const TableChange& change : changes) {
            if (change.table != TableId::Satellites || change.kind != ChangeKind::Replaced) continue;
            for (int s = change.first; s < change.first + change.count && s < SatelliteNodeCount(); ++s) {
                // A satellite whose record was replaced keeps the long form from then on.
                m_satellites[size_t(s)]->longLabel = true;   // edited: always the long form
                RelabelSatellite(s);
            }
        }
    }

    // A transponder label carries its row number, so children are relabelled wherever rows
    // changed. If the table was reshaped, every satellite's children are relabelled.
    const bool transpondersMoved = Touches(TableId::Transponders, changes, true);
    for (size_t s = 0; s < m_satellites.size(); ++s) {
        if (!structureChanged[s] && !transpondersMoved) continue;
        SatelliteNode& node = *m_satellites[s];
        for (size_t k = 0; k < node.transponders.size(); ++k) RelabelTransponder(node, int(k));
    }
    // After the full pass there is nothing left for replaced records to do.
    if (transpondersMoved) return;   // every label is current already
    for (const TableChange& change : changes) {
        if (change.table != TableId::Transponders || change.kind != ChangeKind::Replaced) continue;
        for (int t = change.first; t < change.first + change.count; ++t) {
            const uint32_t owner = uiSatIndex(m_doc.astTransponder[t]);
            // A transponder whose owner has no node appears nowhere in the tree.
            if (owner >= m_satellites.size()) continue;
            SatelliteNode& node = *m_satellites[owner];
            // The tree knows transponders by row, so the replaced table position is looked up
            // among its satellite's children.
            const auto it = std::find(node.transponders.begin(), node.transponders.end(), t);
            if (it != node.transponders.end()) RelabelTransponder(node, int(it - node.transponders.begin()));
        }
    }
}

void NavigationTreeModel::RelabelSatellite(int satellite) {
    SatelliteNode& node = *m_satellites[size_t(satellite)];
    // The node's longLabel flag chooses the form; dataChanged goes out only when the text really
    // changed.
    QString label = SatelliteLabel(satellite, !node.longLabel);
    if (label == node.label) return;
    node.label = std::move(label);
    const QModelIndex changed = SatelliteIndex(satellite);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void NavigationTreeModel::RelabelTransponder(SatelliteNode& node, int row) {
    // A label never shown stays null, and data() makes it current when it is first shown.
    if (node.labels[size_t(row)].isNull()) return;   // never shown: made when it is
    QString label = TransponderLabel(node.transponders[size_t(row)], row + 1);
    if (label == node.labels[size_t(row)]) return;
    node.labels[size_t(row)] = std::move(label);
    // The parent tag is the node itself, matching what index() makes for a transponder.
    const QModelIndex changed = createIndex(row, 0, &node);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void NavigationTreeModel::RelabelFavGroup(int group) {
    // A group outside the table is ignored rather than indexing m_favLabels.
    if (group < 0 || group >= kFavGroupCount) return;
    QString label = FavGroupLabel(group);
    if (label == m_favLabels[size_t(group)]) return;
    m_favLabels[size_t(group)] = std::move(label);
    const QModelIndex changed = FavGroupIndex(group);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::AccessibleTextRole});
}
