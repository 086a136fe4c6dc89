// The satellite (antenna) commands without their dialogs: the record a new satellite starts
// from, the LNB types of the satellite dialog, and adding, storing, moving, swapping and
// deleting satellites. Each command is one undoable step; the transponders follow every
// change of the satellite positions (their uiSatIndex), and a deleted satellite takes its
// transponders and their programs with it.
#pragma once

#include "core/base/translate.h"
#include "core/edits/transponder_commands.h"
#include "core/records/records.h"

class CTavrinoDoc;

inline constexpr char kMsgSatellitesFull[] = TAVRINO_TRANSLATE_NOOP("Messages", "Satellites are full,can't append the satellite");
inline constexpr char kMsgAntennaOutOfRange[] = TAVRINO_TRANSLATE_NOOP("Messages", "Out ot range");

// "New SAT": a universal LNB (9750/10600), 22 kHz on Auto, everything else zero.
SATELLITE_STRUCT NewSatelliteRecord();

// ---- LNB types: the 18 entries of g_pszLnbTypeNames ----------------------------------------
inline constexpr int kLnbTypeCount = 18;
inline constexpr int kLnbUserSingle = 15;
inline constexpr int kLnbUserDual = 16;
inline constexpr int kLnbUserDefine = 17;

// The entry that describes a record's LNB: bDualLnb and the oscillator frequencies.
int LnbTypeFromSatellite(const SATELLITE_STRUCT& satellite);
// Stores entry `type` into bDualLnb and the frequencies ("User Single" and "User Dual" keep
// the frequencies; "User define" clears both).
void ApplyLnbType(SATELLITE_STRUCT& satellite, int type);

// ---- what a deletion takes with it --------------------------------------------------------
// The transponders of satellite s and the TV and radio programs on them.
DeletionCascade SatelliteDeletionCascade(const CTavrinoDoc& doc, int s);

// ---- the commands, each one step ----------------------------------------------------------
// Add Antenna: appends `satellite` as satellite sSatNumber. False, changing nothing, when 200
// satellites exist.
bool CanAddSatellite(const CTavrinoDoc& doc);
bool AddSatellite(CTavrinoDoc& doc, const SATELLITE_STRUCT& satellite);
// Edit Antenna: satellite s becomes `satellite` (all 52 bytes).
void StoreSatellite(CTavrinoDoc& doc, int s, const SATELLITE_STRUCT& satellite);
// Move Antenna: satellite `from` goes to position `to`, the ones between close up, and the
// transponders keep pointing at their satellites. False, changing nothing, when `to` (or
// `from`) is no satellite position. A move onto itself changes nothing but is still a step.
bool MoveSatellite(CTavrinoDoc& doc, int from, int to);
// Swap Antenna: satellites a and b change places, with their transponders. False as above.
bool SwapSatellites(CTavrinoDoc& doc, int a, int b);
// Delete Antenna: satellite s goes with its transponders and every TV and radio program on
// them; later satellites move down one place and their transponders follow. Transponders of
// the terrestrial and cable markers (253, 254) keep them. The favourite groups lose the
// programs deleted, in the same step.
void DeleteSatellite(CTavrinoDoc& doc, int s);
void DeleteSatellite(EditTransaction& tx, int s);
