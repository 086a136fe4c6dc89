/*
 * Reads and writes the backup choice in the user's QSettings under two keys. Loading copes with
 * missing or foreign values by keeping the defaults and clamping the count.
 */
#include "document/backup_settings.h"

#include <QSettings>
#include <algorithm>

#include "common/app_identity.h"

namespace {

const QString kModeKey = QStringLiteral("Backups/Mode");
const QString kCountKey = QStringLiteral("Backups/Count");

QSettings userSettings() { return QSettings(kSettingsOrganisation, kSettingsApplication); }

}  // namespace

BackupOptions LoadBackupOptions() {
    const QSettings settings = userSettings();
    BackupOptions options{BackupMode::One};
    // A value the editor did not write leaves the default: one backup.
    const std::string mode = settings.value(kModeKey).toString().toStdString();
    if (const auto stored = BackupModeFromName(mode)) options.mode = *stored;
    bool isNumber = false;
    const int count = settings.value(kCountKey).toInt(&isNumber);
    // A value that is not a number keeps the default count; a number is clamped, e.g. 0 becomes 1
    // and a huge value becomes kMaxBackupCount.
    if (isNumber) options.nCount = std::clamp(count, 1, kMaxBackupCount);
    return options;
}

void StoreBackupOptions(const BackupOptions& options) {
    QSettings settings = userSettings();
    settings.setValue(kModeKey, QString::fromLatin1(BackupModeName(options.mode)));
    settings.setValue(kCountKey, options.nCount);
}
