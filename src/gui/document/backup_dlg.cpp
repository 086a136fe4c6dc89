/*
 * Shows the backup choice as three radio buttons and a count spin box, bound to a copy of
 * BackupOptions. Run builds the dialog with the initial options and returns the copy only when the
 * user accepts. UpdateData moves values between the copy and the controls in either direction, and
 * showEvent refreshes the controls and focuses the checked choice. The spin box is enabled only
 * while Numbered is checked.
 */
#include "document/backup_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "common/prompter.h"

namespace {

// Numbered backups keep at least two files; one is the "One backup" choice.
constexpr int kMinNumbered = 2;

}  // namespace

std::optional<BackupOptions> CBackupDlg::Run(QWidget* parent, Prompter& prompter, const BackupOptions& initial,
                                             const QString& fileName) {
    CBackupDlg dlg(initial, fileName, parent);
    // Cancel gives nullopt, so the caller keeps the options it has stored.
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Options();
}

CBackupDlg::CBackupDlg(const BackupOptions& initial, const QString& fileName, QWidget* parent)
    : QDialog(parent), m_options(initial) {
    setObjectName(QStringLiteral("backupDialog"));
    setWindowTitle(tr("Backups"));
    setAccessibleName(tr("Backups"));
    setFont(DialogFont());

    // With no database open, the example backup names use a placeholder file name.
    const QString name = fileName.isEmpty() ? tr("NAME.sdx") : fileName;
    auto* intro = new QLabel(tr("When a save first replaces a database file, keep the old file:"), this);
    intro->setObjectName(QStringLiteral("introLabel"));
    intro->setWordWrap(true);

    auto radio = [this](const QString& text, const char* objectName, const QString& accessibleName) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QString::fromLatin1(objectName));
        button->setAccessibleName(accessibleName);
        // Every radio's toggle updates the spin box's enabled state, so it follows whichever
        // choice becomes checked.
        connect(button, &QRadioButton::toggled, this, &CBackupDlg::UpdateCountEnabled);
        return button;
    };
    m_pOffRadio = radio(tr("&No backup"), "offRadio", tr("No backup"));
    m_pOneRadio = radio(tr("&One backup: %1.bak").arg(name), "oneRadio", tr("One backup"));
    m_pNumberedRadio = radio(tr("N&umbered backups: %1.bak, %1.1.bak, ...").arg(name), "numberedRadio",
                             tr("Numbered backups"));

    m_pCountSpin = new QSpinBox(this);
    m_pCountSpin->setObjectName(QStringLiteral("countSpin"));
    m_pCountSpin->setAccessibleName(tr("Numbered backups to keep"));
    // The range starts at 2, so a stored count of 1, which loading allows, is shown as 2 once
    // setValue clamps it.
    m_pCountSpin->setRange(kMinNumbered, kMaxBackupCount);
    auto* countLabel = new QLabel(tr("&Keep up to"), this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setBuddy(m_pCountSpin);
    auto* countUnit = new QLabel(tr("backups, the oldest going first"), this);
    countUnit->setObjectName(QStringLiteral("countUnitLabel"));

    QDialogButtonBox* buttons = DialogButtons(*this, true);

    auto* countRow = new QHBoxLayout;
    countRow->addSpacing(24);
    countRow->addWidget(countLabel);
    countRow->addWidget(m_pCountSpin);
    countRow->addWidget(countUnit);
    countRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_pOffRadio);
    layout->addWidget(m_pOneRadio);
    layout->addWidget(m_pNumberedRadio);
    layout->addLayout(countRow);
    layout->addWidget(buttons);
    // Fills the controls from the initial options before the dialog is shown.
    UpdateData(false);
}

bool CBackupDlg::UpdateData(bool bSaveAndValidate) {
    if (bSaveAndValidate) {
        // If neither Numbered nor One is checked, the mode falls through to Off.
        m_options.mode = m_pNumberedRadio->isChecked() ? BackupMode::Numbered
                         : m_pOneRadio->isChecked()    ? BackupMode::One
                                                       : BackupMode::Off;
        // The count is saved even while the spin box is disabled, so it survives a switch away
        // from Numbered.
        m_options.nCount = m_pCountSpin->value();
        return true;
    }
    m_pOffRadio->setChecked(m_options.mode == BackupMode::Off);
    m_pOneRadio->setChecked(m_options.mode == BackupMode::One);
    m_pNumberedRadio->setChecked(m_options.mode == BackupMode::Numbered);
    m_pCountSpin->setValue(m_options.nCount);   // the spin box keeps it within its range
    UpdateCountEnabled();
    return true;
}

void CBackupDlg::accept() {
    // UpdateData(true) always returns true, so OK always closes the dialog.
    if (UpdateData(true)) QDialog::accept();
}

void CBackupDlg::showEvent(QShowEvent* event) {
    // Refreshed on every show, so a dialog shown again reflects m_options and not leftover control
    // state.
    UpdateData(false);
    QDialog::showEvent(event);
    // The focus on the choice in force: the arrow keys move it to the others.
    for (QRadioButton* button : {m_pOffRadio, m_pOneRadio, m_pNumberedRadio})
        if (button->isChecked()) button->setFocus();
}

void CBackupDlg::UpdateCountEnabled() { m_pCountSpin->setEnabled(m_pNumberedRadio->isChecked()); }
