/*
 * Edits one audio stream's PID, language and default flag in a modal dialog. Run builds the dialog
 * on a copy of the initial value, lets the prompter execute it and returns the edited value only
 * after OK. showEvent fills the controls from the value, and accept copies them back with a range
 * check on the PID, closing only when that check passes.
 */
#include "channels/audio_pid_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <iterator>

#include "common/dialog_parts.h"
#include "common/prompter.h"
#include "core/names/display_names.h"

std::optional<CAudioPIDDlg::Value> CAudioPIDDlg::Run(QWidget* parent, Prompter& prompter, const Value& initial) {
    CAudioPIDDlg dlg(prompter, initial, parent);
    // Cancel, or any result other than Accepted, gives no value, so the caller's record stays as
    // it was.
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Result();
}

CAudioPIDDlg::CAudioPIDDlg(Prompter& prompter, const Value& initial, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_value(initial) {
    setObjectName(QStringLiteral("audioPidDialog"));
    setWindowTitle(tr("Audio Parameters"));
    setAccessibleName(tr("Audio Parameters"));
    setFont(DialogFont());

    m_pPidEdit = new QLineEdit(this);
    m_pPidEdit->setObjectName(QStringLiteral("audioPidEdit"));
    m_pPidEdit->setAccessibleName(tr("Audio PID"));
    m_pPidEdit->setProperty("controlId", 1056);
    m_pLanguageCombo = new QComboBox(this);
    m_pLanguageCombo->setObjectName(QStringLiteral("audioLanguageCombo"));
    m_pLanguageCombo->setAccessibleName(tr("Audio Language"));
    m_pLanguageCombo->setProperty("controlId", 1057);
    m_pLanguageCombo->setEditable(true);
    // NoInsert keeps typed text from adding entries that would shift the numbering below.
    m_pLanguageCombo->setInsertPolicy(QComboBox::NoInsert);
    // Each item's index is its language number, so the list must follow the order of
    // g_pszLanguageNames.
    for (const char* name : g_pszLanguageNames) m_pLanguageCombo->addItem(QString::fromLatin1(name));
    m_pDefaultCheck = new QCheckBox(tr("Default"), this);
    m_pDefaultCheck->setObjectName(QStringLiteral("defaultCheck"));
    m_pDefaultCheck->setProperty("controlId", 1058);

    auto* pidLabel = new QLabel(tr("Audio PID"), this);
    pidLabel->setObjectName(QStringLiteral("audioPidLabel"));
    pidLabel->setBuddy(m_pPidEdit);
    auto* languageLabel = new QLabel(tr("Audio Language"), this);
    languageLabel->setObjectName(QStringLiteral("audioLanguageLabel"));
    languageLabel->setBuddy(m_pLanguageCombo);

    auto* form = new QFormLayout;
    form->addRow(pidLabel, m_pPidEdit);
    form->addRow(languageLabel, m_pLanguageCombo);
    form->addRow(QString(), m_pDefaultCheck);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DialogButtons(*this, true));
}

bool CAudioPIDDlg::UpdateData(bool bSaveAndValidate) {
    if (!bSaveAndValidate) {
        m_pPidEdit->setText(QString::number(m_value.pid));
        if (m_value.language >= 0 && m_value.language < m_pLanguageCombo->count()) {
            m_pLanguageCombo->setCurrentIndex(m_value.language);
        } else {
            // A language the table does not name shows as its number.
            m_pLanguageCombo->setCurrentIndex(-1);
            m_pLanguageCombo->setEditText(QString::number(m_value.language));
        }
        m_pDefaultCheck->setChecked(m_value.isDefault);
        return true;
    }
    int pid = m_value.pid;
    // A PID outside 1 to 8191 makes this return false, which keeps the dialog open and leaves
    // m_value.pid unchanged, since pid is only copied back after the check.
    if (!dialogfields::ReadInteger(m_prompter, m_pPidEdit, kMinPid, kMaxPid, pid)) return false;
    m_value.pid = pid;
    // MatchFixedString compares case-insensitively, so a typed name matches its entry whatever its
    // case; a number shown for an unknown language finds no entry and keeps m_value.language.
    const int typed = m_pLanguageCombo->findText(m_pLanguageCombo->currentText().trimmed(), Qt::MatchFixedString);
    if (typed >= 0) m_value.language = typed;
    m_value.isDefault = m_pDefaultCheck->isChecked();
    return true;
}

void CAudioPIDDlg::accept() {
    if (UpdateData(true)) QDialog::accept();
}

void CAudioPIDDlg::showEvent(QShowEvent* event) {
    // Filling the controls on each show, before focusing, puts the current value in place and
    // selects the PID for retyping.
    UpdateData(false);
    m_pPidEdit->setFocus();
    m_pPidEdit->selectAll();
    QDialog::showEvent(event);
}
