// Which backups a save keeps, from the user's settings ("Backups/Mode": off, one or numbered;
// "Backups/Count": how many numbered backups). Until the user chooses, a save keeps one.
#pragma once

#include "core/format/backup_files.h"

BackupOptions LoadBackupOptions();
void StoreBackupOptions(const BackupOptions& options);
