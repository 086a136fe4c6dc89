// What the command files of tavrino-cli share: the exit codes and the opening of a database
// that is only read.
#pragma once

#include <string>

class CTavrinoDoc;

inline constexpr int kCliExitOk = 0;
inline constexpr int kCliExitFailed = 1;   // a file refused or not written
inline constexpr int kCliExitUsage = 2;

// Opens a database to read it: no settings dump, no need to be writable. On failure prints
// the program's message and the technical reason to standard error.
bool OpenForReading(CTavrinoDoc& doc, const std::string& path);
