// What the editor's dialogs share: their font, their button row and the integer field check.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>

#include "app_identity.h"
#include "prompter.h"

// The system's fixed-pitch font at 10 points.
inline QFont DialogFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

// An "OK" button, and a "Cancel" button when asked for, wired to the dialog's accept and
// reject, with object names for tests and assistive tools.
inline QDialogButtonBox* DialogButtons(QDialog& dialog, bool withCancel) {
    auto* buttons = new QDialogButtonBox(
        withCancel ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok, &dialog);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    if (withCancel) {
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

// The field check of an integer entry: optional blanks and sign, decimal digits, and, when
// min <= max, the range min..max. A failed check shows "Please enter an integer." or "Please
// enter an integer between min and max.", puts the focus on the field and returns false,
// leaving `value` as it was.
inline bool ReadIntegerField(Prompter& prompter, QLineEdit* edit, int& value, int min = 1, int max = 0) {
    bool ok = false;
    const int parsed = edit->text().trimmed().toInt(&ok, 10);
    const bool inRange = min > max || (parsed >= min && parsed <= max);
    if (ok && inRange) {
        value = parsed;
        return true;
    }
    prompter.message(kAppTitle,
                     ok ? QStringLiteral("Please enter an integer between %1 and %2.").arg(min).arg(max)
                        : QStringLiteral("Please enter an integer."),
                     Prompter::Icon::Information);
    edit->setFocus();
    edit->selectAll();
    return false;
}
