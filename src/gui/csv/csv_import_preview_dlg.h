// What an import of a channel CSV file will change, before anything changes: how many channels
// are renamed, reordered, changed and missing, and which rows are skipped. OK imports, Cancel
// leaves everything as it is.
#pragma once

#include <QDialog>

struct CsvImportPlan;

class CCsvImportPreviewDlg : public QDialog {
    Q_OBJECT
public:
    // `file`: the file's path as the screen shows it.
    CCsvImportPreviewDlg(const CsvImportPlan& plan, const QString& file, QWidget* parent = nullptr);
};
