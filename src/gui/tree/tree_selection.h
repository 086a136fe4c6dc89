// What a command on the tree's nodes sees of the tree: its nodes, the selected one, and
// selecting what the tree is to show after the command. The tree view implements it, so that
// the commands neither hold nor steer the view itself.
#pragma once

#include <vector>

#include "tree/navigation_tree_model.h"

class QModelIndex;
class QWidget;

class TreeSelection {
public:
    using Node = NavigationTreeModel::Node;

    virtual NavigationTreeModel& TreeModel() const = 0;
    // The selected node (kNodeNone when there is none).
    virtual Node SelectedNode() const = 0;
    // Makes `index` the current and selected node; an invalid index selects none.
    virtual void SelectIndex(const QModelIndex& index) = 0;
    // Unfolds `nodes` and selects the first of them at the top of the pane.
    virtual void RevealNodes(const std::vector<QModelIndex>& nodes) = 0;
    // The widget over which the commands' dialogs open.
    virtual QWidget* DialogParent() = 0;

protected:
    ~TreeSelection() = default;
};
