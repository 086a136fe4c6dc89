/*
 * Builds the Select by Criteria dialog: a grid of check boxes, with combo boxes beside the
 * scrambling, satellite and transponder boxes. Every toggle, and every refill of the transponders,
 * runs UpdateControls. It enables the combos that matter and enables OK only when CriteriaChosen
 * is not empty. Changing the satellite refills the transponder combo from that satellite's tree
 * node. Run shows the dialog through the prompter and returns the criteria that accept stored.
 */
#include "cleanup/select_channels_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "common/prompter.h"
#include "core/document/tavrino_doc.h"
#include "core/records/records.h"
#include "tree/navigation_tree_model.h"

// The dialog lives only for this call; anything but Accepted gives nullopt.
std::optional<ChannelCriteria> CSelectChannelsDlg::Run(QWidget* parent, Prompter& prompter, const CTavrinoDoc& doc,
                                                       const NavigationTreeModel& tree) {
    CSelectChannelsDlg dlg(doc, tree, parent);
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Criteria();
}

CSelectChannelsDlg::CSelectChannelsDlg(const CTavrinoDoc& doc, const NavigationTreeModel& tree, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_tree(tree) {
    setObjectName(QStringLiteral("selectChannelsDialog"));
    setWindowTitle(tr("Select by Criteria"));
    setAccessibleName(tr("Select by Criteria"));
    setFont(DialogFont());

    auto* intro = new QLabel(tr("Select the channels that meet every criterion checked:"), this);
    intro->setObjectName(QStringLiteral("introLabel"));

    m_pScrambling = AddCheck(tr("&Scrambled or free:"), "scramblingCheck");
    m_pScramblingCombo = new QComboBox(this);
    m_pScramblingCombo->setObjectName(QStringLiteral("scramblingCombo"));
    m_pScramblingCombo->setAccessibleName(tr("Scrambled or free"));
    // The enum is stored as int item data and cast back in CriteriaChosen.
    m_pScramblingCombo->addItem(tr("Scrambled (CAS)"), int(ChannelCriteria::Scrambling::Scrambled));
    m_pScramblingCombo->addItem(tr("Free (FTA)"), int(ChannelCriteria::Scrambling::Free));
    m_pLocked = AddCheck(tr("&Locked"), "lockedCheck");
    m_pNoVideo = AddCheck(tr("No &video (video PID 8191)"), "noVideoCheck");
    m_pNoAudio = AddCheck(tr("No &audio (no audio PID but 8191)"), "noAudioCheck");
    m_pEmptyName = AddCheck(tr("&Empty name"), "emptyNameCheck");
    m_pSatellite = AddCheck(tr("On sa&tellite:"), "satelliteCheck");
    m_pSatelliteCombo = new QComboBox(this);
    m_pSatelliteCombo->setObjectName(QStringLiteral("satelliteCombo"));
    m_pSatelliteCombo->setAccessibleName(tr("Satellite"));
    for (int s = 0; s < m_tree.SatelliteNodeCount(); ++s)
        m_pSatelliteCombo->addItem(m_tree.SatelliteIndex(s).data().toString(), s);
    m_pTransponder = AddCheck(tr("On t&ransponder:"), "transponderCheck");
    m_pTransponderCombo = new QComboBox(this);
    m_pTransponderCombo->setObjectName(QStringLiteral("transponderCombo"));
    m_pTransponderCombo->setAccessibleName(tr("Transponder of the satellite chosen"));
    m_pNoFavourite = AddCheck(tr("In no &favourite group"), "noFavouriteCheck");
    m_pOrphan = AddCheck(tr("On a transponder that does not e&xist"), "orphanCheck");
    for (QComboBox* combo : {m_pScramblingCombo, m_pSatelliteCombo, m_pTransponderCombo})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* grid = new QGridLayout;
    int row = 0;
    // The check boxes take grid rows 0 to 8 in this order. The combos below are placed by row
    // number (0, 5, 6), so both lists must change together.
    for (QCheckBox* check : {m_pScrambling, m_pLocked, m_pNoVideo, m_pNoAudio, m_pEmptyName, m_pSatellite,
                             m_pTransponder, m_pNoFavourite, m_pOrphan})
        grid->addWidget(check, row++, 0);
    grid->addWidget(m_pScramblingCombo, 0, 1);
    grid->addWidget(m_pSatelliteCombo, 5, 1);
    grid->addWidget(m_pTransponderCombo, 6, 1);
    grid->setColumnStretch(1, 1);

    QDialogButtonBox* buttons = DialogButtons(*this, true);
    m_pOk = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // This is connected only after m_pOk is set: adding the first satellite above already changed
    // the current index, and the slot ends in UpdateControls, which reads m_pOk.
    connect(m_pSatelliteCombo, &QComboBox::currentIndexChanged, this, &CSelectChannelsDlg::FillTransponders);
    FillTransponders();
    // Without satellites there is none to choose.
    m_pSatellite->setEnabled(m_pSatelliteCombo->count() > 0);
    m_pTransponder->setEnabled(m_pSatelliteCombo->count() > 0);
    UpdateControls();
}

ChannelCriteria CSelectChannelsDlg::CriteriaChosen() const {
    ChannelCriteria criteria;
    // An unchecked box leaves scrambling at its default.
    if (m_pScrambling->isChecked())
        criteria.scrambling = ChannelCriteria::Scrambling(m_pScramblingCombo->currentData().toInt());
    criteria.locked = m_pLocked->isChecked();
    criteria.noVideo = m_pNoVideo->isChecked();
    criteria.noAudio = m_pNoAudio->isChecked();
    criteria.emptyName = m_pEmptyName->isChecked();
    // A checked box with an empty combo adds no criterion, so it alone does not make the criteria
    // non-empty.
    if (m_pSatellite->isChecked() && m_pSatelliteCombo->currentIndex() >= 0)
        criteria.satellite = m_pSatelliteCombo->currentData().toInt();
    if (m_pTransponder->isChecked() && m_pTransponderCombo->currentIndex() >= 0)
        criteria.transponderId = int(uiTPId(m_doc.astTransponder[m_pTransponderCombo->currentData().toInt()]));
    criteria.noFavourite = m_pNoFavourite->isChecked();
    criteria.orphan = m_pOrphan->isChecked();
    return criteria;
}

void CSelectChannelsDlg::accept() {
    const ChannelCriteria criteria = CriteriaChosen();
    // With empty criteria the dialog stays open and m_criteria is unchanged.
    if (criteria.IsEmpty()) return;
    m_criteria = criteria;
    QDialog::accept();
}

QCheckBox* CSelectChannelsDlg::AddCheck(const QString& text, const char* objectName) {
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::fromLatin1(objectName));
    // The accessible name drops the mnemonic and colon: "&Scrambled or free:" becomes "Scrambled
    // or free".
    check->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    connect(check, &QCheckBox::toggled, this, &CSelectChannelsDlg::UpdateControls);
    return check;
}

// The transponders of the satellite chosen, as its tree node lists them.
void CSelectChannelsDlg::FillTransponders() {
    m_pTransponderCombo->clear();
    // With no satellite chosen, the transponder combo stays empty.
    if (m_pSatelliteCombo->currentIndex() < 0) return;
    const int s = m_pSatelliteCombo->currentData().toInt();
    for (int row = 0; row < m_tree.TransponderNodeCount(s); ++row) {
        const QModelIndex node = m_tree.TransponderIndex(s, row);
        m_pTransponderCombo->addItem(node.data().toString(), m_tree.NodeAt(node).index);
    }
    // The refill can empty the combo, and with Transponder the only box checked, that disables OK.
    UpdateControls();
}

void CSelectChannelsDlg::UpdateControls() {
    m_pScramblingCombo->setEnabled(m_pScrambling->isChecked());
    // The satellite also chooses among which transponders to pick.
    m_pSatelliteCombo->setEnabled(m_pSatellite->isChecked() || m_pTransponder->isChecked());
    m_pTransponderCombo->setEnabled(m_pTransponder->isChecked());
    // OK uses the same CriteriaChosen as accept, so an enabled OK is never refused.
    m_pOk->setEnabled(!CriteriaChosen().IsEmpty());
}
