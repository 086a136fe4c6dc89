/*
 * The tree's satellite and transponder commands. Each one reads the selected node through
 * TreeSelection, asks through a dialog (CSatelliteDlg, CTPDlg, CMoveDlg, CModifyTPList, or a
 * delete question through Prompter), hands the result to one core edit on CTavrinoDoc, and then
 * chooses the node to select. SatelliteCount bounds every satellite position by the header's
 * count, and SelectSatellite turns a position into a model index, or into none. m_nNextMoveTarget
 * carries the proposed "To" place from one Move Antenna to the next. A transponder edit that is
 * refused comes back as a TransponderResult other than Ok and is shown as an error.
 */
#include "tree/satellite_tree_commands.h"

#include <algorithm>
#include <climits>

#include "common/app_identity.h"
#include "common/message_text.h"
#include "common/move_dlg.h"
#include "common/prompter.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/satellite_commands.h"
#include "core/edits/transponder_commands.h"
#include "core/names/display_names.h"
#include "core/names/name_bytes.h"
#include "tree/modify_tp_list.h"
#include "tree/satellite_dlg.h"
#include "tree/tp_dlg.h"
#include "tree/tree_selection.h"

namespace {

// The error text comes from TransponderRefusalMessage for the result. The caption names the
// command that was refused.
void showRefusal(Prompter& prompter, TransponderResult result, const char* caption) {
    prompter.message(MessageText(caption), MessageText(TransponderRefusalMessage(result)), Prompter::Icon::Error);
}

}  // namespace

CSatelliteTreeCommands::CSatelliteTreeCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree,
                                               QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_tree(tree) {}

CSatelliteTreeCommands::Node CSatelliteTreeCommands::Selected() const { return m_tree.SelectedNode(); }

// The header's count is clamped, so a negative count gives 0 and one above capacity gives
// kSatelliteCapacity before it bounds any position.
int CSatelliteTreeCommands::SatelliteCount() const {
    return std::clamp<int>(m_doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity);
}

// The satellite node at position s, or no node when there is no satellite.
void CSatelliteTreeCommands::SelectSatellite(int s) {
    // A position at or past the count selects no node. For example, after the last satellite is
    // deleted the count is 0, and s = 0 gives an invalid QModelIndex.
    m_tree.SelectIndex(s < SatelliteCount() ? m_tree.TreeModel().SatelliteIndex(s) : QModelIndex());
}

// For 3 programs, 2 TV and 1 radio, the programs part reads "3 program(s) (2 TV, 1 radio)", with
// %n given its plural form by the translator. The transponder count is put before it only when
// asked for.
QString CSatelliteTreeCommands::CascadeDetail(const DeletionCascade& cascade, bool withTransponders) {
    const QString programs = tr("%n program(s) (%1 TV, %2 radio)", nullptr, cascade.Programs())
                                 .arg(cascade.tvPrograms)
                                 .arg(cascade.radioPrograms);
    if (!withTransponders) return tr("Deleted with it: %1.").arg(programs);
    return tr("Deleted with it: %1, %2.").arg(tr("%n transponder(s)", nullptr, cascade.transponders), programs);
}

// ---- satellites --------------------------------------------------------------------------

void CSatelliteTreeCommands::OnAddAntenna() {
    // The check comes before the dialog, so the user never fills in a satellite that has no room.
    if (!CanAddSatellite(m_doc)) {
        m_prompter.message(kAppTitle, MessageText(kMsgSatellitesFull), Prompter::Icon::None);
        return;
    }
    // The dialog gets the next position, SatelliteCount(), and a fresh record from
    // NewSatelliteRecord.
    const auto added =
        CSatelliteDlg::Run(m_tree.DialogParent(), m_prompter, m_doc, SatelliteCount(), NewSatelliteRecord());
    if (!added) return;
    // The new node comes at the end, labelled in the long form; the selection stays.
    AddSatellite(m_doc, *added);
}

// s must be a valid satellite position, since it indexes astSatellite directly. The dialog works
// on its own record, so the document changes only in StoreSatellite after OK.
int CSatelliteTreeCommands::EditSatelliteRecord(int s) {
    const auto edited = CSatelliteDlg::Run(m_tree.DialogParent(), m_prompter, m_doc, s, m_doc.astSatellite[s]);
    if (!edited) return 0;
    StoreSatellite(m_doc, s, *edited);
    return 1;
}

void CSatelliteTreeCommands::OnEditAntenna() {
    // Any node other than a satellite node makes this a no-op.
    const Node node = Selected();
    // The node's label follows in the long form, whatever the name.
    if (node.kind == NavigationTreeModel::kNodeSatellite) EditSatelliteRecord(node.index);
}

void CSatelliteTreeCommands::OnMoveAntenna() {
    const Node node = Selected();
    if (node.kind != NavigationTreeModel::kNodeSatellite) return;
    const int s = node.index;
    const int count = SatelliteCount();
    // The remembered target goes back to 1 when it lies past the current count. For example, a
    // Move to 5 followed by deletions that leave 3 satellites.
    if (m_nNextMoveTarget > count) m_nNextMoveTarget = 1;
    // The dialog shows places counted from 1, so position s appears as s + 1.
    const auto places = CMoveDlg::Run(m_tree.DialogParent(), m_prompter, {.from = s + 1, .to = m_nNextMoveTarget});
    if (!places) return;
    const int from = places->from - 1;
    // A negative index from TargetIndex is treated as out of range, and so is a refusal from
    // MoveSatellite.
    const int to = places->TargetIndex(count);
    // The next Move proposes the place after the one typed, also when that was out of range.
    m_nNextMoveTarget = places->to < INT_MAX ? places->to + 1 : places->to;
    if (to < 0 || !MoveSatellite(m_doc, from, to)) {
        m_prompter.message(kAppTitle, MessageText(kMsgAntennaOutOfRange), Prompter::Icon::None);
        return;
    }
    // Position s, which now shows another satellite.
    SelectSatellite(s);
}

void CSatelliteTreeCommands::OnSwapAntenna() {
    const Node node = Selected();
    if (node.kind != NavigationTreeModel::kNodeSatellite) return;
    // Swap always proposes place 1 as the other side and keeps no memory between runs.
    const auto places = CMoveDlg::Run(m_tree.DialogParent(), m_prompter, {.from = node.index + 1, .to = 1});
    if (!places) return;
    const int a = places->from - 1;
    const int b = places->TargetIndex(SatelliteCount());
    // Both places go to SwapSatellites. A refusal there, or a negative b, shows the out-of-range
    // message and leaves the selection alone.
    if (b < 0 || !SwapSatellites(m_doc, a, b)) {
        m_prompter.message(kAppTitle, MessageText(kMsgAntennaOutOfRange), Prompter::Icon::None);
        return;
    }
    // Position a now holds the satellite that was at b.
    SelectSatellite(a);
}

void CSatelliteTreeCommands::OnDeleteAntenna() {
    const Node node = Selected();
    if (node.kind != NavigationTreeModel::kNodeSatellite) return;
    int s = node.index;
    // The reference is used only to build the question's name, before DeleteSatellite changes the
    // table.
    const SATELLITE_STRUCT& satellite = m_doc.astSatellite[s];
    // The name is decoded from its fixed-size byte field with the document's current character
    // table.
    const QString name = QString::fromStdString(
        NameToUtf8(satellite.acSatName, sizeof satellite.acSatName, m_doc.CurrentCharTableCode()));
    if (!m_prompter.deleteQuestion(kAppTitle, tr("Are you sure to delete (%1) satellite?").arg(name),
                                   CascadeDetail(SatelliteDeletionCascade(m_doc, s), true)))
        return;
    DeleteSatellite(m_doc, s);
    // For 3 satellites, deleting s = 2 leaves a count of 2, so the selection goes to 0. Deleting s
    // = 1 keeps 1, which now shows the former third satellite. With none left, SelectSatellite
    // selects nothing.
    if (s >= SatelliteCount()) s = 0;
    SelectSatellite(s);
}

// ---- transponders ------------------------------------------------------------------------

void CSatelliteTreeCommands::OnAddTransponder() {
    const Node node = Selected();
    int s = -1;
    // A transponder node stands for its parent satellite, so Add works from either level.
    if (node.kind == NavigationTreeModel::kNodeSatellite) s = node.index;
    else if (node.kind == NavigationTreeModel::kNodeTransponder) s = node.satellite;
    else return;
    const auto added = CTPDlg::Run(m_tree.DialogParent(), m_prompter, NewTransponderRecord(s));
    if (!added) return;
    // The new node comes last under its satellite; the selection stays.
    const TransponderResult result = AddTransponder(m_doc, *added);
    // AddTransponder may refuse the record. The refusal is shown under the Add caption.
    if (result != TransponderResult::Ok) showRefusal(m_prompter, result, kCaptionAddTransponder);
}

void CSatelliteTreeCommands::OnEditTransponder() {
    const Node node = Selected();
    if (node.kind != NavigationTreeModel::kNodeTransponder) return;
    // The dialog edits its own record, and StoreEditedTransponder decides whether the edit is
    // stored.
    const auto edited = CTPDlg::Run(m_tree.DialogParent(), m_prompter, m_doc.astTransponder[node.index]);
    if (!edited) return;
    const TransponderResult result = StoreEditedTransponder(m_doc, node.index, *edited);
    if (result != TransponderResult::Ok) showRefusal(m_prompter, result, kCaptionEditTransponder);
}

void CSatelliteTreeCommands::OnDeleteTransponder() {
    const Node node = Selected();
    if (node.kind != NavigationTreeModel::kNodeTransponder) return;
    const int t = node.index;
    // The label numbers the transponder by its row under the satellite, counting from 1 as the
    // tree shows it.
    const QString label = QString::fromStdString(FormatTransponderLabel(m_doc.astTransponder[t], node.row + 1));
    if (!m_prompter.deleteQuestion(kAppTitle, tr("Are you sure to delete this transponder ?\n") + label,
                                   CascadeDetail(TransponderDeletionCascade(m_doc, {t}), false)))
        return;
    DeleteTransponder(m_doc, t);
    // The node at the same place, now the next transponder; after the last one the one
    // before it, and after the only one its satellite.
    const NavigationTreeModel& model = m_tree.TreeModel();
    // The count is taken after the deletion. If rows 0 to 4 existed and row 4 went, remaining is 4
    // and row min(4, 3) = 3 is selected.
    const int remaining = model.TransponderNodeCount(node.satellite);
    if (remaining == 0) m_tree.SelectIndex(model.SatelliteIndex(node.satellite));
    else m_tree.SelectIndex(model.TransponderIndex(node.satellite, std::min(node.row, remaining - 1)));
}

void CSatelliteTreeCommands::OnModifyTransponders() {
    const Node node = Selected();
    if (node.kind != NavigationTreeModel::kNodeSatellite) return;
    int s = node.index;
    // The session is bound to satellite s for the whole dialog.
    TransponderListSession session(m_doc, s);
    const bool modified = CModifyTPList::Run(m_tree.DialogParent(), m_prompter, session);
    // Whatever closed the dialog, its changes stay: one step.
    session.Finish();
    // When the dialog reports no change, the selection is left as it was.
    if (!modified) return;
    // The position is checked against the count again after the session, and falls back to 0 as
    // after Delete Antenna.
    if (s >= SatelliteCount()) s = 0;
    SelectSatellite(s);
}
