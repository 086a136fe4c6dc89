// Display names: the option-name tables and the tree's node labels. The conversion of the
// receiver's 8-bit name bytes to and from text is in name_bytes.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/names/name_bytes.h"
#include "core/records/records.h"

extern const char* const g_pszTreeRootNames[4];
extern const char* const g_pszLnbTypeNames[18];
extern const char* const g_pszDiseqcNames[8];
extern const char* const g_pszPolarisationNames[2];
extern const char* const g_pszFecNames[7];
extern const char* const g_pszProviderNames[27];
extern const char* const g_pszLanguageNames[62];
extern const char* const g_pszOffOnAutoNames[3];
extern const char* const g_pszDirectionNames[2];
extern const char* const g_pszMotorNames[4];
extern const char* const g_pszTunerNames[2];

// The polarisation and FEC names of the labels: the table entry, "L" and "R" for the
// polarisation values 2 and 3, and the value in decimal beyond the FEC table.
std::string PolarisationName(uint32_t polar);
std::string FecName(uint32_t fec);

// The labels hold the name bytes as stored (the rest is ASCII): pass the whole label through
// NameToUtf8 to show it.
// Label of satellite `index` (0-based). The short form "| n | DVB-T |" is used for the
// satellites named "DVB-T" and "DVB-C" only when `allowShortForm` (whole-tree builds).
std::string FormatSatelliteLabel(const SATELLITE_STRUCT& satellite, int index, bool allowShortForm);
// Label of the transponder shown as child `number` (1-based) of its satellite.
std::string FormatTransponderLabel(const TRANSPONDER_STRUCT& transponder, int number);
