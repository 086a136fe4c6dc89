// What the editor's dialogs share: their font, their button row, their named controls with
// labels, and the checks of their numeric fields with the platform's messages.
#pragma once

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <climits>
#include <cmath>

#include "common/app_identity.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "core/names/char_table.h"
#include "core/names/name_bytes.h"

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
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("DialogParts", "OK"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    if (withCancel) {
        buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("DialogParts", "Cancel"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

namespace dialogfields {

// ---- field checks -------------------------------------------------------------------------
// A failed check shows its message once (with `label` and ": " in front when one is given, so
// that a dialog of many fields says which one), puts the focus on the field with its text
// selected and returns false, leaving `value` as it was.

inline bool Refuse(Prompter& prompter, QLineEdit* edit, const QString& label, const QString& text) {
    prompter.message(kAppTitle, label.isEmpty() ? text : label + QStringLiteral(": ") + text,
                     Prompter::Icon::Information);
    edit->setFocus();
    edit->selectAll();
    return false;
}

// An integer in [min, max]: optional blanks and sign, decimal digits. "Please enter an
// integer." when the text is none (or beyond the int range), "Please enter an integer between
// min and max." when it is outside the range. With the whole int range any integer goes.
inline bool ReadInteger(Prompter& prompter, QLineEdit* edit, int min, int max, int& value,
                        const QString& label = {}) {
    bool ok = false;
    const int parsed = edit->text().trimmed().toInt(&ok, 10);
    if (!ok) return Refuse(prompter, edit, label, QCoreApplication::translate("DialogParts", "Please enter an integer."));
    if (parsed < min || parsed > max)
        return Refuse(prompter, edit, label,
                      QCoreApplication::translate("DialogParts", "Please enter an integer between %1 and %2.").arg(min).arg(max));
    value = parsed;
    return true;
}

// A number in [min, max]: "Please enter a number." when the text is none, "Please enter a
// number between min and max." when it is outside the range. "nan" and "inf", which the
// conversion takes, are no numbers a field can hold.
inline bool ReadNumber(Prompter& prompter, QLineEdit* edit, double min, double max, double& value,
                       const QString& label = {}) {
    bool ok = false;
    const double parsed = edit->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(parsed)) return Refuse(prompter, edit, label, QCoreApplication::translate("DialogParts", "Please enter a number."));
    if (parsed < min || parsed > max)
        return Refuse(prompter, edit, label,
                      QCoreApplication::translate("DialogParts", "Please enter a number between %1 and %2.")
                          .arg(min, 0, 'g', 15)
                          .arg(max, 0, 'g', 15));
    value = parsed;
    return true;
}

// Why `text` cannot become a name of the set `charTableCode`: the first character it holds
// that has no place there (TextToName), named; empty when every character has one.
inline QString NameRefusal(const QString& text, int charTableCode) {
    const std::u32string unplaced = TextToName(text.toStdString(), charTableCode).unplaced;
    if (unplaced.empty()) return {};
    return MessageText(kMsgNoPlaceForCharacter)
        .arg(QString::fromStdString(DescribeCharacter(unplaced.front())),
             QString::fromStdString(CharTableTitle(charTableCode)));
}

// A name field whose characters all have a place in the names' set `charTableCode`.
inline bool CheckName(Prompter& prompter, QLineEdit* edit, int charTableCode, const QString& label = {}) {
    const QString refusal = NameRefusal(edit->text(), charTableCode);
    return refusal.isEmpty() || Refuse(prompter, edit, label, refusal);
}

// A number as the field shows it: up to 15 significant digits, no trailing zeros.
inline QString NumberText(double value) { return QString::number(value, 'g', 15); }

// ---- controls -----------------------------------------------------------------------------

// A control with its object name, accessible name and dialog control id.
template <typename Widget>
Widget* Named(Widget* widget, const char* objectName, const QString& accessibleName, int controlId) {
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(accessibleName);
    widget->setProperty("controlId", controlId);
    return widget;
}

// A drop-down list of fixed entries: the user chooses one, types nothing.
inline QComboBox* List(QWidget* parent, const char* objectName, const QString& accessibleName, int controlId,
                       const QStringList& entries = {}) {
    auto* list = Named(new QComboBox(parent), objectName, accessibleName, controlId);
    list->addItems(entries);
    return list;
}

// A label for `buddy`, so that its mnemonic and screen readers reach the control.
inline QLabel* LabelFor(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(buddy->objectName() + QStringLiteral("Label"));
    label->setBuddy(buddy);
    return label;
}

}  // namespace dialogfields
