// Runs tavrino-cli as a program, for the tests of its commands: exit code, standard output
// and standard error.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "db_builder.h"

namespace testcli {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// A path quoted for the shell.
inline std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Runs the CLI with `args` (already quoted for the shell); in `folder` when one is given, and
// with the variables of `environment` ("NAME='value' ...") set when there are any.
inline CliRun RunCli(const std::string& args, const std::string& folder = "", const std::string& environment = "") {
    const std::string out = testdb::TempPath("stdout");
    const std::string err = testdb::TempPath("stderr");
    const std::string place = folder.empty() ? "" : "cd '" + folder + "' && ";
    const std::string variables = environment.empty() ? "" : "env " + environment + " ";
    const std::string command =
        place + variables + "'" TAVRINO_CLI_PATH "' " + args + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << command;
    const auto text = [](const std::string& path) {
        const std::vector<uint8_t> bytes = testdb::ReadBytes(path);
        return std::string(bytes.begin(), bytes.end());
    };
    return {WEXITSTATUS(status), text(out), text(err)};
}

}  // namespace testcli
