// The columns of a channel CSV file (channel_csv.h describes the file) and the cells that both
// the export's row writer (csv_row_writer.h) and the import write or compare.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/records.h"

class CTavrinoDoc;

enum CsvColumn : int {
    kCsvPosition,
    kCsvName,
    kCsvSatellite,
    kCsvSatelliteName,
    kCsvFrequency,
    kCsvPolarisation,
    kCsvSymbolRate,
    kCsvServiceId,
    kCsvVideoPid,
    kCsvAudio,
    kCsvPcrPid,
    kCsvPmtPid,
    kCsvTeletextPid,
    kCsvScrambled,
    kCsvLocked,
    kCsvFirstFavourite,   // then one column per favourite group
};
inline constexpr int kCsvColumnCount = kCsvFirstFavourite + kFavGroupCount;

// The titles of the columns before the favourite groups.
inline constexpr std::array<const char*, kCsvFirstFavourite> kCsvColumnTitles = {
    "Position", "Name",    "Satellite", "Satellite Name", "Frequency",    "Polarisation", "Symbol Rate", "Service ID",
    "Video PID", "Audio", "PCR PID",   "PMT PID",        "Teletext PID", "Scrambled",    "Locked"};

// The cell texts of the flags.
inline constexpr char kCsvYes[] = "yes";
inline constexpr char kCsvNo[] = "no";
// The mode names of an audio entry (bits 14-15); the value 3 is written as a number.
inline constexpr std::array<const char*, 3> kCsvAudioModes = {"stereo", "left", "right"};
// Marks the default audio entry.
inline constexpr char kCsvDefaultAudioMark = '*';

// The header row's titles: the fixed ones, then the favourite-group names (UTF-8); an unnamed
// group (empty name) by its built-in title, "FAV8".
std::vector<std::string> ChannelCsvTitles(const CTavrinoDoc& doc);
// The built-in title of favourite group `group` (from 0): "FAV1" to "FAV26".
std::string CsvBuiltInGroupTitle(int group);

// ---- cells shared by the export and the import ----------------------------------------------

// The polarisation letter of a transponder's uiPolar.
char CsvPolarisationLetter(uint32_t polar);
// The Satellite and Satellite Name cells of a transponder whose uiSatIndex is `satIndex`, its
// satellite's name in the character set `charTableCode`; both empty when it names no satellite.
std::array<std::string, 2> CsvSatelliteCells(const CTavrinoDoc& doc, uint32_t satIndex, int charTableCode);
// Appends `text` as one field, quoted when it must be.
void AppendCsvField(std::string& out, std::string_view text);
// Appends `text` as one field in quotes (nothing for an empty one): the text cells, so that a
// spreadsheet's "quoted field as text" keeps them as they are.
void AppendCsvTextField(std::string& out, std::string_view text);
