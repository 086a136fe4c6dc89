// The "Audio Parameters" dialog: one audio stream of a program (its PID, its language and
// whether it is the program's default stream), opened from the channel dialog.
#pragma once

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class Prompter;

class CAudioPIDDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinPid = 1;
    static constexpr int kMaxPid = 8191;

    // One audio stream as the dialog edits it.
    struct Value {
        int pid = 1;
        int language = 0;
        bool isDefault = false;
    };

    // Shows `initial`; on OK the stream as edited, else nothing.
    static std::optional<Value> Run(QWidget* parent, Prompter& prompter, const Value& initial);

    CAudioPIDDlg(Prompter& prompter, const Value& initial, QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with the PID's range check (true). The
    // language is the entry chosen, or the one whose name was typed; other typed text keeps
    // the language the stream had.
    bool UpdateData(bool bSaveAndValidate);
    void accept() override;
    // The values as last read: `initial` until OK.
    const Value& Result() const { return m_value; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompter& m_prompter;
    Value m_value;
    QLineEdit* m_pPidEdit;
    QComboBox* m_pLanguageCombo;
    QCheckBox* m_pDefaultCheck;
};
