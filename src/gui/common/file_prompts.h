// What the commands that write files share around their file dialogs: the folder a dialog
// starts in, and the question before an existing file is replaced. Paths are carried as
// native_path.h says.
#pragma once

#include <QString>

class Prompter;

// The folder of the file at `path` when that folder exists, for a file dialog to start in;
// empty (the platform's choice) otherwise.
QString StartFolderOf(const QString& path);

// True when there is no file at `path`, or the user agreed to replace it ("This file
// exists"; Escape declines).
bool ConfirmReplaceFile(Prompter& prompter, const QString& path);
