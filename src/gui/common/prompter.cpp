#include "common/prompter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "common/progress_dialog.h"

void QtPrompter::message(const QString& title, const QString& text, Icon icon, const QString& detail) {
    QMessageBox box(m_pParent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(icon == Icon::Error ? QMessageBox::Critical
                : icon == Icon::Information ? QMessageBox::Information
                : icon == Icon::Question ? QMessageBox::Question
                : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (!detail.isEmpty()) box.setDetailedText(detail);
    box.exec();
}

namespace {

bool askYesOrNo(QWidget* parent, const QString& title, const QString& text, const QString& detail,
                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultButton);
    // Shown at once, not folded away: the user is to read it before answering.
    if (!detail.isEmpty()) box.setInformativeText(detail);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool QtPrompter::question(const QString& title, const QString& text, const QString& detail) {
    return askYesOrNo(m_pParent, title, text, detail, QMessageBox::Yes);
}

bool QtPrompter::deleteQuestion(const QString& title, const QString& text, const QString& detail) {
    return askYesOrNo(m_pParent, title, text, detail, QMessageBox::No);
}

Prompter::Answer QtPrompter::cancellableQuestion(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, m_pParent);
    box.setDefaultButton(QMessageBox::Yes);
    // Qt would make No the escape button, so that Escape or closing the box answered No. A
    // Cancel button that is never shown takes those instead.
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->hide();
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return Answer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No)) return Answer::No;
    return Answer::Cancel;
}

QString QtPrompter::fileName(const FileRequest& request) {
    QFileDialog dialog(m_pParent, request.title, request.folder, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

int QtPrompter::exec(QDialog& dialog) { return dialog.exec(); }

std::unique_ptr<Progress> QtPrompter::progress(const QString& title, const QString& label) {
    // Modal to the window the work runs for: a dialog of the main window's (the print
    // preview) when one is open.
    QWidget* modal = QApplication::activeModalWidget();
    return std::make_unique<DialogProgress>(modal ? modal : m_pParent, title, label);
}
