#include "core/edits/satellite_fields.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/edits/satellite_commands.h"
#include "core/names/display_names.h"
#include "core/names/name_bytes.h"

namespace {

// `index`, or -1 when a list of `count` entries has no such entry.
int entryOrNone(int index, int count) { return index >= 0 && index < count ? index : -1; }

constexpr int kMotorEntries = 3;
constexpr int kOutput12VEntries = 2;

}  // namespace

SatelliteFields SatelliteFields::FromRecord(const SATELLITE_STRUCT& s, int charTableCode, int transponderLines) {
    SatelliteFields f;
    f.name = NameToEditText(s.acSatName, sizeof s.acSatName, charTableCode);
    f.transponder = entryOrNone(int(uiCurTP(s)) < transponderLines ? int(uiCurTP(s)) : 0, transponderLines);
    f.lnbType = entryOrNone(LnbTypeFromSatellite(s), kLnbTypeCount);
    f.tone22KHz = entryOrNone(int(ui22KHz(s)), int(std::size(g_pszOffOnAutoNames)));
    f.output12V = entryOrNone(int(b12V(s)), kOutput12VEntries);
    f.motor = entryOrNone(uiMotor(s) == 3 ? 0 : int(uiMotor(s)), kMotorEntries);
    f.diseqc = entryOrNone(int(uiDiseqc(s)), int(std::size(g_pszDiseqcNames)));
    f.angle = uiAngle(s) / 10.0;
    f.direction = entryOrNone(int(bWest(s)), int(std::size(g_pszDirectionNames)));
    // "Tuner 1" for 1, "Tuner 2" for 2, the first for 3, nothing for 0.
    f.tuner = uiTuner(s) == 0 ? -1 : uiTuner(s) == 3 ? 0 : int(uiTuner(s)) - 1;
    return f;
}

void SatelliteFields::ApplyTo(SATELLITE_STRUCT& s, int charTableCode) const {
    // The name's bytes in the character set of the names, a NUL after them; the bytes after
    // the NUL stay as they were.
    const std::string bytes = NameBytesFromText(name, kMaxNameBytes, charTableCode);
    std::memcpy(s.acSatName, bytes.data(), bytes.size());
    s.acSatName[bytes.size()] = 0;
    set_uiCurTP(s, uint32_t(transponder) & 0xFF);
    ApplyLnbType(s, lnbType);
    set_ui22KHz(s, uint32_t(std::max(tone22KHz, 0)));
    set_uiSatFlag(s, 1);
    set_b12V(s, uint32_t(std::max(output12V, 0)));
    set_uiDiseqc(s, uint32_t(diseqc) & 0x7);
    set_uiMotor(s, uint32_t(motor) & 0x3);
    set_uiAngle(s, uint32_t(std::trunc(angle * 10.0)) & 0x7FF);
    set_bWest(s, uint32_t(direction) & 0x1);
    set_uiTuner(s, uint32_t(tuner + 1) & 0x3);
}
