// The "Move" dialog: a source position (shown only) and a target position typed by the user.
// The callers check the range of both.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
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

    // "To" as a place from 0 among `count` places (To - 1); -1 when it names none: 0, a
    // negative number (the most negative int too) or one beyond `count`.
    int TargetIndex(int count) const;

    int m_nFrom = 0;
    int m_nTo = 0;
    // A line above the fields that says what moves ("Move 3 channels, from 12 to:"); none
    // while empty.
    QString m_strSummary;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompter& m_prompter;
    QLabel* m_pSummaryLabel;
    QLineEdit* m_pFromEdit;
    QLineEdit* m_pToEdit;
};
