/*
 * Runs the lifecycle of a comparison: a second CTavrinoDoc opened read-only, a CompareMarks built
 * over the edited database's notices and that document, and a dock holding a ComparePane. While
 * comparing, the editor's list and tree get CompareMarkDelegate instead of their own delegates,
 * and the list can be narrowed to differences. Drags from the pane are caught by eventFilter on
 * the own views and turned into Copy, which reports refusals through the prompter and results
 * through statusMessage. Closing undoes this in reverse order: filter, delegates, dock, marks,
 * then the other document.
 */
#include "compare/compare_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>

#include "channels/channel_filter_model.h"
#include "channels/tavrino_view.h"
#include "common/app_identity.h"
#include "common/document_signals.h"
#include "common/native_path.h"
#include "common/prompter.h"
#include "compare/compare_mark_delegate.h"
#include "compare/compare_marks.h"
#include "compare/compare_pane.h"
#include "compare/copy_drag.h"
#include "core/document/tavrino_doc.h"
#include "tree/left_view.h"
#include "tree/navigation_tree_model.h"

namespace {

const QString kSdxFilter = QStringLiteral("SDX Files (*.sdx);;All Files (*.*)");
// Marks on the editor's own views are always asked for from the edited database's side.
constexpr CompareMarks::Side kHere = CompareMarks::Side::Here;

}  // namespace

CompareCommands::CompareCommands(DocumentSignals& notices, Prompter& prompter, QMainWindow& window,
                                 CTavrinoView& list, CLeftView& tree, QObject* parent)
    : QObject(parent), m_doc(notices.Document()), m_notices(notices), m_prompter(prompter), m_window(window), m_list(list), m_tree(tree) {
    // The actions are children of this object, so they live exactly as long as the commands.
    m_pCompareWith = new QAction(tr("Co&mpare With..."), this);
    m_pCompareWith->setObjectName(QStringLiteral("actionFileCompareWith"));
    m_pCompareWith->setStatusTip(tr("Open a second database read-only beside the list and mark what differs"));
    m_pClose = new QAction(tr("Close Compa&rison"), this);
    m_pClose->setObjectName(QStringLiteral("actionFileCloseComparison"));
    m_pClose->setStatusTip(tr("Close the database the list is compared with"));
    m_pCopy = new QAction(tr("Copy to &This Database"), this);
    m_pCopy->setObjectName(QStringLiteral("actionEditCopyToThisDatabase"));
    m_pCopy->setStatusTip(
        tr("Copy the satellites, transponders or channels selected in the compared database into this one"));
    m_pCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert));
    connect(m_pCompareWith, &QAction::triggered, this, &CompareCommands::OnCompareWith);
    connect(m_pClose, &QAction::triggered, this, &CompareCommands::OnCloseComparison);
    connect(m_pCopy, &QAction::triggered, this, &CompareCommands::OnCopyToThisDatabase);
    // The editor's own views take what is dragged from the pane.
    for (QWidget* target : {static_cast<QWidget*>(&m_list), m_list.viewport(), static_cast<QWidget*>(&m_tree),
                            m_tree.viewport()})
        target->installEventFilter(this);
    // At this point nothing is compared, so Close and Copy start disabled, and Compare With
    // depends only on whether data is loaded.
    UpdateActions();
}

CompareCommands::~CompareCommands() {
    // The pane's models read the other database: they go first.
    delete m_pDock.data();
}

void CompareCommands::UpdateActions() {
    const bool loaded = m_doc.bDataLoaded != 0;
    m_pCompareWith->setEnabled(loaded);
    m_pClose->setEnabled(IsComparing());
    // Copy also needs a selection in the pane, which is why the pane's selectionChanged signal
    // calls this.
    m_pCopy->setEnabled(loaded && IsComparing() && m_pPane && m_pPane->HasSelection());
}

void CompareCommands::OnCompareWith() {
    if (!m_doc.bDataLoaded) return;
    // The dialog starts in the edited database's folder. When that database has no path, the empty
    // folder leaves the choice to the platform.
    const QString folder = m_doc.strSdxPath.empty() ? QString()
                                                    : QFileInfo(QString::fromStdString(m_doc.strSdxPath)).absolutePath();
    // Brace order follows FileRequest: an open dialog, its title, the filter, no proposed name,
    // and the starting folder.
    const QString path = m_prompter.fileName({false, tr("Compare With"), kSdxFilter, QString(), folder});
    if (path.isEmpty()) return;
    OpenComparison(path);
}

bool CompareCommands::OpenComparison(const QString& name) {
    const QString path = AbsolutePath(name);
    // Read only: no settings dump, and a file on read-only media will do.
    auto other = std::make_unique<CTavrinoDoc>();
    OpenOptions options;
    options.writeSettingsDump = false;
    options.requireWritable = false;
    // On failure the new document is discarded by its unique_ptr, and any comparison already open
    // stays untouched.
    switch (other->OpenDatabase(ToNativePath(path), options)) {
        case OpenResult::CannotOpen:
            m_prompter.message(QString::fromLatin1(kAppTitle), QString::fromLatin1(kMsgCannotOpenFile),
                               Prompter::Icon::None, ShownText(other->strLastError));
            return false;
        case OpenResult::NotCorrect:
            m_prompter.message(QString::fromLatin1(kAppTitle), QString::fromLatin1(kMsgNotCorrectFile),
                               Prompter::Icon::Error, ShownText(other->strLastError));
            return false;
        case OpenResult::Ok: break;
    }
    // The old comparison is closed only after the new file opened, so a failed open never loses
    // it.
    OnCloseComparison();
    m_pOther = std::move(other);
    // The marks are built after m_pOther owns the document, because they keep a reference to it.
    m_pMarks = std::make_unique<CompareMarks>(m_notices, *m_pOther);

    m_pDock = new QDockWidget(tr("Compared Database"), &m_window);
    m_pDock->setObjectName(QStringLiteral("compareDock"));
    m_pDock->setAccessibleName(tr("Compared database"));
    m_pDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_pPane = new ComparePane(*m_pOther, ShownPath(path), *m_pMarks, *m_pCopy, m_pDock);
    m_pDock->setWidget(m_pPane);
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_pDock);
    // The dock takes 9/20 of the window's width. For a 1000-pixel window this gives 450 pixels.
    m_window.resizeDocks({m_pDock.data()}, {m_window.width() * 9 / 20}, Qt::Horizontal);
    // Its close button closes the comparison, as the menu command does.
    m_pDock->installEventFilter(this);
    connect(m_pPane, &ComparePane::selectionChanged, this, &CompareCommands::UpdateActions);
    // The pane's "only differences" box drives the filter on the editor's own list as well.
    connect(&m_pPane->OnlyDifferences(), &QCheckBox::toggled, this, &CompareCommands::FilterOwnList);
    MarkOwnViews(true);
    // The own delegates read the marks when they paint, so a change repaints both viewports. The
    // own list's filter is refreshed only when it is narrowed to differences.
    connect(m_pMarks.get(), &CompareMarks::marksChanged, this, [this] {
        if (m_pPane && m_pPane->OnlyDifferences().isChecked()) m_list.FilterModel().RefreshProgramFilter();
        m_list.viewport()->update();
        m_tree.viewport()->update();
    });
    UpdateActions();
    emit comparisonChanged();
    return true;
}

void CompareCommands::OnCloseComparison() {
    if (!IsComparing()) return;
    // Filter and delegates go first: their lambdas hold a raw pointer to m_pMarks, which is reset
    // below.
    FilterOwnList(false);
    MarkOwnViews(false);
    delete m_pDock.data();
    // The pane was a child of the dock and died with it, so the raw pointer is cleared.
    m_pPane = nullptr;
    m_pMarks.reset();
    m_pOther.reset();
    UpdateActions();
    emit comparisonChanged();
}

// The marks on the editor's own list and tree: a delegate of ours while comparing, their own
// again after.
void CompareCommands::MarkOwnViews(bool on) {
    if (!on) {
        const std::pair<QAbstractItemView*, QAbstractItemDelegate*> views[] = {{&m_list, m_pListDelegate},
                                                                               {&m_tree, m_pTreeDelegate}};
        // setItemDelegate does not delete the delegate it replaces, so the marks' delegate is
        // deleted here. The check keeps the view's own delegate alive if it was never swapped.
        for (auto [view, own] : views) {
            QAbstractItemDelegate* ours = view->itemDelegate();
            view->setItemDelegate(own);
            if (ours != own) delete ours;
            view->viewport()->update();
        }
        m_pListDelegate = m_pTreeDelegate = nullptr;
        return;
    }
    // The views' own delegates are kept so that MarkOwnViews(false) can put them back.
    m_pListDelegate = m_list.itemDelegate();
    m_pTreeDelegate = m_tree.itemDelegate();
    const CompareMarks* marks = m_pMarks.get();
    m_list.setItemDelegate(new CompareMarkDelegate(
        [this, marks](const QModelIndex& index) -> CompareMarkDelegate::MarkAt {
            // A view row is mapped to a listing row and then to a program index. A negative index
            // means the row has no program and gets no mark.
            const int program = m_list.programAtRow(m_list.ListingRow(index.row()));
            if (program < 0) return {};
            const TableKind kind = m_list.m_bRadio;
            return {marks->ProgramMark(kHere, kind, program), marks->ProgramFields(kHere, kind, program)};
        },
        &m_list));
    const NavigationTreeModel* treeModel = &m_tree.TreeModel();
    m_tree.setItemDelegate(new CompareMarkDelegate(
        [treeModel, marks](const QModelIndex& index) -> CompareMarkDelegate::MarkAt {
            // While the tree model reports Following(), no node is marked.
            if (treeModel->Following()) return {};
            const NavigationTreeModel::Node node = treeModel->NodeAt(index);
            if (node.kind == NavigationTreeModel::kNodeSatellite)
                return {marks->SatelliteMark(kHere, node.index), marks->SatelliteFields(kHere, node.index)};
            if (node.kind == NavigationTreeModel::kNodeTransponder)
                return {marks->TransponderMark(kHere, node.index), marks->TransponderFields(kHere, node.index)};
            return {};
        },
        &m_tree));
    m_list.viewport()->update();
    m_tree.viewport()->update();
}

void CompareCommands::FilterOwnList(bool onlyDifferences) {
    ChannelFilterModel& filter = m_list.FilterModel();
    // With the box off, or after the marks are gone, the filter is cleared, so every program shows
    // again.
    if (!onlyDifferences || !m_pMarks) {
        filter.SetProgramFilter({});
        return;
    }
    const CompareMarks* marks = m_pMarks.get();
    filter.SetProgramFilter([marks](TableKind kind, int program) {
        // Only programs whose mark is Same are hidden; every other mark stays visible.
        return marks->ProgramMark(kHere, kind, program) != CompareMarks::Mark::Same;
    });
}

void CompareCommands::OnCopyToThisDatabase() {
    if (!IsComparing() || !m_pPane) return;
    Copy(m_pPane->SelectedChoice());
}

bool CompareCommands::DropCopy(const QMimeData* data) {
    if (!IsComparing()) return false;
    std::optional<CopyChoice> choice = DecodeCopyDrag(data, *m_pOther);
    if (!choice) return false;
    // Whether favourites come along is read from the pane's check box at drop time, not from the
    // drag data.
    choice->favourites = m_pPane && m_pPane->TakeFavourites().isChecked();
    Copy(std::move(*choice));
    return true;
}

void CompareCommands::Copy(CopyChoice choice) {
    if (!m_doc.bDataLoaded || !IsComparing()) return;
    const CopyResult result = CopyFromDatabase(m_doc, *m_pOther, choice);
    // A refused copy changes nothing. The user gets the message, with the reason as unfoldable
    // detail.
    if (result.Refused()) {
        m_prompter.message(QString::fromLatin1(kAppTitle), QString::fromStdString(CopyRefusalMessage(result)),
                           Prompter::Icon::Information, QString::fromStdString(CopyRefusalReason(result)));
        return;
    }
    if (!result.AddedAnything()) {
        emit statusMessage(tr("This database has everything chosen already; nothing was copied"));
        return;
    }
    // programs[0] counts TV channels and programs[1] radio channels, as the text's order shows.
    emit statusMessage(tr("Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4")
                           .arg(result.satellites)
                           .arg(result.transponders)
                           .arg(result.programs[0])
                           .arg(result.programs[1]));
}

// Drags from the pane onto the editor's own list or tree: anywhere on them takes the copy.
bool CompareCommands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == m_pDock && type == QEvent::Close) {
        // Not while the dock is in its own event.
        QMetaObject::invokeMethod(this, &CompareCommands::OnCloseComparison, Qt::QueuedConnection);
        // False lets the close go ahead; the queued call then does the rest.
        return false;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    // Only data of the copy type that decodes against the compared database is taken. Any other
    // drag is left to the views' own handling.
    if (!IsComparing() || !drop->mimeData()->hasFormat(kDatabaseCopyMimeType)) return false;
    if (!DecodeCopyDrag(drop->mimeData(), *m_pOther)) return false;
    // Accepting on DragEnter and DragMove too is what lets the cursor show a copy and the drop
    // arrive at all. True keeps the views from handling the drag themselves.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) DropCopy(drop->mimeData());
    return true;
}
