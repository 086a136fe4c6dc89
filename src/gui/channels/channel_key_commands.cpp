/*
 * Turns keyboard and Edit-menu commands on the channel list into document edits. Each handler
 * first checks Ready and reads the view's selection as listing rows. It converts between listing
 * and shown rows through the view, since key targets and the position dialog count shown rows
 * while the edits take listing rows. Moves go through CChannelCommands::MoveSelectionToDropRow,
 * paste through PasteChannels, and group changes through AddSelectionToFavorite or
 * RemoveChannelsFromFavourite.
 */
#include "channels/channel_key_commands.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputDialog>
#include <algorithm>

#include "channels/channel_commands.h"
#include "channels/tavrino_view.h"
#include "common/prompter.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/channel_edit.h"

CChannelKeyCommands::CChannelKeyCommands(CTavrinoDoc& doc, Prompter& prompter, CTavrinoView& view,
                                         CChannelCommands& commands, QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_view(view), m_commands(commands) {}

// Ready only while a document is loaded and the view shows a listing of some kind.
bool CChannelKeyCommands::Ready() const { return m_doc.bDataLoaded != 0 && m_view.Listing().kind != ListKind::None; }

void CChannelKeyCommands::MoveRowsTo(const std::vector<int>& rows, int shownTarget) {
    // The target is converted here from a shown row to a listing row, so a move in a narrowed list
    // aims at the listing row shown at that place.
    m_commands.MoveSelectionToDropRow(rows, m_view.ListingRow(shownTarget));
}

// ---- moves by key -------------------------------------------------------------------------

void CChannelKeyCommands::OnMoveSelection(KeyMove move) {
    if (!Ready()) return;
    const std::vector<int> rows = m_view.SelectedRows();
    if (rows.empty()) return;
    std::vector<int> shown;
    shown.reserve(rows.size());
    for (int row : rows) shown.push_back(m_view.ShownRow(row));
    // The row height is at least 1, so the division below cannot be by zero. A page is one row
    // less than fits, and at least 1. Example: a 400-pixel viewport with 20-pixel rows gives 19
    // rows.
    const int rowHeight = std::max(m_view.verticalHeader()->defaultSectionSize(), 1);
    const int pageRows = std::max(m_view.viewport()->height() / rowHeight - 1, 1);
    // KeyMoveTargetRow works in shown rows; a negative answer is taken as no move.
    const int target = KeyMoveTargetRow(move, shown, m_view.rowCountShown(), pageRows);
    if (target >= 0) MoveRowsTo(rows, target);
}

// ---- cut, paste, copy ---------------------------------------------------------------------

void CChannelKeyCommands::OnCut() {
    if (!Ready()) return;
    // This only marks the rows; the listing is unchanged until Paste.
    m_view.SetMarkedRows(m_view.SelectedRows());
}

void CChannelKeyCommands::OnPaste() {
    const std::vector<int> marked = m_view.MarkedRows();
    // The paste target is the listing row of the current cell, not of the selection.
    const int current = m_view.currentIndex().isValid() ? m_view.ListingRow(m_view.currentIndex().row()) : -1;
    if (!Ready() || marked.empty() || current < 0) return;
    // The mark is dropped first, so it is gone after this command whatever the paste then does.
    m_view.SetMarkedRows({});
    // The marked rows become the selection, which the move keeps on them.
    m_view.SelectRows(marked);
    PasteChannels(m_doc, m_view.m_bRadio, m_view.Listing(), marked, current);
    if (m_view.currentIndex().isValid()) m_view.scrollTo(m_view.currentIndex());
}

QString CChannelKeyCommands::SelectionText() const {
    const QAbstractItemModel& model = *m_view.model();
    const QHeaderView& header = *m_view.horizontalHeader();
    std::vector<int> columns;   // the shown columns, left to right
    // Columns are taken in visual order through logicalIndex, so a column the user dragged to the
    // left comes first, and hidden columns are left out.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (!header.isSectionHidden(column)) columns.push_back(column);
    }
    // Builds one tab-separated line, ending in a newline, from a function that gives a column's
    // cell. The header and every row use it, so they always have the same columns in the same
    // order.
    const auto line = [&](const auto& cell) {
        QStringList cells;
        for (int column : columns) cells << cell(column);
        return cells.join(u'\t') + u'\n';
    };
    QString text = line([&](int column) { return model.headerData(column, Qt::Horizontal).toString(); });
    for (int row : m_view.SelectedRows()) {
        // Selected rows are listing rows, while the view's model is indexed by shown rows, so each
        // row is converted first.
        const int shown = m_view.ShownRow(row);
        text += line([&](int column) { return model.index(shown, column).data().toString(); });
    }
    return text;
}

void CChannelKeyCommands::OnCopy() {
    if (!Ready() || m_view.SelectedRows().empty()) return;
    QApplication::clipboard()->setText(SelectionText());
}

// ---- move to a number ---------------------------------------------------------------------

void CChannelKeyCommands::OnMoveToPosition() {
    if (!Ready()) return;
    const std::vector<int> rows = m_view.SelectedRows();
    if (rows.empty()) return;
    QInputDialog dlg(&m_view);
    dlg.setObjectName(QStringLiteral("moveToPositionDialog"));
    dlg.setWindowTitle(tr("Move To Position"));
    dlg.setAccessibleName(tr("Move To Position"));
    dlg.setInputMode(QInputDialog::IntInput);
    dlg.setLabelText(tr("Move the %n selected channel(s) to row:", nullptr, int(rows.size())));
    // A number the list shows: the spin box takes no other.
    dlg.setIntRange(1, m_view.rowCountShown());
    // The dialog counts shown rows from 1, so the suggestion is the first selected row's shown row
    // plus one, and the answer is reduced by one before the move. Example: a first selected row
    // shown third suggests 3.
    dlg.setIntValue(m_view.ShownRow(rows.front()) + 1);
    if (m_prompter.exec(dlg) != QDialog::Accepted) return;
    MoveRowsTo(rows, dlg.intValue() - 1);
}

// ---- favourite groups ---------------------------------------------------------------------

void CChannelKeyCommands::OnAddToGroup(int group) {
    if (!Ready()) return;
    m_commands.AddSelectionToFavorite(group, m_view.m_bRadio, m_view.SelectedPrograms());
}

void CChannelKeyCommands::OnRemoveFromGroup(int group) {
    if (!Ready()) return;
    const std::vector<int> programs = m_view.SelectedPrograms();
    // Nothing is removed when no program is selected.
    if (!programs.empty()) RemoveChannelsFromFavourite(m_doc, group, m_view.m_bRadio, programs);
}
