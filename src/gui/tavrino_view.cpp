#include "tavrino_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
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
// Paints a cell as the style does for a plain text, shaping the text once to elide it and
// once to draw it where the style's general path lays it out three times: a full page of
// the list has hundreds of cells. The cell with the focus frame goes the style's own way.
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
        painter->save();
        painter->setClipRect(opt.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        // The line's place in whole pixels, as the style rounds it.
        const QRect lineRect = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                                   QSize(textRect.width(), opt.fontMetrics.height()), textRect);
        painter->drawText(lineRect, int(opt.displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop,
                          opt.fontMetrics.elidedText(opt.text, opt.textElideMode, textRect.width()));
        painter->restore();
    }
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
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    ShowRows({});
}

void CTavrinoView::ShowRows(std::vector<int> rows) {
    // The columns are built anew with every listing: group names may have changed.
    const int code = m_doc.CurrentCharTableCode();
    QStringList titles;
    for (const std::string& title : ChannelColumnTitles(m_doc))
        titles << QString::fromStdString(NameToUtf8(title.data(), title.size(), code));
    m_pModel->setListing(titles, std::move(rows), m_bRadio, code);

    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < kChannelColumnCount; ++column) {
        const int from = header->visualIndex(column);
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

void CTavrinoView::ShowAllChannels() { ShowRows(ListAllChannels(m_doc, m_bRadio)); }

void CTavrinoView::ShowSatelliteChannels(int nSatellite) {
    ShowRows(ListSatelliteChannels(m_doc, m_bRadio, nSatellite));
}

void CTavrinoView::ShowTransponderChannels(int nTPId) { ShowRows(ListTransponderChannels(m_doc, m_bRadio, nTPId)); }

void CTavrinoView::ShowFavoriteChannels(int nFavGroup) {
    ShowRows(ListFavoriteChannels(m_doc, m_bRadio, nFavGroup));
    // Drops the group's entries that no listed program answers any more.
    if (m_doc.bDataLoaded && nFavGroup >= 0 && nFavGroup < kFavGroupCount) m_doc.ValidateFav(nFavGroup, m_bRadio);
}

void CTavrinoView::RefreshList(int bRadio) {
    m_bRadio = bRadio;
    switch (m_nListKind) {
        case kListAll: ShowAllChannels(); break;
        case kListSatellite: ShowSatelliteChannels(m_doc.iCurSatellite); break;
        case kListTransponder: ShowTransponderChannels(m_doc.iCurTPId); break;
        case kListFavourite: ShowFavoriteChannels(m_doc.iCurFavGroup); break;
        default: break;
    }
}

void CTavrinoView::ClearList() { m_pModel->clearRows(); }

int CTavrinoView::rowCountListed() const { return int(m_pModel->rows().size()); }

int CTavrinoView::programAtRow(int row) const {
    const std::vector<int>& rows = m_pModel->rows();
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)] : -1;
}

const std::vector<int>& CTavrinoView::rowMap() const { return m_pModel->rows(); }

void CTavrinoView::ExportChannelList() {
    if (!m_doc.bDataLoaded) return;
    // Declining to overwrite starts the command again from its first step.
    for (;;) {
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

        const std::string path = WithExportExtension(ToNativePath(chosen));
        const QString shownPath = FromNativePath(path);
        if (!ConfirmReplaceFile(m_prompter, shownPath)) continue;

        std::string error;
        if (!WriteExportFile(m_doc, path, error))
            m_prompter.message(kAppTitle, QStringLiteral("Can not write file!\n") + shownPath, Prompter::Icon::Error,
                               FromNativePath(error));
        return;
    }
}
