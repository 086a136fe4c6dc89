/*
 * Turns the arguments of dedupe and delete into a CleanupRequest and runs it on the open database.
 * Each parser fills the request or puts a usage problem in `error`. RunCleanup then chooses the
 * deleting call by request.byCriteria and prints how many TV and radio channels went.
 */
#include "cleanup_commands.h"

#include <ostream>

#include "core/base/translate.h"

// --names may stand anywhere, and every other argument counts as positional, so exactly FILE and
// OUT must remain; {"a.sdx", "--names", "b.sdx"} gives kind Name, file a.sdx and out b.sdx.
bool ParseDedupeArguments(const std::vector<std::string>& args, CleanupRequest& request, std::string& error) {
    std::vector<std::string> positional;
    for (const std::string& arg : args) {
        if (arg == "--names") request.kind = DuplicateKind::Name;
        else positional.push_back(arg);
    }
    if (positional.size() != 2) {
        error = TavrinoTr("Cli", "expected FILE OUT [--names]");
        return false;
    }
    request.file = positional[0];
    request.out = positional[1];
    return true;
}

bool ParseDeleteArguments(const std::vector<std::string>& args, CleanupRequest& request, std::string& error) {
    // FILE --where WORD... OUT
    if (args.size() < 4 || args[1] != "--where") {
        error = TavrinoTr("Cli", "expected FILE --where CRITERION... OUT");
        return false;
    }
    request.byCriteria = true;
    request.file = args.front();
    request.out = args.back();
    // Every argument between --where and the last one is a criterion: {"in", "--where", "W1",
    // "W2", "out"} parses W1 and W2 (i = 2 and 3), and the first one that fails stops the parse.
    for (size_t i = 2; i + 1 < args.size(); ++i)
        if (!ParseChannelCriterion(args[i], request.criteria, error)) return false;
    // Words that only pick the table leave the criteria empty, so a delete with nothing else to
    // match is refused.
    if (request.criteria.IsEmpty()) {
        error = TavrinoTr("Cli", "tv and radio choose a table only: name at least one other criterion");
        return false;
    }
    return true;
}

void RunCleanup(CTavrinoDoc& doc, const CleanupRequest& request, std::ostream& out) {
    const DeletedChannels deleted = request.byCriteria ? DeleteChannelsWhere(doc, request.criteria)
                                                       : DeleteDuplicateChannels(doc, request.kind);
    out << FillIn(TavrinoTr("Cli", "deleted %1 TV and %2 radio channels"), {std::to_string(deleted.tv), std::to_string(deleted.radio)}) << "\n";
}
