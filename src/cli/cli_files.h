// What the command-line tool's commands share when they open, save and write files: its
// messages, its --backup option and its exit codes, kept in main.cpp and handed to the
// commands that live in files of their own.
#pragma once

#include <functional>
#include <string>

class CTavrinoDoc;

inline constexpr int kCliExitOk = 0;
inline constexpr int kCliExitFailed = 1;   // a file refused or not written
inline constexpr int kCliExitUsage = 2;

struct CliFiles {
    // Opens a database for reading; false, after printing why, when it cannot be used.
    std::function<bool(CTavrinoDoc&, const std::string&)> open;
    // Saves the database to a path as every saving command does; the exit code.
    std::function<int(CTavrinoDoc&, const std::string&)> save;
    // Writes text to a path, or to standard output for "-"; the exit code.
    std::function<int(const std::string&, const std::string&)> write;
};
