/*
 * Implements the scripted prompter. Each message, question, file dialog and custom dialog is
 * appended to shown in call order, then answered by taking the front of its answer queue. An empty
 * queue records a test failure and returns a neutral answer instead of blocking. Progress objects
 * from progress() share the prompter's counters: they keep progressAlive equal to the number still
 * alive, count every Advance call into progressSteps across all of them, and report cancellation
 * from cancelProgressAt on. Messages and questions use that alive count to check that no progress
 * dialog is still up.
 */
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include "core/base/progress.h"

namespace {

// Counts its steps on the prompter and cancels at the prompter's chosen one.
class ScriptedProgress : public Progress {
public:
    // Holds a reference, so the prompter must outlive every progress object it hands out. The
    // constructor and destructor keep progressAlive in step with the objects that exist.
    explicit ScriptedProgress(ScriptedPrompter& prompter) : m_prompter(prompter) { ++m_prompter.progressAlive; }
    ~ScriptedProgress() override { --m_prompter.progressAlive; }
    // Both arguments are ignored, and false means the user cancelled. With cancelProgressAt = 3,
    // calls 1 and 2 return true and call 3 and every later one return false. The counter is
    // shared, so a second progress object continues the count where the first stopped.
    bool Advance(int64_t, int64_t) override {
        const int step = ++m_prompter.progressSteps;
        return m_prompter.cancelProgressAt == 0 || step < m_prompter.cancelProgressAt;
    }

private:
    ScriptedPrompter& m_prompter;
};

}  // namespace

// Filters the record by kind and keeps the order in which things were shown.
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

void ScriptedPrompter::expectNoProgress(const QString& text) const {
    // A progress dialog still alive would show itself over the message once its delay ran out.
    if (progressAlive > 0) ADD_FAILURE() << "shown while a progress dialog is up: " << text.toStdString();
}

void ScriptedPrompter::message(const QString& title, const QString& text, Icon icon, const QString& detail) {
    expectNoProgress(text);
    shown.append({Shown::Message, title, text, icon, detail, false});
}

// Consumes one scripted answer per question. With none left it fails the test but still returns
// Cancel, so the code under test carries on; question() and deleteQuestion() then read that as not
// Yes, that is No.
Prompter::Answer ScriptedPrompter::nextAnswer(const QString& text) {
    if (questionAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return Answer::Cancel;
    }
    return questionAnswers.takeFirst().answer;
}

bool ScriptedPrompter::question(const QString& title, const QString& text, const QString& detail) {
    expectNoProgress(text);
    shown.append({Shown::Question, title, text, Icon::Question, detail, false});
    return nextAnswer(text) == Answer::Yes;
}

bool ScriptedPrompter::deleteQuestion(const QString& title, const QString& text, const QString& detail) {
    expectNoProgress(text);
    // The trailing true sets defaultNo; otherwise the record matches the one question() makes.
    shown.append({Shown::Question, title, text, Icon::Question, detail, false, true});
    return nextAnswer(text) == Answer::Yes;
}

Prompter::Answer ScriptedPrompter::cancellableQuestion(const QString& title, const QString& text) {
    expectNoProgress(text);
    // cancellable is true and the raw answer is returned, so Cancel stays distinct from No.
    shown.append({Shown::Question, title, text, Icon::Question, QString(), true});
    return nextAnswer(text);
}

// Records the filter in the text field and makes no progress check. Without a scripted answer it
// returns an empty string, which reads as a cancelled dialog.
QString ScriptedPrompter::fileName(const FileRequest& request) {
    shown.append({Shown::File, request.title, request.filter, Icon::None, QString(), false});
    fileRequests.append(request);
    if (fileAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return {};
    }
    return fileAnswers.takeFirst();
}

// Each scripted answer receives the dialog to fill in and chooses its result code; an unscripted
// dialog is rejected.
int ScriptedPrompter::exec(QDialog& dialog) {
    shown.append({Shown::Dialog, dialog.windowTitle(), QString(), Icon::None, QString(), false});
    if (dialogAnswers.isEmpty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
        return QDialog::Rejected;
    }
    return dialogAnswers.takeFirst()(dialog);
}

// Only the label is kept; the title is ignored.
std::unique_ptr<Progress> ScriptedPrompter::progress(const QString&, const QString& label) {
    progressLabels.append(label);
    return std::make_unique<ScriptedProgress>(*this);
}
