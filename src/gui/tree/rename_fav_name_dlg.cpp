#include "tree/rename_fav_name_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "name_bytes.h"

CRenameFAVNameDlg::CRenameFAVNameDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("renameFavNameDialog"));
    setWindowTitle(QStringLiteral("Rename Favorite Group"));
    setAccessibleName(QStringLiteral("Rename Favorite Group"));
    setFont(DialogFont());

    auto* label = new QLabel(QStringLiteral("New Favorite Group Name:"), this);
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_pNameEdit->setAccessibleName(QStringLiteral("New Favorite Group Name"));
    m_pNameEdit->setMaxLength(kMaxNameLength);
    label->setObjectName(QStringLiteral("nameLabel"));
    label->setBuddy(m_pNameEdit);

    QDialogButtonBox* buttons = DialogButtons(*this, true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_pNameEdit);
    layout->addWidget(buttons);
}

void CRenameFAVNameDlg::SetStoredName(const char (&field)[kFavNameLength], int charTableCode) {
    m_strName = QString::fromStdString(NameToEditText(field, kFavNameLength, charTableCode));
}

std::array<char, kFavNameLength> CRenameFAVNameDlg::StoredName(int charTableCode) const {
    return FavGroupNameField(m_strName.toStdString(), charTableCode);
}

bool CRenameFAVNameDlg::UpdateData(bool bSaveAndValidate) {
    if (bSaveAndValidate) m_strName = m_pNameEdit->text();
    else m_pNameEdit->setText(m_strName);
    return true;
}

void CRenameFAVNameDlg::accept() {
    if (UpdateData(true)) QDialog::accept();
}

void CRenameFAVNameDlg::showEvent(QShowEvent* event) {
    UpdateData(false);
    m_pNameEdit->selectAll();
    QDialog::showEvent(event);
}
