#include "channels/channel_commands.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "channels/channel_properties_dlg.h"
#include "channels/channel_selection.h"
#include "common/app_identity.h"
#include "common/message_text.h"
#include "common/move_dlg.h"
#include "common/prompter.h"
#include "core/document/tavrino_doc.h"

CChannelCommands::CChannelCommands(CTavrinoDoc& doc, Prompter& prompter, ChannelSelection& view, QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_view(view) {}

bool CChannelCommands::Ready() const { return m_doc.bDataLoaded != 0; }

std::vector<int> CChannelCommands::SelectedRows() const { return m_view.SelectedRows(); }

void CChannelCommands::ShowFailures(const std::vector<FavouriteFailure>& failures, bool once) {
    for (const FavouriteFailure& failure : failures) {
        m_prompter.message(kAppTitle, QString::fromStdString(FavouriteFailureText(failure.result)), Prompter::Icon::None);
        if (once) break;
    }
}

bool CChannelCommands::RunChannelDialog(PROGRAM_STRUCT& program, int number) {
    const auto edited = CChannelPropertiesDlg::Run(
        m_view.DialogParent(), m_prompter, m_doc, program,
        {.number = number,
         .kind = m_view.ListedTable(),
         .allowTransponderChange = m_view.Listing().kind != ListKind::Transponder});
    if (!edited) return false;
    program = *edited;
    return true;
}

// ---- add, edit, delete --------------------------------------------------------------------

void CChannelCommands::OnAddChannel() {
    if (!Ready()) return;
    if (ChannelTablesFull(m_doc)) {
        m_prompter.message(MessageText(kTitleChannelsFull), MessageText(kMsgChannelsFull),
                           Prompter::Icon::Error);
        return;
    }
    const ChannelListing listing = m_view.Listing();
    const TableKind kind = m_view.ListedTable();
    PROGRAM_STRUCT program = NewChannelRecord(kind, listing.kind == ListKind::Transponder ? listing.index : -1);
    if (!RunChannelDialog(program, ProgramCount(m_doc, kind) + 1)) return;
    const ChannelEditResult result = AddChannel(m_doc, program);
    ShowFailures(result.failures, false);
    // The new channel's row, when this listing shows it, is the one to look at.
    if (result.index < 0 || result.kind != m_view.ListedTable()) return;
    const std::vector<int>& rows = m_view.rowMap();
    const auto row = std::find(rows.begin(), rows.end(), result.index);
    if (row != rows.end()) m_view.SelectRow(int(row - rows.begin()));
}

void CChannelCommands::OnEditChannel() {
    if (!Ready()) return;
    const std::vector<int> selected = SelectedRows();
    if (selected.empty()) return;
    const TableKind kind = m_view.ListedTable();
    const int index = m_view.programAtRow(selected.back());
    if (index < 0) return;
    PROGRAM_STRUCT program = ProgramTable(m_doc, kind)[index];
    // "No." shows the program's place in its table, not its row.
    if (!RunChannelDialog(program, index + 1)) return;
    ShowFailures(EditChannel(m_doc, kind, index, program).failures, false);
}

void CChannelCommands::OnDeleteChannel() {
    if (!Ready()) return;
    const std::vector<int> selected = SelectedRows();
    if (selected.empty()) return;
    if (!m_prompter.question(kAppTitle, MessageText(kMsgConfirmDeleteChannel))) return;
    const int firstShown = m_view.ShownRow(selected.front());
    DeleteChannels(m_doc, m_view.ListedTable(), m_view.ProgramsAtRows(selected));
    // The row shown in the place of the first deleted one goes on from there.
    const int rows = m_view.rowCountShown();
    if (rows > 0) m_view.SelectRow(m_view.ListingRow(std::min(firstShown, rows - 1)));
}

// ---- move ---------------------------------------------------------------------------------

QString MoveSummary(int count, int from) {
    return CChannelCommands::tr("Move %n channel(s), from %1 to:", nullptr, count).arg(from);
}

void CChannelCommands::OnMoveChannel() {
    if (!Ready()) return;
    const std::vector<int> selected = SelectedRows();
    if (selected.empty()) return;
    // "From" and "To" count the rows shown: while the find box narrows the list, the
    // selected programs go to the place of the program shown at row "To".
    const int from = m_view.ShownRow(selected.back()) + 1;
    const auto places = CMoveDlg::Run(m_view.DialogParent(), m_prompter, {.from = from, .to = 1},
                                      MoveSummary(int(selected.size()), from));
    if (!places) return;
    // The rows moved are the selected ones, whatever "From" says. A "To" that names no shown
    // row is no listing row either: "Out of Range".
    MoveSelectionToDropRow(selected, m_view.ListingRow(places->TargetIndex(m_view.rowCountShown())));
}

void CChannelCommands::MoveSelectionToDropRow(const std::vector<int>& rows, int targetRow) {
    if (!Ready() || rows.empty()) return;
    if (!MoveChannels(m_doc, m_view.ListedTable(), m_view.Listing(), rows, targetRow)) {
        m_prompter.message(kAppTitle, MessageText(kMsgOutOfRange), Prompter::Icon::None);
        return;
    }
    // The moved rows went with their programs and are still selected.
    m_view.ScrollToCurrentRow();
}

// ---- sorts and favourite groups ---------------------------------------------------------

void CChannelCommands::Sort(ChannelSort sort) {
    if (!Ready()) return;
    // While the find box narrows the list, the name sorts order the rows it shows.
    std::vector<int> shown;
    if (m_view.IsFiltering())
        for (int row = 0; row < m_view.rowCountShown(); ++row) shown.push_back(m_view.ListingRow(row));
    SortChannels(m_doc, m_view.ListedTable(), m_view.Listing(), sort, m_view.IsFiltering() ? &shown : nullptr);
    m_view.ScrollToCurrentRow();
}

void CChannelCommands::AddSelectionToFavorite(int group, TableKind kind, const std::vector<int>& programs) {
    if (!Ready() || programs.empty()) return;
    // One message says that the group is full, however many programs it refused.
    ShowFailures(AddChannelsToFavourite(m_doc, group, kind, programs), true);
}
