// Every message box, question, file dialog and progress dialog of the editor goes through a
// Prompter, so that tests can answer them with a script and see what the user would have seen.
#pragma once

#include <QString>
#include <memory>

class Progress;
class QDialog;
class QWidget;

class Prompter {
public:
    enum class Icon { None, Information, Error, Question };
    // The answer to a question that the user may also put off.
    enum class Answer { Yes, No, Cancel };

    struct FileRequest {
        bool save = false;        // a save dialog, else an open dialog
        QString title;            // "Select File", "New File"
        QString filter;           // Qt form: "SDX Files (*.sdx);;All Files (*.*)"
        QString initialName;      // proposed file name, may be empty
        QString folder;           // the folder the dialog starts in; empty: the platform's choice
    };

    virtual ~Prompter() = default;

    // A message box with an OK button. `detail`, when not empty, is the technical reason
    // behind the message, which the user can unfold below the text.
    virtual void message(const QString& title, const QString& text, Icon icon, const QString& detail) = 0;
    void message(const QString& title, const QString& text, Icon icon) { message(title, text, icon, QString()); }
    // A question with Yes and No buttons; true on Yes. Escape answers No. `detail`, when not
    // empty, is a line shown below the question: what answering Yes entails.
    virtual bool question(const QString& title, const QString& text, const QString& detail) = 0;
    bool question(const QString& title, const QString& text) { return question(title, text, QString()); }
    // A question whose Yes deletes what the user had: as question(), with No as the default
    // button, so that an Enter pressed in haste keeps it.
    virtual bool deleteQuestion(const QString& title, const QString& text, const QString& detail) {
        return question(title, text, detail);
    }
    // A question with Yes and No buttons, where Escape and the window's close button answer
    // Cancel: the user changed their mind about what led to the question.
    virtual Answer cancellableQuestion(const QString& title, const QString& text) = 0;
    // A file dialog; the chosen path, or an empty string when the user cancelled. The dialog
    // itself never asks about overwriting: the commands do that.
    virtual QString fileName(const FileRequest& request) = 0;
    // Runs a modal dialog; QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QDialog& dialog) = 0;
    // The progress of long work, `label` saying what is done: a dialog with a Cancel button
    // that shows itself only when the work takes a while, for as long as the object lives.
    // Null shows nothing.
    virtual std::unique_ptr<Progress> progress(const QString& title, const QString& label) = 0;
};

// The real dialogs of the platform.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent) : m_pParent(parent) {}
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
    QWidget* m_pParent;
};
