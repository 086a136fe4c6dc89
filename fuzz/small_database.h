// The small database of the fuzz targets and their seeds: two satellites, three transponders
// (texts, an extra block, a terrestrial one), three TV and two radio programs, some of them in
// favourite groups 0 and 2.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/records/favourites.h"
#include "core/records/table_kind.h"

// A NUL-terminated name in a field of `size` bytes, the rest cleared.
inline void setName(char* field, size_t size, const char* name) {
    std::memset(field, 0, size);
    std::strncpy(field, name, size - 1);
}

inline void fillSmallDatabase(CTavrinoDoc& doc) {
    doc.InitNewDatabase();
    SDX_HEADER& h = doc.stSdxHeader;
    const char* satellites[] = {"Astra 19.2E", "Hotbird 13E"};
    const int angles[] = {192, 130};
    for (int i = 0; i < 2; ++i) {
        SATELLITE_STRUCT& s = doc.astSatellite[i];
        setName(s.acSatName, sizeof s.acSatName, satellites[i]);
        s.usLnbFreqLow = 9750;
        s.usLnbFreqHigh = 10600;
        set_uiAngle(s, uint32_t(angles[i]));
        set_bDualLnb(s, 1);
        set_uiSatFlag(s, 1);
    }
    for (int i = 0; i < 3; ++i) {
        TRANSPONDER_STRUCT& t = doc.astTransponder[i];
        t.usMagic = kTransponderMagic;
        t.usFreq = uint16_t(11000 + 100 * i);
        t.usSymbolRate = 27500;
        set_uiPolar(t, uint32_t(i % 2));
        set_uiFEC(t, 3);
        set_uiSatIndex(t, i == 2 ? kSatIndexTerrestrial : uint32_t(i));
        set_uiTPId(t, uint32_t(10 + i));
    }
    setName(doc.astTransponder[0].aacText[0], 16, "Mux A");
    setName(doc.astTransponder[0].aacText[1], 16, "Provider");
    doc.astTransponder[0].usTextLen = 5 | (8 << 4);
    set_uiTextNumber(doc.astTransponder[0], 2);
    set_bHasExtra(doc.astTransponder[1], 1);
    std::memcpy(doc.astTransponder[1].aucExtra, "\x01\x02\x03\x04", 4);

    const char* names[] = {"Das Erste", "ZDF HD", "Arte", "Radio One", "Jazz FM"};
    for (int i = 0; i < 5; ++i) {
        const bool radio = i >= 3;
        PROGRAM_STRUCT& p = radio ? doc.astRadioProgram[i - 3] : doc.astTVProgram[i];
        p.uiMagic = kProgramMagic;
        setName(p.acName, sizeof p.acName, names[i]);
        p.ucNameLen = uint8_t(std::strlen(names[i]));
        p.ucAudioNumber = uint8_t(1 + i % 2);
        p.ucExtNumber = i == 1 ? 1 : 0;
        p.sVideoPid = radio ? kNoPid : int16_t(101 + i);
        p.sPcrPid = int16_t(101 + i);
        p.sPmtPid = int16_t(40 + i);
        p.sTxtPid = kNoPid;
        p.usServiceId = uint16_t(28000 + i);
        p.usTPId = uint16_t(10 + i % 3);
        for (int a = 0; a < p.ucAudioNumber; ++a) p.auiAudio[a] = uint32_t(201 + a) | (uint32_t(a) << 18);
        set_uiFavMask(p, i % 2 == 0 ? 0x1 : 0x5);
        if (radio) set_bNoVideo(p, 1);
    }
    h.sSatNumber = 2;
    h.sTPNumber = 3;
    h.sTVNumber = 3;
    h.sRadioNumber = 2;
    RebuildFavLists(doc);
}

// The CSV import target's input: a byte naming the table (bit 0: radio), then the file's text.
inline std::vector<uint8_t> CsvFuzzInput(TableKind kind, std::string_view text) {
    std::vector<uint8_t> input = {uint8_t(kind == TableKind::Radio ? 1 : 0)};
    input.insert(input.end(), text.begin(), text.end());
    return input;
}
