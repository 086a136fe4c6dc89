// The navigation tree's model: the roots "All Services", "Antenna", "Channel List" and
// "FAV List", the satellites with their transponders under "Antenna" and the 26 favourite
// groups under "FAV List", labelled from the document's tables.
//
// The model keeps the labels it shows and follows the document's change notices node by
// node: a changed record relabels its node, removed and added records remove and insert rows,
// and every node keeps its place, its expansion and its selection. Without a database only
// the four roots are there.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/document/table_change.h"
#include "core/records/records.h"

class CTavrinoDoc;
class DocumentSignals;

class NavigationTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum NodeKind { kNodeNone = -1, kNodeRoot = 0, kNodeSatellite = 1, kNodeTransponder = 2, kNodeFavGroup = 3 };
    enum RootNumber { kRootAllServices = 0, kRootAntenna = 1, kRootChannelList = 2, kRootFavList = 3 };
    // What a node stands for: a root (its number), a satellite (its table position), a
    // transponder (its transponder-table position, under satellite `satellite` at child
    // position `row`) or a favourite group (0-25).
    struct Node {
        NodeKind kind = kNodeNone;
        int index = -1;
        int satellite = -1;
        int row = -1;
    };

    explicit NavigationTreeModel(DocumentSignals& notices, QObject* parent = nullptr);
    ~NavigationTreeModel() override;

    Node NodeAt(const QModelIndex& index) const;
    // True while the model follows a change of the document: its nodes may still stand for
    // records as they were; changesFollowed() tells when they are current again.
    bool Following() const { return m_following; }
    QModelIndex RootIndex(int root) const;
    QModelIndex SatelliteIndex(int satellite) const;
    QModelIndex TransponderIndex(int satellite, int row) const;
    QModelIndex FavGroupIndex(int group) const;
    int SatelliteNodeCount() const { return int(m_satellites.size()); }
    int TransponderNodeCount(int satellite) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows of the channel list dropped on a favourite-group node go into that group.
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }
    QStringList mimeTypes() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    void changesFollowed();
    // Programs (positions of the TV or radio table) were dropped on the node of `group`.
    void programsDropped(int group, TableKind kind, const std::vector<int>& programs);

private:
    struct SatelliteNode {
        int row = 0;
        bool longLabel = false;                // relabelled by an edit: no short form
        QString label;
        std::vector<int> transponders;         // transponder-table positions, in table order
        std::vector<QString> labels;           // null until the node is first shown
    };

    void Rebuild();
    void OnTablesChanged(const std::vector<TableChange>& changes);
    void FollowSatellites(const std::vector<TableChange>& changes, bool& rebuilt);
    void FollowTransponders(const std::vector<TableChange>& changes, std::vector<bool>& structureChanged);
    void Relabel(const std::vector<TableChange>& changes, bool satellitesRebuilt,
                 const std::vector<bool>& structureChanged);
    void RelabelSatellite(int satellite);
    void RelabelTransponder(SatelliteNode& node, int row);
    void RelabelFavGroup(int group);
    std::vector<std::vector<int>> TranspondersBySatellite() const;
    QString SatelliteLabel(int satellite, bool allowShortForm) const;
    QString TransponderLabel(int transponder, int number) const;
    QString FavGroupLabel(int group) const;

    const CTavrinoDoc& m_doc;
    bool m_loaded = false;
    bool m_following = false;
    std::vector<std::unique_ptr<SatelliteNode>> m_satellites;
    std::array<QString, kFavGroupCount> m_favLabels;
    int m_transponderCount = 0;                // the table's count the nodes were built from
    // Tags for the parents of satellite and group nodes (their addresses are internal ids).
    const char m_antennaTag = 0;
    const char m_favTag = 0;
};
