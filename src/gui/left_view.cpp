/*
 * Builds and drives the navigation tree: four roots, satellite nodes under the antenna root, each
 * satellite's transponder nodes, and the favourite groups under the favourite root. Every node
 * carries its kind and index in item data. m_hRootItem, m_hSatItem and m_nTPIndex map roots,
 * satellites and child positions back to nodes and transponder-table indices, and ResetTree and
 * the fill methods keep those maps in step with the items. Selecting a node tells the channel list
 * what to show and records the current satellite, transponder id or favourite group in the
 * document. A right click, Shift+F10 or a keyboard context-menu event opens the selected node's
 * menu, which only favourite groups have.
 */
#include "left_view.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "dialogs/rename_fav_name_dlg.h"
#include "display_names.h"
#include "node_icons.h"
#include "prompter.h"
#include "tavrino_doc.h"
#include "tavrino_view.h"

namespace {

// Images of the nodes (node_icons.h).
constexpr int kImageFolder = 1, kImageFolderOpen = 2, kImageTransponder = 3, kImageTransponderSelected = 4;
constexpr int kRootImages[4] = {5, 6, 7, 8};

}  // namespace

CLeftView::CLeftView(CTavrinoDoc& doc, Prompter& prompter, CTavrinoView& channelList, QWidget* parent)
    : QTreeWidget(parent), m_doc(doc), m_prompter(prompter), m_channelList(channelList) {
    setObjectName(QStringLiteral("navigationTree"));
    setAccessibleName(QStringLiteral("Navigation tree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    // Every node is one line with a 16-pixel icon: the view need not measure thousands of rows.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long satellite labels scroll sideways instead of being cut off.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // Makes one empty entry per possible satellite, so m_nTPIndex[s] is valid for every s a
    // satellite node can have; the fill methods clear entries rather than resize the vector.
    m_nTPIndex.resize(kMaxSatelliteNodes);
    // The default runner shows the menu modally and returns the chosen action, or nullptr when the
    // menu is dismissed.
    m_menuRunner = [](QMenu& menu, const QPoint& pos) { return menu.exec(pos); };
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnSelChanged(current); });
    InitTree();
}

void CLeftView::InitTree() { InsertRoots(); }

void CLeftView::InsertRoots() {
    for (int r = 0; r < 4; ++r) {
        // Roots use one image for both states and carry their root number r as index, so
        // m_hRootItem[r] lines up with RootNumber.
        m_hRootItem[r] = NewNode(QString::fromLatin1(g_pszTreeRootNames[r]), kNodeRoot, r, kRootImages[r], kRootImages[r]);
        addTopLevelItem(m_hRootItem[r]);
    }
}

// The item is returned without a parent; callers add it to the tree or collect it for addChildren.
QTreeWidgetItem* CLeftView::NewNode(const QString& label, NodeKind kind, int index, int image, int selectedImage) {
    auto* item = new QTreeWidgetItem(QStringList{label});
    item->setData(0, kKindRole, int(kind));
    item->setData(0, kIndexRole, index);
    item->setIcon(0, NodeIcon(image, selectedImage));
    return item;
}

CLeftView::NodeKind CLeftView::KindOf(const QTreeWidgetItem* item) {
    // An item without this role's data reads as 0, that is kNodeRoot, and IndexOf likewise gives
    // 0.
    return NodeKind(item->data(0, kKindRole).toInt());
}

int CLeftView::IndexOf(const QTreeWidgetItem* item) { return item->data(0, kIndexRole).toInt(); }

QString CLeftView::SatelliteLabel(int nSatellite, bool allowShortForm) const {
    // The label is built from the raw satellite record and then decoded with the document's
    // current character table, so a table change shows up at the next fill.
    const std::string label = FormatSatelliteLabel(m_doc.astSatellite[nSatellite], nSatellite, allowShortForm);
    return QString::fromStdString(NameToUtf8(label.c_str(), label.size(), m_doc.CurrentCharTableCode()));
}

QString CLeftView::FavGroupLabel(int nGroup) const {
    // Reads the stored name as kFavNameLength raw bytes and decodes it with the current character
    // table.
    return QString::fromStdString(
        NameToUtf8(m_doc.stBoxInfo.aucFavReName[nGroup], kFavNameLength, m_doc.CurrentCharTableCode()));
}

// ---- building ----------------------------------------------------------------------------

void CLeftView::LoadAllData() {
    // Satellite nodes must exist before FillTransponderNodes runs, because it adds children to
    // m_hSatItem.
    FillSatelliteNodes();
    m_hRootItem[kRootAntenna]->setExpanded(true);
    FillTransponderNodes();
    FillFavouriteNodes();
}

void CLeftView::FillSatelliteNodes() {
    // Clamps the header's count to 0..kMaxSatelliteNodes, so a negative or oversized count never
    // indexes past m_hSatItem.
    const int count = std::clamp<int>(m_doc.stSdxHeader.sSatNumber, 0, kMaxSatelliteNodes);
    for (int i = 0; i < count; ++i) {
        m_hSatItem[i] = NewNode(SatelliteLabel(i, true), kNodeSatellite, i, kImageFolder, kImageFolderOpen);
        m_hRootItem[kRootAntenna]->addChild(m_hSatItem[i]);
    }
}

// The satellite a transponder's node goes under; -1 for none (no satellite, or a value the
// tree shows nowhere).
int CLeftView::TransponderOwner(int nTransponder) const {
    // The owner is compared unsigned, so no value can pass as a negative index. With 5 satellites,
    // an owner of 7 gives -1, as does any value of kMaxSatellites or above, and that transponder
    // appears under no node.
    const uint32_t owner = uiSatIndex(m_doc.astTransponder[nTransponder]);
    const int satellites = std::clamp<int>(m_doc.stSdxHeader.sSatNumber, 0, kMaxSatelliteNodes);
    return owner < uint32_t(kMaxSatellites) && int(owner) < satellites ? int(owner) : -1;
}

// Adds transponder t as the next child of its satellite to `nodes`, and records it in the map.
void CLeftView::AppendTransponderNode(int nSatellite, int nTransponder, QList<QTreeWidgetItem*>& nodes) {
    std::vector<int>& children = m_nTPIndex[size_t(nSatellite)];
    // Numbers a satellite's transponders from 1 in table order. The third transponder found for a
    // satellite is labelled 3 and stored at m_nTPIndex[s][2], so child position k and map slot k
    // agree.
    const std::string label = FormatTransponderLabel(m_doc.astTransponder[nTransponder], int(children.size()) + 1);
    nodes.append(NewNode(QString::fromStdString(label), kNodeTransponder, nTransponder, kImageTransponder,
                         kImageTransponderSelected));
    children.push_back(nTransponder);
}

// The nodes InsertTransponderNodes gives each satellite, from one pass over the table
// instead of one pass per satellite.
void CLeftView::FillTransponderNodes() {
    const int count = std::clamp<int>(m_doc.stSdxHeader.sSatNumber, 0, kMaxSatelliteNodes);
    // Nodes are gathered per satellite and added with addChildren at the end, one insertion per
    // satellite rather than one per transponder.
    std::vector<QList<QTreeWidgetItem*>> nodes(static_cast<size_t>(count));
    // Empties the map entries of the satellites being filled first, because AppendTransponderNode
    // appends to them.
    for (int i = 0; i < count; ++i) m_nTPIndex[size_t(i)].clear();
    const int tpCount = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    for (int t = 0; t < tpCount; ++t) {
        const int owner = TransponderOwner(t);
        if (owner >= 0) AppendTransponderNode(owner, t, nodes[size_t(owner)]);
    }
    // Every satellite index below count has a node from FillSatelliteNodes, which uses the same
    // clamp.
    for (int i = 0; i < count; ++i) m_hSatItem[i]->addChildren(nodes[size_t(i)]);
}

void CLeftView::InsertTransponderNodes(int nSatellite) {
    // The map entry restarts while any existing child nodes stay. Numbering and map slots
    // therefore line up only when the satellite node has no transponder children yet.
    m_nTPIndex[size_t(nSatellite)].clear();
    QList<QTreeWidgetItem*> nodes;
    const int tpCount = std::clamp<int>(m_doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    for (int t = 0; t < tpCount; ++t)
        if (TransponderOwner(t) == nSatellite) AppendTransponderNode(nSatellite, t, nodes);
    m_hSatItem[nSatellite]->addChildren(nodes);
}

void CLeftView::FillFavouriteNodes() {
    for (int g = 0; g < kFavGroupCount; ++g)
        m_hRootItem[kRootFavList]->addChild(NewNode(FavGroupLabel(g), kNodeFavGroup, g, kImageFolder, kImageFolderOpen));
}

void CLeftView::DeleteItemAndSiblings(QTreeWidgetItem* item) {
    if (!item) return;
    QTreeWidgetItem* parent = item->parent();
    if (parent) {
        // Taking the child at position first repeatedly removes it and every later sibling. With 5
        // children and the item at 2, positions 2, 3 and 4 go while 0 and 1 stay, and deleting
        // each taken item also deletes its descendants.
        const int first = parent->indexOfChild(item);
        while (parent->childCount() > first) delete parent->takeChild(first);
    } else {
        const int first = indexOfTopLevelItem(item);
        while (topLevelItemCount() > first) delete takeTopLevelItem(first);
    }
}

void CLeftView::ResetTree() {
    // Starting at the first top-level item removes every root and everything under them; an empty
    // tree gives nullptr, which returns at once.
    DeleteItemAndSiblings(topLevelItem(0));
    // The satellite pointers would dangle after the deletion, so they are cleared, and the map
    // emptied, before the roots come back.
    std::fill(std::begin(m_hSatItem), std::end(m_hSatItem), nullptr);
    for (auto& column : m_nTPIndex) column.clear();
    m_channelList.ClearList();
    InsertRoots();
}

// ---- selection ---------------------------------------------------------------------------

void CLeftView::OnSelChanged(QTreeWidgetItem* current) {
    // Does nothing before a database is loaded or when the current item is cleared.
    if (!m_doc.bDataLoaded || !current) return;
    QTreeWidgetItem* parent = current->parent();
    QTreeWidgetItem* grandparent = parent ? parent->parent() : nullptr;
    const QTreeWidgetItem* antenna = m_hRootItem[kRootAntenna];

    // Shapes are tested in order: the channel-list root, then a grandchild of the antenna root (a
    // transponder), then a child of it (a satellite), then a favourite group. Selecting the
    // all-services, antenna or favourite root matches no branch and leaves the document's current
    // values unchanged.
    if (current == m_hRootItem[kRootChannelList]) {
        m_channelList.ShowAllChannels();
        m_channelList.m_nListKind = CTavrinoView::kListAll;
        m_doc.iCurSatellite = -1;
        m_doc.iCurTPId = -1;
    } else if (grandparent == antenna) {
        const int s = antenna->indexOfChild(parent);
        const int k = parent->indexOfChild(current);
        // The transponder comes from the map, by satellite and child position, rather than from
        // the node's index data. Its id, not its table index, is what the channel list and
        // iCurTPId use.
        const int id = int(uiTPId(m_doc.astTransponder[m_nTPIndex[s][k]]));
        m_channelList.ShowTransponderChannels(id);
        m_channelList.m_nListKind = CTavrinoView::kListTransponder;
        m_doc.iCurSatellite = s;
        m_doc.iCurTPId = id;
    } else if (parent == antenna) {
        const int s = antenna->indexOfChild(current);
        m_channelList.ShowSatelliteChannels(s);
        m_channelList.m_nListKind = CTavrinoView::kListSatellite;
        m_doc.iCurSatellite = s;
        m_doc.iCurTPId = -1;
    } else if (parent == m_hRootItem[kRootFavList]) {
        const int g = parent->indexOfChild(current);
        m_channelList.ShowFavoriteChannels(g);
        m_channelList.m_nListKind = CTavrinoView::kListFavourite;
        m_doc.iCurSatellite = -1;
        m_doc.iCurTPId = -1;
        // Only this branch sets iCurFavGroup; the other branches leave the last group in place.
        m_doc.iCurFavGroup = g;
    }
}

// ---- mouse and keyboard ------------------------------------------------------------------

void CLeftView::mousePressEvent(QMouseEvent* event) {
    // The right button opens the selected node's menu; it never moves the selection.
    if (event->button() == Qt::RightButton) {
        // Accepting without calling the base handler keeps the current item where it was.
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CLeftView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (!m_doc.bDataLoaded) return;
    QPoint pos = event->globalPos();
    // A context menu from the keyboard opens below the current node instead of at the cursor; the
    // item rect is in viewport coordinates, so the viewport maps it to global.
    if (event->reason() != QContextMenuEvent::Mouse && currentItem())
        pos = viewport()->mapToGlobal(visualItemRect(currentItem()).bottomLeft());
    ShowContextMenu(pos);
}

void CLeftView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Before a database is loaded every key is swallowed, except Tab and Backtab, which are
    // ignored so they pass on to the parent and still move the focus.
    if (!m_doc.bDataLoaded) {
        // Nothing moves in the tree without a database; Tab still leaves the pane.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) event->ignore();
        else event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter acts only on satellite nodes and is always consumed, so the base class never sees
        // it.
        if (currentItem() && currentItem()->parent() == m_hRootItem[kRootAntenna]) OnReturn();
        event->accept();
        return;
    }
    if (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // Shift+F10 goes through the same path as a keyboard context-menu event, so the menu opens
        // below the node; the key is not passed to the base class.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menuEvent);
        return;
    }
    // Delete still reaches the base class after OnDeleteKey.
    if (key == Qt::Key_Delete) OnDeleteKey();
    QTreeWidget::keyPressEvent(event);
}

// ---- context menus -----------------------------------------------------------------------

QStringList CLeftView::ContextMenuEntries() const {
    const QTreeWidgetItem* selected = currentItem();
    if (!m_doc.bDataLoaded || !selected) return {};
    // Only the favourite groups have a menu so far; the satellite and transponder menus come
    // with their commands.
    if (selected->parent() == m_hRootItem[kRootFavList]) return {QStringLiteral("Rename FAV Group Name")};
    return {};
}

void CLeftView::RunContextMenuEntry(int nEntry) {
    const QTreeWidgetItem* selected = currentItem();
    if (!m_doc.bDataLoaded || !selected) return;
    // Entry numbers are 1-based positions in ContextMenuEntries, so entry 1 here is the rename
    // entry.
    if (selected->parent() == m_hRootItem[kRootFavList] && nEntry == 1) OnRenameFavGroup();
}

void CLeftView::ShowContextMenu(const QPoint& globalPos) {
    const QStringList entries = ContextMenuEntries();
    if (entries.isEmpty()) return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("treeContextMenu"));
    menu.setAccessibleName(QStringLiteral("Tree node menu"));
    for (int i = 0; i < entries.size(); ++i) {
        // Separators still use up a position, so the action data i + 1 stays equal to the entry's
        // place in the list.
        if (entries[i].isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(entries[i]);
        action->setData(i + 1);
        action->setObjectName(QStringLiteral("treeMenuEntry%1").arg(i + 1));
    }
    // Dismissing the menu gives nullptr and runs nothing; the pop-up is only ever shown through
    // m_menuRunner.
    if (QAction* chosen = m_menuRunner(menu, globalPos)) RunContextMenuEntry(chosen->data().toInt());
}

// ---- favourite groups --------------------------------------------------------------------

int CLeftView::RenameFAVGroup(int nGroup) {
    const int code = m_doc.CurrentCharTableCode();
    CRenameFAVNameDlg dlg(this);
    dlg.SetStoredName(m_doc.stBoxInfo.aucFavReName[nGroup], code);
    // On cancel, the stored name and the modified flag stay as they were and 0 is returned.
    if (m_prompter.exec(dlg) != QDialog::Accepted) return 0;
    const auto field = dlg.StoredName(code);
    // Writes the dialog's stored form back over the group's raw name field.
    std::copy(field.begin(), field.end(), m_doc.stBoxInfo.aucFavReName[nGroup]);
    m_doc.SetModifiedFlag(true);
    return 1;
}

void CLeftView::OnRenameFavGroup() {
    QTreeWidgetItem* selected = currentItem();
    if (!selected || selected->parent() != m_hRootItem[kRootFavList]) return;
    const int g = m_hRootItem[kRootFavList]->indexOfChild(selected);
    // Refreshes the node's label only after OK, decoded the same way as when the tree was filled.
    if (RenameFAVGroup(g) == 1) selected->setText(0, FavGroupLabel(g));
}
