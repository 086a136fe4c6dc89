// The scripted answer to the Move Channel dialog: "To" set to `to`, then OK; what "From"
// showed goes to `shownFrom` when asked for.
#pragma once

#include <QLineEdit>
#include <QString>

#include "dialogs/move_dlg.h"
#include "scripted_prompter.h"

inline void AnswerMoveDialog(ScriptedPrompter& prompter, int to, int* shownFrom = nullptr) {
    prompter.dialogAnswers << [to, shownFrom](QDialog& d) {
        auto& dlg = dynamic_cast<CMoveDlg&>(d);
        dlg.show();
        if (shownFrom) *shownFrom = dlg.findChild<QLineEdit*>("fromEdit")->text().toInt();
        dlg.findChild<QLineEdit*>("toEdit")->setText(QString::number(to));
        dlg.accept();
        return dlg.result();
    };
}
