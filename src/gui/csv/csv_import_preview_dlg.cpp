/*
 * Builds a dialog that shows an import plan without applying it. It has an intro naming the file,
 * a form of counts, optional lists of suspicious renames, all renames and skipped rows, and a
 * closing note about undo. The dialog only reports the plan and returns accept or reject through
 * the shared OK and Cancel buttons. Each count and each list has an object name and an accessible
 * name, and each count label also keeps its integer in a "count" property.
 */
#include "csv/csv_import_preview_dlg.h"

#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/dialog_parts.h"
#include "common/shown_locale.h"
#include "core/exchange/channel_csv_import.h"

namespace {

// A read-only list of lines, one per row of the file, for the screen reader by its name.
QPlainTextEdit* rowList(QWidget* parent, const char* objectName, const QString& accessibleName, const QStringList& lines) {
    auto* list = new QPlainTextEdit(parent);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setAccessibleName(accessibleName);
    list->setReadOnly(true);
    // No wrapping, so each row of the file stays one visual line and long names scroll sideways.
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setPlainText(lines.join(u'\n'));
    // At least five lines tall, e.g. a 16-pixel line spacing gives 80 pixels, so a list of one row
    // still reads as a list.
    list->setMinimumHeight(list->fontMetrics().lineSpacing() * 5);
    return list;
}

}  // namespace

CCsvImportPreviewDlg::CCsvImportPreviewDlg(const CTavrinoDoc& doc, const CsvImportPlan& plan, const QString& file,
                                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("csvImportPreviewDialog"));
    setWindowTitle(tr("Import CSV"));
    setAccessibleName(tr("Import CSV"));

    const QString kind = plan.kind == TableKind::Radio ? tr("radio") : tr("TV");
    // The label shows only the file name; the full path is in the tooltip.
    auto* intro = new QLabel(tr("%1 into the %2 channels:").arg(QFileInfo(file).fileName(), kind), this);
    intro->setObjectName(QStringLiteral("introLabel"));
    intro->setToolTip(file);
    intro->setWordWrap(true);

    // Each count with what it means; a count is its label's buddy, so a screen reader reads both.
    auto* counts = new QFormLayout;
    const QLocale locale = ShownLocale();
    const auto addCount = [&](const char* objectName, const QString& label, int count, const QString& meaning) {
        // Two spaces separate the locale-formatted count from its meaning, e.g. 1234 in a locale
        // that groups thousands with commas shows as "1,234"; an empty meaning leaves the trailing
        // blanks.
        auto* value = new QLabel(QStringLiteral("%1  %2").arg(locale.toString(count), meaning), this);
        value->setObjectName(QString::fromLatin1(objectName));
        // The accessible name repeats the row label, so the value makes sense when read on its
        // own.
        value->setAccessibleName(label + u' ' + value->text());
        // The raw count is kept apart from the formatted text, which depends on the locale.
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
    // The skipped rows are a container; its size is cast to int to fit the count parameter.
    addCount("skippedCount", tr("Rows skipped:"), int(plan.skipped.size()),
             tr("(no such channel on its transponder)"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(counts);
    // The renames a spreadsheet probably made first, before the user presses OK.
    if (plan.suspicious > 0) {
        auto* warning = new QLabel(tr("%n name(s) that a spreadsheet probably changed: check them before you press OK.",
                                      nullptr, plan.suspicious),
                                   this);
        warning->setObjectName(QStringLiteral("suspiciousLabel"));
        warning->setWordWrap(true);
        QFont bold = warning->font();
        bold.setBold(true);
        warning->setFont(bold);
        QStringList lines;
        for (const CsvRename& rename : plan.renames)
            if (rename.suspicion != CsvNameSuspicion::None)
                lines << QString::fromStdString(CsvSuspicionText(doc, plan, rename));
        QPlainTextEdit* list = rowList(this, "suspiciousRenames", tr("Names a spreadsheet probably changed"), lines);
        warning->setBuddy(list);
        layout->addWidget(warning);
        // Stretch factor 1 lets the lists share any extra height while the labels keep theirs.
        layout->addWidget(list, 1);
    }
    if (!plan.renames.empty()) {
        QStringList lines;
        lines.reserve(qsizetype(plan.renames.size()));
        for (const CsvRename& rename : plan.renames) lines << QString::fromStdString(CsvRenameText(doc, plan, rename));
        auto* title = new QLabel(tr("Renamed channels:"), this);
        QPlainTextEdit* list = rowList(this, "renamedRows", tr("Renamed channels"), lines);
        title->setBuddy(list);
        layout->addWidget(title);
        layout->addWidget(list, 1);
    }
    if (!plan.skipped.empty()) {
        QStringList lines;
        for (const CsvSkippedRow& row : plan.skipped)
            lines << tr("line %1: %2").arg(row.line).arg(QString::fromStdString(row.what));
        // Skipped rows have no title label; the list's accessible name carries the title.
        layout->addWidget(rowList(this, "skippedRows", tr("Rows skipped"), lines), 1);
    }
    // A plan with only skipped rows reaches this point, so ChangesNothing picks the note that says
    // nothing changes.
    auto* undo = new QLabel(plan.ChangesNothing() ? tr("Nothing in the table changes.")
                                                  : tr("The import is one step: Edit > Undo takes it back."),
                            this);
    undo->setObjectName(QStringLiteral("undoLabel"));
    layout->addWidget(undo);
    // The caller applies the plan only when this dialog returns Accepted.
    layout->addWidget(DialogButtons(*this, true));
}
