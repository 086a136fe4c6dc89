#include "core/format/backup_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/base/file_io.h"

namespace {

constexpr const char* kModeNames[] = {"off", "one", "numbered"};

// Moves every numbered backup one place on, newest last, so that backup 0's place is free;
// backup count - 1, the oldest kept, is replaced by the one before it. Each move is a rename,
// so a failure half-way leaves every backup whole.
bool shiftNumberedBackups(const std::string& path, int count, std::string& error) {
    namespace fs = std::filesystem;
    for (int n = count - 1; n >= 1; --n) {
        const std::string from = BackupFileName(path, n - 1);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        const std::string to = BackupFileName(path, n);
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            error = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

}  // namespace

int BackupOptions::FilesKept() const {
    switch (mode) {
        case BackupMode::Off: return 0;
        case BackupMode::One: return 1;
        case BackupMode::Numbered: return std::clamp(nCount, 1, kMaxBackupCount);
    }
    return 0;
}

const char* BackupModeName(BackupMode mode) { return kModeNames[int(mode)]; }

std::optional<BackupMode> BackupModeFromName(std::string_view name) {
    for (int i = 0; i < int(std::size(kModeNames)); ++i)
        if (name == kModeNames[i]) return BackupMode(i);
    return std::nullopt;
}

std::string BackupFileName(const std::string& path, int n) {
    return n == 0 ? path + ".bak" : path + "." + std::to_string(n) + ".bak";
}

bool KeepBackup(const std::string& path, const BackupOptions& options, std::string& error) {
    const int kept = options.FilesKept();
    if (kept == 0) return true;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;   // a new file: nothing to keep
        error = "cannot look at " + path + ": " + std::strerror(errno);
        return false;
    }
    // Not a file a save could replace: the save itself says so.
    if (!S_ISREG(info.st_mode)) return true;

    const std::string backup = BackupFileName(path, 0);
    auto failed = [&](const std::string& reason) {
        error = "the backup " + backup + " could not be made: " + reason;
        return false;
    };
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadWholeFile(path, bytes, false, reason)) return failed(reason);
    ReplaceOptions replace;
    replace.mode = int(info.st_mode & 07777);
    // The older backups move on only once the new one is on the disk, so that a failed write
    // (a full disk) drops none of them.
    if (kept > 1) replace.beforeReplace = [&](std::string& e) { return shiftNumberedBackups(path, kept, e); };
    if (!WriteFileReplacing(backup, bytes.data(), bytes.size(), reason, replace)) return failed(reason);
    return true;
}
