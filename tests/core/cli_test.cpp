// tavrino-cli, run as a program: its commands, their output, exit codes 0/1/2 and messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli_run.h"
#include "core/document/tavrino_doc.h"
#include "core/format/settings_dump.h"
#include "core/listing/channel_export.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

namespace fs = std::filesystem;

using testcli::CliRun;
using testcli::quoted;

// Bytes as a string, for comparing file contents with CLI text.
std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Runs the CLI with `args` (already quoted for the shell) in a fresh folder of its own, which
// must still be empty afterwards apart from `expectedFiles`: the CLI writes no log.txt.
// `language` sets LC_ALL for the run (the system language); empty keeps the test's own.
CliRun runCli(const std::string& args, const std::string& folder = testdb::TempFolder("cli-cwd"),
              const std::string& language = "") {
    // The default folder argument is evaluated on each call, so every run without one gets a new
    // empty working folder. The log.txt check then catches a settings dump written by that run
    // alone.
    CliRun run = testcli::RunCli(args, folder, language.empty() ? "" : "LC_ALL='" + language + "'");
    EXPECT_FALSE(fs::exists(folder + "/log.txt")) << "the CLI writes no settings dump";
    return run;
}

// The whole string when it holds no newline.
std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

// A packed database file with programs, favourites and settings.
std::string savedDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    // The true makes Hispasat's 300 a western position; compare prints it as 30.0W.
    testdb::AddSatellite(*doc, "Hispasat", 300, true);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500, 0);
    testdb::AddTransponder(*doc, 1, 9, 10847, 29900, 1);
    // The mask 1u << 0 puts "First" in FAV1. Radio One's 1u << 1 puts it in FAV2, which info
    // prints as "Music": 0 TV, 1 radio.
    testdb::AddProgram(*doc, testdb::kTV, 5, 28106, "First", 1u << 0);
    testdb::AddProgram(*doc, testdb::kTV, 5, 28006, "Second");
    testdb::AddProgram(*doc, testdb::kRadio, 9, 10, "Radio One", 1u << 1);
    // A negative value, so the dump test can check that the sign survives the save.
    doc->stBoxInfo.cTimeZone = -2;
    // Builds the group lists from the programs' masks before saving, so the saved groups agree
    // with the masks.
    RebuildFavLists(*doc);
    doc->strSdxPath = testdb::TempPath("db.sdx");
    EXPECT_TRUE(doc->SaveSdxFile());
    return doc->strSdxPath;
}

std::unique_ptr<CTavrinoDoc> opened(const std::string& path) {
    auto doc = std::make_unique<CTavrinoDoc>();
    EXPECT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;
    return doc;
}

std::string refusedFile() {
    const std::string path = testdb::TempPath("refused.sdx");
    std::vector<uint8_t> bytes = testdb::ReadBytes(savedDatabase());
    // Flipping the final byte spoils the stream's checksum. The file still starts like a database,
    // so the commands reach the "not a correct file" refusal rather than failing to open it.
    bytes.back() ^= 0xFF;   // the zlib stream's checksum
    testdb::WriteBytes(path, bytes);
    return path;
}

template <typename T>
void append(std::vector<uint8_t>& out, const T* records, size_t count) {
    // Copies the records' memory as it is, padding included; the raw layout is these images back
    // to back.
    const auto* bytes = reinterpret_cast<const uint8_t*>(records);
    out.insert(out.end(), bytes, bytes + sizeof(T) * count);
}

// The tables of `doc` as a raw-layout file: record images, names without code bytes.
std::vector<uint8_t> rawFileOf(const CTavrinoDoc& doc) {
    // A copy, so that zeroing the size field leaves the document's own header as it was.
    SDX_HEADER h = doc.stSdxHeader;
    h.uiOriginalSize = 0;
    std::vector<uint8_t> payload;
    // Satellites, transponders, TV, radio, box info, watch program and then the groups. Reading
    // the raw file back depends on this order and on the header's counts.
    append(payload, doc.astSatellite, size_t(h.sSatNumber));
    append(payload, doc.astTransponder, size_t(h.sTPNumber));
    append(payload, doc.astTVProgram, size_t(h.sTVNumber));
    append(payload, doc.astRadioProgram, size_t(h.sRadioNumber));
    append(payload, &doc.stBoxInfo, 1);
    append(payload, &doc.stWatchProg, 1);
    append(payload, doc.astFavList, kFavGroupCount);
    return testdb::MakeSdxFile(h, payload);
}

// ------------------------------------------------------------------------------------------
// Commands
// ------------------------------------------------------------------------------------------

TEST(Cli, InfoShowsLayoutCountsAndGroups) {
    const CliRun run = runCli("info " + quoted(savedDatabase()));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("layout: packed\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("TV programs: 2\n"), std::string::npos);
    // A trailing space rather than a newline, because more follows the radio count on that line.
    EXPECT_NE(run.out.find("radio programs: 1 "), std::string::npos);
    EXPECT_NE(run.out.find("FAV1 \"Movie\": 1 TV, 0 radio\n"), std::string::npos);
    EXPECT_NE(run.out.find("FAV2 \"Music\": 0 TV, 1 radio\n"), std::string::npos);
}

TEST(Cli, ExportWritesTheExportTextToAFileOrStdout) {
    const std::string db = savedDatabase();
    // The expected text comes from the library's own export of the opened file, so the CLI must
    // write exactly what the library builds.
    const std::string expected = BuildExportText(*opened(db));
    // Guards against a vacuous test: the radio program must appear in the expected text.
    ASSERT_NE(expected.find("[V][R]Radio One"), std::string::npos);

    const std::string out = testdb::TempPath("list.txt");
    const CliRun toFile = runCli("export " + quoted(db) + " " + quoted(out));
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(text(testdb::ReadBytes(out)), expected);
    EXPECT_EQ(toFile.out, "");

    // "-" as the output path sends the text to standard output.
    const CliRun toStdout = runCli("export " + quoted(db) + " -");
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, expected);
}

TEST(Cli, DumpWritesTheSettingsDump) {
    const std::string db = savedDatabase();
    const std::string expected = BuildBoxInfoDump(opened(db)->stBoxInfo);
    // Checks that the -2 time zone set in savedDatabase reaches the dump, before comparing the
    // CLI's dump with it.
    ASSERT_NE(expected.find("cTimeZone                        -2\n"), std::string::npos);

    const std::string out = testdb::TempPath("dump.txt");
    const CliRun toFile = runCli("dump " + quoted(db) + " " + quoted(out));
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(text(testdb::ReadBytes(out)), expected);

    const CliRun toStdout = runCli("dump " + quoted(db) + " -");
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out, expected);
}

TEST(Cli, ConvertTurnsARawFileIntoThePackedLayout) {
    auto source = opened(savedDatabase());
    // The flag is cleared in every group before the raw image is taken. The raw file then holds 0
    // there, and the memcmp checks below compare against that.
    for (auto& list : source->astFavList) list.bFavChanged = 0;
    const std::string raw = testdb::TempPath("raw.sdx");
    testdb::WriteBytes(raw, rawFileOf(*source));
    auto rawDoc = opened(raw);
    // The raw image must open as a non-packed file, or the conversion below would prove nothing.
    ASSERT_FALSE(rawDoc->IsPackedLayout());

    const std::string packed = testdb::TempPath("packed.sdx");
    const CliRun run = runCli("convert " + quoted(raw) + " " + quoted(packed));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto converted = opened(packed);
    EXPECT_TRUE(converted->IsPackedLayout());

    const SDX_HEADER& h = rawDoc->stSdxHeader;
    // Convert must keep every record byte for byte. Only the file's layout changes, not the
    // tables.
    EXPECT_EQ(std::memcmp(converted->astSatellite, rawDoc->astSatellite, sizeof(SATELLITE_STRUCT) * h.sSatNumber), 0);
    EXPECT_EQ(std::memcmp(converted->astTransponder, rawDoc->astTransponder,
                          sizeof(TRANSPONDER_STRUCT) * size_t(h.sTPNumber)), 0);
    EXPECT_EQ(std::memcmp(converted->astTVProgram, rawDoc->astTVProgram, sizeof(PROGRAM_STRUCT) * size_t(h.sTVNumber)), 0);
    EXPECT_EQ(std::memcmp(converted->astRadioProgram, rawDoc->astRadioProgram,
                          sizeof(PROGRAM_STRUCT) * size_t(h.sRadioNumber)), 0);
    EXPECT_EQ(std::memcmp(&converted->stBoxInfo, &rawDoc->stBoxInfo, sizeof(BOX_INFO_STRUCT)), 0);
    EXPECT_EQ(std::memcmp(&converted->stWatchProg, &rawDoc->stWatchProg, sizeof(WATCH_PROG_STRUCT)), 0);
    EXPECT_EQ(std::memcmp(converted->astFavList, rawDoc->astFavList, sizeof converted->astFavList), 0);
    EXPECT_EQ(converted->stSdxHeader.sTVNumber, 2);
}

TEST(Cli, NewCreatesADatabaseThatOpens) {
    const std::string path = testdb::TempPath("fresh");
    const CliRun run = runCli("new " + quoted(path));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Given a name without an extension, `new` saves under the name plus ".sdx".
    auto doc = opened(path + ".sdx");
    // A new database has default group names, FAV1 being "Movie".
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[0], "Movie");
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 0);
}

TEST(Cli, SavingCommandsKeepBackupsWhenAsked) {
    const std::string db = savedDatabase();
    const std::string folder = testdb::TempFolder("backups");
    const std::string out = folder + "/out.sdx";
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    auto versionsOf = [&]() {
        std::vector<std::string> names;
        // Sorted, so the comparison does not depend on the order in which the folder lists its
        // entries.
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };

    // No backup unless asked for.
    testdb::WriteBytes(out, old);
    // Without --backup, the old file is overwritten and no .bak appears.
    ASSERT_EQ(runCli("convert " + quoted(db) + " " + quoted(out)).exitCode, 0);
    EXPECT_EQ(versionsOf(), std::vector<std::string>{"out.sdx"});

    testdb::WriteBytes(out, old);
    const CliRun one = runCli("convert " + quoted(db) + " " + quoted(out) + " --backup=one");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    // --backup=one keeps the replaced bytes in out.sdx.bak.
    EXPECT_EQ(testdb::ReadBytes(out + ".bak"), old);
    const std::vector<uint8_t> converted = testdb::ReadBytes(out);

    // The option may come before the path. With --backup=3, the existing .bak moves to .1.bak and
    // the new .bak holds what convert wrote.
    const CliRun numbered = runCli("new --backup=3 " + quoted(out));
    ASSERT_EQ(numbered.exitCode, 0) << numbered.err;
    EXPECT_EQ(testdb::ReadBytes(out + ".bak"), converted);
    EXPECT_EQ(testdb::ReadBytes(out + ".1.bak"), old);
    EXPECT_EQ(versionsOf(), (std::vector<std::string>{"out.sdx", "out.sdx.1.bak", "out.sdx.bak"}));

    // A backup that cannot be made: nothing is saved.
    fs::remove(out + ".bak");
    // A non-empty folder where the .bak file must go makes the backup impossible. The save is then
    // refused and OUT keeps its bytes.
    fs::create_directories(out + ".bak/inside");
    const std::vector<uint8_t> before = testdb::ReadBytes(out);
    const CliRun blocked = runCli("convert " + quoted(db) + " " + quoted(out) + " --backup=one");
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_EQ(firstLine(blocked.err), "Can not save file!");
    EXPECT_NE(blocked.err.find("could not be made"), std::string::npos) << blocked.err;
    EXPECT_EQ(testdb::ReadBytes(out), before);
}

TEST(Cli, DemoWritesTheDemoDatabaseUnderAnyFileName) {
    // A name made on a Latin-1 machine: the degree sign as the single byte 0xB0.
    const std::string path = testdb::TempPath("demo at 19.2\xB0" "E.sdx");
    const CliRun run = runCli("demo " + quoted(path), testdb::TempFolder("cli-cwd"), "C");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto doc = opened(path);
    // The demo database always has 8 satellites and more than 200 TV programs; only a lower bound
    // is checked for the programs.
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 8);
    EXPECT_GT(doc->stSdxHeader.sTVNumber, 200);
    EXPECT_EQ(runCli("info " + quoted(path)).exitCode, 0);
}

TEST(Cli, NamesAreReadAndWrittenInTheSetTheirFileDeclares) {
    // "Первый канал" and the group "Кино" in ISO 8859-5.
    const std::string firstChannel = "\xBF\xD5\xE0\xD2\xEB\xD9\x20\xDA\xD0\xDD\xD0\xDB";
    auto doc = testdb::NewDoc();
    // Saves with character set code 5, which info later reports as declared by the file.
    doc->nCharTableOverride = 5;
    testdb::AddSatellite(*doc, "Express", 400);
    testdb::AddTransponder(*doc, 0, 1, 11665, 28000);
    testdb::AddProgram(*doc, testdb::kTV, 1, 1, firstChannel.c_str());
    std::strcpy(doc->stBoxInfo.aucFavReName[0], "\xBA\xD8\xDD\xDE");
    const std::string db = testdb::TempPath("russian.sdx");
    doc->strSdxPath = db;
    ASSERT_TRUE(doc->SaveSdxFile());

    // Whatever the language: the set is the file's.
    for (const char* language : {"ru_RU.UTF-8", "C", "ar_EG.UTF-8"}) {
        SCOPED_TRACE(language);
        const CliRun info = runCli("info " + quoted(db), testdb::TempFolder("cli-cwd"), language);
        EXPECT_NE(info.out.find("character set: ISO-8859-5 (code 5, declared by the file)\n"), std::string::npos)
            << info.out;
        const std::string converted = testdb::TempPath("converted.sdx");
        const CliRun run = runCli("convert " + quoted(db) + " " + quoted(converted), testdb::TempFolder("cli-cwd"), language);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // A convert round trip keeps the names' bytes and the code, so the output equals the input
        // file.
        EXPECT_EQ(testdb::ReadBytes(converted), testdb::ReadBytes(db)) << "every letter and the code 5 kept";
    }
    // A new database takes the set of the language.
    const std::string fresh = testdb::TempPath("fresh.sdx");
    // Only a new database, with no set declared yet, takes its set from the locale: Greek gives
    // code 7.
    ASSERT_EQ(runCli("new " + quoted(fresh), testdb::TempFolder("cli-cwd"), "el_GR.UTF-8").exitCode, 0);
    const CliRun greek = runCli("info " + quoted(fresh), testdb::TempFolder("cli-cwd"), "C");
    EXPECT_NE(greek.out.find("character set: ISO-8859-7 (code 7, declared by the file)\n"), std::string::npos) << greek.out;
}

// ------------------------------------------------------------------------------------------
// Failures
// ------------------------------------------------------------------------------------------

TEST(Cli, RefusedFileExitsWithOneAndTheMessage) {
    const std::string bad = quoted(refusedFile());
    const std::string out = testdb::TempPath("never");
    // Every reading command refuses the damaged file with exit 1. Nothing goes to standard output
    // and convert creates no output file.
    for (const std::string& args : {"info " + bad, "export " + bad + " -", "dump " + bad + " -",
                                    "convert " + bad + " " + quoted(out)}) {
        SCOPED_TRACE(args);
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(firstLine(run.err), "This file is not a correct file,please select another!");
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(Cli, MissingFileCannotBeOpened) {
    const CliRun run = runCli("info " + quoted(testdb::TempPath("missing.sdx")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(firstLine(run.err), "Can't not open the file!");
}

TEST(Cli, UnwritableOutputExitsWithOne) {
    const std::string db = quoted(savedDatabase());
    // A plain file used as a folder, so any path beneath it cannot be written. The file itself
    // must keep its single byte.
    const std::string notAFolder = testdb::TempPath("plain-file");
    testdb::WriteBytes(notAFolder, {1});
    const CliRun exportRun = runCli("export " + db + " " + quoted(notAFolder + "/list.txt"));
    EXPECT_EQ(exportRun.exitCode, 1);
    EXPECT_NE(exportRun.err, "");
    const CliRun convertRun = runCli("convert " + db + " " + quoted(notAFolder + "/db.sdx"));
    EXPECT_EQ(convertRun.exitCode, 1);
    EXPECT_EQ(firstLine(convertRun.err), "Can not save file!");
    EXPECT_EQ(testdb::ReadBytes(notAFolder), std::vector<uint8_t>{1});
}

TEST(Cli, SortSortsTheWholeTableAndSavesIt) {
    const std::string db = savedDatabase();   // TV "First" (SID 28106), "Second" (28006), radio "Radio One"
    const struct {
        const char* args;
        std::vector<std::string> tv;
    } cases[] = {
        {"az", {"First", "Second"}},
        {"za", {"Second", "First"}},
        {"tp", {"First", "Second"}},
        {"sat --radio", {"First", "Second"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string out = testdb::TempPath("sorted.sdx");
        const CliRun run = runCli("sort " + quoted(db) + " " + c.args + " " + quoted(out));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        auto sorted = opened(out);
        std::vector<std::string> tv;
        for (int i = 0; i < sorted->stSdxHeader.sTVNumber; ++i) tv.push_back(sorted->astTVProgram[i].acName);
        EXPECT_EQ(tv, c.tv);
        EXPECT_EQ(sorted->stSdxHeader.sRadioNumber, 1);
        // FAV1 still lists 1 TV entry after reordering, since groups name programs by key and not
        // by position.
        EXPECT_EQ(sorted->astFavList[0].sTVFav, 1) << "favourites name programs by key";
    }
    // An input that cannot be opened exits with 1 even when the arguments are right.
    EXPECT_EQ(runCli("sort " + quoted(testdb::TempPath("missing.sdx")) + " az " + quoted(testdb::TempPath("o.sdx")))
                  .exitCode,
              1);
}

// A database with duplicates and channels to clean out: TV "First" (28106 on 5, FAV1),
// "First copy" (28106 on 5, FAV1 too), "Second", "Second" again under another service id,
// "Lost" on transponder 77, which does not exist; radio "Radio One" (FAV2) and "Radio copy".
std::string untidyDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500, 0);
    testdb::AddProgram(*doc, testdb::kTV, 5, 28106, "First", 1u << 0);
    testdb::AddProgram(*doc, testdb::kTV, 5, 28106, "First copy", 1u << 0);
    // Makes the first "Second" (28006) scrambled, which sets it apart from the "free" second
    // "Second" (28007).
    set_uiCAS(testdb::AddProgram(*doc, testdb::kTV, 5, 28006, "Second"), 1);
    testdb::AddProgram(*doc, testdb::kTV, 5, 28007, "Second");
    testdb::AddProgram(*doc, testdb::kTV, 77, 28008, "Lost");
    testdb::AddProgram(*doc, testdb::kRadio, 5, 10, "Radio One", 1u << 1);
    testdb::AddProgram(*doc, testdb::kRadio, 5, 10, "Radio copy");
    RebuildFavLists(*doc);
    doc->strSdxPath = testdb::TempPath("untidy.sdx");
    EXPECT_TRUE(doc->SaveSdxFile());
    return doc->strSdxPath;
}

std::string tableNames(const CTavrinoDoc& doc, TableKind kind) {
    // Names joined with commas in table order; an empty table gives "".
    std::string names;
    const PROGRAM_STRUCT* table = IsRadio(kind) ? doc.astRadioProgram : doc.astTVProgram;
    for (int i = 0; i < (IsRadio(kind) ? doc.stSdxHeader.sRadioNumber : doc.stSdxHeader.sTVNumber); ++i)
        names += std::string(names.empty() ? "" : ",") + table[i].acName;
    return names;
}

TEST(Cli, DedupeAndDeleteSaveTheDatabaseWithoutWhatTheyFind) {
    const std::string db = untidyDatabase();
    // Plain dedupe drops repeats of a key, the transponder with its service id, keeping the first
    // of each: "First copy" and "Radio copy" go. --names drops the 28007 "Second". "--where"
    // conditions must all hold. "free no-favourite" takes 28007 "Second", "Lost" and "Radio copy".
    // "scrambled locked" finds nothing because no channel is locked.
    const struct {
        std::string args;
        std::string printed, tv, radio;
    } cases[] = {
        {"dedupe " + quoted(db) + " OUT", "deleted 1 TV and 1 radio channels\n", "First,Second,Second,Lost", "Radio One"},
        {"dedupe " + quoted(db) + " --names OUT", "deleted 1 TV and 0 radio channels\n",
         "First,First copy,Second,Lost", "Radio One,Radio copy"},
        {"delete " + quoted(db) + " --where orphan OUT", "deleted 1 TV and 0 radio channels\n",
         "First,First copy,Second,Second", "Radio One,Radio copy"},
        {"delete " + quoted(db) + " --where no-favourite radio OUT", "deleted 0 TV and 1 radio channels\n",
         "First,First copy,Second,Second,Lost", "Radio One"},
        {"delete " + quoted(db) + " --where free no-favourite OUT", "deleted 2 TV and 1 radio channels\n",
         "First,First copy,Second", "Radio One"},
        {"delete " + quoted(db) + " --where scrambled locked OUT", "deleted 0 TV and 0 radio channels\n",
         "First,First copy,Second,Second,Lost", "Radio One,Radio copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string out = testdb::TempPath("clean.sdx");
        std::string args = c.args;
        // OUT in each case is replaced by a fresh output path, wherever it stands among the
        // options.
        args.replace(args.find("OUT"), 3, quoted(out));
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.printed);
        auto cleaned = opened(out);
        EXPECT_EQ(tableNames(*cleaned, testdb::kTV), c.tv);
        EXPECT_EQ(tableNames(*cleaned, testdb::kRadio), c.radio);
        ASSERT_GE(cleaned->astFavList[0].sTVFav, 1);
        // "First" and "First copy" share a key, so FAV1's first entry stays the key of the first
        // TV program, whichever duplicate was removed.
        EXPECT_EQ(cleaned->astFavList[0].auiEntry[0], programKey(cleaned->astTVProgram[0])) << "First keeps its group";
    }
    // The radio copy took no group with it; FAV2 keeps Radio One.
    const std::string out = testdb::TempPath("deduped.sdx");
    ASSERT_EQ(runCli("dedupe " + quoted(db) + " " + quoted(out) + " --backup=one").exitCode, 0);
    // FAV2 keeps exactly one radio entry, because the removed copy was in no group.
    EXPECT_EQ(opened(out)->astFavList[1].sRadioFav, 1);
    EXPECT_EQ(runCli("dedupe " + quoted(refusedFile()) + " " + quoted(out)).exitCode, 1);
    EXPECT_EQ(runCli("delete " + quoted(testdb::TempPath("missing.sdx")) + " --where orphan " + quoted(out)).exitCode,
              1);
}

// ------------------------------------------------------------------------------------------
// Two databases: compare and merge
// ------------------------------------------------------------------------------------------

// A friend's list beside savedDatabase(): Astra renamed, its transponder a MHz higher (other
// id), "First" with another teletext PID and no group, "Second" and Hispasat missing, and Hot
// Bird with "Bird" (FAV3) in addition.
std::string friendsDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra 1KR", 192);
    testdb::AddSatellite(*doc, "Hot Bird", 130);
    // Transponder id 1 at 11837, against savedDatabase's id 5 at 11836, on a satellite at the same
    // position.
    testdb::AddTransponder(*doc, 0, 1, 11837, 27500, 0);
    testdb::AddTransponder(*doc, 1, 2, 11034, 27500, 1);
    // The teletext PID differs from savedDatabase's "First", which compare reports as "pids" and
    // merge must not copy.
    testdb::AddProgram(*doc, testdb::kTV, 1, 28106, "First").sTxtPid = 100;
    testdb::AddProgram(*doc, testdb::kTV, 2, 300, "Bird", 1u << 2);
    RebuildFavLists(*doc);
    doc->strSdxPath = testdb::TempPath("friend.sdx");
    EXPECT_TRUE(doc->SaveSdxFile());
    return doc->strSdxPath;
}

TEST(Cli, CompareListsWhatIsOnlyInEachAndWhatDiffersThenTheCounts) {
    const std::string mine = quoted(savedDatabase()), friends = quoted(friendsDatabase());
    const CliRun run = runCli("compare " + mine + " " + friends);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Satellites pair up by position, so Astra differs only by name. 11836 pairs with 11837 as
    // differing in frequency. "First" pairs by service id across different transponder ids and
    // differs in PIDs and favourites. Tab-separated rows give the index in each file, or "-" where
    // absent, then the position and details.
    EXPECT_EQ(run.out,
              "[satellites]\n"
              "only-a\t2\t-\t30.0W\t-\tHispasat\n"
              "only-b\t-\t2\t13.0E\t-\tHot Bird\n"
              "differs\t1\t1\t19.2E\tname\tAstra\n"
              "[transponders]\n"
              "only-a\t2\t-\t30.0W\t10847\tVER\t29900\tAuto\t-\n"
              "only-b\t-\t2\t13.0E\t11034\tVER\t27500\tAuto\t-\n"
              "differs\t1\t1\t19.2E\t11836\tHOR\t27500\tAuto\tfrequency\n"
              "[tv]\n"
              "only-a\t2\t-\t19.2E\t11836\tHOR\t28006\t-\tSecond\n"
              "only-b\t-\t2\t13.0E\t11034\tVER\t300\t-\tBird\n"
              "differs\t1\t1\t19.2E\t11836\tHOR\t28106\tpids,favourites\tFirst\n"
              "[radio]\n"
              "only-a\t1\t-\t30.0W\t10847\tVER\t10\t-\tRadio One\n"
              "summary\tsatellites-only-a=1\tsatellites-only-b=1\tsatellites-differ=1\ttransponders-only-a=1\t"
              "transponders-only-b=1\ttransponders-differ=1\ttv-only-a=1\ttv-only-b=1\ttv-differ=1\t"
              "radio-only-a=1\tradio-only-b=0\tradio-differ=0\n");

    const CliRun same = runCli("compare " + mine + " " + mine);
    EXPECT_EQ(same.exitCode, 0);
    // A file compared with itself gives zero in every count of the summary.
    EXPECT_EQ(same.out.substr(same.out.find("summary")),
              "summary\tsatellites-only-a=0\tsatellites-only-b=0\tsatellites-differ=0\ttransponders-only-a=0\t"
              "transponders-only-b=0\ttransponders-differ=0\ttv-only-a=0\ttv-only-b=0\ttv-differ=0\t"
              "radio-only-a=0\tradio-only-b=0\tradio-differ=0\n");
    EXPECT_EQ(runCli("compare " + mine + " " + quoted(refusedFile())).exitCode, 1);
}

TEST(Cli, MergeAddsWhatTheFileLacksAndSavesIt) {
    const std::string mine = savedDatabase(), friends = friendsDatabase();
    const std::vector<uint8_t> mineBefore = testdb::ReadBytes(mine);
    // The friend's Astra 1KR at 19.2E, its transponder and "First" already exist in FILE and are
    // counted, not added.
    const std::string kAlready = "already there: 1 satellites, 1 transponders, 1 TV and 0 radio channels\n";
    const struct {
        std::string options;
        std::string printed, warned;
        int satellites, transponders;
        std::string tv;
        int fav3;   // TV entries of FAV3
    } cases[] = {
        {"", "added 1 satellites, 1 transponders, 1 TV and 0 radio channels\n" + kAlready, "", 3, 3,
         "First,Second,Bird", 0},
        {"--satellite=13.0E --favourites",
         "added 1 satellites, 1 transponders, 1 TV and 0 radio channels (1 favourite group entries)\n", "", 3, 3,
         "First,Second,Bird", 1},
        {"--satellite=19.2E --satellite=5w", "added 0 satellites, 0 transponders, 0 TV and 0 radio channels\n" + kAlready,
         "no satellite at 5.0W in " + friends + "\n", 2, 2, "First,Second", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const std::string out = testdb::TempPath("merged.sdx");
        const CliRun run = runCli("merge " + quoted(mine) + " " + quoted(friends) + " " + quoted(out) + " " + c.options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.printed);
        EXPECT_EQ(run.err, c.warned);
        auto merged = opened(out);
        EXPECT_EQ(merged->stSdxHeader.sSatNumber, c.satellites);
        EXPECT_EQ(merged->stSdxHeader.sTPNumber, c.transponders);
        EXPECT_EQ(tableNames(*merged, testdb::kTV), c.tv);
        EXPECT_EQ(tableNames(*merged, testdb::kRadio), "Radio One");
        EXPECT_EQ(merged->astFavList[2].sTVFav, c.fav3);
        // A channel already there keeps its own values; the friend's teletext PID of 100 is not
        // copied.
        EXPECT_EQ(merged->astTVProgram[0].sTxtPid, kNoPid) << "First stays as it was";
    }
    EXPECT_EQ(testdb::ReadBytes(mine), mineBefore) << "FILE is only read";
}

TEST(Cli, AMergePastALimitWritesNothing) {
    auto full = testdb::NewDoc();
    // Positions 100.0E upward, none at 19.2E or 13.0E, so both of the friend's satellites would be
    // new, against 0 free places.
    for (int s = 0; s < kMaxSatellites; ++s) testdb::AddSatellite(*full, "Sat", uint32_t(1000 + s));   // 100.0E on
    const std::string fullPath = testdb::TempPath("full.sdx");
    full->strSdxPath = fullPath;
    ASSERT_TRUE(full->SaveSdxFile());
    const std::string out = testdb::TempPath("never.sdx");
    const CliRun run = runCli("merge " + quoted(fullPath) + " " + quoted(friendsDatabase()) + " " + quoted(out));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Satellites are full,can't append the satellite\n"
                       "the copy adds 2 satellites; 0 more fit (200 at most)\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(out));
    // A second file that cannot be opened also exits with 1 and writes nothing.
    EXPECT_EQ(runCli("merge " + quoted(fullPath) + " " + quoted(testdb::TempPath("missing.sdx")) + " " + quoted(out))
                  .exitCode,
              1);
    EXPECT_FALSE(fs::exists(out));
}

TEST(Cli, WrongArgumentsExitWithTwo) {
    const std::string db = quoted(savedDatabase());
    // Every misuse exits with 2 and prints the usage: no command, an unknown command, wrong
    // counts, wrong sort keys, --radio with --tv, --backup on a command that saves nothing, or a
    // count outside what --backup takes. So do --name and --fav, unknown or conflicting "--where"
    // conditions, and a --satellite without E or W.
    for (const std::string& args : {std::string(""), std::string("frobnicate"), std::string("info"),
                                    "info " + db + " extra", "export " + db, "dump " + db, "convert " + db,
                                    std::string("new"), std::string("new a b"), "sort " + db + " az",
                                    "sort " + db + " name out.sdx", "sort " + db + " az --radio --tv out.sdx",
                                    "info " + db + " --backup=one", "convert " + db + " x.sdx --backup=two",
                                    "convert " + db + " x.sdx --backup=100", "convert " + db + " x.sdx --backup=0",
                                    "convert " + db + " x.sdx --backup=", "dedupe " + db,
                                    "dedupe " + db + " x.sdx --name", "delete " + db + " x.sdx",
                                    "delete " + db + " --where x.sdx", "delete " + db + " --where tv x.sdx",
                                    "delete " + db + " --where orphan lost x.sdx",
                                    "delete " + db + " --where free scrambled x.sdx",
                                    "delete " + db + " --where satellite=0 x.sdx", "delete " + db + " orphan x.sdx",
                                    "compare " + db, "merge " + db + " " + db, "merge " + db + " " + db + " --favourites",
                                    "merge " + db + " " + db + " x.sdx --satellite=19.2",
                                    "merge " + db + " " + db + " x.sdx --satellite=", "merge " + db + " " + db + " x.sdx --fav",
                                    "compare " + db + " " + db + " --backup=one"}) {
        SCOPED_TRACE(args);
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("Usage: tavrino-cli"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
    // --help prints the usage to standard output and exits with 0, unlike misuse.
    const CliRun help = runCli("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: tavrino-cli"), std::string::npos);
}

}  // namespace
