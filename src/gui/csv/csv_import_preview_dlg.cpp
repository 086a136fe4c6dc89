#include "csv/csv_import_preview_dlg.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "channel_csv_import.h"
#include "common/dialog_parts.h"
#include "common/shown_locale.h"

CCsvImportPreviewDlg::CCsvImportPreviewDlg(const CsvImportPlan& plan, const QString& file, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("csvImportPreviewDialog"));
    setWindowTitle(tr("Import CSV"));
    setAccessibleName(tr("Import CSV"));

    const QString kind = plan.kind == TableKind::Radio ? tr("radio") : tr("TV");
    auto* intro = new QLabel(tr("%1 into the %2 channels:").arg(QFileInfo(file).fileName(), kind), this);
    intro->setObjectName(QStringLiteral("introLabel"));
    intro->setToolTip(file);
    intro->setWordWrap(true);

    // Each count with what it means; a count is its label's buddy, so a screen reader reads both.
    auto* counts = new QFormLayout;
    const QLocale locale = ShownLocale();
    const auto addCount = [&](const char* objectName, const QString& label, int count, const QString& meaning) {
        auto* value = new QLabel(QStringLiteral("%1  %2").arg(locale.toString(count), meaning), this);
        value->setObjectName(QString::fromLatin1(objectName));
        value->setAccessibleName(label + u' ' + value->text());
        value->setProperty("count", count);
        counts->addRow(label, value);
    };
    addCount("rowsCount", tr("Channels in the file:"), plan.rows, QString());
    addCount("renamedCount", tr("Renamed:"), plan.renamed, QString());
    addCount("reorderedCount", tr("Reordered:"), plan.reordered,
             tr("(the fewest that change places among the others)"));
    addCount("changedCount", tr("Changed:"), plan.changed,
             tr("(PIDs, audio, scrambled, locked or FAV groups)"));
    addCount("missingCount", tr("Missing from the file:"), plan.missing,
             tr("(kept, after the channels of the file)"));
    addCount("skippedCount", tr("Rows skipped:"), int(plan.skipped.size()),
             tr("(no such channel on its transponder)"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(counts);
    if (!plan.skipped.empty()) {
        auto* skipped = new QPlainTextEdit(this);
        skipped->setObjectName(QStringLiteral("skippedRows"));
        skipped->setAccessibleName(tr("Rows skipped"));
        skipped->setReadOnly(true);
        skipped->setLineWrapMode(QPlainTextEdit::NoWrap);
        QStringList lines;
        for (const CsvSkippedRow& row : plan.skipped)
            lines << tr("line %1: %2").arg(row.line).arg(QString::fromStdString(row.what));
        skipped->setPlainText(lines.join(u'\n'));
        skipped->setMinimumHeight(fontMetrics().lineSpacing() * 5);
        layout->addWidget(skipped, 1);
    }
    auto* undo = new QLabel(plan.ChangesNothing() ? tr("Nothing in the table changes.")
                                                  : tr("The import is one step: Edit > Undo takes it back."),
                            this);
    undo->setObjectName(QStringLiteral("undoLabel"));
    layout->addWidget(undo);
    layout->addWidget(DialogButtons(*this, true));
}
