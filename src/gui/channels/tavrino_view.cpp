#include "channels/tavrino_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QHash>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStringList>
#include <QTimer>
#include <QtMath>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "channels/channel_filter_model.h"
#include "channels/channel_table_model.h"
#include "channels/list_columns.h"
#include "common/app_identity.h"
#include "common/channel_drag.h"
#include "common/context_menu.h"
#include "common/document_signals.h"
#include "common/file_prompts.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "common/shaped_text_cache.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_export.h"
#include "core/listing/channel_listing.h"
#include "core/names/display_names.h"

namespace {
// Paints a cell as the style does for a plain text, with each text shaped once and kept:
// the list repeats a few texts ("Yes", " ", "FTA", "Unlock", the common PIDs) in hundreds of
// cells, and shaping is most of the cost of painting a page. A text too wide for its cell,
// and the cell with the focus frame, go the style's own way.
class ChannelCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const bool plainText = opt.features == QStyleOptionViewItem::HasDisplay;
        if (!plainText || opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText& shaped = m_shaped.Shaped(opt.text, opt.font);
        if (ShapedWidth(shaped) > textRect.width()) {   // elided: rare, and shaped anew
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        DrawShapedText(painter, opt, shaped, textRect);
        painter->restore();
    }

private:
    mutable ShapedTextCache m_shaped;
};
}  // namespace

CTavrinoView::CTavrinoView(DocumentSignals& notices, Prompter& prompter, QWidget* parent)
    : QTableView(parent),
      m_doc(notices.Document()),
      m_prompter(prompter),
      m_pModel(new ChannelTableModel(notices, this)),
      m_pFilter(new ChannelFilterModel(m_doc, *m_pModel, this)),
      m_pColumns(nullptr),
      m_pSlowClick(new QTimer(this)),
      m_nNameColumnWidth(kDefaultColumnWidths[kNameColumn]) {
    setObjectName(QStringLiteral("channelList"));
    setAccessibleName(tr("Channel list"));
    setModel(m_pFilter);
    setItemDelegate(new ChannelCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();   // the "Index" column numbers the rows
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    m_pColumns = new ChannelListColumns(*horizontalHeader(), this);
    connect(m_pColumns, &ChannelListColumns::resetRequested, this, &CTavrinoView::ResetColumns);
    LayOutColumns();
    // A width the user gives the Name column stays, in every listing.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column != kNameColumn || m_bResettingColumns) return;
        m_nNameColumnWidth = width;
        m_bNameColumnChosen = true;
    });
    // Rows are dragged to another row or onto a favourite group of the tree; the drop target
    // row is highlighted by the view itself (whole rows, see paintEvent).
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragDropOverwriteMode(true);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
    m_menuRunner = PopUpMenuRunner();
    connect(m_pModel, &ChannelTableModel::rowsDropped, this, &CTavrinoView::rowsDropped);
    connect(m_pModel, &QAbstractItemModel::modelAboutToBeReset, this, &CTavrinoView::RememberPlace);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &CTavrinoView::RestorePlace);
    connect(m_pFilter, &ChannelFilterModel::shownRowsChanged, this, &CTavrinoView::shownRowsChanged);
    // Rows that come, go or change places end the Cut mark: it names rows, not programs.
    connect(m_pModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] { SetMarkedRows({}); });
    connect(m_pModel, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { SetMarkedRows({}); });
    connect(m_pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { SetMarkedRows({}); });
    connect(m_pModel, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { SetMarkedRows({}); });
    m_pSlowClick->setSingleShot(true);
    connect(m_pSlowClick, &QTimer::timeout, this, &CTavrinoView::renameRequested);
}

void CTavrinoView::SetMarkedRows(std::vector<int> rows) {
    if (rows.empty() && m_markedRows.empty()) return;
    std::sort(rows.begin(), rows.end());
    m_markedRows = std::move(rows);
    viewport()->update();
}

void CTavrinoView::RememberPlace() {
    m_place = {};
    if (m_pModel->RowsFollowed().empty()) return;   // a new listing: nothing to keep
    m_place.top = ListingRow(rowAt(0));
    m_place.current = ListingRow(currentIndex().row());
    m_place.currentColumn = std::max(currentIndex().column(), 0);
    m_place.selected = SelectedRows();
}

void CTavrinoView::RestorePlace() {
    const std::vector<int>& followed = m_pModel->RowsFollowed();
    // The shown row that an old listing row now has; -1 when it went or is not shown.
    const auto newRow = [&](int row) {
        return row >= 0 && size_t(row) < followed.size() ? ShownRow(followed[size_t(row)]) : -1;
    };
    if (followed.empty()) return;
    std::vector<int> selected;
    for (int row : m_place.selected)
        if (newRow(row) >= 0) selected.push_back(newRow(row));
    std::sort(selected.begin(), selected.end());
    if (newRow(m_place.current) >= 0)
        selectionModel()->setCurrentIndex(m_pFilter->index(newRow(m_place.current), m_place.currentColumn),
                                          QItemSelectionModel::NoUpdate);
    selectionModel()->select(ShownRowsSelection(selected), QItemSelectionModel::ClearAndSelect);
    // The first row that stayed from the old top down goes to the top again.
    for (size_t row = size_t(std::max(m_place.top, 0)); row < followed.size(); ++row) {
        if (newRow(int(row)) < 0) continue;
        scrollTo(m_pFilter->index(newRow(int(row)), 0), QAbstractItemView::PositionAtTop);
        break;
    }
}

QItemSelection CTavrinoView::ShownRowsSelection(const std::vector<int>& shownRows) const {
    QItemSelection selection;
    for (size_t i = 0; i < shownRows.size();) {
        size_t end = i + 1;
        while (end < shownRows.size() && shownRows[end] == shownRows[end - 1] + 1) ++end;
        selection.select(m_pFilter->index(shownRows[i], 0), m_pFilter->index(shownRows[end - 1], kChannelColumnCount - 1));
        i = end;
    }
    return selection;
}

void CTavrinoView::LayOutColumns() {
    QHeaderView* header = horizontalHeader();
    m_bResettingColumns = true;
    m_pColumns->SetAdjusting(true);
    // The user's arrangement stays; without one, each listing shows the list's own layout.
    if (!m_pColumns->IsArranged()) {
        for (int column = 0; column < kChannelColumnCount; ++column) {
            const int from = header->visualIndex(column);
            if (from != column) header->moveSection(from, column);
            header->setSectionHidden(column, false);
            header->resizeSection(column, column == 0             ? IndexColumnWidth()
                                          : column == kNameColumn ? m_nNameColumnWidth
                                                                  : kDefaultColumnWidths[size_t(column)]);
        }
    }
    m_pColumns->SetAdjusting(false);
    m_bResettingColumns = false;
    // A new listing starts at its first row and column.
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

// The default width, or more when the font needs it for the largest row number a listing can
// have (a full table), so that no number is cut.
int CTavrinoView::IndexColumnWidth() const {
    QChar widestDigit = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (fontMetrics().horizontalAdvance(QChar(digit)) > fontMetrics().horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignCenter;
    option.text = QString(QString::number(kProgramCapacity).size(), widestDigit);
    const int cell = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    const int gridLine = showGrid() ? 1 : 0;
    return std::max(kDefaultColumnWidths[0], cell + gridLine);
}

// The width the longest listed names need, within reason. Only the names longest in bytes
// are measured: measuring each of 20,000 would make the first listing slow, and names differ
// little in the widths of their letters.
int CTavrinoView::FittedNameColumnWidth() const {
    constexpr size_t kMeasured = 16;
    const std::vector<int>& rows = m_pModel->rows();
    const PROGRAM_STRUCT* table = ProgramTable(m_doc, m_bRadio);
    std::vector<std::pair<size_t, int>> lengths;   // (bytes of the name, listing row)
    lengths.reserve(rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
        lengths.emplace_back(strnlen(table[rows[row]].acName, sizeof table[rows[row]].acName), int(row));
    const size_t measured = std::min(kMeasured, lengths.size());
    std::partial_sort(lengths.begin(), lengths.begin() + ptrdiff_t(measured), lengths.end(), std::greater<>());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignCenter;
    const int gridLine = showGrid() ? 1 : 0;
    int width = kDefaultColumnWidths[kNameColumn];
    for (size_t i = 0; i < measured; ++i) {
        option.text = m_pModel->data(m_pModel->index(lengths[i].second, kNameColumn)).toString();
        width = std::max(width, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() + gridLine);
    }
    return std::min(width, std::max(kDefaultColumnWidths[kNameColumn], kMaxFittedNameChars * fontMetrics().averageCharWidth()));
}

void CTavrinoView::SetNameColumnWidth(int width) {
    m_nNameColumnWidth = width;
    m_bNameColumnChosen = true;
    m_bResettingColumns = true;
    m_pColumns->SetAdjusting(true);
    horizontalHeader()->resizeSection(kNameColumn, width);
    m_pColumns->SetAdjusting(false);
    m_bResettingColumns = false;
}

void CTavrinoView::ResetColumns() {
    m_pColumns->Forget();
    m_bNameColumnChosen = false;
    m_nNameColumnWidth = kDefaultColumnWidths[kNameColumn];
    if (!m_pModel->rows().empty()) m_nNameColumnWidth = FittedNameColumnWidth();
    LayOutColumns();
}

void CTavrinoView::ShowListing(const ChannelListing& listing) {
    m_pModel->SetListing(listing, m_bRadio);
    // The Name column fits the names of each database when they are first listed.
    if (listing.kind == ListKind::None) {
        m_bNameColumnFitted = false;
    } else if (!m_bNameColumnChosen && !m_bNameColumnFitted && !m_pModel->rows().empty()) {
        m_nNameColumnWidth = FittedNameColumnWidth();
        m_bNameColumnFitted = true;
    }
    LayOutColumns();
}

const ChannelListing& CTavrinoView::Listing() const { return m_pModel->Listing(); }

void CTavrinoView::RefreshList(TableKind kind) {
    m_bRadio = kind;
    if (Listing().kind != ListKind::None) ShowListing(Listing());
}

void CTavrinoView::ClearList() { m_pModel->clearRows(); }

int CTavrinoView::rowCountListed() const { return int(m_pModel->rows().size()); }

int CTavrinoView::programAtRow(int row) const {
    const std::vector<int>& rows = m_pModel->rows();
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)] : -1;
}

const std::vector<int>& CTavrinoView::rowMap() const { return m_pModel->rows(); }

void CTavrinoView::SetFilterText(const QString& text) {
    if (text == m_pFilter->FilterText()) return;
    // The selection is taken off and put back as listing rows: through the proxy's layout
    // change it would keep a persistent index for every selected cell, a third of a second
    // for a thousand selected rows of a full list.
    const std::vector<int> selected = SelectedRows();
    const int current = ListingRow(currentIndex().row());
    const int column = std::max(currentIndex().column(), 0);
    selectionModel()->clear();
    m_pFilter->SetFilterText(text);
    std::vector<int> shown;
    for (int row : selected)
        if (ShownRow(row) >= 0) shown.push_back(ShownRow(row));   // ascending, as the rows were
    if (ShownRow(current) >= 0)
        selectionModel()->setCurrentIndex(m_pFilter->index(ShownRow(current), column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(ShownRowsSelection(shown), QItemSelectionModel::ClearAndSelect);
}
QString CTavrinoView::FilterText() const { return m_pFilter->FilterText(); }
bool CTavrinoView::IsFiltering() const { return m_pFilter->IsFiltering(); }
int CTavrinoView::rowCountShown() const { return m_pFilter->rowCount(); }
int CTavrinoView::ShownRow(int listingRow) const { return m_pFilter->ShownRow(listingRow); }
int CTavrinoView::ListingRow(int shownRow) const { return m_pFilter->ListingRow(shownRow); }

void CTavrinoView::ExportChannelList() {
    if (!m_doc.bDataLoaded) return;
    // Declining to overwrite starts the command again from its first step.
    for (;;) {
        if (m_doc.stSdxHeader.sTVNumber == 0 && m_doc.stSdxHeader.sRadioNumber == 0) {
            m_prompter.message(kAppTitle, MessageText(kMsgNoChannelToExport), Prompter::Icon::None);
            return;
        }
        Prompter::FileRequest request;
        request.save = true;
        request.title = tr("Select File");
        request.filter = tr("TXT Files (*.txt);;All Files (*.*)");
        request.initialName = QStringLiteral("Channel_list");
        request.folder = StartFolderOf(FromNativePath(m_doc.strSdxPath));
        const QString chosen = m_prompter.fileName(request);
        if (chosen.isEmpty()) return;

        const std::string path = WithExportExtension(ToNativePath(chosen));
        const QString exportPath = FromNativePath(path);
        if (!ConfirmReplaceFile(m_prompter, exportPath)) continue;

        std::string error;
        if (!WriteExportFile(m_doc, path, error))
            m_prompter.message(kAppTitle, tr("Can not write file!\n") + ShownPath(exportPath),
                               Prompter::Icon::Error, ShownText(error));
        return;
    }
}

std::vector<int> CTavrinoView::SelectedRows() const {
    std::vector<int> rows;
    const bool filtering = IsFiltering();
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(filtering ? ListingRow(row) : row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CTavrinoView::ScrollToCurrentRow() {
    if (currentIndex().isValid()) scrollTo(currentIndex());
}

void CTavrinoView::SelectRow(int row) {
    const int shown = ShownRow(row);
    if (shown < 0) return;
    const QModelIndex index = m_pFilter->index(shown, std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void CTavrinoView::SelectRows(const std::vector<int>& rows) {
    std::vector<int> shown;
    for (int row : rows)
        if (ShownRow(row) >= 0) shown.push_back(ShownRow(row));
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    if (shown.empty()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex first = m_pFilter->index(shown.front(), std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(ShownRowsSelection(shown), QItemSelectionModel::ClearAndSelect);
    scrollTo(first);
}

// ---- commands from the list itself ---------------------------------------------------------

void CTavrinoView::ShowContextMenu(const QPoint& globalPos) { emit contextMenuRequested(globalPos); }

void CTavrinoView::RunMenu(QMenu& menu, const QPoint& globalPos) { RunContextMenu(menu, globalPos, m_menuRunner); }

void CTavrinoView::mousePressEvent(QMouseEvent* event) {
    // The right button opens the menu on the selection as it is; it never moves the selection.
    if (event->button() == Qt::RightButton) {
        event->accept();
        ShowContextMenu(event->globalPosition().toPoint());
        return;
    }
    // A click on the name of the row that is already the only one selected renames it, unless
    // a second click makes it a double click (Edit Channel).
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool onCurrentName = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
                               index.isValid() && index.column() == kNameColumn &&
                               index.row() == currentIndex().row() && SelectedRows().size() == 1 &&
                               selectionModel()->isRowSelected(index.row(), QModelIndex());
    m_pSlowClick->stop();
    m_bSlowClickArmed = onCurrentName;
    QTableView::mousePressEvent(event);
}

void CTavrinoView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (m_bSlowClickArmed && state() != DraggingState) m_pSlowClick->start(QApplication::doubleClickInterval());
    m_bSlowClickArmed = false;
}

void CTavrinoView::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pSlowClick->stop();
    m_bSlowClickArmed = false;
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit editRequested();
}

void CTavrinoView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) return;   // the press showed it
    QPoint pos = viewport()->mapToGlobal(QPoint(0, 0));
    if (currentIndex().isValid()) pos = viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft());
    ShowContextMenu(pos);
}

void CTavrinoView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            emit editRequested();
            return;
        case Qt::Key_Delete:
            // The key is Delete Channel's shortcut (with its question); while that command
            // cannot run, the key does nothing else either.
            event->accept();
            return;
        case Qt::Key_Escape:
            if (!m_markedRows.empty()) {
                event->accept();
                SetMarkedRows({});
                return;
            }
            break;
        case Qt::Key_F10:
            if (event->modifiers() == Qt::ShiftModifier) {
                QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
                contextMenuEvent(&menuEvent);
                return;
            }
            break;
        default: break;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex CTavrinoView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const int rows = model()->rowCount();
    if ((cursorAction == MoveHome || cursorAction == MoveEnd) && modifiers & Qt::ControlModifier && rows > 0)
        return model()->index(cursorAction == MoveHome ? 0 : rows - 1, std::max(currentIndex().column(), 0));
    return QTableView::moveCursor(cursorAction, modifiers);
}

QItemSelectionModel::SelectionFlags CTavrinoView::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (event && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() & Qt::ControlModifier) {
            const QKeyEvent withoutControl(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ControlModifier);
            return QTableView::selectionCommand(index, &withoutControl);
        }
    }
    return QTableView::selectionCommand(index, event);
}

// ---- drag and drop -------------------------------------------------------------------------

// The selected rows go, shown by an image of the row under the cursor. The drag never takes
// rows out of this list: a drop on a row moves them, a drop on a group adds them.
void CTavrinoView::startDrag(Qt::DropActions) {
    const std::vector<int> rows = SelectedRows();
    QModelIndexList indexes;
    for (int row : rows) indexes << m_pModel->index(row, 0);
    QMimeData* data = m_pModel->mimeData(indexes);
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const int row = currentIndex().isValid() ? currentIndex().row() : ShownRow(rows.front());
    const QRect rowRect = visualRect(m_pFilter->index(row, 0)).united(
        visualRect(m_pFilter->index(row, m_pFilter->columnCount() - 1)));
    const QRect shown = rowRect.intersected(viewport()->rect());
    if (!shown.isEmpty()) {
        drag->setPixmap(viewport()->grab(shown));
        drag->setHotSpot(QPoint(8, 8));
    }
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

void CTavrinoView::SetDropRow(int row) {
    if (row == m_nDropRow) return;
    m_nDropRow = row;
    viewport()->update();
}

void CTavrinoView::dragEnterEvent(QDragEnterEvent* event) {
    QTableView::dragEnterEvent(event);
    if (event->mimeData()->hasFormat(kChannelRowsMimeType) && event->source() == this) event->acceptProposedAction();
}

void CTavrinoView::dragMoveEvent(QDragMoveEvent* event) {
    QTableView::dragMoveEvent(event);   // scrolls near the edges
    if (!event->mimeData()->hasFormat(kChannelRowsMimeType) || event->source() != this) {
        SetDropRow(-1);
        return;
    }
    // Any place of the list takes the rows, a selected row and the blank below the last one
    // too: the command says what comes of it.
    SetDropRow(rowAt(event->position().toPoint().y()));
    event->acceptProposedAction();
}

void CTavrinoView::dragLeaveEvent(QDragLeaveEvent* event) {
    SetDropRow(-1);
    QTableView::dragLeaveEvent(event);
}

void CTavrinoView::dropEvent(QDropEvent* event) {
    const int row = rowAt(event->position().toPoint().y());
    SetDropRow(-1);
    stopAutoScroll();
    setState(NoState);
    if (!event->mimeData()->hasFormat(kChannelRowsMimeType) || event->source() != this) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // A drop on a shown row is a drop on its row of the listing.
    const int listingRow = ListingRow(row);
    m_pModel->dropMimeData(event->mimeData(), Qt::MoveAction, -1, -1,
                           listingRow >= 0 ? m_pModel->index(listingRow, 0) : QModelIndex());
}

void CTavrinoView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    PaintMarkedRows();
    if (m_nDropRow < 0) return;
    // The whole row under the cursor is the drop target.
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(0, rowViewportPosition(m_nDropRow), viewport()->width(), rowHeight(m_nDropRow) - 1);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, this);
}

// The rows Cut marked, framed by a dashed line as spreadsheets frame what they will move; only
// the rows in sight are looked up.
void CTavrinoView::PaintMarkedRows() {
    if (m_markedRows.empty() || model()->rowCount() == 0) return;
    const int first = std::max(rowAt(0), 0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0) last = model()->rowCount() - 1;
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Text), 1, Qt::DashLine);
    painter.setPen(pen);
    for (int shown = first; shown <= last; ++shown) {
        if (!std::binary_search(m_markedRows.begin(), m_markedRows.end(), ListingRow(shown))) continue;
        painter.drawRect(QRect(0, rowViewportPosition(shown), viewport()->width() - 1, rowHeight(shown) - 2));
    }
}
