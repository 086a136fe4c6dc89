/*
 * Generates the same full database on every call. It fills satellites, transponders, TV and radio
 * programs and favourite groups, then sets the header counts. Every varying field comes from the
 * integer hash mix over an index, with a different offset per kind of record. FillFullDatabase
 * refills a document in place (the scratch document is filled this way again and again), and
 * MakeFullDatabase allocates a new one and fills it.
 */
#include "full_database.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Transponder i belongs to satellite i / kTranspondersPerSatellite; the division is integer
// division.
constexpr int kTranspondersPerSatellite = kFullTransponders / kFullSatellites;

// Names of the kind a scan brings in: a brand, a theme and sometimes a number or "HD".
constexpr const char* kBrands[] = {"Euro", "Star", "Alpha", "Nova", "Prime", "Polar", "Delta", "Orbit",
                                   "Sky", "Vision", "Atlas", "Terra", "Sun", "Metro", "Royal", "Blue"};
constexpr const char* kThemes[] = {"Sport", "News", "Movies", "Kids", "Music", "Docu", "Cinema", "Travel",
                                   "Nature", "History", "Comedy", "Action", "Family", "Retro", "Weather",
                                   "Shop", "Culture", "Science", "Food", "Fashion"};
constexpr const char* kRadioThemes[] = {"Radio", "FM", "Jazz", "Classic", "Rock", "Hits", "Talk", "Folk"};
constexpr const char* kTransponderTexts[] = {"Multiplex", "Provider", "Feed", "Bouquet", "Network"};

// A fixed pseudo-random sequence, the same on every run and platform.
uint32_t mix(uint32_t n) {
    // Alternating shifts and multiplications spread each input bit over the whole output, so
    // consecutive indices give unrelated values.
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return n;
}

template <size_t N>
const char* pick(const char* const (&words)[N], uint32_t n) {
    // Callers pass different shifts of one hash (r, r >> 8) so that the brand and the theme vary
    // separately.
    return words[n % N];
}

void copyText(char* field, size_t fieldSize, const std::string& text) {
    // Zeroing first and copying at most fieldSize - 1 bytes always leaves a terminating NUL; a
    // longer text is cut.
    std::memset(field, 0, fieldSize);
    std::memcpy(field, text.data(), std::min(text.size(), fieldSize - 1));
}

// A program name of 10 to 20 characters.
std::string programName(int n, bool radio) {
    // The + 1 keeps n = 0 off mix(0), which is 0.
    const uint32_t r = mix(uint32_t(n) + 1);
    std::string name = pick(kBrands, r);
    name += ' ';
    name += radio ? pick(kRadioThemes, r >> 8) : pick(kThemes, r >> 8);
    // Bits 16 and 17 pick the suffix. Case 0 appends a number from 1 to 24 taken from bits 20 and
    // up.
    switch ((r >> 16) % 4) {
        case 0: name.append(" ").append(std::to_string(1 + (r >> 20) % 24)); break;
        case 1: name += " HD"; break;
        case 2: name += " Plus"; break;
        default: break;
    }
    while (name.size() < 10) name += radio ? " FM" : " TV";
    if (name.size() > 20) name.resize(20);
    return name;
}

// Distinct ids 0..7999 that do not follow the table order, as after years of editing.
int transponderId(int index) { return int((uint32_t(index) * 4099u) % uint32_t(kFullTransponders)); }

// Distinct service ids for all programs, so every program key is unique.
uint16_t serviceId(int n) { return uint16_t(1 + (uint32_t(n) * 7919u) % 65521u); }

void fillSatellite(SATELLITE_STRUCT& s, int i) {
    std::memset(&s, 0, sizeof s);
    const bool west = i % 4 == 3;
    // Gives 10 to 1799 tenths. For example, i = 1 gives 107 and the name "Star 10.7E"; i = 3 gives
    // 301 and, since 3 % 4 == 3, "Nova 30.1W".
    const int angle = 10 + (i * 97) % 1790;   // tenths of a degree
    char name[32];
    std::snprintf(name, sizeof name, "%s %d.%d%c", pick(kBrands, uint32_t(i)), angle / 10, angle % 10,
                  west ? 'W' : 'E');
    copyText(s.acSatName, sizeof s.acSatName, name);
    s.usLnbFreqLow = 9750;
    s.usLnbFreqHigh = 10600;
    set_uiAngle(s, uint32_t(angle));
    // The tuner alternates between 1 and 2, and the DiSEqC value cycles from 0 to 4.
    set_uiTuner(s, uint32_t(1 + i % 2));
    set_bDualLnb(s, 1);
    set_ui22KHz(s, 2);
    set_uiDiseqc(s, uint32_t(i % 5));
    set_bWest(s, west ? 1 : 0);
    set_uiSatFlag(s, 1);
}

void fillTransponder(TRANSPONDER_STRUCT& t, int i) {
    std::memset(&t, 0, sizeof t);
    // The offset keeps transponder i from reusing the hash values that program i draws.
    const uint32_t r = mix(uint32_t(i) + 100000);
    t.usMagic = kTransponderMagic;
    // Frequencies rise by 50 per position within a satellite, plus a 0 to 39 offset. For example,
    // position 2 gives 10800 to 10839.
    t.usFreq = uint16_t(10700 + (i % kTranspondersPerSatellite) * 50 + r % 40);
    constexpr uint16_t kSymbolRates[] = {27500, 22000, 29900, 30000, 6111, 45000};
    t.usSymbolRate = kSymbolRates[r % 6];
    set_uiPolar(t, uint32_t(i % 2));
    set_uiFEC(t, 1 + (r >> 4) % 6);
    set_uiSatIndex(t, uint32_t(i / kTranspondersPerSatellite));
    set_uiTPId(t, uint32_t(transponderId(i)));
    // One transponder in five carries texts, one in seven an extra block.
    if (i % 5 == 0) {
        // One or two texts. Text k's length, capped at 15, goes in bits 4k to 4k+3 of usTextLen.
        // For example, a 12-character second text adds 12 << 4.
        const int texts = 1 + int(r >> 8) % 2;
        for (int k = 0; k < texts; ++k) {
            std::string text = pick(kTransponderTexts, r >> (12 + k));
            text.append(" ").append(std::to_string(i % 97));
            copyText(t.aacText[k], sizeof t.aacText[k], text);
            t.usTextLen = uint16_t(t.usTextLen | (std::min<size_t>(text.size(), 15) << (4 * k)));
        }
        set_uiTextNumber(t, uint32_t(texts));
    }
    if (i % 7 == 0) {
        set_bHasExtra(t, 1);
        t.aucExtra[0] = uint8_t(i);
        t.aucExtra[1] = 0x01;
        t.aucExtra[2] = uint8_t(r);
        t.aucExtra[3] = 0;
    }
}

// Program n of all programs (TV first, then radio) on transponder `tp`.
void fillProgram(PROGRAM_STRUCT& p, int n, int tp, bool radio) {
    std::memset(&p, 0, sizeof p);
    // The offset keeps these draws apart from the name's mix(n + 1).
    const uint32_t r = mix(uint32_t(n) + 500000);
    p.uiMagic = kProgramMagic;
    const std::string name = programName(n, radio);
    copyText(p.acName, sizeof p.acName, name);
    p.ucNameLen = uint8_t(name.size());
    p.ucAudioNumber = uint8_t(1 + r % 3);
    p.ucCurAudio = 0;
    // basePid ranges from 256 to 3255. TV uses it as both video and PCR PID. Radio has no video
    // PID and uses basePid + 1 for PCR. Audio stream a sits at basePid + 2 + a, and about a third
    // of programs carry teletext at basePid + 40.
    const int16_t basePid = int16_t(256 + (r >> 4) % 3000);
    p.sVideoPid = radio ? kNoPid : basePid;
    p.sPcrPid = radio ? int16_t(basePid + 1) : basePid;
    p.sPmtPid = int16_t(32 + (r >> 12) % 200);
    p.sTxtPid = (r >> 20) % 3 == 0 ? int16_t(basePid + 40) : kNoPid;
    p.usServiceId = serviceId(n);
    p.usTPId = uint16_t(transponderId(tp));
    if (radio) set_bNoVideo(p, 1);
    if ((r >> 24) % 6 == 0) set_uiCAS(p, 0x8000);
    // Between one and three audio entries, matching ucAudioNumber.
    for (int a = 0; a < p.ucAudioNumber; ++a) {
        uint32_t entry = 0;
        entry = withBits(entry, 0, 13, uint32_t(basePid + 2 + a));
        entry = withBits(entry, 14, 2, 0);
        entry = withBits(entry, 18, 8, uint32_t((r >> (8 + 3 * a)) % 40));
        p.auiAudio[a] = entry;
    }
}

// Member k of favourite group g: distinct positions within each group, a different
// stretch of the table for each group, in an order that is not the table order.
int tvMember(int g, int k) { return (g * 577 + k * 50) % kFullTVPrograms; }
// For example, radio member 2 of group 1 lies at position 291 modulo kFullRadioPrograms.
int radioMember(int g, int k) { return (g * 191 + k * 50) % kFullRadioPrograms; }

}  // namespace

void FillFullDatabase(CTavrinoDoc& doc) {
    // Every fill begins with InitNewDatabase before any record is written.
    doc.InitNewDatabase();
    SDX_HEADER& h = doc.stSdxHeader;

    for (int i = 0; i < kFullSatellites; ++i) fillSatellite(doc.astSatellite[i], i);
    for (int i = 0; i < kFullTransponders; ++i) fillTransponder(doc.astTransponder[i], i);
    // Programs of one transponder stand together, as a scan leaves them.
    for (int i = 0; i < kFullTVPrograms; ++i)
        fillProgram(doc.astTVProgram[i], i, int(int64_t(i) * kFullTransponders / kFullTVPrograms), false);
    // Radio numbers continue after the TV ones, so radio names and service ids differ from those
    // of TV. Radio i lies on transponder i * kFullTransponders / kFullRadioPrograms; the product
    // is taken in 64 bits so it cannot overflow int.
    for (int i = 0; i < kFullRadioPrograms; ++i)
        fillProgram(doc.astRadioProgram[i], kFullTVPrograms + i,
                    int(int64_t(i) * kFullTransponders / kFullRadioPrograms), true);

    // TV members fill auiEntry from the front and radio members from the back, so radio member 0
    // sits at kFavListCapacity - 1. Each member also gets group g's bit in its favourite mask.
    for (int g = 0; g < kFavGroupCount; ++g) {
        FAV_LIST_STRUCT& list = doc.astFavList[g];
        // Needs kFavGroupCount to be at most 32, because shifting a 32-bit 1u by 32 or more is
        // undefined.
        const uint32_t bit = 1u << g;
        for (int k = 0; k < kFullTVPerGroup; ++k) {
            PROGRAM_STRUCT& p = doc.astTVProgram[tvMember(g, k)];
            set_uiFavMask(p, uiFavMask(p) | bit);
            list.auiEntry[k] = programKey(p);
        }
        for (int k = 0; k < kFullRadioPerGroup; ++k) {
            PROGRAM_STRUCT& p = doc.astRadioProgram[radioMember(g, k)];
            set_uiFavMask(p, uiFavMask(p) | bit);
            list.auiEntry[kFavListCapacity - 1 - k] = programKey(p);
        }
        list.sTVFav = kFullTVPerGroup;
        list.sRadioFav = kFullRadioPerGroup;
    }

    // The counts are set only after every record is filled.
    h.sSatNumber = kFullSatellites;
    h.sTPNumber = kFullTransponders;
    h.sTVNumber = kFullTVPrograms;
    h.sRadioNumber = kFullRadioPrograms;
}

// The caller owns the returned document.
std::unique_ptr<CTavrinoDoc> MakeFullDatabase() {
    auto doc = std::make_unique<CTavrinoDoc>();
    FillFullDatabase(*doc);
    return doc;
}
