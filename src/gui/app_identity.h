// The texts that name the application everywhere: window title, message captions and the
// per-user settings store; and how file paths pass between Qt and the core.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

// The title of the main window; the path of the open database follows it.
inline constexpr char kTitlePrefix[] = "STB Velmora v1.7.2 For 7041/7042 16M DVBS (ZQRT) ";
// Caption of the messages and questions.
inline constexpr char kAppTitle[] = "Tavrino";
// The per-user settings store: organisation and application names.
inline constexpr char kSettingsOrganisation[] = "Local AppWizard-Generated Applications";
inline constexpr char kSettingsApplication[] = "Tavrino";

// A path for the core (file-system bytes) and back.
inline std::string ToNativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }
inline QString FromNativePath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
