// The "Backups" dialog: which backups a save keeps of the file it replaces (none, one, or
// numbered backups up to a count). It returns the choice in m_options; the caller stores it.
#pragma once

#include <QDialog>

#include "backup_files.h"

class QRadioButton;
class QSpinBox;

class CBackupDlg : public QDialog {
    Q_OBJECT
public:
    // `fileName`: the open database's file name, for the example names; empty for none.
    explicit CBackupDlg(const QString& fileName, QWidget* parent = nullptr);

    // Values -> controls (false) or controls -> values (true).
    bool UpdateData(bool bSaveAndValidate);
    void accept() override;

    BackupOptions m_options;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateCountEnabled();

    QRadioButton* m_pOffRadio;
    QRadioButton* m_pOneRadio;
    QRadioButton* m_pNumberedRadio;
    QSpinBox* m_pCountSpin;
};
