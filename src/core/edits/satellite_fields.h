// The fields of the "Satellite Parameters" dialog as plain values, and the mapping between
// them and a satellite's record. The lists' values are entry indexes, -1 for none chosen (a
// record value the list has no entry for). ApplyTo keeps every byte the dialog does not edit
// (the name's bytes after its NUL, the other flag bits).
#pragma once

#include <string>

#include "core/records/records.h"

struct SatelliteFields {
    static constexpr int kMaxNameBytes = 15;
    static constexpr double kMaxAngle = 180.0;

    std::string name;      // UTF-8, as the name field shows it
    int transponder = 0;   // the current transponder: a line of the satellite's transponders
    int lnbType = 0;       // an entry of g_pszLnbTypeNames
    int tone22KHz = 0;     // "Off", "On", "Auto"
    int output12V = 0;     // "Off", "On"
    int motor = 0;         // the first three of g_pszMotorNames
    int diseqc = 0;
    double angle = 0.0;    // degrees, 0 to kMaxAngle
    int direction = 0;     // "East", "West"
    int tuner = -1;        // "Tuner 1", "Tuner 2"

    // The record's values; `transponderLines` is the number of the satellite's transponders
    // (a current one beyond them shows the first).
    static SatelliteFields FromRecord(const SATELLITE_STRUCT& satellite, int charTableCode, int transponderLines);
    // The values into `satellite`; a list without a chosen entry stores what the dialog
    // always stored for it (the first entry, or -1 cut to the field's bits). The satellite
    // flag becomes 1.
    void ApplyTo(SATELLITE_STRUCT& satellite, int charTableCode) const;
};
