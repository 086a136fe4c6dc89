/*
 * Carries out the Tools menu's selecting commands. Each command asks the core for the table
 * positions of the current kind (TV or radio) that it matches. SelectInWholeTable then lists the
 * whole table with no find text and selects those positions, and Tell reports how many were found
 * through the prompter. Both commands do nothing until a database is loaded.
 */
#include "cleanup/channel_tools.h"

#include <QLocale>

#include "channels/tavrino_view.h"
#include "cleanup/select_channels_dlg.h"
#include "common/app_identity.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "common/shown_locale.h"
#include "core/document/tavrino_doc.h"
#include "tree/left_view.h"

namespace {

// "1 duplicate channel", "1,234 channels".
QString channelCount(int n, bool duplicates) {
    // The number is formatted on its own so it gets the shown locale's group separators, while n
    // passed to tr picks the singular or plural form: n = 1234 gives "1,234 channels".
    const QString number = ShownLocale().toString(n);
    return duplicates ? CChannelTools::tr("%1 duplicate channel(s)", nullptr, n).arg(number)
                      : CChannelTools::tr("%1 channel(s)", nullptr, n).arg(number);
}

}  // namespace

CChannelTools::CChannelTools(CTavrinoDoc& doc, Prompter& prompter, CLeftView& tree, CTavrinoView& list,
                             QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_tree(tree), m_list(list) {}

void CChannelTools::OnSelectDuplicates(DuplicateKind kind) {
    if (!m_doc.bDataLoaded) return;
    const std::vector<int> duplicates = FindDuplicateChannels(m_doc, m_list.m_bRadio, kind);
    // The whole table is listed before the count is checked, so the list switches to it even when
    // nothing is found.
    SelectInWholeTable(duplicates);
    if (duplicates.empty()) {
        Tell(MessageText(kMsgNoDuplicates));
        return;
    }
    // Any kind other than ServiceId gets the same-name message.
    const char* found = kind == DuplicateKind::ServiceId ? kMsgDuplicatesSelected : kMsgDuplicateNamesSelected;
    Tell(MessageText(found).arg(channelCount(int(duplicates.size()), true)) + u'\n' +
         MessageText(kMsgSelectionHint));
}

void CChannelTools::OnSelectByCriteria() {
    if (!m_doc.bDataLoaded) return;
    // A cancelled dialog gives nullopt and leaves the list as it was.
    const auto criteria = CSelectChannelsDlg::Run(&m_list, m_prompter, m_doc, m_tree.TreeModel());
    if (!criteria) return;
    const std::vector<int> selected = SelectChannels(m_doc, m_list.m_bRadio, *criteria);
    SelectInWholeTable(selected);
    if (selected.empty()) {
        Tell(MessageText(kMsgNoChannelMeetsCriteria));
        return;
    }
    Tell(MessageText(kMsgChannelsSelected).arg(channelCount(int(selected.size()), false)) + u'\n' +
         MessageText(kMsgSelectionHint));
}

void CChannelTools::SelectInWholeTable(const std::vector<int>& programs) {
    // The find text is emptied first because SelectRows leaves out rows that are not shown; with
    // no text, every listing row is shown.
    m_list.SetFilterText(QString());
    m_tree.SelectIndex(m_tree.TreeModel().RootIndex(CLeftView::kRootChannelList));
    // ShowListing builds a listing afresh, so it is skipped when the whole table is already
    // listed.
    if (m_list.Listing().kind != ListKind::All) m_list.ShowAllChannels();
    m_list.setFocus(Qt::OtherFocusReason);
    // Every program of the table is listed: its row is its table position.
    m_list.SelectRows(programs);
}

// Every tool message goes out with the application title and the Information icon.
void CChannelTools::Tell(const QString& text) { m_prompter.message(kAppTitle, text, Prompter::Icon::Information); }
