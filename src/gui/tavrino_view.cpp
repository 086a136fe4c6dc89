#include "tavrino_view.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QStringList>
#include <string>

#include "channel_export.h"
#include "channel_listing.h"
#include "channel_table_model.h"
#include "display_names.h"
#include "prompter.h"
#include "tavrino_doc.h"

namespace {
const QString kAppTitle = QStringLiteral("Tavrino");
}

CTavrinoView::CTavrinoView(CTavrinoDoc& doc, Prompter& prompter, QWidget* parent)
    : QTableView(parent), m_doc(doc), m_prompter(prompter), m_pModel(new ChannelTableModel(doc, this)) {
    setObjectName(QStringLiteral("channelList"));
    setAccessibleName(QStringLiteral("Channel list"));
    setModel(m_pModel);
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
        header->resizeSection(column, kDefaultColumnWidths[size_t(column)]);
    }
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
        const QString chosen = m_prompter.fileName(request);
        if (chosen.isEmpty()) return;

        const std::string path = WithExportExtension(chosen.toStdString());
        const QString shownPath = QString::fromStdString(path);
        if (QFileInfo::exists(shownPath) &&
            !m_prompter.question(QStringLiteral("This file exists"),
                                 QStringLiteral("%1 already exists. Do you want to replace it\uFF1F").arg(shownPath)))
            continue;

        std::string error;
        if (!WriteExportFile(m_doc, path, error))
            m_prompter.message(kAppTitle, QStringLiteral("Can not write file!\n") + shownPath, Prompter::Icon::Error);
        return;
    }
}
