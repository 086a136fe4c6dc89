// Backups of a database file that a save is about to replace: NAME.sdx.bak holds the newest,
// and with numbered backups NAME.sdx.1.bak, NAME.sdx.2.bak, ... the ones before it, newest
// first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class BackupMode {
    Off,        // no backup
    One,        // NAME.sdx.bak only
    Numbered,   // NAME.sdx.bak and older ones in NAME.sdx.1.bak ... up to nCount backups
};

inline constexpr int kDefaultBackupCount = 5;
inline constexpr int kMaxBackupCount = 99;

struct BackupOptions {
    BackupMode mode = BackupMode::Off;
    int nCount = kDefaultBackupCount;   // numbered backups: how many are kept, 1 to 99

    // The number of backup files these options keep: 0, 1, or the count.
    int FilesKept() const;
};

// "off", "one", "numbered": the names the settings store.
const char* BackupModeName(BackupMode mode);
std::optional<BackupMode> BackupModeFromName(std::string_view name);

// Backup n of the file at `path`: 0 is NAME.sdx.bak, n > 0 NAME.sdx.n.bak.
std::string BackupFileName(const std::string& path, int n);

// Keeps the file at `path` as its newest backup, the older numbered backups each moved one
// place on and the oldest beyond the count dropped. The backup is written as a save is (a
// new file renamed into place) and gets the permissions of the file. True when the backup is
// written, or when there is nothing to keep (no file at `path`, or backups off). On failure
// the file at `path` is untouched, and `error` says why.
bool KeepBackup(const std::string& path, const BackupOptions& options, std::string& error);
