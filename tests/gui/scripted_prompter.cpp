#include "scripted_prompter.h"

#include <gtest/gtest.h>

QStringList ScriptedPrompter::messages() const {
    QStringList texts;
    for (const Shown& s : shown)
        if (s.kind == Shown::Message) texts << s.text;
    return texts;
}

QStringList ScriptedPrompter::questions() const {
    QStringList texts;
    for (const Shown& s : shown)
        if (s.kind == Shown::Question) texts << s.text;
    return texts;
}

void ScriptedPrompter::message(const QString& title, const QString& text, Icon icon) {
    shown.append({Shown::Message, title, text, icon});
}

bool ScriptedPrompter::question(const QString& title, const QString& text) {
    shown.append({Shown::Question, title, text, Icon::Question});
    if (questionAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    return questionAnswers.takeFirst();
}

QString ScriptedPrompter::fileName(const FileRequest& request) {
    shown.append({Shown::File, request.title, request.filter, Icon::None});
    fileRequests.append(request);
    if (fileAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return {};
    }
    return fileAnswers.takeFirst();
}

int ScriptedPrompter::exec(QDialog& dialog) {
    shown.append({Shown::Dialog, dialog.windowTitle(), QString(), Icon::None});
    if (dialogAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
        return QDialog::Rejected;
    }
    return dialogAnswers.takeFirst()(dialog);
}
