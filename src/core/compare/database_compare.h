// Comparing two databases: which satellites, transponders and programs of this database the
// other one has too, and in which fields the records they share differ. Two lists of the same
// dish know a satellite by its orbital position and a transponder by its frequency and
// polarisation there, never by table positions or transponder ids, which differ from list to
// list.
//
// How records pair up (each record pairs with at most one record of the other database):
// - Satellites: the same orbital position. Several satellites at one position pair in table
//   order: the first here with the first there, the second with the second, and so on.
// - Transponders: on satellites at the same position (the terrestrial and cable
//   pseudo-satellites are positions of their own), with the same polarisation and frequencies
//   at most 2 MHz apart. Of all such candidates the nearer frequencies pair first; among
//   equally near ones the earlier transponder here, then the earlier one there. So an exact
//   frequency always wins over a neighbour, and duplicates pair in table order. A transponder
//   whose satellite index names no satellite pairs with none.
// - Programs, TV with TV and radio with radio: the same service id on paired transponders.
//   Several such programs pair in table order. A program whose transponder id no transponder
//   of its database has pairs with none.
//
// Comparing a database with itself pairs every record with itself (orphans aside).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/table_kind.h"

class CTavrinoDoc;

// The fields in which two paired records differ, as bits.
enum RecordField : uint32_t {
    kFieldName = 1u << 0,         // satellite and program name
    kFieldLnb = 1u << 1,          // LNB oscillator frequencies and the dual (universal) flag
    kField22KHz = 1u << 2,
    kField12V = 1u << 3,
    kFieldDiseqc = 1u << 4,
    kFieldMotor = 1u << 5,        // positioner
    kFieldTuner = 1u << 6,
    kFieldFrequency = 1u << 7,    // paired transponders within 2 MHz, not on the same MHz
    kFieldSymbolRate = 1u << 8,
    kFieldFec = 1u << 9,
    kFieldPids = 1u << 10,        // video, PCR, PMT and teletext PID
    kFieldAudio = 1u << 11,       // the audio entries and the default one
    kFieldScrambling = 1u << 12,  // the scramble (CA) value
    kFieldLock = 1u << 13,
    kFieldFavourites = 1u << 14,  // the favourite groups (by number)
};
// "name,lnb": the fields' names, in the order of the bits, joined by commas; "" for none.
std::string RecordFieldNames(uint32_t fields);

// How the records of one table pair with the other database's.
struct TableMatch {
    std::vector<int> hereToThere;       // per record here: the position of its pair there, or -1
    std::vector<int> thereToHere;       // per record there: its pair here, or -1
    std::vector<uint32_t> differences;  // per record here: the RecordField bits of its pair's
                                        // differences (0 when unpaired or equal)
    int onlyHere = 0;
    int onlyThere = 0;
    int different = 0;                  // pairs with a difference
};

struct DatabaseComparison {
    TableMatch satellites;
    TableMatch transponders;
    TableMatch programs[2];   // TV, radio (TableIndex)
    const TableMatch& Programs(TableKind kind) const { return programs[TableIndex(kind)]; }
};

// Pairs the records of `here` with those of `there` and notes the differences of each pair.
DatabaseComparison CompareDatabases(const CTavrinoDoc& here, const CTavrinoDoc& there);
