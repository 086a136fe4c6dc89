// The navigation tree: the roots "All Services", "Antenna", "Channel List" and "FAV List",
// the satellites with their transponders under "Antenna" and the 26 favourite groups under
// "FAV List" (NavigationTreeModel). Selecting a node asks for a listing of the channel list.
// A right click makes the node under the mouse the current one and opens its context menu;
// Shift+F10 and the Menu key open the current node's.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QTreeView>
#include <functional>
#include <utility>
#include <vector>

#include "channel_listing.h"
#include "tree/navigation_tree_model.h"
#include "tree/tree_selection.h"

class CSatelliteTreeCommands;
class CTavrinoDoc;
class DocumentSignals;
class Prompter;
class QMenu;

class CLeftView : public QTreeView, public TreeSelection {
    Q_OBJECT
public:
    using NodeKind = NavigationTreeModel::NodeKind;
    using Node = NavigationTreeModel::Node;
    static constexpr NodeKind kNodeRoot = NavigationTreeModel::kNodeRoot;
    static constexpr NodeKind kNodeSatellite = NavigationTreeModel::kNodeSatellite;
    static constexpr NodeKind kNodeTransponder = NavigationTreeModel::kNodeTransponder;
    static constexpr NodeKind kNodeFavGroup = NavigationTreeModel::kNodeFavGroup;
    static constexpr int kRootAllServices = NavigationTreeModel::kRootAllServices;
    static constexpr int kRootAntenna = NavigationTreeModel::kRootAntenna;
    static constexpr int kRootChannelList = NavigationTreeModel::kRootChannelList;
    static constexpr int kRootFavList = NavigationTreeModel::kRootFavList;

    CLeftView(DocumentSignals& notices, Prompter& prompter, QWidget* parent = nullptr);

    CTavrinoDoc& GetDocument() const { return m_doc; }
    NavigationTreeModel& TreeModel() const override { return *m_pModel; }
    // The commands on satellites and transponders of this tree.
    CSatelliteTreeCommands& SatelliteCommands() const { return *m_pSatelliteCommands; }

    // After New or Open: "Antenna" expanded and "Channel List" selected, so that the TV
    // programs show; then dataLoaded().
    void LoadAllData();
    // After Close: the four roots, collapsed; the channel list lists nothing.
    void ResetTree();

    // The selected node (kNodeNone when there is none), and selecting one.
    Node SelectedNode() const override;
    void SelectIndex(const QModelIndex& index) override;
    void RevealNodes(const std::vector<QModelIndex>& nodes) override;
    QWidget* DialogParent() override { return this; }

    // The width at which the pane shows every satellite's label whole, with a vertical
    // scroll bar beside; 0 when there is no satellite.
    int PaneWidthForSatelliteLabels() const;

    // The context menu of the selected node (entry texts, numbered from 1; separators are
    // empty strings), and the command of entry nEntry on that node.
    QStringList ContextMenuEntries() const;
    void RunContextMenuEntry(int nEntry);
    // Shows the selected node's context menu at globalPos and runs the chosen entry.
    void ShowContextMenu(const QPoint& globalPos);

    // Favourite-group renaming: the dialog, then the name as one undoable step. 1 after OK.
    int RenameFAVGroup(int nGroup);
    void OnRenameFavGroup();

    // Runs a pop-up menu and returns the chosen action (nullptr when dismissed); tests
    // replace it to pick an entry without a real pop-up.
    std::function<QAction*(QMenu&, const QPoint&)> m_menuRunner;

signals:
    // The channel list is to show this listing (the selected node asks for one).
    void listingRequested(const ChannelListing& listing);
    // A database was opened or created and its nodes are shown.
    void dataLoaded();
    // A short report of what a command did, for the status bar.
    void statusMessage(const QString& text);

protected:
    int sizeHintForColumn(int column) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnSelChanged();
    // Enter on a satellite node: Edit Antenna. The Delete key: Delete Transponder on a
    // transponder node, Delete Antenna on a satellite node.
    void OnReturn();
    void OnDeleteKey();
    // The width the widest of `labels` (depth, label) needs in the column, with its branches.
    int LabelsWidth(const std::vector<std::pair<int, QString>>& labels) const;

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    NavigationTreeModel* m_pModel;
    // The commands on satellites and transponders, and the import of a saved listing page.
    CSatelliteTreeCommands* m_pSatelliteCommands;
    bool m_bListingPending = false;   // the selection moved while the model followed a change
};
