/*
 * Runs a dialog for renaming a favourite group and turns the accepted name back into a stored name
 * field. Run fills the dialog with the edit text of the stored field, runs it through the prompter
 * and converts the name into a field with FavGroupNameField. Each time the dialog is shown,
 * m_strName is copied into the edit and the text is selected. On OK the characters are checked if
 * a prompter was given, and the edit's text is copied back into m_strName before the dialog
 * closes.
 */
#include "tree/rename_fav_name_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "common/prompter.h"
#include "core/names/name_bytes.h"

std::optional<CRenameFAVNameDlg::NameField> CRenameFAVNameDlg::Run(QWidget* parent, Prompter& prompter,
                                                                   const char (&field)[kFavNameLength],
                                                                   int charTableCode) {
    CRenameFAVNameDlg dlg(QString::fromStdString(NameToEditText(field, kFavNameLength, charTableCode)), parent,
                          &prompter, charTableCode);
    // On Cancel the caller gets nothing and keeps the group's field as it was.
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return FavGroupNameField(dlg.Name().toStdString(), charTableCode);
}

CRenameFAVNameDlg::CRenameFAVNameDlg(const QString& initial, QWidget* parent, Prompter* prompter, int charTableCode)
    : QDialog(parent), m_strName(initial), m_pPrompter(prompter), m_nCharTableCode(charTableCode) {
    setObjectName(QStringLiteral("renameFavNameDialog"));
    setWindowTitle(tr("Rename Favorite Group"));
    setAccessibleName(tr("Rename Favorite Group"));
    setFont(DialogFont());

    auto* label = new QLabel(tr("New Favorite Group Name:"), this);
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_pNameEdit->setAccessibleName(tr("New Favorite Group Name"));
    // This limits characters, not bytes; converting the name into a field decides which bytes are
    // stored.
    m_pNameEdit->setMaxLength(kMaxNameLength);
    label->setObjectName(QStringLiteral("nameLabel"));
    label->setBuddy(m_pNameEdit);

    QDialogButtonBox* buttons = DialogButtons(*this, true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_pNameEdit);
    layout->addWidget(buttons);
}

bool CRenameFAVNameDlg::UpdateData(bool bSaveAndValidate) {
    // No check happens in this step, so it always reports success.
    if (bSaveAndValidate) m_strName = m_pNameEdit->text();
    else m_pNameEdit->setText(m_strName);
    return true;
}

void CRenameFAVNameDlg::accept() {
    // Without a prompter, any characters pass through to the conversion in Run.
    if (m_pPrompter != nullptr && !dialogfields::CheckName(*m_pPrompter, m_pNameEdit, m_nCharTableCode)) return;
    if (UpdateData(true)) QDialog::accept();
}

void CRenameFAVNameDlg::showEvent(QShowEvent* event) {
    // The edit is refilled from m_strName on every showing, so text typed but not accepted before
    // a reshow is replaced.
    UpdateData(false);
    m_pNameEdit->selectAll();
    QDialog::showEvent(event);
}
