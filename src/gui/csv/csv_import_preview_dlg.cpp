#include "csv/csv_import_preview_dlg.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "channel_csv_import.h"
#include "common/dialog_parts.h"

CCsvImportPreviewDlg::CCsvImportPreviewDlg(const CsvImportPlan& plan, const QString& file, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("csvImportPreviewDialog"));
    setWindowTitle(QStringLiteral("Import CSV"));
    setAccessibleName(QStringLiteral("Import CSV"));

    const QString kind = plan.kind == TableKind::Radio ? QStringLiteral("radio") : QStringLiteral("TV");
    auto* intro = new QLabel(QStringLiteral("%1 into the %2 channels:").arg(QFileInfo(file).fileName(), kind), this);
    intro->setObjectName(QStringLiteral("introLabel"));
    intro->setToolTip(file);
    intro->setWordWrap(true);

    // Each count with what it means; a count is its label's buddy, so a screen reader reads both.
    auto* counts = new QFormLayout;
    const QLocale english(QLocale::English);
    const auto addCount = [&](const char* objectName, const QString& label, int count, const QString& meaning) {
        auto* value = new QLabel(QStringLiteral("%1  %2").arg(english.toString(count), meaning), this);
        value->setObjectName(QString::fromLatin1(objectName));
        value->setAccessibleName(label + u' ' + value->text());
        value->setProperty("count", count);
        counts->addRow(label, value);
    };
    addCount("rowsCount", QStringLiteral("Channels in the file:"), plan.rows, QString());
    addCount("renamedCount", QStringLiteral("Renamed:"), plan.renamed, QString());
    addCount("reorderedCount", QStringLiteral("Reordered:"), plan.reordered,
             QStringLiteral("(the fewest that change places among the others)"));
    addCount("changedCount", QStringLiteral("Changed:"), plan.changed,
             QStringLiteral("(PIDs, audio, scrambled, locked or FAV groups)"));
    addCount("missingCount", QStringLiteral("Missing from the file:"), plan.missing,
             QStringLiteral("(kept, after the channels of the file)"));
    addCount("skippedCount", QStringLiteral("Rows skipped:"), int(plan.skipped.size()),
             QStringLiteral("(no such channel on its transponder)"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(counts);
    if (!plan.skipped.empty()) {
        auto* skipped = new QPlainTextEdit(this);
        skipped->setObjectName(QStringLiteral("skippedRows"));
        skipped->setAccessibleName(QStringLiteral("Rows skipped"));
        skipped->setReadOnly(true);
        skipped->setLineWrapMode(QPlainTextEdit::NoWrap);
        QStringList lines;
        for (const CsvSkippedRow& row : plan.skipped)
            lines << QStringLiteral("line %1: %2").arg(row.line).arg(QString::fromStdString(row.what));
        skipped->setPlainText(lines.join(u'\n'));
        skipped->setMinimumHeight(fontMetrics().lineSpacing() * 5);
        layout->addWidget(skipped, 1);
    }
    auto* undo = new QLabel(plan.ChangesNothing() ? QStringLiteral("Nothing in the table changes.")
                                                  : QStringLiteral("The import is one step: Edit > Undo takes it back."),
                            this);
    undo->setObjectName(QStringLiteral("undoLabel"));
    layout->addWidget(undo);
    layout->addWidget(DialogButtons(*this, true));
}
