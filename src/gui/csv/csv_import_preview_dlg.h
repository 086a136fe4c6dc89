// What an import of a channel CSV file will change, before anything changes: how many channels
// are renamed, reordered, changed and missing, every rename (old name -> new name), the renames
// that a spreadsheet probably made, with a warning, and the rows skipped. OK imports, Cancel
// leaves everything as it is.
#pragma once

#include <QDialog>

class CTavrinoDoc;
struct CsvImportPlan;

class CCsvImportPreviewDlg : public QDialog {
    Q_OBJECT
public:
    // `plan` made from `doc`, not yet applied; `file`: the file's path as the screen shows it.
    CCsvImportPreviewDlg(const CTavrinoDoc& doc, const CsvImportPlan& plan, const QString& file,
                         QWidget* parent = nullptr);
};
