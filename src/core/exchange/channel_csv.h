// The programs of one table (TV or radio) as CSV for a spreadsheet, and the columns that the
// import (channel_csv_import.h) reads back.
//
// The file is UTF-8 text as RFC 4180 writes it (csv_reader.h): a header row of titles, then one
// row per program in table order, lines ending in CR LF. Every text cell that is not empty (the
// names of programs, satellites and favourite groups, and the audio cells) is quoted, so that a
// spreadsheet's "quoted field as text" keeps it as it is; another field is quoted when it holds
// a comma, a quote or a line break, or starts or ends with a blank. The columns, in this order:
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
//                   (names may repeat), an unnamed group with its built-in title ("FAV8"):
//                   "yes" for a member, empty otherwise
//
// A transponder without a satellite leaves Satellite and Satellite Name empty; a program whose
// transponder does not exist leaves all five satellite and transponder cells empty. Numbers are
// plain decimal; a PID stored outside 0-8191 is written as the signed value it holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/csv_cells.h"
#include "core/records/records.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

// The whole file for the programs of one table.
std::string BuildChannelCsv(const CTavrinoDoc& doc, TableKind kind);
// Writes that file to `path` (replacing a file there only once the new one is complete). False,
// with the reason in `error`, when it cannot be written.
bool WriteChannelCsvFile(const CTavrinoDoc& doc, TableKind kind, const std::string& path, std::string& error);
// Appends ".csv" unless the path already ends in it (in any case).
std::string WithCsvExtension(const std::string& path);

// ---- reading cells back (the columns, and the cells written, are in csv_cells.h) -----------
//
// Blanks around a number, a flag or a part of an audio entry are allowed.

inline std::string_view TrimCsvBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Plain decimal, at most `max`; with blanks around it, ParseCsvNumberWithBlanks. (Inline, as
// the ones below: a full table has some 150,000 such cells.)
bool ParseCsvNumberWithBlanks(std::string_view text, uint32_t max, uint32_t& value);
inline bool ParseCsvNumber(std::string_view text, uint32_t max, uint32_t& value) {
    // As the export writes numbers: up to nine digits alone, which a uint32_t holds.
    if (!text.empty() && text.size() <= 9) {
        uint32_t v = 0;
        size_t i = 0;
        for (; i < text.size(); ++i) {
            const unsigned digit = unsigned(static_cast<unsigned char>(text[i])) - unsigned('0');
            if (digit > 9) break;
            v = v * 10 + digit;
        }
        if (i == text.size()) {
            if (v > max) return false;
            value = v;
            return true;
        }
    }
    return ParseCsvNumberWithBlanks(text, max, value);
}

// A PID cell: decimal with an optional minus sign (the export writes what is stored).
inline bool ParseCsvPid(std::string_view text, int& value) {
    text = TrimCsvBlanks(text);
    const bool negative = !text.empty() && text.front() == '-';
    uint32_t magnitude = 0;
    if (!ParseCsvNumber(negative ? text.substr(1) : text, 1u << 20, magnitude)) return false;
    value = negative ? -int(magnitude) : int(magnitude);
    return true;
}

// yes or no in any case; with `emptyIsNo` an empty cell too (the favourite columns).
bool ParseCsvYesNoWord(std::string_view text, bool emptyIsNo, bool& value);
inline bool ParseCsvYesNo(std::string_view text, bool emptyIsNo, bool& value) {
    // As the export writes them, first.
    if ((text.empty() && emptyIsNo) || (text.size() == 2 && text[0] == 'n' && text[1] == 'o')) {
        value = false;
        return true;
    }
    if (text.size() == 3 && text[0] == 'y' && text[1] == 'e' && text[2] == 's') {
        value = true;
        return true;
    }
    return ParseCsvYesNoWord(text, emptyIsNo, value);
}

struct CsvAudioEntry {
    uint32_t pid = 0;
    uint32_t language = 0;
    uint32_t mode = 0;
    bool operator==(const CsvAudioEntry&) const = default;
};
// An audio cell: its entries appended to `entries`, the default's index among them in
// `defaultEntry` (0 when none is marked). A language is matched in any case; empty entries
// (a ";" at the end) are passed over. False, with the reason, for anything else.
bool ParseCsvAudioCell(std::string_view text, std::vector<CsvAudioEntry>& entries, int& defaultEntry,
                       std::string& reason);
