// The "Backups" dialog: which backups a save keeps of the file it replaces (none, one, or
// numbered backups up to a count). It takes the options and gives them as chosen; the caller
// stores them.
#pragma once

#include <QDialog>
#include <optional>

#include "core/format/backup_files.h"

class Prompter;
class QRadioButton;
class QSpinBox;

class CBackupDlg : public QDialog {
    Q_OBJECT
public:
    // Shows `initial`; on OK the options chosen, else nothing. `fileName`: the open
    // database's file name, for the example names; empty for none.
    static std::optional<BackupOptions> Run(QWidget* parent, Prompter& prompter, const BackupOptions& initial,
                                            const QString& fileName);

    CBackupDlg(const BackupOptions& initial, const QString& fileName, QWidget* parent = nullptr);

    // Values -> controls (false) or controls -> values (true).
    bool UpdateData(bool bSaveAndValidate);
    void accept() override;
    // The options: `initial` until OK, then as chosen.
    const BackupOptions& Options() const { return m_options; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateCountEnabled();

    BackupOptions m_options;
    QRadioButton* m_pOffRadio;
    QRadioButton* m_pOneRadio;
    QRadioButton* m_pNumberedRadio;
    QSpinBox* m_pCountSpin;
};
