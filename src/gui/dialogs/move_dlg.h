// The "Move" dialog: a source position (shown only) and a target position typed by the user.
// The callers check the range of both.
#pragma once

#include <QDialog>

class QLineEdit;
class Prompter;

class CMoveDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMoveDlg(Prompter& prompter, QWidget* parent = nullptr);

    // Values -> controls (false), or controls -> values with the integer check (true). A
    // failed check shows "Please enter an integer.", puts the focus on the field and
    // returns false.
    bool UpdateData(bool bSaveAndValidate);
    // OK: reads the controls; the dialog stays open when a field is not an integer.
    void accept() override;

    int m_nFrom = 0;
    int m_nTo = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompter& m_prompter;
    QLineEdit* m_pFromEdit;
    QLineEdit* m_pToEdit;
};
