// The reader and writer of SDX files over a database's tables: the file is a 64-byte header
// and one zlib stream holding the payload, whose transponders and programs are stored in a
// packed form. The reader fills the tables, the writer reads them; what the document does
// around them (the file on disk, backups, the settings dump) is in tavrino_doc.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/records.h"

struct DatabaseTables;

// ---- reading ------------------------------------------------------------------------------

// Checks the header of `file` (the whole file's bytes), stores it in db.stSdxHeader (also when
// a later check refuses the file) and inflates the payload into db.aucDataBuf. 1 when the
// file is acceptable; 0 when not, with the reason in `error`.
int ReadSdxFile(DatabaseTables& db, const std::vector<uint8_t>& file, std::string& error);
// Parses the payload that ReadSdxFile left in db.aucDataBuf into the tables and rebuilds the
// favourite lists from the favourite bits (RebuildFavLists). False, touching no table, when
// the payload does not fit the tables or runs past its end. db.nDeclaredCharTable gets the
// code in front of the group names (the name block's first, else the settings record's). The program names are cleaned as
// CleanProgramName does, each while its record is at hand (a load then touches the 6 MB of
// program tables once, not twice), in the set of `cleanNamesCode` when it is not 0, else, with
// a `fallbackCode`, in the set the file declares, or that of `fallbackCode` for a file that
// declares none; with both 0 the names stay as stored.
bool ParsePayload(DatabaseTables& db, std::string& error, int cleanNamesCode = 0, int fallbackCode = 0);

// ---- writing ------------------------------------------------------------------------------

// Builds the packed payload of the tables into db.aucDataBuf, the favourite-group names
// behind the character-table code charTableCode; returns its length (0, with the reason in
// `error`, when the header's record sizes do not fit the tables).
size_t BuildPayload(DatabaseTables& db, int charTableCode, std::string& error);
// The whole file (header and compressed payload) for the tables; the header in db is updated
// as a save updates it. False when the payload could not be built or compressed.
bool BuildSdxFile(DatabaseTables& db, int charTableCode, std::vector<uint8_t>& out, std::string& error);

// ---- record forms -------------------------------------------------------------------------

// With bUnpack 0 writes the packed form of *pRec at pBuf; with 1 fills *pRec from the packed
// form at pBuf, reading no more than nAvail bytes. Returns the number of packed bytes written
// or consumed; 0 for a null record or when the packed form would run past nAvail.
int PackTransponder(TRANSPONDER_STRUCT* pRec, uint8_t* pBuf, int bUnpack, size_t nAvail = SIZE_MAX);
int PackProgram(PROGRAM_STRUCT* pRec, uint8_t* pBuf, int bUnpack, size_t nAvail = SIZE_MAX);

// Length of the packed record at pBuf without unpacking it; 0 when it would run past nAvail.
size_t PackedTransponderLength(const uint8_t* pBuf, size_t nAvail);
size_t PackedProgramLength(const uint8_t* pBuf, size_t nAvail);

// Length of the packed form of a record held in memory.
size_t PackedLength(const TRANSPONDER_STRUCT& t);
size_t PackedLength(const PROGRAM_STRUCT& p);

// The payload of a full-capacity database: every table at its capacity in its largest
// packed form. No correct file inflates to more.
inline constexpr size_t kMaxPayloadSize =
    size_t(kSatelliteCapacity) * kSatelliteSize + size_t(kTransponderCapacity) * kPackedTransponderMax +
    2 * size_t(kProgramCapacity) * kPackedProgramMax + kBoxInfoSize + kWatchSize +
    size_t(kFavGroupCount) * kFavListSize + kFavNameBlockSize;
