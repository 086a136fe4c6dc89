// A Prompter for the editor's benchmarks: shows nothing and declines everything. The
// benchmarks never need an answer, so a message is kept to report it as an error.
#pragma once

#include <QDialog>
#include <QString>

#include "prompter.h"

class SilentPrompter : public Prompter {
public:
    QString lastMessage;
    void message(const QString&, const QString& text, Icon, const QString&) override { lastMessage = text; }
    bool question(const QString&, const QString&) override { return false; }
    Answer cancellableQuestion(const QString&, const QString&) override { return Answer::Cancel; }
    QString fileName(const FileRequest&) override { return {}; }
    int exec(QDialog&) override { return QDialog::Rejected; }
};
