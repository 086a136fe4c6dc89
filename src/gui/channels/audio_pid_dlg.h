// The "Audio Parameters" dialog: one audio stream of a program (its PID, its language and
// whether it is the program's default stream), opened from the channel dialog.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class Prompter;

class CAudioPIDDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinPid = 1;
    static constexpr int kMaxPid = 8191;

    explicit CAudioPIDDlg(Prompter& prompter, QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with the PID's range check (true). The
    // language is the entry chosen, or the one whose name was typed; other typed text keeps
    // the language the stream had.
    bool UpdateData(bool bSaveAndValidate);
    void accept() override;

    int m_nAudioPid = 0;
    int m_nLanguage = 0;
    bool m_bDefault = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompter& m_prompter;
    QLineEdit* m_pPidEdit;
    QComboBox* m_pLanguageCombo;
    QCheckBox* m_pDefaultCheck;
};
