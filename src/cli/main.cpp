// tavrino-cli: the channel database from a shell, on the same core as the editor.
//
// Exit codes: 0 success, 1 a file refused or not written (the program's message on standard
// error, then the technical reason), 2 a usage error.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apply_order_command.h"
#include "cleanup_commands.h"
#include "cli_support.h"
#include "compare_command.h"
#include "core/base/file_io.h"
#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/channel_sort.h"
#include "core/edits/demo_database.h"
#include "core/format/settings_dump.h"
#include "core/listing/channel_export.h"
#include "core/names/name_bytes.h"
#include "export_csv_command.h"
#include "export_order_command.h"
#include "import_command.h"
#include "import_csv_command.h"
#include "merge_command.h"
#ifdef TAVRINO_CLI_PRINT
#include "print_command.h"
#endif
#ifdef TAVRINO_CLI_TRANSLATIONS
#include <QTranslator>

#include "translation_files.h"
#endif

namespace {

// These are the exit codes of the commands defined here and of main. Commands from other files
// return the kCliExit constants instead.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// The help is kept in three pieces marked for translation, which usage() translates at run time.
// The print commands can then be left out of builds without TAVRINO_CLI_PRINT.
constexpr char kUsageHead[] = TAVRINO_TRANSLATE_NOOP(
    "Cli",
    "Usage: tavrino-cli COMMAND ARGS\n"
    "\n"
    "Commands:\n"
    "  info FILE          layout, character set, header counts and sizes, favourite list sizes\n"
    "  export FILE OUT    the channel list text as File > Export TXT writes it\n"
    "  dump FILE OUT      the receiver settings dump as \"log.txt\" holds it\n"
    "  convert IN OUT     open IN (cleaning names, rebuilding favourites) and save it to OUT\n"
    "  new OUT            a new database as File > New creates it\n"
    "  import-html FILE PAGE OUT\n"
    "                     open FILE, import the satellites of a saved listing page PAGE as the\n"
    "                     editor's \"Load Satellite from html file\" does, and save to OUT\n"
    "  import-scan FILE SCANFILE... OUT [--delete-missing]\n"
    "                     open FILE, bring in the satellites of DVB-S scan tables (such as\n"
    "                     /usr/share/dvb/dvb-s/Hotbird-13.0E) and save to OUT: a new satellite\n"
    "                     for a position the database lacks; for one it has, the transponders\n"
    "                     it lacks are added and those it has are kept (ids and programs stay).\n"
    "                     DVB-S2 rows and FECs the receiver lacks are left out. Transponders\n"
    "                     the tables no longer list are reported; --delete-missing deletes them\n"
    "                     with their programs\n"
    "  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]\n"
    "                     the same from a satellites.xml file: the satellites at the positions\n"
    "                     given, or all of them\n"
    "  demo OUT           a demo database to try the editor on: satellites, transponders,\n"
    "                     channels and favourite groups (names in the system language's set)\n");
// Only where the tool prints.
constexpr char kUsagePrint[] = TAVRINO_TRANSLATE_NOOP(
    "Cli",
    "  print FILE list OUT.pdf [--radio]\n"
    "                     the whole TV (or radio) channel list as the editor prints it\n"
    "  print FILE tree OUT.pdf\n"
    "                     the tree with every node expanded as the editor prints it\n");
constexpr char kUsageTail[] = TAVRINO_TRANSLATE_NOOP(
    "Cli",
    "  sort FILE KIND [--radio] OUT\n"
    "                     sort the TV (or radio) programs of FILE and save to OUT; KIND is\n"
    "                     az or za (by name), tp (by transponder) or sat (by satellite)\n"
    "  dedupe FILE OUT [--names]\n"
    "                     delete the duplicate channels of FILE and save to OUT: every TV or\n"
    "                     radio channel with the same service id on the same transponder as\n"
    "                     an earlier one (--names: the same name on the same transponder)\n"
    "  delete FILE --where CRITERION... OUT\n"
    "                     delete the channels of FILE that meet every CRITERION, save to OUT:\n"
    "                       scrambled, free      CAS or FTA\n"
    "                       locked               locked by the parental control\n"
    "                       no-video, no-audio   video PID 8191; no audio PID but 8191\n"
    "                       empty-name           a name of blanks or none\n"
    "                       satellite=N          on satellite N (1, 2, ... as the tree numbers them)\n"
    "                       transponder=ID       on the transponder with id ID (0-7999)\n"
    "                       no-favourite         in no favourite group\n"
    "                       orphan               on a transponder that does not exist\n"
    "                       tv, radio            of that table only (both by default)\n"
    "                     Favourite groups lose the channels deleted, as with Delete Channel.\n"
    "  compare A B        the satellites, transponders, TV and radio channels only in A, only\n"
    "                     in B, and in both but different; a last line with the counts\n"
    "  merge FILE OTHER OUT [--satellite=POS]... [--favourites]\n"
    "                     add to FILE what OTHER has and FILE lacks, save to OUT; POS limits it\n"
    "                     to OTHER's satellites at that position (19.2E, 30.0W); --favourites\n"
    "                     puts the added channels into their favourite groups of OTHER\n"
    "  export-csv FILE OUT.csv [--radio]\n"
    "                     the TV (or radio) programs as the CSV file of File > Export CSV\n"
    "  import-csv FILE IN.csv OUT.sdx [--radio] [--list]\n"
    "                     read the CSV file back into the TV (or radio) programs of FILE as\n"
    "                     File > Import CSV does and save to OUT; a refused file names its\n"
    "                     line and the reason, and nothing is saved. --list prints every\n"
    "                     rename; names that a spreadsheet probably changed are always told\n"
    "  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]\n"
    "                     put the channels of FILE into the order of REFERENCE (a database or\n"
    "                     an order list) and save to OUT: matched channels first, in the\n"
    "                     reference's order, with its favourite groups and parental locks\n"
    "                     (--names: its names too); prints how many matched\n"
    "  export-order FILE OUT\n"
    "                     the order of FILE as an order list (UTF-8 text)\n"
    "\n"
    "OUT may be - for standard output (export, dump, export-csv and export-order).\n"
    "\n"
    "Options of the commands that save (convert, new, dedupe, delete, merge, import-csv,\n"
    "import-scan, import-satxml, apply-order):\n"
    "  --backup=off       replace OUT without a backup (the default)\n"
    "  --backup=one       keep the old OUT as OUT.bak\n"
    "  --backup=N         keep up to N backups: OUT.bak the newest, then OUT.1.bak, OUT.2.bak, ...\n"
    "A backup that cannot be made leaves OUT as it was, and nothing is saved.\n"
    "\n"
    "Names are read and written in the character set that their file declares; the\n"
    "system language (LC_ALL, LC_MESSAGES or LANG) gives the set of a new database and\n"
    "of a file that declares none, as in the editor.\n");

// The help text in the user's language.
std::string usage() {
    // Each piece is translated on its own and joined. The print piece sits between head and tail
    // only when the print command is built.
    std::string text = TavrinoTr("Cli", kUsageHead);
#ifdef TAVRINO_CLI_PRINT
    text += TavrinoTr("Cli", kUsagePrint);
#endif
    return text + TavrinoTr("Cli", kUsageTail);
}

// Prints the program's message, then the technical reason on the next line, and gives exit code 1.
int fail(const std::string& message, const std::string& reason) {
    std::cerr << message << "\n" << reason << "\n";
    return kExitFailed;
}

// Opens a database for reading; prints the program's message on failure.
bool openDatabase(CTavrinoDoc& doc, const std::string& path) { return OpenForReading(doc, path); }

// Name bytes as text for a terminal: printable ASCII as it is, other bytes as \xNN.
std::string printable(const char* bytes, size_t size) {
    std::string out;
    // The loop stops at the first null byte or at `size`, whichever comes first, so a field filled
    // to its end without a terminator is never read past.
    for (size_t i = 0; i < size && bytes[i] != 0; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Only bytes from space (0x20) to tilde (0x7E) pass through. For example, byte 0xE9 prints
        // as \xE9 and a tab prints as \x09.
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char escaped[8];
            // The escape is four characters plus the terminator, which fits the 8-byte buffer.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

int commandInfo(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    // `args[0]` exists because main has already checked the argument count.
    if (!openDatabase(doc, args[0])) return kExitFailed;
    const SDX_HEADER& h = doc.stSdxHeader;
    // The set the names were read in and a save would mark them with: the file's own, or the
    // system language's for a file whose names carry no code.
    const int code = doc.CurrentCharTableCode();
    // A declared character table of 0 means the file names none. The code shown is then the system
    // language's, as CurrentCharTableCode returns it.
    std::cout << "file: " << args[0] << "\n"
              << "layout: " << (doc.IsPackedLayout() ? "packed" : "raw") << "\n"
              << "character set: " << CharsetOfCharTable(code) << " (code " << code
              << (doc.nDeclaredCharTable != 0 ? ", declared by the file" : ", the system language's: the file declares none")
              << ")\n"
              << "type text: " << printable(h.acTypeText, sizeof h.acTypeText) << "\n"
              << "payload bytes: " << h.uiOriginalSize << "\n"
              << "compressed bytes: " << h.uiCompressedSize << "\n"
              << "satellites: " << h.sSatNumber << " (record size " << h.sSatSize << ")\n"
              << "transponders: " << h.sTPNumber << " (record size " << h.sTPSize << ")\n"
              << "TV programs: " << h.sTVNumber << "\n"
              << "radio programs: " << h.sRadioNumber << " (program record size " << h.sProgramSize << ")\n"
              << "receiver settings bytes: " << h.sBoxInfoSize << "\n"
              << "watch record bytes: " << h.sWatchSize << "\n"
              << "favourite lists: " << h.sFavNumber << " (record size " << h.sFavSize << ")\n"
              << "favourite groups:\n";
    // Favourite groups are numbered from 1 in the output. Their names come from the receiver
    // settings, their sizes from the favourite list records.
    for (int g = 0; g < kFavGroupCount; ++g) {
        const FAV_LIST_STRUCT& list = doc.astFavList[g];
        std::cout << "  FAV" << g + 1 << " \"" << printable(doc.stBoxInfo.aucFavReName[g], kFavNameLength)
                  << "\": " << list.sTVFav << " TV, " << list.sRadioFav << " radio\n";
    }
    return kExitOk;
}

int commandExport(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    if (!openDatabase(doc, args[0])) return kExitFailed;
    // The result of writing the export text is returned as the exit code.
    return WriteTextOutput(args[1], BuildExportText(doc));
}

int commandDump(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    if (!openDatabase(doc, args[0])) return kExitFailed;
    return WriteTextOutput(args[1], BuildBoxInfoDump(doc.stBoxInfo));
}

// The backups a save keeps (--backup); none unless asked for, as a shell tool replaces
// what it is told to.
BackupOptions g_backup;

// --backup=off, one, or a count of numbered backups from 1 to 99.
std::optional<BackupOptions> parseBackupOption(const std::string& value) {
    // "off" and "one" are matched exactly and take no count.
    if (value == "off") return BackupOptions{BackupMode::Off};
    if (value == "one") return BackupOptions{BackupMode::One};
    // Only one or two digits are accepted, so std::stoi cannot throw and the value stays at or
    // below 99. For example, "05" gives 5, while "0", "100" and "2x" are refused.
    if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int count = std::stoi(value);
    // The count must also lie between 1 and kMaxBackupCount.
    if (count < 1 || count > kMaxBackupCount) return std::nullopt;
    return BackupOptions{BackupMode::Numbered, count};
}

int saveTo(CTavrinoDoc& doc, const std::string& path) {
    // The save writes to the document's path, so setting it to OUT first sends the save there, and
    // the file that was opened is left as it was.
    doc.strSdxPath = path;
    // The backups kept are those main set in g_backup before running the command. A failed save
    // prints the save message and the document's last error.
    return doc.SaveDatabase(g_backup) == SaveResult::Ok ? kExitOk : fail(TavrinoTr("Messages", kMsgCannotSaveFile), doc.strLastError);
}

int commandConvert(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    if (!openDatabase(doc, args[0])) return kExitFailed;
    return saveTo(doc, args[1]);
}

int commandNew(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    // The save goes to the path the document holds after NewDatabase, rather than to `args[0]`
    // directly.
    doc.NewDatabase(args[0]);
    return saveTo(doc, doc.strSdxPath);
}

int commandSort(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    std::vector<std::string> positional;
    TableKind table = TableKind::TV;
    // --radio may stand anywhere. Every other argument is positional.
    for (const std::string& arg : args) {
        if (arg == "--radio") table = TableKind::Radio;
        else positional.push_back(arg);
    }
    const struct {
        const char* name;
        ChannelSort sort;
    } kinds[] = {{"az", ChannelSort::NameAToZ}, {"za", ChannelSort::NameZToA}, {"tp", ChannelSort::Transponder},
                 {"sat", ChannelSort::Satellite}};
    // KIND is looked up only when there are exactly three positionals. Any other count gives the
    // same usage error as an unknown KIND, so "sort FILE az OUT --radio" passes and "sort FILE az
    // OUT X" does not.
    const auto kind = positional.size() == 3 ? std::find_if(std::begin(kinds), std::end(kinds),
                                                             [&](const auto& k) { return positional[1] == k.name; })
                                             : std::end(kinds);
    if (kind == std::end(kinds)) {
        std::cerr << TavrinoTr("Cli", "tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT") << "\n\n" << usage();
        return kExitUsage;
    }
    // The database is opened only after the arguments are checked, so a usage error never reads a
    // file.
    if (!openDatabase(doc, positional[0])) return kExitFailed;
    // The name sorts work on what a listing shows: here every program of the table.
    SortChannels(doc, table, {ListKind::All, -1}, kind->sort);
    return saveTo(doc, positional[2]);
}

// dedupe and delete: the clean-up tools, deleting what they find.
int commandCleanup(CTavrinoDoc& doc, const std::vector<std::string>& args, bool byCriteria) {
    CleanupRequest request;
    std::string error;
    // One request type serves both commands. The delete parser reads criteria, the dedupe parser
    // reads the --names switch.
    if (!(byCriteria ? ParseDeleteArguments(args, request, error) : ParseDedupeArguments(args, request, error))) {
        std::cerr << "tavrino-cli " << (byCriteria ? "delete" : "dedupe") << ": " << error << "\n\n" << usage();
        return kExitUsage;
    }
    // The request, not the argument order, names the input and output files.
    if (!openDatabase(doc, request.file)) return kExitFailed;
    // The report of what was deleted goes to standard output before the save.
    RunCleanup(doc, request, std::cout);
    return saveTo(doc, request.out);
}

int commandDemo(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    // Like new, the demo build leaves the output path in the document, and the save goes there.
    BuildDemoDatabase(doc, args[0]);
    return saveTo(doc, doc.strSdxPath);
}

// One entry per command. main accepts between `argumentCount` and `argumentCount +
// optionalArguments` arguments once every --backup= option is removed, and calls `run` with a new
// document.
struct Command {
    const char* name;
    size_t argumentCount;
    std::function<int(CTavrinoDoc&, const std::vector<std::string>&)> run;
    size_t optionalArguments = 0;   // arguments that may follow the required ones
    bool saves = false;             // takes --backup
};

}  // namespace

int main(int argc, char** argv) {
#ifdef TAVRINO_CLI_TRANSLATIONS
    // Messages in the language of the system (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); what
    // scripts read (exports, dumps, compare lines) stays as it is.
    static QTranslator translator;
    // The translator is loaded before the command table is built, and the core's texts are
    // switched to it too. The static storage keeps it alive until the program ends.
    if (LoadTavrinoTranslation(translator, QLocale::system())) TranslateCoreTextsWith(translator);
#endif
    // The large optional counts of delete (64) and merge (256) only bound how many criteria or
    // options may follow. Those commands' own parsers check the arguments themselves.
    std::vector<Command> commands = {
        {"info", 1, commandInfo},       {"export", 2, commandExport}, {"dump", 2, commandDump},
        {"convert", 2, commandConvert, 0, true}, {"new", 1, commandNew, 0, true},
        {"sort", 3, commandSort, 1},
        {"demo", 1, commandDemo},
        {"dedupe", 2, [](CTavrinoDoc& doc, const auto& args) { return commandCleanup(doc, args, false); }, 1, true},
        {"delete", 4, [](CTavrinoDoc& doc, const auto& args) { return commandCleanup(doc, args, true); }, 64, true},
        {"compare", 2, CommandCompare},
        {"merge", 3, [](CTavrinoDoc& doc, const auto& args) { return CommandMerge(doc, args, g_backup); }, 256, true},
        {"export-csv", 2, CommandExportCsv, 1},
        {"import-csv", 3, [](CTavrinoDoc& doc, const auto& args) { return CommandImportCsv(doc, args, g_backup); }, 2, true},
        {"apply-order", 3, [](CTavrinoDoc& doc, const auto& args) { return CommandApplyOrder(doc, args, g_backup); }, 5, true},
        {"export-order", 2, CommandExportOrder},
#ifdef TAVRINO_CLI_PRINT
        {"print", 3, CommandPrint, 1},
#endif
    };
    // The imports of satellite and transponder lists, one runner for them all.
    for (const CliImport& import : CliImports()) {
        const auto run = [&import](CTavrinoDoc& doc, const auto& args) {
            return RunImportCommand(import, doc, args, g_backup);
        };
        // Each import takes three arguments, plus kImportExtraArguments when it has options. It
        // takes --backup when its `saves` is set.
        commands.push_back({import.name, 3, run, import.options ? kImportExtraArguments : 0, import.saves});
    }
    // Help is recognised only as the first argument. It goes to standard output with exit 0, while
    // a missing command prints the help to standard error with exit 2.
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << usage();
        return kExitOk;
    }
    if (argc < 2) {
        std::cerr << usage();
        return kExitUsage;
    }
    // `args` holds everything after the command name.
    std::vector<std::string> args(argv + 2, argv + argc);
    std::optional<std::string> backupValue;
    // Every --backup= argument is removed wherever it stands, before the count is checked. When it
    // is given more than once, the last value wins.
    std::erase_if(args, [&](const std::string& arg) {
        if (!arg.starts_with("--backup=")) return false;
        backupValue = arg.substr(std::strlen("--backup="));
        return true;
    });
    for (const Command& command : commands) {
        // The first entry whose name equals the command is run, and the loop returns either way.
        if (command.name != std::string(argv[1])) continue;
        if (backupValue) {
            // A command that does not save yields no options here, so it is refused the same way
            // as a bad value.
            const std::optional<BackupOptions> backup = command.saves ? parseBackupOption(*backupValue) : std::nullopt;
            if (!backup) {
                std::cerr << "tavrino-cli " << command.name << ": "
                          << (command.saves ? TavrinoTr("Cli", "--backup takes off, one or a count from 1 to 99")
                                            : TavrinoTr("Cli", "--backup applies to the commands that save"))
                          << "\n\n" << usage();
                return kExitUsage;
            }
            // Without a --backup argument, g_backup keeps its default.
            g_backup = *backup;
        }
        // The count excludes --backup. For example, sort takes 3 or 4 arguments: FILE KIND OUT,
        // and optionally --radio.
        if (args.size() < command.argumentCount || args.size() > command.argumentCount + command.optionalArguments) {
            std::cerr << "tavrino-cli " << command.name << ": " << TavrinoTr("Cli", "wrong number of arguments") << "\n\n" << usage();
            return kExitUsage;
        }
        // Each run gets its own new, empty document. The command opens or builds its database in
        // it.
        auto doc = std::make_unique<CTavrinoDoc>();
        return command.run(*doc, args);
    }
    // Any name that matched no entry ends here, with the help and exit 2.
    std::cerr << "tavrino-cli: " << FillIn(TavrinoTr("Cli", "unknown command \"%1\""), {argv[1]}) << "\n\n" << usage();
    return kExitUsage;
}
