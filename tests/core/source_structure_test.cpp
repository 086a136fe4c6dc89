// The structure of the whole program, read from its sources: no two files and no two folders
// of src/ include each other, and every include runs down the layers. The core knows no Qt
// and no front end, and its rooms stand on one another in one order (kCoreRooms); the
// translation files know only the core; the printed pages (gui/printing) know only the core;
// the editor's shared parts (gui/common) know no feature folder; no feature folder knows the
// main window (gui/shell), which wires them; the command-line tool knows the core, the
// translation files and the printed pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "include_graph.h"

namespace {

namespace fs = std::filesystem;
using include_graph::findCircle;
using include_graph::Graph;
using include_graph::includesOf;

const fs::path kSource = fs::path(TAVRINO_SOURCE_DIR);

// The core's rooms from the bottom up: a room includes only the rooms before it.
const std::vector<std::string> kCoreRooms = {"core/base",     "core/records", "core/names",   "core/format",
                                             "core/document", "core/listing", "core/edits",   "core/imports",
                                             "core/exchange", "core/compare"};

bool isCore(const std::string& folder) { return folder == "core" || folder.rfind("core/", 0) == 0; }
int roomIndex(const std::string& folder) {
    return int(std::find(kCoreRooms.begin(), kCoreRooms.end(), folder) - kCoreRooms.begin());
}

// A file's module, relative to src/ without its extension ("gui/channels/tavrino_view"), and
// its folder ("gui/channels"; "core/format", "cli", "app", "translation").
std::string moduleOf(const fs::path& file) {
    return fs::relative(file, kSource).replace_extension().generic_string();
}
std::string folderOf(const std::string& module) { return fs::path(module).parent_path().generic_string(); }

// The file an include names: beside the including file, or under one of the include folders
// of the build (src for the core, gui, cli, translation). Empty for a system or library header.
fs::path resolve(const fs::path& from, const std::string& name) {
    for (const fs::path& base :
         {from.parent_path(), kSource, kSource / "gui", kSource / "cli", kSource / "translation"})
        if (fs::exists(base / name)) return fs::canonical(base / name);
    return {};
}

struct Sources {
    Graph modules;   // module -> the modules it includes, itself left out
    Graph folders;   // folder -> the other folders it includes
    std::vector<std::string> qtIncludes;   // "module: <QString>" for every Qt header
};

const Sources& sources() {
    static const Sources read = [] {
        Sources s;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource)) {
            const fs::path file = entry.path();
            if (file.extension() != ".h" && file.extension() != ".cpp") continue;
            const std::string module = moduleOf(fs::canonical(file));
            s.modules[module];
            s.folders[folderOf(module)];
            for (const std::string& name : includesOf(file)) {
                const fs::path target = resolve(file, name);
                if (target.empty()) continue;
                const std::string targetModule = moduleOf(target);
                if (targetModule != module) s.modules[module].insert(targetModule);
                if (folderOf(targetModule) != folderOf(module)) s.folders[folderOf(module)].insert(folderOf(targetModule));
            }
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);)
                if (line.rfind("#include <Q", 0) == 0) s.qtIncludes.push_back(module + ": " + line);
        }
        return s;
    }();
    return read;
}

bool isFeatureFolder(const std::string& folder) {
    return folder.rfind("gui/", 0) == 0 && folder != "gui/common" && folder != "gui/shell" &&
           folder != "gui/printing";
}

// Whether a file of folder `from` may include a file of folder `to` (another folder).
bool mayInclude(const std::string& from, const std::string& to) {
    if (isCore(from)) return isCore(to) && roomIndex(to) < roomIndex(from);
    if (isCore(to)) return true;
    if (to == "app") return false;
    if (from == "translation") return false;
    if (from == "gui/printing") return false;
    if (from == "cli") return to == "gui/printing" || to == "translation";
    if (from == "gui/common") return to == "gui/printing";
    if (isFeatureFolder(from)) return to != "gui/shell" && to != "cli";
    if (from == "gui/shell") return to != "cli";
    return true;   // app
}

TEST(SourceStructure, TheGraphIsReadWithItsFolders) {
    const Sources& s = sources();
    ASSERT_TRUE(s.modules.count("gui/shell/main_frame"));
    EXPECT_TRUE(s.modules.at("gui/shell/main_frame").count("gui/channels/tavrino_view"));
    EXPECT_TRUE(s.modules.at("gui/channels/tavrino_view").count("core/document/tavrino_doc"));
    EXPECT_TRUE(s.modules.at("translation/translation_files").count("core/base/translate"));
    EXPECT_TRUE(s.folders.at("gui/shell").count("gui/tree"));
    EXPECT_TRUE(s.folders.count("gui/common"));
}

TEST(SourceStructure, NoTwoFilesIncludeEachOther) { EXPECT_EQ(findCircle(sources().modules), ""); }

TEST(SourceStructure, NoTwoFoldersIncludeEachOther) { EXPECT_EQ(findCircle(sources().folders), ""); }

TEST(SourceStructure, IncludesRunDownTheLayers) {
    for (const auto& [folder, targets] : sources().folders)
        for (const std::string& target : targets)
            EXPECT_TRUE(mayInclude(folder, target)) << folder << " includes " << target;
}

TEST(SourceStructure, EveryCoreFileIsInARoom) {
    for (const auto& [folder, targets] : sources().folders)
        if (isCore(folder)) EXPECT_LT(roomIndex(folder), int(kCoreRooms.size())) << folder << " is no room of the core";
    EXPECT_FALSE(mayInclude("core/base", "core/records"));   // the order is read as it stands
    EXPECT_TRUE(mayInclude("core/compare", "core/base"));
}

TEST(SourceStructure, TheCoreKnowsNoQt) {
    for (const std::string& include : sources().qtIncludes)
        EXPECT_NE(include.rfind("core/", 0), 0u) << include;
}

}  // namespace
