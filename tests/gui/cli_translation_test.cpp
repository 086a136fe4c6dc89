// tavrino-cli in the system's language: its messages and reports from the translation of the
// language (here a small German fixture), what scripts read exactly as in English.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "../core/db_builder.h"

namespace {

// The exit code and the captured standard output and error of one run of the tool.
struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Copies the bytes into a string unchanged, with no decoding.
std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Runs the tool with `args` (quoted for the shell) under the language `language` (LANGUAGE
// and LC_ALL), with the fixture's translations.
CliRun runCli(const std::string& args, const std::string& language) {
    const std::string out = testdb::TempPath("stdout");
    const std::string err = testdb::TempPath("stderr");
    // LANGUAGE and LC_ALL get the same value. The path macros are string literals joined at
    // compile time. Both output streams go to temporary files that are read back after system
    // returns. args is inserted as given, so callers quote it themselves.
    const std::string command = "env LANGUAGE='" + language + "' LC_ALL='" + language +
                                "' TAVRINO_TRANSLATIONS_DIR='" TAVRINO_TRANSLATION_FIXTURE_DIR "' '" TAVRINO_CLI_PATH
                                "' " + args + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    // If the process did not exit normally, this expectation fails and the exit code taken from
    // the status is not meaningful.
    EXPECT_TRUE(WIFEXITED(status)) << command;
    return {WEXITSTATUS(status), text(testdb::ReadBytes(out)), text(testdb::ReadBytes(err))};
}

// Wraps the path in single quotes with no escaping, so a path given here must contain no single
// quote.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

std::string demoDatabase() {
    const std::string path = testdb::TempPath("demo.sdx");
    // The demo command writes a sample database at the path, and its output is discarded; it must
    // exit with 0.
    EXPECT_EQ(std::system(("'" TAVRINO_CLI_PATH "' demo " + quoted(path) + " >/dev/null").c_str()), 0);
    return path;
}

TEST(CliTranslation, MessagesInTheSystemsLanguage) {
    const struct {
        const char* language;
        const char* unknownCommand;
        const char* refused;
    } cases[] = {
        {"de_DE.UTF-8", "tavrino-cli: unbekannter Befehl „frobnicate“\n",
         "Diese Datei ist keine gültige Datenbank, bitte eine andere wählen!\n"},
        {"C", "tavrino-cli: unknown command \"frobnicate\"\n", "This file is not a correct file,please select another!\n"},
    };
    const std::string notADatabase = testdb::TempPath("not.sdx");
    // A two-byte file cannot be read as a database, so info has to refuse it.
    testdb::WriteBytes(notADatabase, {'n', 'o'});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const CliRun unknown = runCli("frobnicate", c.language);
        EXPECT_EQ(unknown.exitCode, 2);
        // Only the first line of stderr, up to and including its newline, is compared with the
        // expected message.
        EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n') + 1), c.unknownCommand);

        // The program's message translated, the technical reason below it as it is.
        const CliRun refused = runCli("info " + quoted(notADatabase), c.language);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n') + 1), c.refused);
        // The first newline must not be the last character, so at least one more line follows the
        // translated message.
        EXPECT_NE(refused.err.find('\n'), refused.err.size() - 1) << "a reason follows";
    }
}

TEST(CliTranslation, ReportsCountInTheLanguageAndScriptOutputStaysAsItIs) {
    const std::string db = demoDatabase();
    const std::string pdf = testdb::TempPath("list.pdf");
    const CliRun printed = runCli("print " + quoted(db) + " list " + quoted(pdf), "de_DE.UTF-8");
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    // The German page count may end in the singular or the plural form, depending on the number of
    // pages.
    EXPECT_TRUE(printed.out.ends_with(" Seite\n") || printed.out.ends_with(" Seiten\n")) << printed.out;

    for (const char* command : {"export", "dump", "export-csv"}) {
        SCOPED_TRACE(command);
        // Each command writes to "-", and its standard output must be byte-for-byte the same under
        // German and C.
        const CliRun german = runCli(std::string(command) + " " + quoted(db) + " -", "de_DE.UTF-8");
        const CliRun english = runCli(std::string(command) + " " + quoted(db) + " -", "C");
        ASSERT_EQ(english.exitCode, 0) << english.err;
        EXPECT_EQ(german.exitCode, 0);
        EXPECT_EQ(german.out, english.out);
    }
    // Comparing the database with itself must print the same report under German and C; only
    // standard output is compared here.
    const CliRun german = runCli("compare " + quoted(db) + " " + quoted(db), "de_DE.UTF-8");
    EXPECT_EQ(german.out, runCli("compare " + quoted(db) + " " + quoted(db), "C").out);
}

}  // namespace
