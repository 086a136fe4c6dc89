/*
 * Shows one satellite's transponders as numbered lines and changes them through a
 * TransponderListSession. Add, Edit and Del each call the session, which changes the document, and
 * then bring the lines up to date. m_anTransponderIndex keeps the table position behind each line,
 * so selected line numbers become table positions before any session call. Run returns Modified()
 * after the dialog closes, whichever button closed it.
 */
#include "tree/modify_tp_list.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "common/app_identity.h"
#include "common/dialog_parts.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/transponder_commands.h"
#include "core/names/display_names.h"
#include "core/names/name_bytes.h"
#include "tree/tp_dlg.h"

namespace {

// "01    11747    VER     27500   3/4"
QString lineText(int number, const TRANSPONDER_STRUCT& t) {
    char head[64];
    // Number two digits and frequency five, both zero-padded: number 1 at 11747 gives "01    11747
    // ".
    std::snprintf(head, sizeof head, "%02d    %05d    ", number, int(t.usFreq));
    char rate[32];
    std::snprintf(rate, sizeof rate, "     %05d   ", int(t.usSymbolRate));
    return QString::fromLatin1(head) + QString::fromStdString(PolarisationName(uiPolar(t))) + QString::fromLatin1(rate) +
           QString::fromStdString(FecName(uiFEC(t)));
}

void showRefusal(Prompter& prompter, TransponderResult result, const char* caption) {
    prompter.message(MessageText(caption), MessageText(TransponderRefusalMessage(result)), Prompter::Icon::Error);
}

}  // namespace

bool CModifyTPList::Run(QWidget* parent, Prompter& prompter, TransponderListSession& session) {
    CModifyTPList dlg(session, prompter, parent);
    prompter.exec(dlg);
    return dlg.Modified();
}

CModifyTPList::CModifyTPList(TransponderListSession& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_nSatellite(session.Satellite()), m_session(session), m_prompter(prompter) {
    using namespace dialogfields;
    setObjectName(QStringLiteral("modifyTPListDialog"));
    setFont(DialogFont());
    const CTavrinoDoc& doc = m_session.Doc();
    // A satellite index outside 0 to kSatelliteCapacity-1 shows an empty name instead of indexing
    // astSatellite.
    const char* name = m_nSatellite >= 0 && m_nSatellite < kSatelliteCapacity ? doc.astSatellite[m_nSatellite].acSatName : "";
    const QString shownName =
        QString::fromStdString(NameToUtf8(name, kFavNameLength, doc.CurrentCharTableCode()));
    setWindowTitle(tr("%1--Transponder List").arg(shownName));
    setAccessibleName(windowTitle());

    m_lbTransponders = Named(new QListWidget(this), "transponderList", tr("Transponders"), kIdList);
    // Extended selection lets Edit and Del work on several lines in one pass.
    m_lbTransponders->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lbTransponders->setUniformItemSizes(true);
    auto* add = Named(new QPushButton(tr("Add"), this), "addButton", tr("Add"), kIdAdd);
    auto* edit = Named(new QPushButton(tr("Edit"), this), "editButton", tr("Edit"), kIdEdit);
    auto* del = Named(new QPushButton(tr("Del"), this), "deleteButton", tr("Del"), kIdDelete);
    // Qt would otherwise make a focused push button the default one, and Enter would press it.
    for (QPushButton* button : {add, edit, del}) button->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &CModifyTPList::OnAdd);
    connect(edit, &QPushButton::clicked, this, &CModifyTPList::OnEdit);
    connect(del, &QPushButton::clicked, this, &CModifyTPList::OnDelete);

    auto* commands = new QHBoxLayout;
    commands->addWidget(add);
    commands->addWidget(edit);
    commands->addWidget(del);
    commands->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lbTransponders);
    layout->addLayout(commands);
    layout->addWidget(DialogButtons(*this, true));
    resize(420, 360);
    // Needs m_lbTransponders to exist already, so it comes after the widgets are made.
    FillTransponderList();
}

// The widget and m_anTransponderIndex grow together, so line k always shows position
// m_anTransponderIndex[k]. The shown number is m_nCount after the increment, so lines are numbered
// from 1.
void CModifyTPList::AppendLine(int t) {
    m_anTransponderIndex.push_back(t);
    ++m_nCount;
    m_lbTransponders->addItem(lineText(m_nCount, m_session.Doc().astTransponder[t]));
}

void CModifyTPList::FillTransponderList() {
    m_lbTransponders->clear();
    m_anTransponderIndex.clear();
    m_nCount = 0;
    for (int t : m_session.Transponders()) AppendLine(t);
}

// Rows are scanned in order, so the lines come out ascending.
std::vector<int> CModifyTPList::SelectedLines() const {
    std::vector<int> lines;
    for (int row = 0; row < m_lbTransponders->count(); ++row)
        if (m_lbTransponders->item(row)->isSelected()) lines.push_back(row);
    return lines;
}

void CModifyTPList::OnAdd() {
    // Starts from a new record for this satellite; a cancelled dialog changes nothing.
    const auto added = CTPDlg::Run(this, m_prompter, NewListTransponderRecord(m_nSatellite));
    if (!added) return;
    int t = -1;
    // Add writes the new record's table position into t; on a refusal its message shows and the
    // list stays as it was.
    const TransponderResult result = m_session.Add(*added, &t);
    if (result != TransponderResult::Ok) {
        showRefusal(m_prompter, result, kCaptionAddTransponder);
        return;
    }
    // Only the new line is added, numbered after the last one, with no refill.
    AppendLine(t);
    m_bModified = true;
}

void CModifyTPList::OnEdit() {
    const std::vector<int> lines = SelectedLines();
    if (lines.empty()) return;
    // One dialog per selected line, in line order: a cancel skips that line, and a refusal shows
    // its message and the loop goes on.
    for (int line : lines) {
        const int t = m_anTransponderIndex[size_t(line)];
        const auto edited = CTPDlg::Run(this, m_prompter, m_session.Doc().astTransponder[t]);
        if (!edited) continue;
        const TransponderResult result = m_session.Edit(t, *edited);
        if (result != TransponderResult::Ok) showRefusal(m_prompter, result, kCaptionEditTransponder);
    }
    // Refilled once after all the dialogs. m_bModified is set even if every dialog was cancelled.
    FillTransponderList();
    m_bModified = true;
}

void CModifyTPList::OnDelete() {
    const std::vector<int> lines = SelectedLines();
    if (lines.empty()) return;
    std::vector<int> positions;
    // All positions are collected first and handed to one Delete call, so none is read after the
    // table has changed.
    for (int line : lines) positions.push_back(m_anTransponderIndex[size_t(line)]);
    m_session.Delete(positions);
    FillTransponderList();
    m_bModified = true;
}
