// The "Rename Favorite Group" dialog: a new name for a favourite group, at most 14
// characters. The caller filters and stores it.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

class CRenameFAVNameDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 14;

    explicit CRenameFAVNameDlg(QWidget* parent = nullptr);

    // Value -> control (false) or control -> value (true).
    bool UpdateData(bool bSaveAndValidate);
    void accept() override;

    QString m_strName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_pNameEdit;
};
