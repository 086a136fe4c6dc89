// Copying satellites, transponders and programs of another database into this one: the
// window's Copy to This Database (a selection of the other database, or what is dragged from
// it) and tavrino-cli merge. A copy is one step of this database's history; the other
// database is only read.
//
// What this database has already is never copied again, and no record of it changes: a record
// of the other database is "here" when it pairs with one of this database as the comparison
// pairs them (database_compare.h). What a choice brings:
// - a chosen satellite: every transponder on it, with every program on them;
// - a chosen transponder: every program on it;
// - a program that is not here: the program, appended to its table (TV or radio) with the
//   transponder id of its transponder here;
// - a transponder that is not here (chosen, or needed by a program): the transponder,
//   appended with the lowest free transponder id, on the satellite here that its own
//   satellite pairs with (the terrestrial and cable markers stay as they are);
// - a satellite that is not here (chosen, or needed by a transponder): the satellite,
//   appended; the transponders copied onto it point at its new position.
// New records keep every other byte of the other database's, and each table gets its new
// records in the other database's table order. Programs whose transponder id names no
// transponder of the other database, and transponders on no satellite of it, cannot be placed
// and are left out (the result counts them).
//
// Favourite groups: with `favourites` each copied program stays in the groups it is in there
// (by group number), and its new key is added to those groups' lists here: first in the order
// of the other database's lists, then the members those lists lack, in table order. Without,
// copied programs are in no group.
//
// Limits: every check comes first. A copy that would take a table beyond the commands' limits
// (200 satellites, 8000 transponders, 20,000 programs in the two program tables together, 400
// entries in a favourite group) changes nothing and says which. So does one that needs more
// transponder ids than are free of this database's programs (a program whose transponder is
// missing keeps its id, so that a new transponder does not take it over).
#pragma once

#include <string>
#include <vector>

#include "core/base/translate.h"
#include "core/document/orbital_position.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;
class EditTransaction;

inline constexpr char kStepCopyToThisDatabase[] = TAVRINO_TRANSLATE_NOOP("Messages", "Copy to This Database");

struct ProgramRef {
    TableKind kind;
    int index;   // position in the other database's TV or radio table
};

// What to copy: positions in the other database's tables (in any order; repeats and
// positions beyond a table's count are ignored).
struct CopyChoice {
    std::vector<int> satellites{};
    std::vector<int> transponders{};
    std::vector<ProgramRef> programs{};
    bool favourites = false;   // copied programs keep their favourite groups
};

// Every satellite, transponder and program of `other`.
CopyChoice ChooseEverything(const CTavrinoDoc& other, bool favourites);
// The satellites of `other` at any of `positions` (with all on them). `missing` gets the
// positions at which `other` has no satellite.
CopyChoice ChooseSatellitesAt(const CTavrinoDoc& other, const std::vector<OrbitalPosition>& positions, bool favourites,
                              std::vector<OrbitalPosition>* missing = nullptr);

// The limit that refused a copy.
enum class CopyLimit { None, Satellites, Transponders, TransponderIds, Programs, FavouriteGroup };

struct CopyResult {
    CopyLimit refused = CopyLimit::None;   // not None: nothing was copied
    int group = -1;                        // FavouriteGroup: the group (0-25)
    int needed = 0;                        // refused: the records the copy would add to that table
    int room = 0;                          // refused: the records the table could still take

    int satellites = 0;                    // records added
    int transponders = 0;
    int programs[2] = {0, 0};              // TV, radio (TableIndex)
    int favouriteEntries = 0;

    int satellitesHere = 0;                // chosen records that this database has already
    int transpondersHere = 0;
    int programsHere[2] = {0, 0};

    int transpondersUnplaced = 0;          // on no satellite of the other database
    int programsUnplaced[2] = {0, 0};      // on no transponder of the other database, or on one
                                           // on no satellite

    bool Refused() const { return refused != CopyLimit::None; }
    bool AddedAnything() const { return satellites + transponders + programs[0] + programs[1] > 0; }
};

// Copies what `choice` brings from `other` into the transaction's document. The work joins the
// transaction only when the copy is not refused.
CopyResult CopyFromDatabase(EditTransaction& tx, const CTavrinoDoc& other, const CopyChoice& choice);
// The same as one step named `stepText`; no step when nothing is added or the copy is refused.
CopyResult CopyFromDatabase(CTavrinoDoc& doc, const CTavrinoDoc& other, const CopyChoice& choice,
                            const char* stepText = kStepCopyToThisDatabase);

// The program's message for a refused copy: the message of the command that meets the same
// limit ("Satellites are full,can't append the satellite", "Transponder are full", "Channels
// are full,can't append", "Favor are full, can not store more favor"; kMsgNoFreeTransponderId
// for the ids).
std::string CopyRefusalMessage(const CopyResult& result);
// The technical detail: "the copy adds 12 satellites; 5 more fit (200 at most)".
std::string CopyRefusalReason(const CopyResult& result);
