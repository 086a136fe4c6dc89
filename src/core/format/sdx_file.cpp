// The SDX file: a 64-byte header and one zlib stream holding the payload.
//
// Reading never trusts the header: every copy is bounded by its destination and by the
// inflated length, and the payload is checked completely before the first table is
// touched, so a refused file leaves the tables as they were.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include "core/format/sdx_file.h"
#include "core/format/zlib_stream.h"
#include "core/names/char_table.h"
#include "core/names/name_bytes.h"
#include "core/records/database_tables.h"
#include "core/records/favourites.h"

namespace {

constexpr size_t roundUp4(size_t n) { return (n + 3) & ~size_t(3); }

constexpr size_t kTransponderFixed = 12;   // bytes 0-11 of the record are always stored
constexpr size_t kProgramFixed = 52;       // bytes 0-51 likewise

uint16_t readU16(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }
uint32_t readU32(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }

// Stored bytes of text i: its length rounded up to whole words.
size_t storedTextLength(uint16_t textLen, int i) { return roundUp4((textLen >> (4 * i)) & 0xFu); }

size_t storedTextCount(uint32_t bits) {
    return std::min<size_t>(getBits(bits, 14, 5), kMaxTransponderTexts);
}

bool extraBlockApplies(uint32_t bits) {
    return getBits(bits, 5, 1) != 0 && getBits(bits, 6, 8) < uint32_t(kMaxSatellites);
}

// The extra block is absent when the next transponder's marker stands where it would be.
bool extraBlockMarkerAt(const uint8_t* p, size_t avail) {
    return avail >= 2 && p[0] == 0xAA && p[1] == 0xAA;
}

size_t storedNameLength(uint8_t nameLen) { return (nameLen >= 1 && nameLen <= 27) ? roundUp4(nameLen) : 0; }
size_t storedAudioLength(uint8_t n) { return (n >= 1 && n <= kMaxAudioEntries) ? 4u * n : 0; }
size_t storedExtLength(uint8_t n) { return (n >= 1 && n <= kMaxExtEntries) ? 8u * n : 0; }

// An unpacked name is exactly ucNameLen bytes long (its NULs became spaces), or empty when
// none was stored.
size_t unpackedNameLength(const PROGRAM_STRUCT& p) { return storedNameLength(p.ucNameLen) > 0 ? p.ucNameLen : 0; }

size_t programBodyLength(uint8_t nameLen, uint8_t audioNumber, uint8_t extNumber) {
    return kProgramFixed + storedNameLength(nameLen) + storedAudioLength(audioNumber) +
           storedExtLength(extNumber);
}

}  // namespace

// ------------------------------------------------------------------------------------------
// Record forms
// ------------------------------------------------------------------------------------------

size_t PackedTransponderLength(const uint8_t* pBuf, size_t nAvail) {
    if (nAvail < kTransponderFixed) return 0;
    const uint16_t textLen = readU16(pBuf + 2);
    const uint32_t bits = readU32(pBuf + 8);
    size_t p = kTransponderFixed;
    for (size_t i = 0; i < storedTextCount(bits); ++i) p += storedTextLength(textLen, int(i));
    if (p > nAvail) return 0;
    if (extraBlockApplies(bits) && !extraBlockMarkerAt(pBuf + p, nAvail - p)) p += 4;
    return p <= nAvail ? p : 0;
}

size_t PackedProgramLength(const uint8_t* pBuf, size_t nAvail) {
    if (nAvail < kProgramFixed) return 0;
    const size_t p = programBodyLength(pBuf[4], pBuf[5], pBuf[6]);
    return p <= nAvail ? p : 0;
}

size_t PackedLength(const TRANSPONDER_STRUCT& t) {
    size_t p = kTransponderFixed;
    for (size_t i = 0; i < storedTextCount(t.uiBits); ++i) p += storedTextLength(t.usTextLen, int(i));
    if (extraBlockApplies(t.uiBits)) p += 4;
    return p;
}

size_t PackedLength(const PROGRAM_STRUCT& p) {
    return programBodyLength(p.ucNameLen, p.ucAudioNumber, p.ucExtNumber);
}

int PackTransponder(TRANSPONDER_STRUCT* pRec, uint8_t* pBuf, int bUnpack, size_t nAvail) {
    if (pRec == nullptr) return 0;
    auto* rec = reinterpret_cast<uint8_t*>(pRec);
    if (bUnpack) {
        const size_t length = PackedTransponderLength(pBuf, nAvail);
        if (length == 0) return 0;
        std::memcpy(rec, pBuf, kTransponderFixed);
        std::memset(rec + kTransponderFixed, 0, sizeof(TRANSPONDER_STRUCT) - kTransponderFixed);
        size_t p = kTransponderFixed;
        for (size_t i = 0; i < storedTextCount(pRec->uiBits); ++i) {
            const size_t stored = storedTextLength(pRec->usTextLen, int(i));
            if (stored == 0) continue;
            std::memcpy(pRec->aacText[i], pBuf + p, stored);
            pRec->aacText[i][transponderTextLength(*pRec, int(i))] = 0;
            p += stored;
        }
        if (p < length) {   // the extra block is present
            std::memcpy(pRec->aucExtra, pBuf + p, 4);
            p += 4;
        }
        return int(p);
    }
    std::memcpy(pBuf, rec, kTransponderFixed);
    size_t p = kTransponderFixed;
    for (size_t i = 0; i < storedTextCount(pRec->uiBits); ++i) {
        const size_t stored = storedTextLength(pRec->usTextLen, int(i));
        std::memcpy(pBuf + p, pRec->aacText[i], stored);
        p += stored;
    }
    if (extraBlockApplies(pRec->uiBits)) {
        std::memcpy(pBuf + p, pRec->aucExtra, 4);
        p += 4;
    }
    return int(p);
}

namespace {

// Copies `count` bytes into a field of `size` bytes and clears the rest of it; both are
// multiples of 4. The copies go in 16- and 4-byte steps: for copies this small, and of
// varying length, the compiler would otherwise emit string instructions, whose start-up
// costs more than the copy itself.
void fillField(void* field, size_t size, const uint8_t* from, size_t count) {
    static constexpr uint8_t kZeros[16] = {};
    auto* to = static_cast<uint8_t*>(field);
    size_t i = 0;
    for (; i + 16 <= count; i += 16) std::memcpy(to + i, from + i, 16);
    for (; i < count; i += 4) std::memcpy(to + i, from + i, 4);
    for (; i + 16 <= size; i += 16) std::memcpy(to + i, kZeros, 16);
    for (; i < size; i += 4) std::memcpy(to + i, kZeros, 4);
}

// Fills *pRec from the packed form at pBuf, whose length has been checked. Every byte of the
// record is written once, and the counts are read from the packed bytes, not from the record
// just written: a load loops over 20,000 programs.
size_t unpackProgram(PROGRAM_STRUCT& rec, const uint8_t* pBuf) {
    const uint8_t nameLen = pBuf[offsetof(PROGRAM_STRUCT, ucNameLen)];
    const size_t name = storedNameLength(nameLen);
    const size_t audio = storedAudioLength(pBuf[offsetof(PROGRAM_STRUCT, ucAudioNumber)]);
    const size_t ext = storedExtLength(pBuf[offsetof(PROGRAM_STRUCT, ucExtNumber)]);
    std::memcpy(&rec, pBuf, kProgramFixed);
    size_t p = kProgramFixed;
    fillField(rec.acName, sizeof rec.acName, pBuf + p, name);
    if (name > 0) {
        // A NUL inside the name's length reads back as a space (the search first: names
        // rarely hold one).
        if (std::memchr(pBuf + p, 0, nameLen) != nullptr) std::replace(rec.acName, rec.acName + nameLen, '\0', ' ');
        rec.acName[nameLen] = 0;
    }
    p += name;
    fillField(rec.auiAudio, sizeof rec.auiAudio, pBuf + p, audio);
    p += audio;
    fillField(rec.aucExt, sizeof rec.aucExt, pBuf + p, ext);
    p += ext;
    std::memset(rec.aucTail, 0, sizeof rec.aucTail);
    return p;
}

}  // namespace

int PackProgram(PROGRAM_STRUCT* pRec, uint8_t* pBuf, int bUnpack, size_t nAvail) {
    if (pRec == nullptr) return 0;
    if (bUnpack) return PackedProgramLength(pBuf, nAvail) == 0 ? 0 : int(unpackProgram(*pRec, pBuf));
    std::memcpy(pBuf, pRec, kProgramFixed);
    size_t p = kProgramFixed;
    const size_t name = storedNameLength(pRec->ucNameLen);
    std::memcpy(pBuf + p, pRec->acName, name);
    p += name;
    const size_t audio = storedAudioLength(pRec->ucAudioNumber);
    std::memcpy(pBuf + p, pRec->auiAudio, audio);
    p += audio;
    const size_t ext = storedExtLength(pRec->ucExtNumber);
    std::memcpy(pBuf + p, pRec->aucExt, ext);
    p += ext;
    return int(p);
}

// ------------------------------------------------------------------------------------------
// Reading
// ------------------------------------------------------------------------------------------

namespace {

bool typeTextHasSdx(const SDX_HEADER& h) {
    const char* text = h.acTypeText;
    const size_t length = strnlen(text, sizeof h.acTypeText);
    std::string upper(text, length);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    return upper.find("SDX") != std::string::npos;
}

// Bytes of a raw-layout payload before its favourite lists, according to the header.
long long rawTablesLength(const SDX_HEADER& h) {
    return (long long)h.sSatNumber * h.sSatSize + (long long)h.sTPNumber * h.sTPSize +
           (long long)h.sProgramSize * (h.sTVNumber + h.sRadioNumber) + h.sWatchSize + h.sBoxInfoSize;
}

// Bytes a raw-layout payload holds according to the header.
long long rawPayloadLength(const SDX_HEADER& h) { return rawTablesLength(h) + (long long)h.sFavNumber * h.sFavSize; }

// The header's counts and sizes must describe tables that fit the document's.
bool headerFitsTables(const SDX_HEADER& h, bool raw, std::string& reason) {
    const int16_t fields[] = {h.sSatNumber, h.sTPNumber, h.sTVNumber, h.sRadioNumber, h.sSatSize,
                              h.sBoxInfoSize, h.sWatchSize, h.sFavNumber, h.sFavSize};
    for (int16_t v : fields)
        if (v < 0) { reason = "negative count or record size in the header"; return false; }
    if (raw && (h.sTPSize < 0 || h.sProgramSize < 0)) { reason = "negative record size in the header"; return false; }

    if ((long long)h.sSatNumber * h.sSatSize > (long long)kSatelliteCapacity * kSatelliteSize) {
        reason = "the satellites do not fit the satellite table"; return false;
    }
    if (h.sTPNumber > kTransponderCapacity) { reason = "more transponders than the table holds"; return false; }
    if (h.sTVNumber > kProgramCapacity || h.sRadioNumber > kProgramCapacity) {
        reason = "more programs than the table holds"; return false;
    }
    if (h.sBoxInfoSize > kBoxInfoSize || h.sWatchSize > kWatchSize) {
        reason = "receiver settings or watch record larger than their records"; return false;
    }
    if (h.sFavNumber > kFavGroupCount || (long long)h.sFavNumber * h.sFavSize > (long long)kFavGroupCount * kFavListSize) {
        reason = "more favourite lists than the document holds"; return false;
    }
    // The lists are read as records of 2412 bytes and written as sFavNumber x sFavSize bytes:
    // with another size a save would write a file that does not open again.
    if (h.sFavSize != 0 && h.sFavSize != kFavListSize) {
        reason = "favourite lists of another record size than 2412 bytes"; return false;
    }
    if (raw) {
        if ((long long)h.sTPNumber * h.sTPSize > (long long)kTransponderCapacity * kTransponderSize) {
            reason = "the transponders do not fit the transponder table"; return false;
        }
        const long long programTable = (long long)kProgramCapacity * kProgramSize;
        if ((long long)h.sTVNumber * h.sProgramSize > programTable ||
            (long long)h.sRadioNumber * h.sProgramSize > programTable) {
            reason = "the programs do not fit the program tables"; return false;
        }
    }
    return true;
}

// A bounded walk over the payload: every request for bytes is checked against its end.
struct PayloadCursor {
    const uint8_t* data;
    size_t length;
    size_t p = 0;
    bool has(size_t n) const { return p <= length && n <= length - p; }
};

}  // namespace

int ReadSdxFile(DatabaseTables& db, const std::vector<uint8_t>& file, std::string& error) {
    if (file.size() < sizeof(SDX_HEADER)) {
        error = "the file is shorter than its 64-byte header";
        return 0;
    }
    std::memcpy(&db.stSdxHeader, file.data(), sizeof(SDX_HEADER));
    const SDX_HEADER& h = db.stSdxHeader;
    if (!typeTextHasSdx(h)) {
        error = "the header's type text does not contain \"SDX\"";
        return 0;
    }

    long long expected;
    if (h.uiOriginalSize != 0) {
        if (h.uiOriginalSize > kMaxPayloadSize) {
            error = "the payload is larger than a full database";
            return 0;
        }
        expected = (long long)h.uiOriginalSize + 10;
    } else {
        if (!headerFitsTables(h, true, error)) return 0;
        expected = rawPayloadLength(h);
    }

    const long long fileLength = (long long)file.size();
    const long long declared = (long long)h.uiCompressedSize + (long long)sizeof(SDX_HEADER);
    if (std::llabs(fileLength - declared) > 3) {
        error = "the file length does not match the compressed size in the header";
        return 0;
    }
    // A file up to 3 bytes short hands over what it has; the inflate then judges it.
    const size_t compressedLength = std::min<size_t>(h.uiCompressedSize, file.size() - sizeof(SDX_HEADER));

    // The declared size bounds the inflate: a stream that runs longer is refused.
    db.aucDataBuf.resize(size_t(std::max<long long>(expected, 1)));
    size_t inflated = 0;
    switch (InflateZlibStream(file.data() + sizeof(SDX_HEADER), compressedLength, db.aucDataBuf.data(),
                              size_t(expected), inflated)) {
        case InflateResult::Ok: break;
        case InflateResult::TooLong:
            error = "the payload does not inflate within the size the header gives";
            return 0;
        case InflateResult::BadData:
            error = "the payload does not inflate: the compressed data are damaged";
            return 0;
        case InflateResult::NoMemory:
            error = "no memory to inflate the payload";
            return 0;
    }
    if (inflated < h.uiCompressedSize) {
        error = "the inflated payload is shorter than the compressed data";
        return 0;
    }
    db.nPayloadLength = inflated;
    return 1;
}

namespace {

// The entry counts of every stored favourite list must fit its 400 entries.
bool favListsFit(const SDX_HEADER& h, const uint8_t* lists, std::string& reason) {
    if (h.sFavSize == 0) return true;
    for (int i = 0; i < h.sFavNumber; ++i) {
        FAV_LIST_STRUCT list;
        std::memcpy(&list, lists + size_t(i) * kFavListSize, kFavListSize);
        if (list.sTVFav < 0 || list.sRadioFav < 0 || list.sTVFav + list.sRadioFav > kFavListCapacity) {
            reason = "favourite list " + std::to_string(i) + " holds more entries than it has room for";
            return false;
        }
    }
    return true;
}

// Where the group names of a packed payload lie: in the settings record, and in the name
// block when the payload has one.
struct PackedNamePlaces {
    size_t boxInfo = 0;
    std::optional<size_t> nameBlock;
};

// Checks that the whole payload can be parsed within its length and the tables.
bool checkPackedPayload(const SDX_HEADER& h, const uint8_t* data, size_t length, std::string& reason,
                        PackedNamePlaces& places) {
    if (!headerFitsTables(h, false, reason)) return false;
    PayloadCursor c{data, length};
    const size_t satBytes = size_t(h.sSatNumber) * size_t(h.sSatSize);
    if (!c.has(satBytes)) { reason = "the satellites run past the payload"; return false; }
    c.p += satBytes;
    for (int i = 0; i < h.sTPNumber; ++i) {
        const size_t n = c.p <= length ? PackedTransponderLength(data + c.p, length - c.p) : 0;
        if (n == 0) { reason = "transponder " + std::to_string(i) + " runs past the payload"; return false; }
        c.p += n;
    }
    const int programs = h.sTVNumber + h.sRadioNumber;
    for (int i = 0; i < programs; ++i) {
        const size_t n = c.p <= length ? PackedProgramLength(data + c.p, length - c.p) : 0;
        if (n == 0) { reason = "program " + std::to_string(i) + " runs past the payload"; return false; }
        c.p += n;
    }
    if (!c.has(size_t(h.sBoxInfoSize))) { reason = "the receiver settings run past the payload"; return false; }
    places.boxInfo = c.p;
    c.p += kBoxInfoSize;
    if (!c.has(size_t(h.sWatchSize))) { reason = "the watch record runs past the payload"; return false; }
    c.p += kWatchSize;
    if (h.sFavSize != 0 && !c.has(size_t(h.sFavNumber) * kFavListSize)) {
        reason = "the favourite lists run past the payload"; return false;
    }
    if (!favListsFit(h, data + c.p, reason)) return false;
    c.p += size_t(h.sFavNumber) * kFavListSize;
    if (c.p < h.uiOriginalSize) {
        c.p -= kFavNameBlockLead;
        if (!c.has(kFavNameBlockSize)) { reason = "the favourite-name block runs past the payload"; return false; }
        places.nameBlock = c.p;
    }
    return true;
}

bool checkRawPayload(const SDX_HEADER& h, const uint8_t* data, size_t length, std::string& reason) {
    if (!headerFitsTables(h, true, reason)) return false;
    const long long fixed = rawTablesLength(h);
    const long long favs = h.sFavSize != 0 ? (long long)h.sFavNumber * kFavListSize : 0;
    if (fixed + favs > (long long)length) { reason = "the tables run past the payload"; return false; }
    return favListsFit(h, data + fixed, reason);
}

// The code in front of the first of `count` 16-byte name fields at `names` that carries one;
// 0 when none does.
int firstNameCode(const uint8_t* names, size_t count) {
    for (size_t n = 0; n < count; ++n)
        if (IsCharTableCode(names[kFavNameLength * n])) return names[kFavNameLength * n];
    return 0;
}

// The code the group names of a checked packed payload declare: the name block's, which gives
// the names where the file has one, else the settings record's (of the names it stores).
int declaredCharTable(const SDX_HEADER& h, const uint8_t* data, const PackedNamePlaces& places) {
    if (places.nameBlock) {
        if (const int code = firstNameCode(data + *places.nameBlock + kFavNameBlockLead, kFavGroupCount)) return code;
    }
    const size_t namesAt = offsetof(BOX_INFO_STRUCT, aucFavReName);
    const size_t stored = size_t(h.sBoxInfoSize) > namesAt ? size_t(h.sBoxInfoSize) - namesAt : 0;
    const size_t count = std::min<size_t>((stored + kFavNameLength - 1) / kFavNameLength, kFavGroupCount);
    return firstNameCode(data + places.boxInfo + namesAt, count);
}

void stripNamePrefixes(BOX_INFO_STRUCT& box) {
    for (auto& name : box.aucFavReName) StripCharTablePrefix(name, sizeof name);
}

}  // namespace

bool ParsePayload(DatabaseTables& db, std::string& error, int cleanNamesCode, int fallbackCode) {
    const SDX_HEADER& h = db.stSdxHeader;
    const uint8_t* data = db.aucDataBuf.data();
    const size_t length = db.nPayloadLength;
    const bool packed = h.uiOriginalSize != 0;
    PackedNamePlaces places;
    if (packed ? !checkPackedPayload(h, data, length, error, places) : !checkRawPayload(h, data, length, error))
        return false;
    // The raw layout stores no codes.
    db.nDeclaredCharTable = packed ? declaredCharTable(h, data, places) : 0;
    if (cleanNamesCode == 0 && fallbackCode != 0)
        cleanNamesCode = db.nDeclaredCharTable != 0 ? db.nDeclaredCharTable : fallbackCode;

    // From here on every copy is known to fit.
    size_t p = 0;
    std::memset(db.astSatellite, 0xFF, sizeof db.astSatellite);
    const size_t satBytes = size_t(h.sSatNumber) * size_t(h.sSatSize);
    std::memcpy(db.astSatellite, data, satBytes);
    p += satBytes;

    if (packed) {
        uint8_t* buf = db.aucDataBuf.data();
        for (int i = 0; i < h.sTPNumber; ++i) p += PackTransponder(&db.astTransponder[i], buf + p, 1, length - p);
        auto unpackPrograms = [&](PROGRAM_STRUCT* table, int count) {
            for (int i = 0; i < count; ++i) {
                p += PackProgram(&table[i], buf + p, 1, length - p);
                if (cleanNamesCode != 0) CleanProgramName(table[i], cleanNamesCode, unpackedNameLength(table[i]));
            }
        };
        unpackPrograms(db.astTVProgram, h.sTVNumber);
        unpackPrograms(db.astRadioProgram, h.sRadioNumber);
    } else {
        auto copyTable = [&](void* table, size_t tableBytes, size_t bytes) {
            std::memset(table, 0xFF, tableBytes);
            std::memcpy(table, data + p, bytes);
            p += bytes;
        };
        copyTable(db.astTransponder, sizeof db.astTransponder, size_t(h.sTPNumber) * size_t(h.sTPSize));
        copyTable(db.astTVProgram, sizeof db.astTVProgram, size_t(h.sTVNumber) * size_t(h.sProgramSize));
        copyTable(db.astRadioProgram, sizeof db.astRadioProgram, size_t(h.sRadioNumber) * size_t(h.sProgramSize));
        if (cleanNamesCode != 0) {
            for (int i = 0; i < h.sTVNumber; ++i) CleanProgramName(db.astTVProgram[i], cleanNamesCode);
            for (int i = 0; i < h.sRadioNumber; ++i) CleanProgramName(db.astRadioProgram[i], cleanNamesCode);
        }
    }

    std::memset(&db.stBoxInfo, 0xFF, sizeof db.stBoxInfo);
    if (h.sBoxInfoSize != 0) std::memcpy(&db.stBoxInfo, data + p, size_t(h.sBoxInfoSize));
    p += packed ? size_t(kBoxInfoSize) : size_t(h.sBoxInfoSize);
    if (packed) stripNamePrefixes(db.stBoxInfo);

    std::memset(&db.stWatchProg, 0xFF, sizeof db.stWatchProg);
    if (h.sWatchSize != 0) std::memcpy(&db.stWatchProg, data + p, size_t(h.sWatchSize));
    p += packed ? size_t(kWatchSize) : size_t(h.sWatchSize);

    std::memset(db.astFavList, 0, sizeof db.astFavList);
    for (int i = 0; i < h.sFavNumber; ++i) {
        if (h.sFavSize != 0) std::memcpy(&db.astFavList[i], data + p, kFavListSize);
        p += kFavListSize;
        db.astFavList[i].bFavChanged = 0;
        db.astFavList[i].sFavReserved = 0;
    }
    RebuildFavLists(db);

    if (packed && p < h.uiOriginalSize) {
        std::memcpy(db.aucFavNameBlock, data + p - kFavNameBlockLead, kFavNameBlockSize);
        for (int n = 0; n < kFavGroupCount; ++n) {
            char* name = db.stBoxInfo.aucFavReName[n];
            const char* stored =
                reinterpret_cast<const char*>(db.aucFavNameBlock + kFavNameBlockLead + kFavNameLength * n);
            std::strncpy(name, stored, kFavNameLength);
        }
        stripNamePrefixes(db.stBoxInfo);
    }
    return true;
}

// ------------------------------------------------------------------------------------------
// Writing
// ------------------------------------------------------------------------------------------

size_t BuildPayload(DatabaseTables& db, int charTableCode, std::string& error) {
    const SDX_HEADER& h = db.stSdxHeader;
    const size_t satBytes = size_t(std::max<int>(h.sSatNumber, 0)) * size_t(std::max<int>(h.sSatSize, 0));
    const size_t favBytes = size_t(std::max<int>(h.sFavNumber, 0)) * size_t(std::max<int>(h.sFavSize, 0));
    if (satBytes > sizeof db.astSatellite || favBytes > sizeof db.astFavList) {
        error = "the header's record sizes do not fit the tables";
        return 0;
    }

    size_t total = satBytes + kBoxInfoSize + kWatchSize + favBytes + kFavNameBlockSize;
    for (int i = 0; i < h.sTPNumber; ++i) total += PackedLength(db.astTransponder[i]);
    for (int i = 0; i < h.sTVNumber; ++i) total += PackedLength(db.astTVProgram[i]);
    for (int i = 0; i < h.sRadioNumber; ++i) total += PackedLength(db.astRadioProgram[i]);
    if (db.aucDataBuf.size() < total) db.aucDataBuf.resize(total);
    uint8_t* buf = db.aucDataBuf.data();

    size_t p = 0;
    std::memcpy(buf, db.astSatellite, satBytes);
    p += satBytes;
    for (int i = 0; i < h.sTPNumber; ++i) p += PackTransponder(&db.astTransponder[i], buf + p, 0);
    for (int i = 0; i < h.sTVNumber; ++i) p += PackProgram(&db.astTVProgram[i], buf + p, 0);
    for (int i = 0; i < h.sRadioNumber; ++i) p += PackProgram(&db.astRadioProgram[i], buf + p, 0);

    // The settings go out with each group name behind the character-table code; the names in
    // memory keep no code.
    auto* box = reinterpret_cast<BOX_INFO_STRUCT*>(buf + p);
    std::memcpy(box, &db.stBoxInfo, kBoxInfoSize);
    for (int n = 0; n < kFavGroupCount; ++n) {
        char coded[kFavNameLength] = {};
        coded[0] = char(charTableCode);
        const char* name = db.stBoxInfo.aucFavReName[n];
        std::memcpy(coded + 1, name, strnlen(name, kFavNameSavedLength));
        std::memcpy(box->aucFavReName[n], coded, kFavNameLength);
        std::memcpy(db.aucFavNameBlock + kFavNameBlockLead + kFavNameLength * n, coded, kFavNameLength);
    }
    p += kBoxInfoSize;
    std::memcpy(buf + p, &db.stWatchProg, kWatchSize);
    p += kWatchSize;
    std::memcpy(buf + p, db.astFavList, favBytes);
    p += favBytes;

    // The name block starts 7 bytes early, over the end of the last favourite list: those 7
    // bytes keep the list's own values, so nothing of the list is lost.
    std::memcpy(db.aucFavNameBlock, buf + p - kFavNameBlockLead, kFavNameBlockLead);
    std::memcpy(buf + p - kFavNameBlockLead, db.aucFavNameBlock, kFavNameBlockSize);
    std::memset(buf + p + kFavNameBlockSize - kFavNameBlockLead, 0, kFavNameBlockLead);
    p += kFavNameBlockSize;
    return p;
}

bool BuildSdxFile(DatabaseTables& db, int charTableCode, std::vector<uint8_t>& out, std::string& error) {
    const size_t payload = BuildPayload(db, charTableCode, error);
    if (payload == 0) return false;

    out.resize(sizeof(SDX_HEADER));
    if (!AppendZlibStream(db.aucDataBuf.data(), payload, out) || out.size() - sizeof(SDX_HEADER) > payload) {
        error = "the payload could not be compressed";
        out.clear();
        return false;
    }
    const size_t compressed = out.size() - sizeof(SDX_HEADER);

    std::memcpy(db.stSdxHeader.aucTag, "CDX", 3);
    db.stSdxHeader.uiOriginalSize = uint32_t(payload);
    db.stSdxHeader.uiCompressedSize = uint32_t(compressed);
    db.stSdxHeader.sSaveMark = kSaveMark;
    std::memcpy(out.data(), &db.stSdxHeader, sizeof(SDX_HEADER));
    return true;
}
