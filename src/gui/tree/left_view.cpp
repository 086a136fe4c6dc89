#include "tree/left_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

#include "common/document_signals.h"
#include "common/shaped_text_cache.h"
#include "core/document/tavrino_doc.h"
#include "core/names/display_names.h"

namespace {

// Measures a node by its text's advance instead of laying the text out: the tree's column
// fits its widest label, and labels are measured at every open. Paints a node as the style
// lays it out (margin, icon, two margins, text), with each label shaped once and kept: every
// edit repaints the visible nodes, most of them with the labels they had. The node with the
// focus frame, and a label too wide for its cell, go the style's own way.
class NodeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const auto plain = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        if ((opt.features & ~plain) || opt.state & (QStyle::State_HasFocus | QStyle::State_Editing) ||
            opt.direction != Qt::LeftToRight) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QSize iconSize = opt.features & QStyleOptionViewItem::HasDecoration ? opt.decorationSize : QSize();
        const QRect textRect = opt.rect.adjusted(iconSize.width() + 3 * margin, 0, -margin, 0);
        const QStaticText& shaped = m_shaped.Shaped(opt.text, opt.font);
        if (ShapedWidth(shaped) > textRect.width()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        const bool enabled = opt.state & QStyle::State_Enabled;
        const bool selected = opt.state & QStyle::State_Selected;
        if (!iconSize.isEmpty()) {
            const QRect iconRect(opt.rect.left() + margin, opt.rect.top() + (opt.rect.height() - iconSize.height()) / 2,
                                 iconSize.width(), iconSize.height());
            opt.icon.paint(painter, iconRect, opt.decorationAlignment,
                           !enabled ? QIcon::Disabled : selected ? QIcon::Selected : QIcon::Normal,
                           opt.state & QStyle::State_Open ? QIcon::On : QIcon::Off);
        }
        DrawShapedText(painter, opt, shaped, textRect);
        painter->restore();
    }

    // Icon, text and their margins, as the style lays a node out.
    static int LabelWidth(const QStyleOptionViewItem& option, const QString& label) {
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        return option.decorationSize.width() + 4 * margin + option.fontMetrics.horizontalAdvance(label);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (m_height == 0) m_height = QStyledItemDelegate::sizeHint(option, index).height();
        return {LabelWidth(option, index.data().toString()), m_height};
    }

private:
    mutable int m_height = 0;
    mutable ShapedTextCache m_shaped;
};

// Keeps the kMeasured longest labels (by count of characters) of those it is given, the
// longest first: measuring each of thousands of labels would make every open and every
// expansion slow, and labels of one kind differ little in their letters.
class LongestLabels {
public:
    static constexpr size_t kMeasured = 8;
    void Consider(int depth, QString label) {
        if (m_longest.size() == kMeasured && label.size() <= m_longest.back().second.size()) return;
        if (m_longest.size() == kMeasured) m_longest.pop_back();
        m_longest.emplace_back(depth, std::move(label));
        std::sort(m_longest.begin(), m_longest.end(),
                  [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    }
    const std::vector<std::pair<int, QString>>& Labels() const { return m_longest; }

private:
    std::vector<std::pair<int, QString>> m_longest;   // (depth, label)
};

}  // namespace

CLeftView::CLeftView(DocumentSignals& notices, QWidget* parent)
    : QTreeView(parent), m_doc(notices.Document()), m_pModel(new NavigationTreeModel(notices, this)) {
    setObjectName(QStringLiteral("navigationTree"));
    setAccessibleName(tr("Navigation tree"));
    setModel(m_pModel);
    setItemDelegate(new NodeDelegate(this));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    // Every node is one line with a 16-pixel icon: the view need not measure thousands of rows.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long satellite labels scroll sideways instead of being cut off.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    m_menuRunner = PopUpMenuRunner();
    // Channel rows dropped on a favourite group's node go into that group (the model decides
    // which nodes take them); the node under the cursor shows the drop highlight.
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDragDropOverwriteMode(true);
    setDropIndicatorShown(true);
    // A selection that moved while the model followed a change is handed on once the nodes
    // stand for the tables again.
    connect(m_pModel, &NavigationTreeModel::changesFollowed, this, [this] {
        if (!m_bListingPending) return;
        m_bListingPending = false;
        OnSelChanged();
    });
}

void CLeftView::LoadAllData() {
    expand(m_pModel->RootIndex(kRootAntenna));
    // The tree opens at its top, where the roots and the first satellites are.
    setCurrentIndex(m_pModel->RootIndex(kRootChannelList));
    scrollToTop();
    emit dataLoaded();
}

void CLeftView::ResetTree() {
    collapseAll();
    selectionModel()->clear();
    emit listingRequested({});
}

CLeftView::Node CLeftView::SelectedNode() const { return m_pModel->NodeAt(currentIndex()); }

void CLeftView::RevealNodes(const std::vector<QModelIndex>& nodes) {
    for (const QModelIndex& node : nodes) expand(node);
    const QModelIndex first = nodes.empty() ? QModelIndex() : nodes.front();
    SelectIndex(first);
    scrollTo(first, QAbstractItemView::PositionAtTop);
}

void CLeftView::SelectIndex(const QModelIndex& index) {
    setCurrentIndex(index);
    if (index.isValid()) scrollTo(index);
}

// The width the column needs for its widest shown label.
int CLeftView::sizeHintForColumn(int column) const {
    if (column != 0) return QTreeView::sizeHintForColumn(column);
    LongestLabels longest;
    std::vector<std::pair<QModelIndex, int>> parents{{QModelIndex(), 0}};
    while (!parents.empty()) {
        const auto [parent, depth] = parents.back();
        parents.pop_back();
        for (int row = 0; row < m_pModel->rowCount(parent); ++row) {
            const QModelIndex index = m_pModel->index(row, 0, parent);
            longest.Consider(depth, index.data().toString());
            if (isExpanded(index)) parents.emplace_back(index, depth + 1);
        }
    }
    return LabelsWidth(longest.Labels());
}

int CLeftView::PaneWidthForSatelliteLabels() const {
    LongestLabels longest;
    const QModelIndex antenna = m_pModel->RootIndex(kRootAntenna);
    for (int row = 0; row < m_pModel->rowCount(antenna); ++row)
        longest.Consider(1, m_pModel->index(row, 0, antenna).data().toString());
    if (longest.Labels().empty()) return 0;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return LabelsWidth(longest.Labels()) + scrollBar + 2 * frameWidth();
}

int CLeftView::LabelsWidth(const std::vector<std::pair<int, QString>>& labels) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    for (const auto& [depth, label] : labels) {
        const int branches = (depth + (rootIsDecorated() ? 1 : 0)) * indentation();
        width = std::max(width, branches + NodeDelegate::LabelWidth(option, label));
    }
    return width;
}

// ---- selection ---------------------------------------------------------------------------

void CLeftView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (m_pModel->Following()) m_bListingPending = true;
    else OnSelChanged();
}

// The listing the selected node stands for; the other roots leave the list as it is.
void CLeftView::OnSelChanged() {
    if (!m_doc.bDataLoaded) return;
    const Node node = SelectedNode();
    switch (node.kind) {
        case kNodeRoot:
            if (node.index == kRootChannelList) emit listingRequested({ListKind::All, -1});
            break;
        case kNodeSatellite: emit listingRequested({ListKind::Satellite, node.index}); break;
        case kNodeTransponder:
            // The list gets the transponder's id, never its table position.
            emit listingRequested({ListKind::Transponder, int(uiTPId(m_doc.astTransponder[node.index]))});
            break;
        case kNodeFavGroup: emit listingRequested({ListKind::Favourite, node.index}); break;
        case NavigationTreeModel::kNodeNone: break;
    }
}

// ---- mouse and keyboard ------------------------------------------------------------------

void CLeftView::mousePressEvent(QMouseEvent* event) {
    // The right button makes the node under the mouse the current one, as file managers do,
    // so that its menu and the command chosen in it are about that node. It neither drags
    // nor unfolds.
    if (event->button() == Qt::RightButton) {
        event->accept();
        if (!m_doc.bDataLoaded) return;
        const QModelIndex clicked = indexAt(event->position().toPoint());
        if (clicked.isValid() && clicked != currentIndex()) SelectIndex(clicked);
        return;
    }
    QTreeView::mousePressEvent(event);
}

// By mouse: the menu of the node under the mouse (none off the nodes); from the keyboard:
// the current node's, below it.
void CLeftView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (!m_doc.bDataLoaded) return;
    QPoint pos = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex clicked = indexAt(event->pos());
        if (!clicked.isValid()) return;
        if (clicked != currentIndex()) SelectIndex(clicked);
    } else if (currentIndex().isValid()) {
        pos = viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft());
    }
    ShowContextMenu(pos);
}

void CLeftView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (!m_doc.bDataLoaded) {
        // Nothing moves in the tree without a database; Tab still leaves the pane.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) event->ignore();
        else event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (SelectedNode().kind == kNodeSatellite) OnReturn();
        event->accept();
        return;
    }
    if (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menuEvent);
        return;
    }
    if (key == Qt::Key_Delete) OnDeleteKey();
    QTreeView::keyPressEvent(event);
}

void CLeftView::OnReturn() { emit editRequested(); }

void CLeftView::OnDeleteKey() {
    const NodeKind kind = SelectedNode().kind;
    if (kind == kNodeTransponder || kind == kNodeSatellite) emit deleteRequested();
}

// ---- context menus -----------------------------------------------------------------------

void CLeftView::ShowContextMenu(const QPoint& globalPos) { emit contextMenuRequested(globalPos); }

void CLeftView::RunMenu(QMenu& menu, const QPoint& globalPos) { RunContextMenu(menu, globalPos, m_menuRunner); }
