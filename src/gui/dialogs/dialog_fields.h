// The field checks of the parameter dialogs (an integer or a number in its range, with the
// platform's messages), and their labelled drop-down lists.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "app_identity.h"
#include "prompter.h"

namespace dialogfields {

// Shows `text` and puts the focus on the field, its text selected.
inline bool Refuse(Prompter& prompter, QLineEdit* edit, const QString& text) {
    prompter.message(kAppTitle, text, Prompter::Icon::Information);
    edit->setFocus();
    edit->selectAll();
    return false;
}

// An integer in [min, max]: "Please enter an integer." or "... between min and max." when not.
inline bool ReadInteger(Prompter& prompter, QLineEdit* edit, int min, int max, int& value) {
    bool ok = false;
    const int parsed = edit->text().trimmed().toInt(&ok, 10);
    if (!ok) return Refuse(prompter, edit, QStringLiteral("Please enter an integer."));
    if (parsed < min || parsed > max)
        return Refuse(prompter, edit, QStringLiteral("Please enter an integer between %1 and %2.").arg(min).arg(max));
    value = parsed;
    return true;
}

// A number in [min, max]: "Please enter a number." or "... between min and max." when not.
inline bool ReadNumber(Prompter& prompter, QLineEdit* edit, double min, double max, double& value) {
    bool ok = false;
    const double parsed = edit->text().trimmed().toDouble(&ok);
    if (!ok) return Refuse(prompter, edit, QStringLiteral("Please enter a number."));
    if (parsed < min || parsed > max)
        return Refuse(prompter, edit,
                      QStringLiteral("Please enter a number between %1 and %2.").arg(min, 0, 'g', 15).arg(max, 0, 'g', 15));
    value = parsed;
    return true;
}

// A number as the field shows it: up to 15 significant digits, no trailing zeros.
inline QString NumberText(double value) { return QString::number(value, 'g', 15); }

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
