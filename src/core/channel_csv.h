// The programs of one table (TV or radio) as CSV for a spreadsheet, and the columns that the
// import (channel_csv_import.h) reads back.
//
// The file is UTF-8 text as RFC 4180 writes it (csv_reader.h): a header row of titles, then one
// row per program in table order, lines ending in CR LF, and a field quoted when it holds a
// comma, a quote or a line break, or starts or ends with a blank. The columns, in this order:
//
//   Position        the program's place in the table when the file was written, 1 for the first
//   Name            the name, converted from the names' character set
//   Satellite       the orbital position of the program's satellite, "19.2E" or "30.0W";
//                   "DVB-T" and "DVB-C" for the terrestrial and cable pseudo-satellites
//   Satellite Name  that satellite's name (empty for the pseudo-satellites)
//   Frequency       the transponder's frequency in MHz
//   Polarisation    H, V, L or R
//   Symbol Rate     in kS/s
//   Service ID      0 to 65535
//   Video PID       as stored (8191: none)
//   Audio           the audio entries, separated by ";", each PID:language:mode: the language
//                   by its name ("English"), or its number beyond the 62 names; the mode stereo,
//                   left or right (3 for the value no mode names). With two entries or more,
//                   "*" marks the default one: "*101:English:stereo;102:German:left"
//   PCR PID, PMT PID, Teletext PID   as stored (8191: none)
//   Scrambled       yes or no
//   Locked          yes or no
//   (26 columns)    one per favourite group, titled with the group's name exactly as it is
//                   (names may repeat or be empty): "yes" for a member, empty otherwise
//
// A transponder without a satellite leaves Satellite and Satellite Name empty; a program whose
// transponder does not exist leaves all five satellite and transponder cells empty. Numbers are
// plain decimal; a PID stored outside 0-8191 is written as the signed value it holds.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records.h"
#include "table_kind.h"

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

// The header row's titles: the fixed ones, then the favourite-group names (UTF-8).
std::vector<std::string> ChannelCsvTitles(const CTavrinoDoc& doc);

// The whole file for the programs of one table.
std::string BuildChannelCsv(const CTavrinoDoc& doc, TableKind kind);
// Writes that file to `path` (replacing a file there only once the new one is complete). False,
// with the reason in `error`, when it cannot be written.
bool WriteChannelCsvFile(const CTavrinoDoc& doc, TableKind kind, const std::string& path, std::string& error);
// Appends ".csv" unless the path already ends in it (in any case).
std::string WithCsvExtension(const std::string& path);

// ---- cells shared by the export and the import ----------------------------------------------

// The polarisation letter of a transponder's uiPolar.
char CsvPolarisationLetter(uint32_t polar);
// The audio cell of a program: its first ucAudioNumber entries (at most 32).
void AppendCsvAudioCell(std::string& out, const PROGRAM_STRUCT& program);
// The Satellite, Satellite Name, Frequency, Polarisation and Symbol Rate cells of transponder
// `index` (-1: none, all five empty), each in the form the import compares.
std::array<std::string, 5> CsvTransponderCells(const CTavrinoDoc& doc, int index);
// Appends `text` as one field, quoted when it must be.
void AppendCsvField(std::string& out, std::string_view text);
