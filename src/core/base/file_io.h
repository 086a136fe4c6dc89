// Whole-file reading and crash-safe replacing of files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reads the whole file. With `forUpdate` the file must also be writable, as it is for a
// database that will be saved back. False when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, bool forUpdate, std::string& error);

// Reads a file from outside (a saved page, a transponder list) as text, but never more than
// `maxBytes` of it: a file that turns out larger, or a device that never ends, is refused.
enum class LimitedRead { Ok, CannotRead, TooLarge };
LimitedRead ReadFileUpTo(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

// What a replacing write may be asked beyond writing the bytes.
struct ReplaceOptions {
    // Permission bits of the written file; -1: the old file's, or the usual ones of a new file.
    int mode = -1;
    // Runs once the new bytes are safely on the disk, just before they take the file's place.
    // When it returns false (its reason in the argument) nothing is replaced.
    std::function<bool(std::string& error)> beforeReplace;
};

// Writes `data` to a new file beside `path`, flushes it to the disk and renames it over
// `path`. Until the rename the old file is untouched; on failure it stays as it was and the
// temporary file is removed. A symbolic link at `path` keeps pointing to the updated file.
// When no file can be created in the folder, an existing file is overwritten in place
// instead, and its old bytes are put back if that write fails; `error` then says so.
bool WriteFileReplacing(const std::string& path, const void* data, size_t size, std::string& error,
                        const ReplaceOptions& options = {});

// True when WriteFileReplacing could write `path`: a new file can be made in its folder, or
// the file itself can be written in place. False, saying why in `error`, when neither can
// (read-only media, a folder that is gone or that the user may not change). A quick check
// before the work of a save; the save itself still decides.
bool CanReplaceFile(const std::string& path, std::string& error);

// Creates or empties the file at `path` and writes `text` as it stands (no line-end
// translation). False, with the reason in `error`, when it cannot be created or written.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);
