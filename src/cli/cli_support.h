// What the command files of tavrino-cli share: the exit codes, the opening of a database
// that is only read, and the writing of a text output.
#pragma once

#include <string>

class CTavrinoDoc;

inline constexpr int kCliExitOk = 0;
inline constexpr int kCliExitFailed = 1;   // a file refused or not written
inline constexpr int kCliExitUsage = 2;

// Opens a database to read it: no settings dump, no need to be writable. On failure prints
// the program's message and the technical reason to standard error.
bool OpenForReading(CTavrinoDoc& doc, const std::string& path);

// Writes `text` to the file `out`, or to standard output for "-". On failure prints "Can not
// write the output!" and the reason to standard error. The tool's exit code.
int WriteTextOutput(const std::string& out, const std::string& text);
