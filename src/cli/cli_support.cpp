/*
 * Holds the helpers that every command file shares: opening a database only to read it, and
 * writing text to a file or to standard output. Each prints its failure to standard error, and the
 * writer returns the tool's exit code.
 */
#include "cli_support.h"

#include <cstdio>
#include <iostream>

#include "core/base/file_io.h"
#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"

bool OpenForReading(CTavrinoDoc& doc, const std::string& path) {
    const OpenResult result = doc.OpenDatabase(path, {.writeSettingsDump = false, .requireWritable = false});
    if (result == OpenResult::Ok) return true;
    // CannotOpen gets its own message; any other failed result is reported as a file that is not
    // correct.
    std::cerr << TavrinoTr("Messages", result == OpenResult::CannotOpen ? kMsgCannotOpenFile : kMsgNotCorrectFile) << "\n"
              << doc.strLastError << "\n";
    return false;
}

int WriteTextOutput(const std::string& out, const std::string& text) {
    // For "-" the reason printed on failure is this preset name of standard output; for a file the
    // string is handed to WriteTextFile as its error.
    std::string error = TavrinoTr("Cli", "standard output");
    if (out == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        if (std::fflush(stdout) == 0) return kCliExitOk;
    } else if (WriteTextFile(out, text, error)) {
        return kCliExitOk;
    }
    std::cerr << TavrinoTr("Cli", "Can not write the output!") << "\n" << error << "\n";
    return kCliExitFailed;
}
