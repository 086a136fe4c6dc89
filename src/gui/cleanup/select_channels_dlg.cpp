#include "cleanup/select_channels_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "tree/navigation_tree_model.h"
#include "records.h"
#include "tavrino_doc.h"

CSelectChannelsDlg::CSelectChannelsDlg(const CTavrinoDoc& doc, const NavigationTreeModel& tree, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_tree(tree) {
    setObjectName(QStringLiteral("selectChannelsDialog"));
    setWindowTitle(QStringLiteral("Select by Criteria"));
    setAccessibleName(QStringLiteral("Select by Criteria"));
    setFont(DialogFont());

    auto* intro = new QLabel(QStringLiteral("Select the channels that meet every criterion checked:"), this);
    intro->setObjectName(QStringLiteral("introLabel"));

    m_pScrambling = AddCheck(QStringLiteral("&Scrambled or free:"), "scramblingCheck");
    m_pScramblingCombo = new QComboBox(this);
    m_pScramblingCombo->setObjectName(QStringLiteral("scramblingCombo"));
    m_pScramblingCombo->setAccessibleName(QStringLiteral("Scrambled or free"));
    m_pScramblingCombo->addItem(QStringLiteral("Scrambled (CAS)"), int(ChannelCriteria::Scrambling::Scrambled));
    m_pScramblingCombo->addItem(QStringLiteral("Free (FTA)"), int(ChannelCriteria::Scrambling::Free));
    m_pLocked = AddCheck(QStringLiteral("&Locked"), "lockedCheck");
    m_pNoVideo = AddCheck(QStringLiteral("No &video (video PID 8191)"), "noVideoCheck");
    m_pNoAudio = AddCheck(QStringLiteral("No &audio (no audio PID but 8191)"), "noAudioCheck");
    m_pEmptyName = AddCheck(QStringLiteral("&Empty name"), "emptyNameCheck");
    m_pSatellite = AddCheck(QStringLiteral("On sa&tellite:"), "satelliteCheck");
    m_pSatelliteCombo = new QComboBox(this);
    m_pSatelliteCombo->setObjectName(QStringLiteral("satelliteCombo"));
    m_pSatelliteCombo->setAccessibleName(QStringLiteral("Satellite"));
    for (int s = 0; s < m_tree.SatelliteNodeCount(); ++s)
        m_pSatelliteCombo->addItem(m_tree.SatelliteIndex(s).data().toString(), s);
    m_pTransponder = AddCheck(QStringLiteral("On t&ransponder:"), "transponderCheck");
    m_pTransponderCombo = new QComboBox(this);
    m_pTransponderCombo->setObjectName(QStringLiteral("transponderCombo"));
    m_pTransponderCombo->setAccessibleName(QStringLiteral("Transponder of the satellite chosen"));
    m_pNoFavourite = AddCheck(QStringLiteral("In no &favourite group"), "noFavouriteCheck");
    m_pOrphan = AddCheck(QStringLiteral("On a transponder that does not e&xist"), "orphanCheck");
    for (QComboBox* combo : {m_pScramblingCombo, m_pSatelliteCombo, m_pTransponderCombo})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* grid = new QGridLayout;
    int row = 0;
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

    connect(m_pSatelliteCombo, &QComboBox::currentIndexChanged, this, &CSelectChannelsDlg::FillTransponders);
    FillTransponders();
    // Without satellites there is none to choose.
    m_pSatellite->setEnabled(m_pSatelliteCombo->count() > 0);
    m_pTransponder->setEnabled(m_pSatelliteCombo->count() > 0);
    UpdateControls();
}

ChannelCriteria CSelectChannelsDlg::CriteriaChosen() const {
    ChannelCriteria criteria;
    if (m_pScrambling->isChecked())
        criteria.scrambling = ChannelCriteria::Scrambling(m_pScramblingCombo->currentData().toInt());
    criteria.locked = m_pLocked->isChecked();
    criteria.noVideo = m_pNoVideo->isChecked();
    criteria.noAudio = m_pNoAudio->isChecked();
    criteria.emptyName = m_pEmptyName->isChecked();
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
    if (criteria.IsEmpty()) return;
    m_criteria = criteria;
    QDialog::accept();
}

QCheckBox* CSelectChannelsDlg::AddCheck(const QString& text, const char* objectName) {
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::fromLatin1(objectName));
    check->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    connect(check, &QCheckBox::toggled, this, &CSelectChannelsDlg::UpdateControls);
    return check;
}

// The transponders of the satellite chosen, as its tree node lists them.
void CSelectChannelsDlg::FillTransponders() {
    m_pTransponderCombo->clear();
    if (m_pSatelliteCombo->currentIndex() < 0) return;
    const int s = m_pSatelliteCombo->currentData().toInt();
    for (int row = 0; row < m_tree.TransponderNodeCount(s); ++row) {
        const QModelIndex node = m_tree.TransponderIndex(s, row);
        m_pTransponderCombo->addItem(node.data().toString(), m_tree.NodeAt(node).index);
    }
    UpdateControls();
}

void CSelectChannelsDlg::UpdateControls() {
    m_pScramblingCombo->setEnabled(m_pScrambling->isChecked());
    // The satellite also chooses among which transponders to pick.
    m_pSatelliteCombo->setEnabled(m_pSatellite->isChecked() || m_pTransponder->isChecked());
    m_pTransponderCombo->setEnabled(m_pTransponder->isChecked());
    m_pOk->setEnabled(!CriteriaChosen().IsEmpty());
}
