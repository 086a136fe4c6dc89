// Whole-file reading and crash-safe replacing of files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads the whole file. With `forUpdate` the file must also be writable, as it is for a
// database that will be saved back. False when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, bool forUpdate, std::string& error);

// Writes `data` to a new file beside `path`, flushes it to the disk and renames it over
// `path`. Until the rename the old file is untouched; on failure it stays as it was and the
// temporary file is removed. A symbolic link at `path` keeps pointing to the updated file.
// When no file can be created in the folder, an existing file is overwritten in place
// instead, and its old bytes are put back if that write fails; `error` then says so.
bool WriteFileReplacing(const std::string& path, const void* data, size_t size, std::string& error);

// Creates or empties the file at `path` and writes `text` as it stands (no line-end
// translation). False, with the reason in `error`, when it cannot be created or written.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);
