// The channel list's listings without a window: which programs of the current table (TV or
// radio) each tree selection lists and in which order, the 35 columns and the text of each
// cell. A listing returns its row map: entry r is the table index of the program in row r.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/records.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

inline constexpr int kChannelColumnCount = 35;
inline constexpr int kFirstFavColumn = 9;   // column 9 + n shows favourite group n

// The default widths of the 35 columns, in pixels.
inline constexpr std::array<int, kChannelColumnCount> kDefaultColumnWidths = {
    45, 100, 55, 50, 70, 70, 60, 60, 60,                                            // Index .. TXT PID
    80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80,  // FAV1 ..
    80, 80, 80, 80, 80, 80};                                                         // .. FAV26
void GetDefaultColumnWidths(int anWidth[kChannelColumnCount]);

// The built-in title of column nColumn (0 to 34): "Index" ... "TXT PID", then "FAV1" to "FAV26".
std::string BuiltInColumnTitle(int nColumn);
// The column titles. The favourite columns show the group names of stBoxInfo (bytes as
// stored, for NameToUtf8) while a database is loaded, and "FAV1" to "FAV26" otherwise.
std::vector<std::string> ChannelColumnTitles(const CTavrinoDoc& doc);

// The current table: TV or radio, and its live count (never negative).
const PROGRAM_STRUCT* ProgramTable(const CTavrinoDoc& doc, TableKind kind);
int ProgramCount(const CTavrinoDoc& doc, TableKind kind);

// Satellite index of program nProgram of the current table: the first transponder with the
// program's id decides (below 200: that index; 254: ucTerrSatPos; 253: ucCableSatPos; any
// other value: the search goes on); -1 when none does.
int GetProgramSatellite(const CTavrinoDoc& doc, TableKind kind, int nProgram);

// The same decision for every transponder id at once (kTPIdRange entries, -1 for none), in
// one pass over the transponder table.
std::vector<int> TransponderIdSatellites(const CTavrinoDoc& doc);

// What the channel list shows: every program, the programs of one satellite (index: its
// position), of one transponder (index: its id) or of one favourite group (index: 0-25).
enum class ListKind { None = -1, All = 0, Satellite = 1, Transponder = 2, Favourite = 3 };
struct ChannelListing {
    ListKind kind = ListKind::None;
    int index = -1;
    bool operator==(const ChannelListing&) const = default;
};

// The rows of a listing of the current table; none for ListKind::None.
std::vector<int> ListChannels(const CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing);

// The listings. Each returns no rows while no database is loaded (bDataLoaded 0).
//  all:         every program, in table order;
//  satellite:   the programs whose satellite (GetProgramSatellite) is nSatellite, in table order;
//  transponder: the programs whose usTPId is nTPId, in table order;
//  favourite:   for each entry of the group of the table's kind, in entry order, every program
//               with that key and the group's bit, in table order (an entry may list several
//               programs, or none). Radio: then every other radio program with the group's bit,
//               in table order, so that each radio member is listed (the group's radio entries
//               give the order, as its TV entries do).
std::vector<int> ListAllChannels(const CTavrinoDoc& doc, TableKind kind);
std::vector<int> ListSatelliteChannels(const CTavrinoDoc& doc, TableKind kind, int nSatellite);
std::vector<int> ListTransponderChannels(const CTavrinoDoc& doc, TableKind kind, int nTPId);
std::vector<int> ListFavoriteChannels(const CTavrinoDoc& doc, TableKind kind, int nFavGroup);
// The same listing with, for each row, the position of the entry that lists it among the
// group's entries of the table's kind (-1 for a radio member without an entry).
std::vector<int> ListFavoriteChannels(const CTavrinoDoc& doc, TableKind kind, int nFavGroup,
                                      std::vector<int>& entryOfRow);

// The text of column nColumn (1 to 34) for a program, written into strText; any other column
// leaves strText unchanged and returns false. The name (column 1) is the stored bytes up to
// the NUL: convert them with NameToUtf8 for the screen.
bool FormatCell(int nColumn, const PROGRAM_STRUCT& program, std::string& strText);
std::string FormatCell(int nColumn, const PROGRAM_STRUCT& program);
