/*
 * Converts paths between Qt text and file-system bytes through path_text, and queries the file
 * system with those bytes, using error codes so that no query throws.
 */
#include "common/native_path.h"

#include <QDir>
#include <filesystem>
#include <system_error>

#include "core/base/path_text.h"

std::string ToNativePath(const QString& path) { return PathTextToBytes(path.toStdString()); }

QString FromNativePath(const std::string& path) { return QString::fromStdString(PathBytesToText(path)); }

QString ShownPath(const QString& path) {
    QString shown = path;
    for (QChar& c : shown)
        if (c.unicode() >= kFirstPathByteStandIn && c.unicode() <= kLastPathByteStandIn) c = QChar::ReplacementCharacter;
    return shown;
}

QString ShownText(const std::string& text) { return ShownPath(FromNativePath(text)); }

QString AbsolutePath(const QString& path) {
    // An absolute path is only cleaned: "/x/./y/../z" becomes "/x/z".
    if (path.isEmpty() || QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
    // The current folder's own bytes: Qt would read a folder name that is not UTF-8 wrongly.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return QDir::cleanPath(FromNativePath(current.native()) + u'/' + path);
}

bool PathExists(const QString& path) {
    std::error_code error;
    // An empty path, or a query that fails, counts as absent.
    return !path.isEmpty() && std::filesystem::exists(ToNativePath(path), error);
}

bool IsFolder(const QString& path) {
    std::error_code error;
    return !path.isEmpty() && std::filesystem::is_directory(ToNativePath(path), error);
}

bool SameFile(const QString& a, const QString& b) {
    std::error_code error;
    // equivalent fails when either file is missing; the absolute texts are then compared, so
    // "./a.db" and "a.db" in the current folder still match.
    if (std::filesystem::equivalent(ToNativePath(a), ToNativePath(b), error)) return true;
    return AbsolutePath(a) == AbsolutePath(b);
}
