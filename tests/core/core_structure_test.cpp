// The structure of the core library, read from its sources: the files include each other
// without a circle and include nothing outside the core; the file format, the table
// operations and the undo machinery sit below the document and do not know it; and the
// document header pulls in no undo machinery, so that the window files that include it do not
// compile the history with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kCore = fs::path(TAVRINO_SOURCE_DIR) / "core";

// The names in the quoted includes of a file ("sdx_file.h").
std::vector<std::string> includesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        // #include "name", blanks allowed around the '#'.
        const size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#') continue;
        const size_t word = line.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
        const size_t open = line.find_first_not_of(" \t", word + 7);
        if (open == std::string::npos || line[open] != '"') continue;
        const size_t close = line.find('"', open + 1);
        if (close != std::string::npos) names.push_back(line.substr(open + 1, close - open - 1));
    }
    return names;
}

// The core's files by module, a header and its source file being one module ("sdx_file" for
// sdx_file.h and sdx_file.cpp), and what each module includes, itself left out.
using Graph = std::map<std::string, std::set<std::string>>;

Graph coreGraph() {
    Graph graph;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCore)) {
        const fs::path file = entry.path();
        if (file.extension() != ".h" && file.extension() != ".cpp") continue;
        const std::string module = file.stem().string();
        std::set<std::string>& targets = graph[module];
        for (const std::string& name : includesOf(file))
            if (fs::path(name).stem() != module) targets.insert(fs::path(name).stem().string());
    }
    return graph;
}

// A circle of the graph as "a -> b -> a", or empty when there is none.
std::string findCircle(const Graph& graph) {
    enum class Mark { None, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string circle;
    auto visit = [&](auto&& self, const std::string& module) -> bool {
        marks[module] = Mark::OnPath;
        path.push_back(module);
        const auto found = graph.find(module);
        if (found != graph.end()) {
            for (const std::string& next : found->second) {
                if (marks[next] == Mark::OnPath) {
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                        circle += *it + " -> ";
                    circle += next;
                    return true;
                }
                if (marks[next] == Mark::None && self(self, next)) return true;
            }
        }
        path.pop_back();
        marks[module] = Mark::Done;
        return false;
    };
    for (const auto& [module, targets] : graph)
        if (marks[module] == Mark::None && visit(visit, module)) break;
    return circle;
}

// Every module that `module` reaches through its includes.
std::set<std::string> reachable(const Graph& graph, const std::string& module) {
    std::set<std::string> seen;
    std::vector<std::string> pending{module};
    while (!pending.empty()) {
        const std::string next = pending.back();
        pending.pop_back();
        const auto found = graph.find(next);
        if (found == graph.end()) continue;
        for (const std::string& target : found->second)
            if (seen.insert(target).second) pending.push_back(target);
    }
    return seen;
}

// Every header that `header` pulls in, directly or through other headers.
std::set<std::string> headersPulledIn(const std::string& header) {
    std::set<std::string> seen;
    std::vector<std::string> pending{header};
    while (!pending.empty()) {
        const std::string next = pending.back();
        pending.pop_back();
        if (!fs::exists(kCore / next)) continue;
        for (const std::string& name : includesOf(kCore / next))
            if (seen.insert(name).second) pending.push_back(name);
    }
    return seen;
}

TEST(CoreStructure, TheFilesIncludeEachOtherWithoutACircle) {
    const Graph graph = coreGraph();
    // The graph is read as it should be: the document stands on the reader and writer.
    ASSERT_TRUE(graph.at("tavrino_doc").count("sdx_file"));
    EXPECT_EQ(findCircle(graph), "");
    // The search does see a circle.
    EXPECT_EQ(findCircle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}), "b -> c -> b");
}

TEST(CoreStructure, TheCoreIncludesNothingOutsideIt) {
    for (const auto& [module, targets] : coreGraph())
        for (const std::string& target : targets)
            EXPECT_TRUE(fs::exists(kCore / (target + ".h"))) << module << " includes " << target;
}

TEST(CoreStructure, TheFileFormatTableOperationsAndHistoryDoNotKnowTheDocument) {
    const Graph graph = coreGraph();
    for (const char* module :
         {"database_tables", "sdx_file", "favourites", "settings_dump", "edit_step", "edit_history"}) {
        SCOPED_TRACE(module);
        ASSERT_TRUE(graph.count(module));
        EXPECT_FALSE(reachable(graph, module).count("tavrino_doc"));
    }
}

TEST(CoreStructure, TheDocumentHeaderPullsInNoUndoMachinery) {
    const std::set<std::string> pulledIn = headersPulledIn("tavrino_doc.h");
    ASSERT_TRUE(pulledIn.count("database_tables.h"));
    for (const char* header : {"edit_history.h", "edit_step.h", "edit_transaction.h", "table_change.h"})
        EXPECT_FALSE(pulledIn.count(header)) << header;
}

}  // namespace
