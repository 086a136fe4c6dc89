#include "common/move_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>
#include <utility>

#include "common/dialog_parts.h"
#include "common/prompter.h"

CMoveDlg::CMoveDlg(Prompter& prompter, QWidget* parent) : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("moveDialog"));
    setWindowTitle(QStringLiteral("Move"));
    setAccessibleName(QStringLiteral("Move"));
    setFont(DialogFont());

    m_pSummaryLabel = new QLabel(this);
    m_pSummaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_pSummaryLabel->hide();
    m_pFromEdit = new QLineEdit(this);
    m_pFromEdit->setObjectName(QStringLiteral("fromEdit"));
    m_pFromEdit->setAccessibleName(QStringLiteral("From"));
    m_pFromEdit->setEnabled(false);
    m_pToEdit = new QLineEdit(this);
    m_pToEdit->setObjectName(QStringLiteral("toEdit"));
    m_pToEdit->setAccessibleName(QStringLiteral("To"));

    auto* fromLabel = new QLabel(QStringLiteral("From"), this);
    fromLabel->setObjectName(QStringLiteral("fromLabel"));
    fromLabel->setBuddy(m_pFromEdit);
    auto* toLabel = new QLabel(QStringLiteral("To"), this);
    toLabel->setObjectName(QStringLiteral("toLabel"));
    toLabel->setBuddy(m_pToEdit);

    QDialogButtonBox* buttons = DialogButtons(*this, true);

    auto* form = new QFormLayout;
    form->addRow(fromLabel, m_pFromEdit);
    form->addRow(toLabel, m_pToEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSummaryLabel);
    layout->addLayout(form);
    layout->addWidget(buttons);
    UpdateData(false);
}

bool CMoveDlg::UpdateData(bool bSaveAndValidate) {
    if (!bSaveAndValidate) {
        m_pFromEdit->setText(QString::number(m_nFrom));
        m_pToEdit->setText(QString::number(m_nTo));
        m_pSummaryLabel->setText(m_strSummary);
        m_pSummaryLabel->setVisible(!m_strSummary.isEmpty());
        setAccessibleDescription(m_strSummary);
        return true;
    }
    int from = m_nFrom;
    int to = m_nTo;
    for (auto [edit, value] : {std::pair{m_pFromEdit, &from}, std::pair{m_pToEdit, &to}})
        if (!dialogfields::ReadInteger(m_prompter, edit, INT_MIN, INT_MAX, *value)) return false;
    m_nFrom = from;
    m_nTo = to;
    return true;
}

void CMoveDlg::accept() {
    if (UpdateData(true)) QDialog::accept();
}

int CMoveDlg::TargetIndex(int count) const { return m_nTo >= 1 && m_nTo <= count ? m_nTo - 1 : -1; }

void CMoveDlg::showEvent(QShowEvent* event) {
    UpdateData(false);
    m_pToEdit->setFocus();
    m_pToEdit->selectAll();
    QDialog::showEvent(event);
}
