// Reading the navigation tree in tests: its nodes by root, satellite, transponder and group,
// their labels, and the wiring of the tree to a channel list as the main window has it.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include "channels/tavrino_view.h"
#include "tree/left_view.h"

struct TreeProbe {
    CLeftView& tree;

    NavigationTreeModel& model() const { return tree.TreeModel(); }
    QModelIndex root(int r) const { return model().RootIndex(r); }
    QModelIndex antenna() const { return root(CLeftView::kRootAntenna); }
    QModelIndex satellite(int s) const { return model().SatelliteIndex(s); }
    QModelIndex transponder(int s, int k) const { return model().TransponderIndex(s, k); }
    QModelIndex favGroup(int g) const { return model().FavGroupIndex(g); }

    int childCount(const QModelIndex& parent) const { return model().rowCount(parent); }
    static QString label(const QModelIndex& index) { return index.data().toString(); }
    QStringList childLabels(const QModelIndex& parent) const {
        QStringList labels;
        for (int row = 0; row < childCount(parent); ++row) labels << label(model().index(row, 0, parent));
        return labels;
    }
    void select(const QModelIndex& index) const { tree.SelectIndex(index); }

    // Clicks on the node with the left or right button, as the window system delivers it (a
    // right press also brings the context-menu event that Qt makes of it). The tree is to be
    // shown as a window of its own.
    void click(const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton) const {
        tree.scrollTo(index);
        clickAt(tree.visualRect(index).center(), button);
    }
    // The same at a point of the tree's viewport.
    void clickAt(const QPoint& point, Qt::MouseButton button) const {
        QWindow* window = tree.window()->windowHandle();
        const QPoint pos = tree.viewport()->mapTo(tree.window(), point);
        QTest::mousePress(window, button, {}, pos);
        QTest::mouseRelease(window, button, {}, pos);
    }
};

// The tree asks the list for its listings, as in the main window.
inline void WireTreeToList(CLeftView& tree, CTavrinoView& list) {
    QObject::connect(&tree, &CLeftView::listingRequested, &list, &CTavrinoView::ShowListing);
}
