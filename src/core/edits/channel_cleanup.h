// The clean-up tools: which programs of a table repeat an earlier one, and which meet a set of
// criteria. The editor selects them (its channel commands then delete, move or group them);
// the command-line tool deletes them, in one step, as Delete Channel does.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "core/base/translate.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

// ---- duplicates ----------------------------------------------------------------------------

enum class DuplicateKind {
    ServiceId,   // the same service id on the same transponder (the same program key)
    Name,        // the same name, byte for byte, on the same transponder
};

// The positions (ascending) of the programs of the TV or radio table that
// repeat an earlier program of the table; the first of each set is not among them. Programs
// without a name are never duplicates by name.
std::vector<int> FindDuplicateChannels(const CTavrinoDoc& doc, TableKind table, DuplicateKind kind);

// ---- criteria ------------------------------------------------------------------------------

// What a program must meet to be selected: every criterion that is set (they combine with AND).
struct ChannelCriteria {
    enum class Scrambling { Any, Scrambled, Free };
    Scrambling scrambling = Scrambling::Any;   // Scrambled: "CAS" in the FTA/CAS column; Free: "FTA"
    bool locked = false;        // "Lock" in the Lock column
    bool noVideo = false;       // video PID 8191
    bool noAudio = false;       // no audio entry, or only entries with PID 8191
    bool emptyName = false;     // nothing but blanks in the name
    int satellite = -1;         // on this satellite (its table position), as its tree node lists it
    int transponderId = -1;     // on the transponder with this id
    bool noFavourite = false;   // in no favourite group (no "Yes" in the FAV columns)
    bool orphan = false;        // on a transponder id that no transponder has
    int table = -1;             // the command-line tool's choice: 0 TV only, 1 radio only, -1 both

    // No criterion set (the table choice aside).
    bool IsEmpty() const;
};

// The positions (ascending) of the programs of the TV or radio table that meet
// every criterion; none when the criteria exclude the table, or when no criterion is set.
std::vector<int> SelectChannels(const CTavrinoDoc& doc, TableKind kind, const ChannelCriteria& criteria);

// The command-line tool's words for the criteria, one at a time into `criteria`:
//   scrambled, free, locked, no-video, no-audio, empty-name, no-favourite, orphan,
//   satellite=N (N from 1, as the tree numbers the satellites), transponder=ID (the
//   transponder id, 0-7999), tv, radio (that table only; both by default).
// False, with the reason in `error`, for an unknown word or a bad number.
bool ParseChannelCriterion(std::string_view word, ChannelCriteria& criteria, std::string& error);

// ---- deleting ------------------------------------------------------------------------------

inline constexpr char kStepDeleteDuplicates[] = TAVRINO_TRANSLATE_NOOP("Messages", "Delete Duplicate Channels");
inline constexpr char kStepDeleteWhere[] = TAVRINO_TRANSLATE_NOOP("Messages", "Delete Channels by Criteria");

struct DeletedChannels {
    int tv = 0;
    int radio = 0;
};

// Deletes the duplicates of both tables, or the programs of the tables the criteria choose
// that meet them, as one step (none when nothing goes). The favourite lists lose the keys that
// no remaining program holds, as with Delete Channel.
DeletedChannels DeleteDuplicateChannels(CTavrinoDoc& doc, DuplicateKind kind);
DeletedChannels DeleteChannelsWhere(CTavrinoDoc& doc, const ChannelCriteria& criteria);
