// Reading the include graph of the sources, for the tests of the program's structure: which
// files a file includes, a circle in a graph, and what a node reaches.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace include_graph {

// The names in the quoted includes of a file ("sdx_file.h", "channels/tavrino_view.h").
inline std::vector<std::string> includesOf(const std::filesystem::path& file) {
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

// Each node and the nodes it includes.
using Graph = std::map<std::string, std::set<std::string>>;

// A circle of the graph as "a -> b -> a", or empty when there is none.
inline std::string findCircle(const Graph& graph) {
    enum class Mark { None, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string circle;
    auto visit = [&](auto&& self, const std::string& node) -> bool {
        marks[node] = Mark::OnPath;
        path.push_back(node);
        const auto found = graph.find(node);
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
        marks[node] = Mark::Done;
        return false;
    };
    for (const auto& [node, targets] : graph)
        if (marks[node] == Mark::None && visit(visit, node)) break;
    return circle;
}

// Every node that `node` reaches through its includes.
inline std::set<std::string> reachable(const Graph& graph, const std::string& node) {
    std::set<std::string> seen;
    std::vector<std::string> pending{node};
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

}  // namespace include_graph
