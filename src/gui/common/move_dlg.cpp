/*
 * Runs a modal Move dialog whose From field is shown only and whose To field the user types; Run
 * returns the places on OK and nothing on Cancel. UpdateData moves values between m_places and the
 * fields. The constructor and showEvent load the fields, and accept reads them back, closing only
 * when both parse as integers.
 */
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

std::optional<CMoveDlg::Places> CMoveDlg::Run(QWidget* parent, Prompter& prompter, const Places& initial,
                                               const QString& summary) {
    CMoveDlg dlg(prompter, initial, summary, parent);
    if (prompter.exec(dlg) != QDialog::Accepted) return std::nullopt;
    return dlg.Result();
}

CMoveDlg::CMoveDlg(Prompter& prompter, const Places& initial, const QString& summary, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_places(initial), m_strSummary(summary) {
    setObjectName(QStringLiteral("moveDialog"));
    setWindowTitle(tr("Move"));
    setAccessibleName(tr("Move"));
    setFont(DialogFont());

    m_pSummaryLabel = new QLabel(this);
    m_pSummaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    // Stays hidden until UpdateData finds a non-empty summary.
    m_pSummaryLabel->hide();
    m_pFromEdit = new QLineEdit(this);
    m_pFromEdit->setObjectName(QStringLiteral("fromEdit"));
    m_pFromEdit->setAccessibleName(tr("From"));
    // Disabled, because From is shown but not edited.
    m_pFromEdit->setEnabled(false);
    m_pToEdit = new QLineEdit(this);
    m_pToEdit->setObjectName(QStringLiteral("toEdit"));
    m_pToEdit->setAccessibleName(tr("To"));

    auto* fromLabel = new QLabel(tr("From"), this);
    fromLabel->setObjectName(QStringLiteral("fromLabel"));
    fromLabel->setBuddy(m_pFromEdit);
    auto* toLabel = new QLabel(tr("To"), this);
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
        m_pFromEdit->setText(QString::number(m_places.from));
        m_pToEdit->setText(QString::number(m_places.to));
        m_pSummaryLabel->setText(m_strSummary);
        m_pSummaryLabel->setVisible(!m_strSummary.isEmpty());
        setAccessibleDescription(m_strSummary);
        return true;
    }
    int from = m_places.from;
    int to = m_places.to;
    // Both fields are read into locals, From first. The first failure stops the reading, and
    // m_places changes only when both pass. For example, with From "12" and To "abc", the check on
    // To refuses, m_places stays as it was, and the dialog stays open.
    for (auto [edit, value] : {std::pair{m_pFromEdit, &from}, std::pair{m_pToEdit, &to}})
        if (!dialogfields::ReadInteger(m_prompter, edit, INT_MIN, INT_MAX, *value)) return false;
    m_places = {from, to};
    return true;
}

void CMoveDlg::accept() {
    if (UpdateData(true)) QDialog::accept();
}

void CMoveDlg::showEvent(QShowEvent* event) {
    UpdateData(false);
    // Each showing reloads the fields and puts the focus on To with its text selected, ready to be
    // typed over.
    m_pToEdit->setFocus();
    m_pToEdit->selectAll();
    QDialog::showEvent(event);
}
