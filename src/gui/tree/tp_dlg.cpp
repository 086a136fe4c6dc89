/*
 * Builds the transponder dialog and moves values between a copied TRANSPONDER_STRUCT and four
 * controls: two edits for frequency and symbol rate, and two lists for polarisation and FEC.
 * OnInitDialog loads the record into the controls once, on the first show. OK runs
 * UpdateData(true) with its range checks and only then writes the fields back, so a Cancel or a
 * failed check leaves the record as given. Run wraps this and returns the record only when the
 * dialog was accepted.
 */
#include "tree/tp_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "common/prompter.h"
#include "core/names/display_names.h"

std::optional<TRANSPONDER_STRUCT> CTPDlg::Run(QWidget* parent, Prompter& prompter, const TRANSPONDER_STRUCT& initial) {
    CTPDlg dlg(prompter, initial, parent);
    // Any result other than Accepted gives no record.
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Transponder();
}

CTPDlg::CTPDlg(Prompter& prompter, const TRANSPONDER_STRUCT& initial, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_stTransponder(initial) {
    using namespace dialogfields;
    setObjectName(QStringLiteral("tpDialog"));
    setWindowTitle(tr("TP Parameters(DVB-S)"));
    setAccessibleName(tr("TP Parameters(DVB-S)"));
    setFont(DialogFont());

    m_pFrequencyEdit = Named(new QLineEdit(this), "frequencyEdit", tr("Frequency"), kIdFrequency);
    m_pSymbolRateEdit = Named(new QLineEdit(this), "symbolRateEdit", tr("Symbol rate"), kIdSymbolRate);
    QStringList polarisations;
    // Every polarisation name is offered. The FEC list takes only the first kFecEntries names, so
    // "8/9" is left out.
    for (const char* name : g_pszPolarisationNames) polarisations << QString::fromLatin1(name);
    m_cbPolarisation = List(this, "polarisationList", tr("Polarisation"), kIdPolarisation, polarisations);
    QStringList fecs;
    for (int i = 0; i < kFecEntries; ++i) fecs << QString::fromLatin1(g_pszFecNames[i]);
    m_cbFec = List(this, "fecList", tr("FEC"), kIdFec, fecs);

    auto* form = new QFormLayout;
    form->addRow(LabelFor(this, tr("&Frequency"), m_pFrequencyEdit), m_pFrequencyEdit);
    form->addRow(LabelFor(this, tr("&Symbol rate"), m_pSymbolRateEdit), m_pSymbolRateEdit);
    form->addRow(LabelFor(this, tr("&Polarisation"), m_cbPolarisation), m_cbPolarisation);
    form->addRow(LabelFor(this, tr("F&EC"), m_cbFec), m_cbFec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DialogButtons(*this, true));
}

void CTPDlg::OnInitDialog() {
    // The frequency and symbol rate are held as ints, and the edits show them through
    // UpdateData(false) below.
    m_nFrequency = m_stTransponder.usFreq;
    m_nSymbolRate = m_stTransponder.usSymbolRate;
    // A value the list does not offer (polarisation 2 or 3, FEC "8/9" or 7) selects nothing.
    const int polar = int(uiPolar(m_stTransponder));
    m_cbPolarisation->setCurrentIndex(polar < m_cbPolarisation->count() ? polar : -1);
    const int fec = int(uiFEC(m_stTransponder));
    // For example, a stored FEC of 6 against a list of 6 entries fails 6 < 6 and selects nothing.
    m_cbFec->setCurrentIndex(fec < m_cbFec->count() ? fec : -1);
    UpdateData(false);
}

bool CTPDlg::UpdateData(bool bSaveAndValidate) {
    if (!bSaveAndValidate) {
        m_pFrequencyEdit->setText(QString::number(m_nFrequency));
        m_pSymbolRateEdit->setText(QString::number(m_nSymbolRate));
        return true;
    }
    // Reading into locals means a failed symbol-rate check leaves m_nFrequency unchanged too, so
    // the two members change only together.
    int frequency = m_nFrequency, symbolRate = m_nSymbolRate;
    // The frequency is checked first (1 to 20000), and its failure stops the symbol rate (2000 to
    // 45000) from being read.
    if (!dialogfields::ReadInteger(m_prompter, m_pFrequencyEdit, kMinFrequency, kMaxFrequency, frequency) ||
        !dialogfields::ReadInteger(m_prompter, m_pSymbolRateEdit, kMinSymbolRate, kMaxSymbolRate, symbolRate))
        return false;
    m_nFrequency = frequency;
    m_nSymbolRate = symbolRate;
    return true;
}

void CTPDlg::accept() {
    if (!UpdateData(true)) return;
    TRANSPONDER_STRUCT& t = m_stTransponder;
    // Both ranges end below 65536, so the casts to uint16_t lose nothing.
    t.usFreq = uint16_t(m_nFrequency);
    // A list without a chosen entry stores -1 cut to the field's bits, except over a value the
    // list does not offer (circular polarisation, FEC 8/9, from a transponder list): that
    // value stays, as the user did not change it.
    const auto chosen = [](const QComboBox* list, uint32_t stored, uint32_t bits) {
        // With no entry chosen, a stored FEC of 6 and a list of 6 keeps 6. Otherwise -1 cast to
        // uint32_t and masked with 0x7 stores 7.
        if (list->currentIndex() < 0 && stored >= uint32_t(list->count())) return stored;
        return uint32_t(list->currentIndex()) & bits;
    };
    set_uiFEC(t, chosen(m_cbFec, uiFEC(t), 0x7));
    set_uiPolar(t, chosen(m_cbPolarisation, uiPolar(t), 0x3));
    t.usSymbolRate = uint16_t(m_nSymbolRate);
    QDialog::accept();
}

void CTPDlg::showEvent(QShowEvent* event) {
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    // The focus and selection are set on every show, while the values are loaded only on the
    // first.
    m_pFrequencyEdit->setFocus();
    m_pFrequencyEdit->selectAll();
    QDialog::showEvent(event);
}
