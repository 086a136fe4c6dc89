// A Prompter for the editor's benchmarks: shows nothing and answers questions with
// `answerYes` (No unless a benchmark says otherwise). The benchmarks never need a message, so
// one is kept to report it as an error.
#pragma once

#include <QDialog>
#include <QString>

#include "common/prompter.h"
#include "core/base/progress.h"

class SilentPrompter : public Prompter {
public:
    QString lastMessage;
    bool answerYes = false;
    void message(const QString&, const QString& text, Icon, const QString&) override { lastMessage = text; }
    using Prompter::question;
    bool question(const QString&, const QString&, const QString&) override { return answerYes; }
    Answer cancellableQuestion(const QString&, const QString&) override { return Answer::Cancel; }
    QString fileName(const FileRequest&) override { return {}; }
    int exec(QDialog&) override { return QDialog::Rejected; }
    std::unique_ptr<Progress> progress(const QString&, const QString&) override { return nullptr; }
};
