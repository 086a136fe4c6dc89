// File paths between Qt's strings and the file system.
//
// Qt reads a file name as UTF-8 and turns any other byte into U+FFFD, so a file named on a
// Latin-1 machine ("9.0\xB0E.htm") could neither be opened nor saved under its own name. The
// editor therefore never lets Qt's file layer see a path: every path the user gives (the
// command line, a file dialog, a recent file) is carried as the text of path_text.h, and
// reaches the core, which opens and writes files, as the bytes that text stands for. These
// functions are the one crossing; whatever asks the file system about a path uses them too.
#pragma once

#include <QString>
#include <string>

// The file-system bytes of a path the editor carries, for the core.
std::string ToNativePath(const QString& path);
// A path from the file system (or the core) as the editor carries it.
QString FromNativePath(const std::string& path);

// A carried path for the screen (the title, messages, the recent-file menu): each byte that
// is not UTF-8 shows as U+FFFD, the usual sign of a character that cannot be shown.
QString ShownPath(const QString& path);
// A technical reason from the core, which may hold a path's bytes, for the screen.
QString ShownText(const std::string& text);

// `path` made absolute against the current folder and cleaned of "." and "..", as text.
QString AbsolutePath(const QString& path);
// What the file system says about the path, asked with its own bytes.
bool PathExists(const QString& path);
bool IsFolder(const QString& path);
// Both paths name one file: the same file when both exist, else the same absolute path.
bool SameFile(const QString& a, const QString& b);
