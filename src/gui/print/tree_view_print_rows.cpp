/*
 * Walks a tree view's visible rows from the first child of its root down through indexBelow, so
 * only nodes reachable through expanded parents are collected. For each it records the display
 * text, the unselected image and where the view's style places the text, in view coordinates
 * shifted back by the horizontal scroll. One style option is set up once from the view and reused;
 * only its rect, text and features change per row. A view without a model yields no rows.
 */
#include "print/tree_view_print_rows.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

namespace {

// The node's image as it shows when the node is not selected.
QPixmap normalImage(const QVariant& decoration, const QSize& size) {
    // An icon is asked for its Normal, Off pixmap at the view's icon size and device ratio 1.0, so
    // a selected or active look never reaches the printout. A pixmap or image is taken at its own
    // size, and any other decoration gives a null pixmap, which leaves the row without
    // HasDecoration below.
    switch (decoration.userType()) {
        case QMetaType::QIcon: return qvariant_cast<QIcon>(decoration).pixmap(size, 1.0, QIcon::Normal, QIcon::Off);
        case QMetaType::QPixmap: return qvariant_cast<QPixmap>(decoration);
        case QMetaType::QImage: return QPixmap::fromImage(qvariant_cast<QImage>(decoration));
        default: return {};
    }
}

}  // namespace

TreePrintRows TreeViewPrintRows(const QTreeView& view) {
    TreePrintRows rows;
    const QAbstractItemModel* model = view.model();
    if (!model) return rows;
    // Printed as if the tree were not scrolled sideways.
    const int scrolled = view.horizontalScrollBar()->value();
    // The scroll offset is added back: with a viewport 400 wide scrolled by 120, rowRight is 520,
    // the right edge in unscrolled coordinates.
    const int rowRight = view.viewport()->width() + scrolled;
    const QSize iconSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);

    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.decorationSize = iconSize;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;

    const QModelIndex first = model->index(0, 0, view.rootIndex());
    // An empty model gives an invalid first index, whose visualRect is empty, so lineHeight is 0
    // and the loop adds no rows.
    rows.lineHeight = view.visualRect(first).height();
    for (QModelIndex index = first; index.isValid(); index = view.indexBelow(index)) {
        TreePrintRow row;
        row.label = index.data(Qt::DisplayRole).toString();
        row.image = normalImage(index.data(Qt::DecorationRole), iconSize);

        // visualRect is relative to the scrolled viewport, so shifting it by the scroll places
        // each row where it would be with the scroll bar at 0.
        option.rect = view.visualRect(index).translated(scrolled, 0);
        option.text = row.label;
        option.features = QStyleOptionViewItem::HasDisplay;
        // The decoration flag is set only for rows with an image, so the style reserves icon room
        // only where an icon is printed and otherwise starts the text further left.
        if (!row.image.isNull()) option.features |= QStyleOptionViewItem::HasDecoration;
        const QRect text = view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
        row.textLeft = text.left();
        // QRect::right is inclusive, so adding 1 makes textRight the first pixel past the text.
        row.textRight = text.right() + 1;
        row.rowRight = rowRight;
        rows.rows.push_back(std::move(row));
    }
    return rows;
}
