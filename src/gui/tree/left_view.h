// The navigation tree: the roots "All Services", "Antenna", "Channel List" and "FAV List",
// the satellites with their transponders under "Antenna" and the 26 favourite groups under
// "FAV List" (NavigationTreeModel). Selecting a node asks for a listing of the channel list.
// The tree reports what the user asks of a node and holds no command: a right click makes the
// node under the mouse the current one and asks for its context menu (Shift+F10 and the Menu
// key ask for the current node's); Enter on a satellite asks to edit it, the Delete key on a
// satellite or transponder to delete it. The main window answers with its commands.
#pragma once

#include <QPoint>
#include <QTreeView>
#include <utility>
#include <vector>

#include "common/context_menu.h"
#include "core/listing/channel_listing.h"
#include "tree/navigation_tree_model.h"
#include "tree/tree_selection.h"

class CTavrinoDoc;
class DocumentSignals;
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

    explicit CLeftView(DocumentSignals& notices, QWidget* parent = nullptr);

    CTavrinoDoc& GetDocument() const { return m_doc; }
    NavigationTreeModel& TreeModel() const override { return *m_pModel; }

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

    // Asks for the selected node's context menu at globalPos (the main window fills it with
    // its commands' actions).
    void ShowContextMenu(const QPoint& globalPos);
    // Runs a context menu at globalPos: the chosen action is triggered.
    void RunMenu(QMenu& menu, const QPoint& globalPos);
    // Runs a pop-up menu and returns the chosen action (nullptr when dismissed); tests
    // replace it to pick an entry without a real pop-up.
    MenuRunner m_menuRunner;

signals:
    // The channel list is to show this listing (the selected node asks for one).
    void listingRequested(const ChannelListing& listing);
    // A database was opened or created and its nodes are shown.
    void dataLoaded();
    // The user asked for the selected node's context menu at globalPos.
    void contextMenuRequested(const QPoint& globalPos);
    // Enter on the selected satellite node: the user asked to edit it.
    void editRequested();
    // The Delete key on the selected satellite or transponder node: the user asked to delete it.
    void deleteRequested();

protected:
    int sizeHintForColumn(int column) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnSelChanged();
    // Enter on a satellite node asks to edit it; the Delete key on a satellite or transponder
    // node asks to delete it.
    void OnReturn();
    void OnDeleteKey();
    // The width the widest of `labels` (depth, label) needs in the column, with its branches.
    int LabelsWidth(const std::vector<std::pair<int, QString>>& labels) const;

    CTavrinoDoc& m_doc;
    NavigationTreeModel* m_pModel;
    bool m_bListingPending = false;   // the selection moved while the model followed a change
};
