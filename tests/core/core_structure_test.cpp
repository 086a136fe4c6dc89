// The structure of the core library, read from its sources: the files include each other
// without a circle and include nothing outside the core; the file format, the table
// operations and the undo machinery sit below the document and do not know it; and the
// document header pulls in no undo machinery, so that the window files that include it do not
// compile the history with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "include_graph.h"

namespace {

namespace fs = std::filesystem;
using include_graph::findCircle;
using include_graph::Graph;
using include_graph::includesOf;
using include_graph::reachable;

const fs::path kSource = fs::path(TAVRINO_SOURCE_DIR);
const fs::path kCore = kSource / "core";

// The core's files by module, a header and its source file being one module ("sdx_file" for
// format/sdx_file.h and format/sdx_file.cpp), and what each module includes, itself left out.
Graph coreGraph() {
    Graph graph;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kCore)) {
        const fs::path file = entry.path();
        if (file.extension() != ".h" && file.extension() != ".cpp") continue;
        const std::string module = file.stem().string();
        std::set<std::string>& targets = graph[module];
        for (const std::string& name : includesOf(file))
            if (fs::path(name).stem() != module) targets.insert(fs::path(name).stem().string());
    }
    return graph;
}

// Every header that `header` pulls in, directly or through other headers.
std::set<std::string> headersPulledIn(const std::string& header) {
    std::set<std::string> seen;
    std::vector<std::string> pending{header};
    while (!pending.empty()) {
        const std::string next = pending.back();
        pending.pop_back();
        if (!fs::exists(kSource / next)) continue;
        for (const std::string& name : includesOf(kSource / next))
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
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kCore)) {
        const fs::path file = entry.path();
        if (file.extension() != ".h" && file.extension() != ".cpp") continue;
        for (const std::string& name : includesOf(file))
            EXPECT_TRUE(name.rfind("core/", 0) == 0 && fs::exists(kSource / name)) << file << " includes " << name;
    }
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
    const std::set<std::string> pulledIn = headersPulledIn("core/document/tavrino_doc.h");
    ASSERT_TRUE(pulledIn.count("core/records/database_tables.h"));
    for (const char* header : {"core/document/edit_history.h", "core/document/edit_step.h",
                               "core/document/edit_transaction.h", "core/document/table_change.h"})
        EXPECT_FALSE(pulledIn.count(header)) << header;
}

}  // namespace
