// The navigation tree: the roots "All Services", "Antenna", "Channel List" and "FAV List",
// the satellites with their transponders under "Antenna" and the 26 favourite groups under
// "FAV List". Selecting a node tells the channel list what to show.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "records.h"

class CTavrinoDoc;
class CTavrinoView;
class Prompter;
class QMenu;

class CLeftView : public QTreeWidget {
    Q_OBJECT
public:
    // What a node stands for; kept in the item's data with the node's index, so no handler
    // has to read labels. Roots carry their root number, satellites their satellite index,
    // transponders their transponder-table index, favourite groups their group number.
    enum NodeKind { kNodeRoot = 0, kNodeSatellite = 1, kNodeTransponder = 2, kNodeFavGroup = 3 };
    enum RootNumber { kRootAllServices = 0, kRootAntenna = 1, kRootChannelList = 2, kRootFavList = 3 };
    static constexpr int kKindRole = Qt::UserRole;
    static constexpr int kIndexRole = Qt::UserRole + 1;
    // The maps hold every satellite the document's table can hold.
    static constexpr int kMaxSatelliteNodes = kSatelliteCapacity;

    CLeftView(CTavrinoDoc& doc, Prompter& prompter, CTavrinoView& channelList, QWidget* parent = nullptr);

    CTavrinoDoc& GetDocument() const { return m_doc; }

    // Fills the tree from the document after New or Open; expects only the four roots.
    void LoadAllData();
    // Back to the four roots, collapsed; empties the channel list.
    void ResetTree();
    void FillSatelliteNodes();
    void FillTransponderNodes();
    void InsertTransponderNodes(int nSatellite);
    void FillFavouriteNodes();
    // Deletes the item, every later sibling of it, and their descendants.
    void DeleteItemAndSiblings(QTreeWidgetItem* item);

    static NodeKind KindOf(const QTreeWidgetItem* item);
    static int IndexOf(const QTreeWidgetItem* item);

    // The context menu of the selected node (entry texts, numbered from 1; separators are
    // empty strings), and the command of entry nEntry on that node.
    QStringList ContextMenuEntries() const;
    void RunContextMenuEntry(int nEntry);
    // Shows the selected node's context menu at globalPos and runs the chosen entry.
    void ShowContextMenu(const QPoint& globalPos);

    // Favourite-group renaming: the dialog, the filter and the stored name. 1 after OK.
    int RenameFAVGroup(int nGroup);
    void OnRenameFavGroup();

    // Runs a pop-up menu and returns the chosen action (nullptr when dismissed); tests
    // replace it to pick an entry without a real pop-up.
    std::function<QAction*(QMenu&, const QPoint&)> m_menuRunner;

    // The "To" value the next Move Antenna proposes.
    int m_nNextMoveTarget = 1;
    // Index maps beside the tree, rebuilt with it.
    // [satellite][child position] -> transponder table index; a satellite's entry holds as many
    // positions as it has transponder nodes.
    std::vector<std::vector<int>> m_nTPIndex;
    QTreeWidgetItem* m_hSatItem[kMaxSatelliteNodes] = {};
    QTreeWidgetItem* m_hRootItem[4] = {};

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitTree();
    void InsertRoots();
    QTreeWidgetItem* NewNode(const QString& label, NodeKind kind, int index, int image, int selectedImage);
    QString SatelliteLabel(int nSatellite, bool allowShortForm) const;
    QString FavGroupLabel(int nGroup) const;
    int TransponderOwner(int nTransponder) const;
    void AppendTransponderNode(int nSatellite, int nTransponder, QList<QTreeWidgetItem*>& nodes);
    void OnSelChanged(QTreeWidgetItem* current);
    // Enter on a satellite node and the Delete key: their commands come with the satellite
    // and transponder editing.
    void OnReturn() {}
    void OnDeleteKey() {}

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    CTavrinoView& m_channelList;
};
