#include "cleanup/channel_tools.h"

#include <QLocale>

#include "common/app_identity.h"
#include "cleanup/select_channels_dlg.h"
#include "tree/left_view.h"
#include "common/prompter.h"
#include "tavrino_doc.h"
#include "channels/tavrino_view.h"

namespace {

// "1 duplicate channel", "1,234 channels".
QString channelCount(int n, bool duplicates) {
    return QStringLiteral("%1 %2channel%3")
        .arg(QLocale(QLocale::English).toString(n), duplicates ? QStringLiteral("duplicate ") : QString(),
             n == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace

CChannelTools::CChannelTools(CTavrinoDoc& doc, Prompter& prompter, CLeftView& tree, CTavrinoView& list,
                             QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_tree(tree), m_list(list) {}

void CChannelTools::OnSelectDuplicates(DuplicateKind kind) {
    if (!m_doc.bDataLoaded) return;
    const std::vector<int> duplicates = FindDuplicateChannels(m_doc, m_list.m_bRadio, kind);
    SelectInWholeTable(duplicates);
    if (duplicates.empty()) {
        Tell(QString::fromLatin1(kMsgNoDuplicates));
        return;
    }
    const char* found = kind == DuplicateKind::ServiceId ? kMsgDuplicatesSelected : kMsgDuplicateNamesSelected;
    Tell(QString::fromLatin1(found).arg(channelCount(int(duplicates.size()), true)) + u'\n' +
         QString::fromLatin1(kMsgSelectionHint));
}

void CChannelTools::OnSelectByCriteria() {
    if (!m_doc.bDataLoaded) return;
    CSelectChannelsDlg dlg(m_doc, m_tree.TreeModel(), &m_list);
    if (m_prompter.exec(dlg) != QDialog::Accepted) return;
    const std::vector<int> selected = SelectChannels(m_doc, m_list.m_bRadio, dlg.m_criteria);
    SelectInWholeTable(selected);
    if (selected.empty()) {
        Tell(QString::fromLatin1(kMsgNoChannelMeetsCriteria));
        return;
    }
    Tell(QString::fromLatin1(kMsgChannelsSelected).arg(channelCount(int(selected.size()), false)) + u'\n' +
         QString::fromLatin1(kMsgSelectionHint));
}

void CChannelTools::SelectInWholeTable(const std::vector<int>& programs) {
    m_list.SetFilterText(QString());
    m_tree.SelectIndex(m_tree.TreeModel().RootIndex(CLeftView::kRootChannelList));
    if (m_list.Listing().kind != ListKind::All) m_list.ShowAllChannels();
    m_list.setFocus(Qt::OtherFocusReason);
    // Every program of the table is listed: its row is its table position.
    m_list.SelectRows(programs);
}

void CChannelTools::Tell(const QString& text) { m_prompter.message(kAppTitle, text, Prompter::Icon::Information); }
