// Display names: option-name tables and tree labels.

#include "core/names/display_names.h"

#include <cstdio>
#include <cstring>

#include "core/base/translate.h"

// These four root labels are wrapped in TAVRINO_TRANSLATE_NOOP, while the tables below are plain
// strings.
const char* const g_pszTreeRootNames[4] = {TAVRINO_TRANSLATE_NOOP("Messages", "All Services"), TAVRINO_TRANSLATE_NOOP("Messages", "Antenna"),
                                           TAVRINO_TRANSLATE_NOOP("Messages", "Channel List"), TAVRINO_TRANSLATE_NOOP("Messages", "FAV List")};

// FormatSatelliteLabel uses only entries 0 and 1, for a dual LNB.
const char* const g_pszLnbTypeNames[18] = {
    "Universal", "9750/10750", "5150/5750", "5750/5150", "Unicable A", "Unicable B",
    "Unicable C", "05150",      "05750",     "09750",     "10600",      "10700",
    "10750",     "11300",      "11475",     "User Single", "User Dual", "User define"};

// Index 7 is the last one, so tableName shows any DiSEqC value from 8 up in decimal.
const char* const g_pszDiseqcNames[8] = {"None", "LNB1", "LNB2", "LNB3", "LNB4", "Burst A", "Burst B", "Auto"};

// Only values 0 and 1 come from this table: PolarisationName handles 2 and 3 itself, and shows
// larger values in decimal.
const char* const g_pszPolarisationNames[2] = {"HOR", "VER"};

const char* const g_pszFecNames[7] = {"Auto", "1/2", "2/3", "3/4", "5/6", "7/8", "8/9"};

const char* const g_pszProviderNames[27] = {
    " Default         ", " B Kuwait        ", " B Al Khaleej    ", " B MBC           ",
    " B Quran         ", " B Drama         ", " B Kids          ", " B News          ",
    " B music         ", " B sports        ", " B Animals       ", " B Movies        ",
    " B Arabic Movies ", " B AL MAJD       ", " B JSC SPORTA    ", " B ART           ",
    " B Pehla         ", " B Show time     ", " B Abu Dhabi     ", " B CYFRA+        ",
    " B NOVA          ", " B SWISS         ", " B BISS          ", " B POLSAT        ",
    " B Sky Italia    ", " B ADULT         ", " Others          "};

const char* const g_pszLanguageNames[62] = {
    "Undefined",  "Afrikaans",  "Albanian",     "Arabic",     "Basque",    "Belarusian", "Bengali",
    "Bosnian",    "Bislama",    "Bulgarian",    "Catalan",    "Chechen",   "Chinese",    "Creoles",
    "Croatian",   "Czech",      "Danish",       "Dutch",      "English",   "Estonian",   "Finnish",
    "French",     "Georgian",   "German",       "Greek",      "Hebrew",    "Hungarian",  "Icelandic",
    "Indonesian", "Irish",      "Italian",      "Japanese",   "Kabyle",    "Kazakh",     "Korean",
    "Kurdish",    "Latvian",    "Lithuanian",   "Ltzeburgesch", "Macedonian", "Mongolian", "Norwegian",
    "Persian",    "Polish",     "Portuguese",   "Romanian",   "Russian",   "Serbian",    "Spanish",
    "Slovenia",   "Swahili",    "Swedish",      "Tatar",      "Thai",      "Tibetan",    "Turkish",
    "Ukrainian",  "Urdu",       "Uzbek",        "Vietnamese", "Philippine", "Kongo"};

const char* const g_pszOffOnAutoNames[3] = {"Off", "On", "Auto"};
const char* const g_pszDirectionNames[2] = {"East", "West"};
const char* const g_pszMotorNames[4] = {"None", "Motor", "UASAL", "SMATV"};
const char* const g_pszTunerNames[2] = {"Tuner 1", "Tuner 2"};

namespace {

// Text of a fixed-size character field up to its first NUL.
std::string fieldText(const char* field, size_t size) {
    // strnlen stops at size, so a field filled without a NUL gives all size bytes.
    return std::string(field, strnlen(field, size));
}

// Entry `index` of a name table, or the index in decimal beyond its end.
template <size_t N>
std::string tableName(const char* const (&table)[N], uint32_t index) {
    // Example: tableName(g_pszDiseqcNames, 7) gives "Auto", and index 9 gives "9".
    return index < N ? std::string(table[index]) : std::to_string(index);
}

}  // namespace

std::string FormatSatelliteLabel(const SATELLITE_STRUCT& satellite, int index, bool allowShortForm) {
    const std::string name = fieldText(satellite.acSatName, sizeof satellite.acSatName);
    // The shown number is index + 1. Example: index 0 named "Sat" starts "| 1 | Sat |".
    std::string label = "| " + std::to_string(index + 1) + " | " + name + " |";
    // The name must equal "DVB-T" or "DVB-C" exactly, and the short form then ends after the name.
    if (allowShortForm && (name == "DVB-T" || name == "DVB-C")) return label;

    label += ' ';
    // A single LNB shows usLnbFreqLow padded to five digits (9750 gives "09750"). A dual LNB shows
    // "Universal" when usLnbFreqHigh is 10600, and "9750/10750" otherwise.
    if (!bDualLnb(satellite)) {
        char low[16];
        std::snprintf(low, sizeof low, "%05d", int(satellite.usLnbFreqLow));
        label += low;
    } else {
        label += g_pszLnbTypeNames[satellite.usLnbFreqHigh == 10600 ? 0 : 1];
    }
    label += " | ";
    label += tableName(g_pszDiseqcNames, uiDiseqc(satellite));
    label += " |";
    // Only motor values 1 and 2 add a part, and that part ends in " | ". Any other value leaves
    // the label ending in " |".
    switch (uiMotor(satellite)) {
        case 1: label += " Motor | "; break;
        case 2: label += " Usal | "; break;
        default: break;
    }
    return label;
}

std::string PolarisationName(uint32_t polar) {
    // 2 and 3 are tested before the table, which holds only 0 and 1. Example: 5 gives "5".
    switch (polar) {
        case 2: return "L";
        case 3: return "R";
        default: return tableName(g_pszPolarisationNames, polar);
    }
}

std::string FecName(uint32_t fec) { return tableName(g_pszFecNames, fec); }

std::string FormatTransponderLabel(const TRANSPONDER_STRUCT& transponder, int number) {
    char head[48];
    // Example: number 3, frequency 11727, symbol rate 27500, polarisation 1 and FEC 3 give "03 |
    // 11727 | VER | 27500 | 3/4".
    std::snprintf(head, sizeof head, "%02d | %d | ", number, int(transponder.usFreq));
    char rate[24];
    std::snprintf(rate, sizeof rate, " | %d | ", int(transponder.usSymbolRate));
    return head + PolarisationName(uiPolar(transponder)) + rate + FecName(uiFEC(transponder));
}
