/*
 * Helpers for file dialogs: the folder a dialog starts in for a remembered path, and the question
 * before a file is overwritten.
 */
#include "file_prompts.h"

#include <QDir>
#include <QFileInfo>

#include "prompter.h"

QString StartFolderOf(const QString& path) {
    if (path.isEmpty()) return {};
    const QDir folder = QFileInfo(path).absoluteDir();
    // Empty when the path is empty or its folder no longer exists.
    return folder.exists() ? folder.absolutePath() : QString();
}

bool ConfirmReplaceFile(Prompter& prompter, const QString& path) {
    return !QFileInfo::exists(path) ||
           prompter.question(QStringLiteral("This file exists"),
                             QStringLiteral("%1 already exists. Do you want to replace it\uFF1F").arg(path));
}
