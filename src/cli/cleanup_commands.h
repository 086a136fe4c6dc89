// tavrino-cli dedupe and delete: the clean-up tools of the editor, deleting what they find.
//
//   dedupe FILE OUT [--names]         duplicates: the same service id on the same transponder,
//                                     or with --names the same name on the same transponder
//   delete FILE --where WORD... OUT   the channels that meet every criterion WORD
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/edits/channel_cleanup.h"

class CTavrinoDoc;

struct CleanupRequest {
    std::string file;
    std::string out;
    bool byCriteria = false;                  // delete; else dedupe
    DuplicateKind kind = DuplicateKind::ServiceId;
    ChannelCriteria criteria;
};

// The arguments after the command's name. False, with the reason in `error`, for arguments
// that do not fit (a usage error).
bool ParseDedupeArguments(const std::vector<std::string>& args, CleanupRequest& request, std::string& error);
bool ParseDeleteArguments(const std::vector<std::string>& args, CleanupRequest& request, std::string& error);

// Deletes what the request names from the open database (one step) and prints how many
// programs of each table went.
void RunCleanup(CTavrinoDoc& doc, const CleanupRequest& request, std::ostream& out);
