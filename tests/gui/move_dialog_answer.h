// The scripted answer to the Move Channel dialog: "To" set to `to`, then OK; what "From"
// showed goes to `shownFrom`, and the line above the fields to `summary`, when asked for.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "common/move_dlg.h"
#include "scripted_prompter.h"

inline void AnswerMoveDialog(ScriptedPrompter& prompter, int to, int* shownFrom = nullptr, QString* summary = nullptr) {
    prompter.dialogAnswers << [to, shownFrom, summary](QDialog& d) {
        auto& dlg = dynamic_cast<CMoveDlg&>(d);
        dlg.show();
        if (shownFrom) *shownFrom = dlg.findChild<QLineEdit*>("fromEdit")->text().toInt();
        if (summary) {
            const QLabel* line = dlg.findChild<QLabel*>("summaryLabel");
            *summary = line->isVisible() ? line->text() : QString();
        }
        dlg.findChild<QLineEdit*>("toEdit")->setText(QString::number(to));
        dlg.accept();
        return dlg.result();
    };
}
