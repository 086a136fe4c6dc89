/*
 * Shows one channel listing of the document as a table of rows and columns, over a
 * ChannelTableModel that it owns. Before the model resets, RememberPlace records the selection,
 * the current cell and the top row. After the reset, RestorePlace carries them to the new row
 * numbers through the model's RowsFollowed map, in which a dropped row is -1. ShowListing loads a
 * listing and puts the columns back to their defaults, and RefreshList shows the current listing
 * again for TV or radio. A delegate caches the shaped texts of the cells, and ExportChannelList
 * writes the document's channels to a text file the user names.
 */
#include "tavrino_view.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelection>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStringList>
#include <QtMath>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string>

#include "app_identity.h"
#include "channel_export.h"
#include "channel_listing.h"
#include "channel_table_model.h"
#include "display_names.h"
#include "file_prompts.h"
#include "prompter.h"
#include "tavrino_doc.h"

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
        // The fast path is only for cells with text alone; a cell with an icon, a check box or
        // other features, the focused cell and a cell being edited are all painted by the base
        // class.
        const bool plainText = opt.features == QStyleOptionViewItem::HasDisplay;
        if (!plainText || opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        // The text is inset by the focus frame's margin plus one pixel on each side, the margin
        // the style leaves around an item's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText& shaped = Shaped(opt.text, opt.font);
        const int width = qCeil(shaped.size().width());
        // The width is rounded up, so a text that is a fraction of a pixel too wide is also left
        // to the base class, which elides it.
        if (width > textRect.width()) {   // elided: rare, and shaped anew
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        // A disabled cell uses the Disabled colours, and an enabled cell in a window without focus
        // uses the Inactive colours.
        QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        // The line's place in whole pixels, as the style rounds it.
        const QRect lineRect = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                                   QSize(width, opt.fontMetrics.height()), textRect);
        painter->drawStaticText(lineRect.topLeft(), shaped);
        painter->restore();
    }

private:
    const QStaticText& Shaped(const QString& text, const QFont& font) const {
        // Shaping depends on the font, so a new font empties the cache; once the cache holds more
        // than kMaxShaped texts, the next lookup also empties it, which keeps its size bounded.
        if (font != m_font || m_shaped.size() > kMaxShaped) {
            m_shaped.clear();
            m_font = font;
        }
        auto it = m_shaped.find(text);
        if (it == m_shaped.end()) {
            QStaticText shaped(text);
            shaped.setTextFormat(Qt::PlainText);
            shaped.prepare(QTransform(), font);
            it = m_shaped.insert(text, shaped);
        }
        // The reference may not survive a later insertion into the hash, so paint uses it before
        // it looks up another text.
        return *it;
    }

    static constexpr qsizetype kMaxShaped = 8192;
    // These members are mutable because paint, which fills the cache, is const.
    mutable QHash<QString, QStaticText> m_shaped;
    mutable QFont m_font;
};
}  // namespace

CTavrinoView::CTavrinoView(CTavrinoDoc& doc, Prompter& prompter, QWidget* parent)
    : QTableView(parent), m_doc(doc), m_prompter(prompter), m_pModel(new ChannelTableModel(doc, this)) {
    setObjectName(QStringLiteral("channelList"));
    setAccessibleName(QStringLiteral("Channel list"));
    setModel(m_pModel);
    setItemDelegate(new ChannelCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();   // the "Index" column numbers the rows
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have one fixed height, the font's height plus 4 pixels, and the user cannot resize
    // them.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    ResetColumns();
    // Together, these two connections keep the user's place across a reset of the model.
    connect(m_pModel, &QAbstractItemModel::modelAboutToBeReset, this, &CTavrinoView::RememberPlace);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &CTavrinoView::RestorePlace);
}

void CTavrinoView::RememberPlace() {
    m_place = {};
    // When RowsFollowed is empty, the place stays cleared and RestorePlace restores nothing.
    if (m_pModel->RowsFollowed().empty()) return;   // a new listing: nothing to keep
    m_place.top = rowAt(0);
    m_place.current = currentIndex().row();
    // With no current index the column is -1, and it is clamped to 0.
    m_place.currentColumn = std::max(currentIndex().column(), 0);
    for (const QModelIndex& index : selectionModel()->selectedRows()) m_place.selected.push_back(index.row());
}

void CTavrinoView::RestorePlace() {
    const std::vector<int>& followed = m_pModel->RowsFollowed();
    // This maps an old row to its new row, giving -1 for a row outside the map or one the new
    // listing dropped.
    const auto newRow = [&](int row) { return row >= 0 && size_t(row) < followed.size() ? followed[size_t(row)] : -1; };
    if (followed.empty()) return;
    std::vector<int> selected;
    for (int row : m_place.selected)
        if (newRow(row) >= 0) selected.push_back(newRow(row));
    std::sort(selected.begin(), selected.end());
    QItemSelection selection;
    // Consecutive rows are merged into one range spanning all the columns; for example, new rows
    // 3, 4, 5 and 9 become the ranges 3–5 and 9–9.
    for (size_t i = 0; i < selected.size();) {
        size_t end = i + 1;
        while (end < selected.size() && selected[end] == selected[end - 1] + 1) ++end;
        selection.select(m_pModel->index(selected[i], 0), m_pModel->index(selected[end - 1], kChannelColumnCount - 1));
        i = end;
    }
    // NoUpdate moves the current index without changing the selection, which is set on the next
    // line.
    if (newRow(m_place.current) >= 0)
        selectionModel()->setCurrentIndex(m_pModel->index(newRow(m_place.current), m_place.currentColumn),
                                          QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The first row that stayed from the old top down goes to the top again.
    for (size_t row = size_t(std::max(m_place.top, 0)); row < followed.size(); ++row) {
        if (followed[row] < 0) continue;
        scrollTo(m_pModel->index(followed[row], 0), QAbstractItemView::PositionAtTop);
        break;
    }
}

void CTavrinoView::ResetColumns() {
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < kChannelColumnCount; ++column) {
        const int from = header->visualIndex(column);
        // Putting each column back at its own place, in order, undoes any columns the user dragged
        // to other places.
        if (from != column) header->moveSection(from, column);
        header->resizeSection(column, column == 0 ? IndexColumnWidth() : kDefaultColumnWidths[size_t(column)]);
    }
    // A new listing starts at its first row and column.
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

// The default width, or more when the font needs it for the largest row number a listing can
// have (a full table), so that no number is cut.
int CTavrinoView::IndexColumnWidth() const {
    // The digit with the largest advance in this font is chosen, so the widest possible number
    // fits.
    QChar widestDigit = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (fontMetrics().horizontalAdvance(QChar(digit)) > fontMetrics().horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignCenter;
    // The sample is one copy of the widest digit for each digit of kProgramCapacity; for a
    // four-digit capacity it has four copies.
    option.text = QString(QString::number(kProgramCapacity).size(), widestDigit);
    const int cell = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    // One more pixel leaves room for the grid line.
    const int gridLine = showGrid() ? 1 : 0;
    return std::max(kDefaultColumnWidths[0], cell + gridLine);
}

void CTavrinoView::ShowListing(const ChannelListing& listing) {
    m_pModel->SetListing(listing, m_bRadio);
    // Each new listing resets the column order and widths and scrolls back to its first row and
    // column.
    ResetColumns();
    // Drops the group's entries that no listed program answers any more.
    if (m_doc.bDataLoaded && listing.kind == ListKind::Favourite && listing.index >= 0 &&
        listing.index < kFavGroupCount)
        m_doc.ValidateFav(listing.index, m_bRadio);
}

const ChannelListing& CTavrinoView::Listing() const { return m_pModel->Listing(); }

void CTavrinoView::RefreshList(int bRadio) {
    m_bRadio = bRadio;
    // When no listing is shown, nothing is listed again.
    if (Listing().kind != ListKind::None) ShowListing(Listing());
}

void CTavrinoView::ClearList() { m_pModel->clearRows(); }

int CTavrinoView::rowCountListed() const { return int(m_pModel->rows().size()); }

int CTavrinoView::programAtRow(int row) const {
    const std::vector<int>& rows = m_pModel->rows();
    // A row outside the listing gives -1.
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)] : -1;
}

const std::vector<int>& CTavrinoView::rowMap() const { return m_pModel->rows(); }

void CTavrinoView::ExportChannelList() {
    if (!m_doc.bDataLoaded) return;
    // Declining to overwrite starts the command again from its first step.
    for (;;) {
        // When there are no TV or radio programs, a message is shown before any file dialog
        // appears.
        if (m_doc.stSdxHeader.sTVNumber == 0 && m_doc.stSdxHeader.sRadioNumber == 0) {
            m_prompter.message(kAppTitle, QString::fromUtf8(kMsgNoChannelToExport), Prompter::Icon::None);
            return;
        }
        Prompter::FileRequest request;
        request.save = true;
        request.title = QStringLiteral("Select File");
        request.filter = QStringLiteral("TXT Files (*.txt);;All Files (*.*)");
        request.initialName = QStringLiteral("Channel_list");
        request.folder = StartFolderOf(FromNativePath(m_doc.strSdxPath));
        const QString chosen = m_prompter.fileName(request);
        if (chosen.isEmpty()) return;

        // The export extension is added to the chosen name first, so the overwrite check is made
        // on the path that will actually be written.
        const std::string path = WithExportExtension(ToNativePath(chosen));
        const QString exportPath = FromNativePath(path);
        if (!ConfirmReplaceFile(m_prompter, exportPath)) continue;

        std::string error;
        // A failed write shows a message with the path and the error; a successful write ends the
        // command without a message.
        if (!WriteExportFile(m_doc, path, error))
            m_prompter.message(kAppTitle, QStringLiteral("Can not write file!\n") + ShownPath(exportPath),
                               Prompter::Icon::Error, ShownText(error));
        return;
    }
}
