// Every message box, question and file dialog of the editor goes through a Prompter, so
// that tests can answer them with a script and see what the user would have seen.
#pragma once

#include <QString>

class QDialog;
class QWidget;

class Prompter {
public:
    enum class Icon { None, Information, Error, Question };

    struct FileRequest {
        bool save = false;        // a save dialog, else an open dialog
        QString title;            // "Select File", "New File"
        QString filter;           // Qt form: "SDX Files (*.sdx);;All Files (*.*)"
        QString initialName;      // proposed file name, may be empty
    };

    virtual ~Prompter() = default;

    // A message box with an OK button.
    virtual void message(const QString& title, const QString& text, Icon icon) = 0;
    // A question with Yes and No buttons; true on Yes.
    virtual bool question(const QString& title, const QString& text) = 0;
    // A file dialog; the chosen path, or an empty string when the user cancelled. The dialog
    // itself never asks about overwriting: the commands do that.
    virtual QString fileName(const FileRequest& request) = 0;
    // Runs a modal dialog; QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QDialog& dialog) = 0;
};

// The real dialogs of the platform.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent) : m_pParent(parent) {}
    void message(const QString& title, const QString& text, Icon icon) override;
    bool question(const QString& title, const QString& text) override;
    QString fileName(const FileRequest& request) override;
    int exec(QDialog& dialog) override;

private:
    QWidget* m_pParent;
};
