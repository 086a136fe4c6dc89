// tavrino-cli: the channel database from a shell, on the same core as the editor.
//
// Exit codes: 0 success, 1 a file refused or not written (the program's message on standard
// error, then the technical reason), 2 a usage error.

#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "channel_export.h"
#include "demo_database.h"
#include "file_io.h"
#include "name_bytes.h"
#include "settings_dump.h"
#include "tavrino_doc.h"
#ifdef TAVRINO_CLI_PRINT
#include "print_command.h"
#endif

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr char kUsage[] =
    "Usage: tavrino-cli COMMAND ARGS\n"
    "\n"
    "Commands:\n"
    "  info FILE          layout, character set, header counts and sizes, favourite list sizes\n"
    "  export FILE OUT    the channel list text as File > Export TXT writes it\n"
    "  dump FILE OUT      the receiver settings dump as \"log.txt\" holds it\n"
    "  convert IN OUT     open IN (cleaning names, rebuilding favourites) and save it to OUT\n"
    "  new OUT            a new database as File > New creates it\n"
    "  demo OUT           a demo database to try the editor on: satellites, transponders,\n"
    "                     channels and favourite groups (names in the system language's set)\n"
#ifdef TAVRINO_CLI_PRINT
    "  print FILE list OUT.pdf [--radio]\n"
    "                     the whole TV (or radio) channel list as the editor prints it\n"
    "  print FILE tree OUT.pdf\n"
    "                     the tree with every node expanded as the editor prints it\n"
#endif
    "\n"
    "OUT may be - for standard output (export and dump).\n"
    "\n"
    "Names are read and written in the character set of the system language\n"
    "(LC_ALL, LC_MESSAGES or LANG), as in the editor.\n";

int fail(const std::string& message, const std::string& reason) {
    std::cerr << message << "\n" << reason << "\n";
    return kExitFailed;
}

// Opens a database for reading; prints the program's message on failure.
bool openDatabase(CTavrinoDoc& doc, const std::string& path) {
    const OpenResult result = doc.OpenDatabase(path, {.writeSettingsDump = false, .requireWritable = false});
    if (result == OpenResult::Ok) return true;
    fail(result == OpenResult::CannotOpen ? kMsgCannotOpenFile : kMsgNotCorrectFile, doc.strLastError);
    return false;
}

int writeText(const std::string& out, const std::string& text) {
    if (out == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? kExitOk : fail("Can not write the output!", "standard output");
    }
    std::string error;
    return WriteTextFile(out, text, error) ? kExitOk : fail("Can not write the output!", error);
}

// Name bytes as text for a terminal: printable ASCII as it is, other bytes as \xNN.
std::string printable(const char* bytes, size_t size) {
    std::string out;
    for (size_t i = 0; i < size && bytes[i] != 0; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

int commandInfo(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    if (!openDatabase(doc, args[0])) return kExitFailed;
    const SDX_HEADER& h = doc.stSdxHeader;
    // The set the names were cleaned in and a save would mark them with.
    const int code = doc.CurrentCharTableCode();
    std::cout << "file: " << args[0] << "\n"
              << "layout: " << (doc.IsPackedLayout() ? "packed" : "raw") << "\n"
              << "character set: " << CharsetOfCharTable(code) << " (code " << code << ")\n"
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
    for (int g = 0; g < kFavGroupCount; ++g) {
        const FAV_LIST_STRUCT& list = doc.astFavList[g];
        std::cout << "  FAV" << g + 1 << " \"" << printable(doc.stBoxInfo.aucFavReName[g], kFavNameLength)
                  << "\": " << list.sTVFav << " TV, " << list.sRadioFav << " radio\n";
    }
    return kExitOk;
}

int commandExport(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    if (!openDatabase(doc, args[0])) return kExitFailed;
    return writeText(args[1], BuildExportText(doc));
}

int commandDump(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    if (!openDatabase(doc, args[0])) return kExitFailed;
    return writeText(args[1], BuildBoxInfoDump(doc.stBoxInfo));
}

int saveTo(CTavrinoDoc& doc, const std::string& path) {
    doc.strSdxPath = path;
    return doc.SaveSdxFile() ? kExitOk : fail(kMsgCannotSaveFile, doc.strLastError);
}

int commandConvert(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    if (!openDatabase(doc, args[0])) return kExitFailed;
    return saveTo(doc, args[1]);
}

int commandNew(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    doc.NewDatabase(args[0]);
    return saveTo(doc, doc.strSdxPath);
}

int commandDemo(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    BuildDemoDatabase(doc, args[0]);
    return saveTo(doc, doc.strSdxPath);
}

struct Command {
    const char* name;
    size_t argumentCount;
    std::function<int(CTavrinoDoc&, const std::vector<std::string>&)> run;
    size_t optionalArguments = 0;   // arguments that may follow the required ones
};

}  // namespace

int main(int argc, char** argv) {
    const Command commands[] = {
        {"info", 1, commandInfo},       {"export", 2, commandExport}, {"dump", 2, commandDump},
        {"convert", 2, commandConvert}, {"new", 1, commandNew},       {"demo", 1, commandDemo},
#ifdef TAVRINO_CLI_PRINT
        {"print", 3, CommandPrint, 1},
#endif
    };
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (argc < 2) {
        std::cerr << kUsage;
        return kExitUsage;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& command : commands) {
        if (command.name != std::string(argv[1])) continue;
        if (args.size() < command.argumentCount || args.size() > command.argumentCount + command.optionalArguments) {
            std::cerr << "tavrino-cli " << command.name << ": wrong number of arguments\n\n" << kUsage;
            return kExitUsage;
        }
        auto doc = std::make_unique<CTavrinoDoc>();
        return command.run(*doc, args);
    }
    std::cerr << "tavrino-cli: unknown command \"" << argv[1] << "\"\n\n" << kUsage;
    return kExitUsage;
}
