// A Prompter that answers from a script and records what the user would have seen.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/prompter.h"

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        enum Kind { Message, Question, File, Dialog } kind;
        QString title;
        QString text;           // message or question text; a file dialog's filter
        Icon icon = Icon::None;
        QString detail;         // a message's or question's detail text
        bool cancellable = false;   // a question that Escape cancels
        bool defaultNo = false;     // a question whose default button is No
    };

    // One scripted answer to a question: true (Yes), false (No) or Answer::Cancel, the
    // Escape key. A plain question takes Escape as No.
    struct Reply {
        Reply(bool yes) : answer(yes ? Answer::Yes : Answer::No) {}   // NOLINT: answers read as true and false
        Reply(Answer a) : answer(a) {}                                 // NOLINT
        Answer answer;
    };

    // Answers, used in order; a question or file dialog without a scripted answer fails the
    // test (it would have blocked a user).
    QList<Reply> questionAnswers;
    QStringList fileAnswers;                                  // "" = the user cancelled
    QList<std::function<int(QDialog&)>> dialogAnswers;        // fill the dialog, return the result

    // Progress dialogs: the label of each, and the step (from 1, counted over all of them) at
    // which the user presses Cancel; 0 never.
    QStringList progressLabels;
    int cancelProgressAt = 0;
    int progressSteps = 0;
    int progressAlive = 0;   // progress dialogs not yet gone; a message or question meanwhile fails

    QList<Shown> shown;                                       // everything shown, in order
    QList<FileRequest> fileRequests;

    QStringList messages() const;                             // texts of the message boxes
    QStringList questions() const;                            // texts of the questions

    using Prompter::message;
    void message(const QString& title, const QString& text, Icon icon, const QString& detail) override;
    using Prompter::question;
    bool question(const QString& title, const QString& text, const QString& detail) override;
    bool deleteQuestion(const QString& title, const QString& text, const QString& detail) override;
    Answer cancellableQuestion(const QString& title, const QString& text) override;
    QString fileName(const FileRequest& request) override;
    int exec(QDialog& dialog) override;
    std::unique_ptr<Progress> progress(const QString& title, const QString& label) override;

private:
    Answer nextAnswer(const QString& text);
    void expectNoProgress(const QString& text) const;
};
