/*
 * Builds the read-only pane for the other database. Its own DocumentSignals feeds a
 * NavigationTreeModel and a ChannelTableModel, and CompareTreeModel and CompareListModel wrap
 * those two to add the marks. The tree's current node sets the channel model's listing, and the TV
 * or radio box lists that same node again with the other kind. The pane remembers which of its two
 * views was chosen in last, through selection changes and focus. SelectedChoice then sends that
 * view's selection through the model's own drag encoding and decodes it again, so the copy command
 * and a drag yield the same CopyChoice.
 */
#include "compare/compare_pane.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "channels/channel_table_model.h"
#include "common/document_signals.h"
#include "compare/compare_list_model.h"
#include "compare/compare_marks.h"
#include "compare/compare_tree_model.h"
#include "compare/copy_drag.h"
#include "core/document/tavrino_doc.h"
#include "core/records/records.h"
#include "tree/navigation_tree_model.h"

namespace {

// Both views offer the copy command on their context menu.
void AddCopyMenu(QAbstractItemView& view, QAction& copy) {
    // With the custom policy the view emits customContextMenuRequested in place of its default
    // menu.
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    // The action is captured by reference, so it must outlive both views. The view is the
    // receiver, so the connection ends with the view.
    QObject::connect(&view, &QWidget::customContextMenuRequested, &view, [&view, &copy](const QPoint& pos) {
        // The menu lives only while exec runs; adding an existing action does not hand the action
        // to the menu.
        QMenu menu(&view);
        menu.setObjectName(QStringLiteral("compareContextMenu"));
        menu.addAction(&copy);
        // An item view reports the position in its viewport's coordinates, so the viewport maps it
        // to the screen.
        menu.exec(view.viewport()->mapToGlobal(pos));
    });
}

}  // namespace

ComparePane::ComparePane(CTavrinoDoc& there, const QString& path, const CompareMarks& marks, QAction& copy,
                         QWidget* parent)
    : QWidget(parent), m_there(there), m_marks(marks) {
    setObjectName(QStringLiteral("comparePane"));
    setAccessibleName(tr("Compared database"));

    // The other database's one source of change notices, for both its models.
    auto* notices = new DocumentSignals(there, this);
    m_pNavigation = new NavigationTreeModel(*notices, this);
    m_pChannels = new ChannelTableModel(*notices, this);
    // The proxies add the marks to these source models; the pane keeps the source models to set
    // listings directly.
    m_pTreeModel = new CompareTreeModel(there, *m_pNavigation, marks, this);
    m_pListModel = new CompareListModel(there, *m_pChannels, marks, this);

    auto* title = new QLabel(tr("Compared with %1 (read-only)").arg(path), this);
    title->setObjectName(QStringLiteral("compareTitle"));
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    title->setWordWrap(true);
    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("compareSummary"));
    m_pSummary->setAccessibleName(tr("Differences"));
    m_pSummary->setWordWrap(true);

    m_pKind = new QComboBox(this);
    m_pKind->setObjectName(QStringLiteral("compareKind"));
    m_pKind->setAccessibleName(tr("TV or radio channels"));
    m_pKind->addItems({tr("TV Channel"), tr("Radio Channel")});
    m_pOnlyDifferences = new QCheckBox(tr("Show only &differences"), this);
    m_pOnlyDifferences->setObjectName(QStringLiteral("compareOnlyDifferences"));
    m_pOnlyDifferences->setAccessibleName(tr("Show only differences"));
    m_pTakeFavourites = new QCheckBox(tr("Take &favourite groups"), this);
    m_pTakeFavourites->setObjectName(QStringLiteral("compareTakeFavourites"));
    m_pTakeFavourites->setAccessibleName(tr("Take favourite groups"));
    m_pTakeFavourites->setToolTip(tr("Copied channels join the favourite groups they are in there"));
    // The button mirrors the action: clicking triggers it, and its enabled state follows the
    // action's changed signal.
    auto* copyButton = new QPushButton(copy.text(), this);
    copyButton->setObjectName(QStringLiteral("compareCopyButton"));
    copyButton->setAccessibleName(tr("Copy to This Database"));
    connect(copyButton, &QPushButton::clicked, &copy, &QAction::trigger);
    // The button is the context of this connection, so the connection ends with the button.
    connect(&copy, &QAction::changed, copyButton, [copyButton, &copy] { copyButton->setEnabled(copy.isEnabled()); });
    // The changed signal reports only later changes, so the button's state is set once here.
    copyButton->setEnabled(copy.isEnabled());

    m_pTree = new QTreeView(this);
    m_pTree->setObjectName(QStringLiteral("compareTree"));
    m_pTree->setAccessibleName(tr("Compared database tree"));
    m_pTree->setModel(m_pTreeModel);
    m_pTree->setHeaderHidden(true);
    m_pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTree->setDragEnabled(true);
    m_pTree->setDragDropMode(QAbstractItemView::DragOnly);
    m_pTree->setDefaultDropAction(Qt::CopyAction);
    // The antenna root is opened so that the satellites show at once.
    m_pTree->expand(m_pTreeModel->index(NavigationTreeModel::kRootAntenna, 0));

    m_pList = new QTableView(this);
    m_pList->setObjectName(QStringLiteral("compareList"));
    m_pList->setAccessibleName(tr("Compared database channel list"));
    m_pList->setModel(m_pListModel);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setWordWrap(false);
    m_pList->verticalHeader()->hide();
    // Rows do not wrap, so one line of text plus 4 pixels is tall enough.
    m_pList->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_pList->setDragEnabled(true);
    m_pList->setDragDropMode(QAbstractItemView::DragOnly);
    m_pList->setDefaultDropAction(Qt::CopyAction);
    for (int column = 0; column < kChannelColumnCount; ++column)
        m_pList->setColumnWidth(column, kDefaultColumnWidths[size_t(column)]);
    // Column 0 is widened by the width of the Differs sign that the list model puts before the
    // number.
    m_pList->setColumnWidth(0, kDefaultColumnWidths[0] + fontMetrics().horizontalAdvance(QStringLiteral("\u2260 ")));

    AddCopyMenu(*m_pTree, copy);
    AddCopyMenu(*m_pList, copy);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_pKind);
    controls->addWidget(m_pOnlyDifferences);
    controls->addWidget(m_pTakeFavourites);
    controls->addStretch(1);
    controls->addWidget(copyButton);
    auto* views = new QSplitter(Qt::Vertical, this);
    views->setObjectName(QStringLiteral("compareSplitter"));
    views->addWidget(m_pTree);
    views->addWidget(m_pList);
    views->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(title);
    layout->addWidget(m_pSummary);
    layout->addLayout(controls);
    layout->addWidget(views, 1);

    // The box's row gives the kind through TableKindOf: 0 for TV, 1 for radio.
    connect(m_pKind, &QComboBox::currentIndexChanged, this, [this](int index) { ShowKind(TableKindOf(index)); });
    // The check box drives the list model's filter directly; the pane keeps no state of its own
    // for it.
    connect(m_pOnlyDifferences, &QCheckBox::toggled, m_pListModel, &CompareListModel::SetOnlyDifferences);
    // The listing follows the current node rather than the selection, so a multi-selection for
    // copying does not keep changing the list.
    connect(m_pTree->selectionModel(), &QItemSelectionModel::currentChanged, this, &ComparePane::OnTreeCurrentChanged);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_pTree), static_cast<QAbstractItemView*>(m_pList)}) {
        // The view chosen in last is the one the copy takes.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view] {
            // A selection change in either view makes that view the one the copy takes, and tells
            // the window to update the command.
            m_bListActive = view == m_pList;
            emit selectionChanged();
        });
        // Focus also counts through eventFilter, so clicking into a view without changing its
        // selection still switches the copy's source.
        view->installEventFilter(this);
    }
    connect(&marks, &CompareMarks::marksChanged, this, &ComparePane::UpdateSummary);
    // The summary is filled now because marksChanged comes only after the next edit.
    UpdateSummary();
    // At first the whole of the other database is listed (no node chosen yet: the tree shows
    // its top).
    OnTreeCurrentChanged();
}

bool ComparePane::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Only the two views are filtered, so any other watched object cannot reach this line.
        m_bListActive = watched == m_pList;
        emit selectionChanged();
    }
    // The event is never consumed; the view handles its focus as usual.
    return QWidget::eventFilter(watched, event);
}

void ComparePane::UpdateSummary() { m_pSummary->setText(m_marks.Summary()); }

void ComparePane::ShowKind(TableKind kind) {
    // Setting the box emits currentIndexChanged, which calls ShowKind again; that time the index
    // matches and the else branch lists. When the box already shows the kind no signal would come,
    // so the list is made directly.
    if (m_pKind->currentIndex() != IsRadio(kind)) m_pKind->setCurrentIndex(IsRadio(kind));   // comes back here
    else OnTreeCurrentChanged();
}

// The listing of the selected node, as the editor's own tree gives it.
void ComparePane::OnTreeCurrentChanged() {
    // With no current node, the node kind falls to the default case, and the whole database is
    // listed.
    const NavigationTreeModel::Node node = m_pTreeModel->NodeAt(m_pTree->currentIndex());
    ChannelListing listing{ListKind::All, -1};
    switch (node.kind) {
        case NavigationTreeModel::kNodeSatellite: listing = {ListKind::Satellite, node.index}; break;
        case NavigationTreeModel::kNodeTransponder:
            // A transponder listing is keyed by uiTPId of the transponder record, not by the
            // record's position.
            listing = {ListKind::Transponder, int(uiTPId(m_there.astTransponder[node.index]))};
            break;
        case NavigationTreeModel::kNodeFavGroup: listing = {ListKind::Favourite, node.index}; break;
        default: break;
    }
    m_pChannels->SetListing(listing, TableKindOf(m_pKind->currentIndex()));
}

CopyChoice ComparePane::SelectedChoice() const {
    // The list selects whole rows, so only its row indexes are taken; in the tree, every selected
    // node goes to mimeData.
    QAbstractItemView* view = m_bListActive ? static_cast<QAbstractItemView*>(m_pList) : m_pTree;
    // The list selects whole rows: one index a row will do.
    const QModelIndexList indexes = m_bListActive ? view->selectionModel()->selectedRows(0)
                                                  : view->selectionModel()->selectedIndexes();
    // mimeData returns a new object, or nullptr when the tree selection holds nothing to copy;
    // unique_ptr frees it after the decode.
    std::unique_ptr<QMimeData> data(view->model()->mimeData(indexes));
    // Nothing decodable yields an empty choice, not an error.
    CopyChoice choice = DecodeCopyDrag(data.get(), m_there).value_or(CopyChoice{});
    // The favourite flag is not carried in the encoded data, so it is set here from the check box.
    choice.favourites = m_pTakeFavourites->isChecked();
    return choice;
}

// Asked at every change of the window's state: no pass over a selection of thousands of rows.
bool ComparePane::HasSelection() const {
    if (m_bListActive) return m_pList->selectionModel()->hasSelection();
    const QModelIndexList nodes = m_pTree->selectionModel()->selectedIndexes();
    // In the tree only satellites and transponders count, the same nodes that the tree's mimeData
    // encodes.
    return std::any_of(nodes.begin(), nodes.end(), [this](const QModelIndex& index) {
        const NavigationTreeModel::NodeKind kind = m_pTreeModel->NodeAt(index).kind;
        return kind == NavigationTreeModel::kNodeSatellite || kind == NavigationTreeModel::kNodeTransponder;
    });
}
