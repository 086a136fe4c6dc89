/*
 * Finds the folder a file dialog starts in and asks before an existing file is overwritten,
 * querying the file system through native_path.
 */
#include "common/file_prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/native_path.h"
#include "common/prompter.h"

QString StartFolderOf(const QString& path) {
    if (path.isEmpty()) return {};
    const QString folder = QFileInfo(AbsolutePath(path)).path();
    return IsFolder(folder) ? folder : QString();
}

bool ConfirmReplaceFile(Prompter& prompter, const QString& path) {
    // When there is no file at the path, the question is never asked.
    return !PathExists(path) ||
           prompter.question(QCoreApplication::translate("FilePrompts", "This file exists"),
                             QCoreApplication::translate("FilePrompts", "%1 already exists. Do you want to replace it\uFF1F").arg(ShownPath(path)));
}
