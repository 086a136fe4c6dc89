/*
 * Shows the platform's message boxes and file dialogs for QtPrompter. Each is parented to the
 * widget given at construction and run modally until the user closes it.
 */
#include "prompter.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

void QtPrompter::message(const QString& title, const QString& text, Icon icon) {
    QMessageBox box(m_pParent);
    box.setWindowTitle(title);
    box.setText(text);
    // Icon::None, and any value not listed, shows no icon.
    box.setIcon(icon == Icon::Error ? QMessageBox::Critical
                : icon == Icon::Information ? QMessageBox::Information
                : icon == Icon::Question ? QMessageBox::Question
                : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool QtPrompter::question(const QString& title, const QString& text) {
    return QMessageBox::question(m_pParent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString QtPrompter::fileName(const FileRequest& request) {
    QFileDialog dialog(m_pParent, request.title, QString(), request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::AnyFile);
    // Overwrite confirmation is turned off here, since the commands ask about it themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
    // Cancelling, or accepting with no file selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

int QtPrompter::exec(QDialog& dialog) { return dialog.exec(); }
