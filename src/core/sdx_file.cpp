// The SDX file: a 64-byte header and one zlib stream holding the payload.
//
// Reading never trusts the header: every copy is bounded by its destination and by the
// inflated length, and the payload is checked completely before the first table is
// touched, so a refused file leaves the tables as they were.

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "char_table.h"
#include "sdx_file.h"
#include "tavrino_doc.h"

namespace {

// Rounds up to a multiple of 4: 5 gives 8, 8 stays 8, 0 stays 0.
constexpr size_t roundUp4(size_t n) { return (n + 3) & ~size_t(3); }

constexpr size_t kTransponderFixed = 12;   // bytes 0-11 of the record are always stored
constexpr size_t kProgramFixed = 52;       // bytes 0-51 likewise

// memcpy reads the bytes in host byte order without needing p to be aligned.
uint16_t readU16(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }
uint32_t readU32(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }

// Stored bytes of text i: its length rounded up to whole words.
size_t storedTextLength(uint16_t textLen, int i) { return roundUp4((textLen >> (4 * i)) & 0xFu); }

// The count is capped at kMaxTransponderTexts, which also bounds every loop over aacText.
size_t storedTextCount(uint32_t bits) {
    return std::min<size_t>(getBits(bits, 14, 5), kMaxTransponderTexts);
}

// Both tests on uiBits must hold: getBits(bits, 5, 1) is nonzero, and getBits(bits, 6, 8) is below
// kMaxSatellites.
bool extraBlockApplies(uint32_t bits) {
    return getBits(bits, 5, 1) != 0 && getBits(bits, 6, 8) < uint32_t(kMaxSatellites);
}

// The extra block is absent when the next transponder's marker stands where it would be.
bool extraBlockMarkerAt(const uint8_t* p, size_t avail) {
    // With fewer than two bytes left there is no marker, so the block is counted and the caller's
    // length check refuses the record if the block does not fit.
    return avail >= 2 && p[0] == 0xAA && p[1] == 0xAA;
}

// Only name lengths 1 to 27 are stored, padded to whole words: 27 takes 28 bytes, while 0 or
// anything above 27 takes none.
size_t storedNameLength(uint8_t nameLen) { return (nameLen >= 1 && nameLen <= 27) ? roundUp4(nameLen) : 0; }
// Each audio entry takes 4 bytes and each ext entry 8. A count outside the allowed range stores
// nothing at all.
size_t storedAudioLength(uint8_t n) { return (n >= 1 && n <= kMaxAudioEntries) ? 4u * n : 0; }
size_t storedExtLength(uint8_t n) { return (n >= 1 && n <= kMaxExtEntries) ? 8u * n : 0; }

// For example, name length 10, two audio entries and one ext entry give 52 + 12 + 8 + 8 = 80
// bytes.
size_t programBodyLength(uint8_t nameLen, uint8_t audioNumber, uint8_t extNumber) {
    return kProgramFixed + storedNameLength(nameLen) + storedAudioLength(audioNumber) +
           storedExtLength(extNumber);
}

}  // namespace

// ------------------------------------------------------------------------------------------
// Record forms
// ------------------------------------------------------------------------------------------

size_t PackedTransponderLength(const uint8_t* pBuf, size_t nAvail) {
    // A result of 0 means the record does not fit in nAvail bytes; callers treat 0 as a refusal.
    if (nAvail < kTransponderFixed) return 0;
    const uint16_t textLen = readU16(pBuf + 2);
    const uint32_t bits = readU32(pBuf + 8);
    size_t p = kTransponderFixed;
    for (size_t i = 0; i < storedTextCount(bits); ++i) p += storedTextLength(textLen, int(i));
    // The length is checked before the marker is read, so pBuf + p still lies inside the buffer.
    if (p > nAvail) return 0;
    if (extraBlockApplies(bits) && !extraBlockMarkerAt(pBuf + p, nAvail - p)) p += 4;
    return p <= nAvail ? p : 0;
}

size_t PackedProgramLength(const uint8_t* pBuf, size_t nAvail) {
    if (nAvail < kProgramFixed) return 0;
    // The length depends only on bytes 4 to 6 of the record, which always lie inside the fixed
    // part checked just above.
    const size_t p = programBodyLength(pBuf[4], pBuf[5], pBuf[6]);
    return p <= nAvail ? p : 0;
}

// This is the writer's length. It counts the extra block whenever extraBlockApplies holds, without
// looking for a marker, because the writer always stores that block.
size_t PackedLength(const TRANSPONDER_STRUCT& t) {
    size_t p = kTransponderFixed;
    for (size_t i = 0; i < storedTextCount(t.uiBits); ++i) p += storedTextLength(t.usTextLen, int(i));
    if (extraBlockApplies(t.uiBits)) p += 4;
    return p;
}

size_t PackedLength(const PROGRAM_STRUCT& p) {
    return programBodyLength(p.ucNameLen, p.ucAudioNumber, p.ucExtNumber);
}

// A nonzero bUnpack reads a record from pBuf into pRec, and zero writes pRec into pBuf. The result
// is the number of bytes used, or 0 on failure. When writing, nAvail is not consulted: the caller
// sizes the buffer with PackedLength.
int PackTransponder(TRANSPONDER_STRUCT* pRec, uint8_t* pBuf, int bUnpack, size_t nAvail) {
    if (pRec == nullptr) return 0;
    auto* rec = reinterpret_cast<uint8_t*>(pRec);
    if (bUnpack) {
        const size_t length = PackedTransponderLength(pBuf, nAvail);
        if (length == 0) return 0;
        std::memcpy(rec, pBuf, kTransponderFixed);
        // Everything past the fixed part is zeroed, so texts and the extra block that the record
        // does not store read back as zero bytes.
        std::memset(rec + kTransponderFixed, 0, sizeof(TRANSPONDER_STRUCT) - kTransponderFixed);
        size_t p = kTransponderFixed;
        for (size_t i = 0; i < storedTextCount(pRec->uiBits); ++i) {
            const size_t stored = storedTextLength(pRec->usTextLen, int(i));
            if (stored == 0) continue;
            std::memcpy(pRec->aacText[i], pBuf + p, stored);
            // The copy includes the padding up to the word boundary. The NUL then ends the text at
            // its own length, e.g. a 5-byte text copied as 8 bytes ends at index 5.
            pRec->aacText[i][transponderTextLength(*pRec, int(i))] = 0;
            p += stored;
        }
        // p falls short of length only when PackedTransponderLength counted the 4-byte block,
        // which means the flag applied and no marker stood in its place.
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
    // On writing, the block goes out whenever it applies. That matches PackedLength, so
    // BuildPayload's total agrees with the bytes written.
    if (extraBlockApplies(pRec->uiBits)) {
        std::memcpy(pBuf + p, pRec->aucExtra, 4);
        p += 4;
    }
    return int(p);
}

// Follows the same direction and return conventions as PackTransponder. The counts used for the
// name, audio and ext parts come from pRec, which on reading has just received the fixed part.
int PackProgram(PROGRAM_STRUCT* pRec, uint8_t* pBuf, int bUnpack, size_t nAvail) {
    if (pRec == nullptr) return 0;
    auto* rec = reinterpret_cast<uint8_t*>(pRec);
    if (bUnpack) {
        if (PackedProgramLength(pBuf, nAvail) == 0) return 0;
        // The zeroing leaves absent name, audio and ext parts as zero bytes in the record.
        std::memset(rec + kProgramFixed, 0, sizeof(PROGRAM_STRUCT) - kProgramFixed);
        std::memcpy(rec, pBuf, kProgramFixed);
    } else {
        std::memcpy(pBuf, rec, kProgramFixed);
    }
    size_t p = kProgramFixed;
    const size_t name = storedNameLength(pRec->ucNameLen);
    if (name > 0) {
        if (bUnpack) {
            std::memcpy(pRec->acName, pBuf + p, name);
            // A NUL inside the name's length reads back as a space (the search first: names
            // rarely hold one).
            if (std::memchr(pRec->acName, 0, pRec->ucNameLen) != nullptr)
                std::replace(pRec->acName, pRec->acName + pRec->ucNameLen, '\0', ' ');
            // For a 27-byte name, 28 bytes are copied and the NUL lands at index 27.
            pRec->acName[pRec->ucNameLen] = 0;
        } else {
            std::memcpy(pBuf + p, pRec->acName, name);
        }
        p += name;
    }
    const size_t audio = storedAudioLength(pRec->ucAudioNumber);
    // A count outside its allowed range gives 0 bytes, so the copy does nothing in either
    // direction.
    if (bUnpack) std::memcpy(pRec->auiAudio, pBuf + p, audio); else std::memcpy(pBuf + p, pRec->auiAudio, audio);
    p += audio;
    const size_t ext = storedExtLength(pRec->ucExtNumber);
    if (bUnpack) std::memcpy(pRec->aucExt, pBuf + p, ext); else std::memcpy(pBuf + p, pRec->aucExt, ext);
    p += ext;
    return int(p);
}

// ------------------------------------------------------------------------------------------
// Reading
// ------------------------------------------------------------------------------------------

namespace {

// strnlen bounds the search by the field's size, so a type text without a terminating NUL is still
// read safely. The match ignores case: "sdx" counts as well as "SDX".
bool typeTextHasSdx(const SDX_HEADER& h) {
    const char* text = h.acTypeText;
    const size_t length = strnlen(text, sizeof h.acTypeText);
    std::string upper(text, length);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    return upper.find("SDX") != std::string::npos;
}

// Bytes of a raw-layout payload before its favourite lists, according to the header.
long long rawTablesLength(const SDX_HEADER& h) {
    // Each product is computed in long long, so large int16 counts times sizes are added up
    // without overflow.
    return (long long)h.sSatNumber * h.sSatSize + (long long)h.sTPNumber * h.sTPSize +
           (long long)h.sProgramSize * (h.sTVNumber + h.sRadioNumber) + h.sWatchSize + h.sBoxInfoSize;
}

// Bytes a raw-layout payload holds according to the header.
long long rawPayloadLength(const SDX_HEADER& h) { return rawTablesLength(h) + (long long)h.sFavNumber * h.sFavSize; }

// The header's counts and sizes must describe tables that fit the document's.
bool headerFitsTables(const SDX_HEADER& h, bool raw, std::string& reason) {
    // Every field is checked for a negative value first, so the comparisons and size_t casts that
    // follow hold. Record sizes of transponders and programs are checked only for the raw form,
    // because packed records carry their own lengths.
    const int16_t fields[] = {h.sSatNumber, h.sTPNumber, h.sTVNumber, h.sRadioNumber, h.sSatSize,
                              h.sBoxInfoSize, h.sWatchSize, h.sFavNumber, h.sFavSize};
    for (int16_t v : fields)
        if (v < 0) { reason = "negative count or record size in the header"; return false; }
    if (raw && (h.sTPSize < 0 || h.sProgramSize < 0)) { reason = "negative record size in the header"; return false; }

    // Satellites are compared by total bytes, so any mix of count and record size that fits the
    // table's bytes is accepted.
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
    // Both the number of lists and their total bytes must stay within kFavGroupCount records of
    // kFavListSize.
    if (h.sFavNumber > kFavGroupCount || (long long)h.sFavNumber * h.sFavSize > (long long)kFavGroupCount * kFavListSize) {
        reason = "more favourite lists than the document holds"; return false;
    }
    // The lists are read as records of 2412 bytes and written as sFavNumber x sFavSize bytes:
    // with another size a save would write a file that does not open again.
    if (h.sFavSize != 0 && h.sFavSize != kFavListSize) {
        reason = "favourite lists of another record size than 2412 bytes"; return false;
    }
    if (raw) {
        // Only the raw form copies the transponder and program tables byte for byte, so only that
        // form needs their byte totals checked.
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
    // Testing p <= length first keeps length - p from wrapping when a step has moved p past the
    // end.
    bool has(size_t n) const { return p <= length && n <= length - p; }
};

}  // namespace

// Only checks the header and inflates the payload into aucDataBuf, setting nPayloadLength.
// ParsePayload must follow to fill the tables. The header is copied into stSdxHeader before any
// check, and every later test reads it from there.
int CTavrinoDoc::ReadSdxFile(const std::vector<uint8_t>& file) {
    if (file.size() < sizeof(SDX_HEADER)) {
        strLastError = "the file is shorter than its 64-byte header";
        return 0;
    }
    std::memcpy(&stSdxHeader, file.data(), sizeof(SDX_HEADER));
    const SDX_HEADER& h = stSdxHeader;
    if (!typeTextHasSdx(h)) {
        strLastError = "the header's type text does not contain \"SDX\"";
        return 0;
    }

    long long expected;
    // A nonzero uiOriginalSize marks the packed form, and inflate is allowed up to uiOriginalSize
    // + 10 bytes. The raw form takes its expected length from the header's tables.
    if (h.uiOriginalSize != 0) {
        if (h.uiOriginalSize > kMaxPayloadSize) {
            strLastError = "the payload is larger than a full database";
            return 0;
        }
        expected = (long long)h.uiOriginalSize + 10;
    } else {
        if (!headerFitsTables(h, true, strLastError)) return 0;
        expected = rawPayloadLength(h);
    }

    const long long fileLength = (long long)file.size();
    const long long declared = (long long)h.uiCompressedSize + (long long)sizeof(SDX_HEADER);
    // Up to 3 bytes of difference either way is accepted. For example, with a compressed size of
    // 1000 and the 64-byte header, a file of 1066 bytes passes, while one of 1068 bytes is
    // refused.
    if (std::llabs(fileLength - declared) > 3) {
        strLastError = "the file length does not match the compressed size in the header";
        return 0;
    }
    // A file up to 3 bytes short hands over what it has; the inflate then judges it.
    const size_t compressedLength = std::min<size_t>(h.uiCompressedSize, file.size() - sizeof(SDX_HEADER));

    // At least one byte is allocated, so data() points at real storage even when the expected
    // length is 0.
    aucDataBuf.resize(size_t(std::max<long long>(expected, 1)));
    uLongf inflated = uLongf(expected);
    // zlib's uncompress reports Z_BUF_ERROR when the output would not fit in inflated bytes. On
    // success it sets inflated to the actual length.
    const int status = uncompress(aucDataBuf.data(), &inflated, file.data() + sizeof(SDX_HEADER),
                                  uLong(compressedLength));
    if (status != Z_OK) {
        strLastError = "the payload does not inflate (zlib error " + std::to_string(status) + ")";
        return 0;
    }
    if (inflated < h.uiCompressedSize) {
        strLastError = "the inflated payload is shorter than the compressed data";
        return 0;
    }
    // The actual inflated length may be smaller than the buffer, and every later check uses this
    // length.
    nPayloadLength = inflated;
    return 1;
}

namespace {

// The entry counts of every stored favourite list must fit its 400 entries.
bool favListsFit(const SDX_HEADER& h, const uint8_t* lists, std::string& reason) {
    // A record size of 0 means no lists are stored, so there is nothing to check. Each list is
    // copied into a local record so that its fields are read without alignment concerns.
    if (h.sFavSize == 0) return true;
    for (int i = 0; i < h.sFavNumber; ++i) {
        FAV_LIST_STRUCT list;
        std::memcpy(&list, lists + size_t(i) * kFavListSize, kFavListSize);
        // The int16 counts are promoted to int before they are added, so the sum cannot wrap.
        if (list.sTVFav < 0 || list.sRadioFav < 0 || list.sTVFav + list.sRadioFav > kFavListCapacity) {
            reason = "favourite list " + std::to_string(i) + " holds more entries than it has room for";
            return false;
        }
    }
    return true;
}

// Checks that the whole payload can be parsed within its length and the tables.
bool checkPackedPayload(const SDX_HEADER& h, const uint8_t* data, size_t length, std::string& reason) {
    if (!headerFitsTables(h, false, reason)) return false;
    PayloadCursor c{data, length};
    // Headers whose satellite total exceeds the table have already been refused, so this product
    // is bounded.
    const size_t satBytes = size_t(h.sSatNumber) * size_t(h.sSatSize);
    if (!c.has(satBytes)) { reason = "the satellites run past the payload"; return false; }
    c.p += satBytes;
    for (int i = 0; i < h.sTPNumber; ++i) {
        // Each record's own length moves the cursor on. A zero length, or a cursor already past
        // the end, refuses the payload.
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
    // The header's size is checked, but the cursor moves by the full record. The packed form
    // always stores whole settings and watch records, and has() copes with a cursor that ends up
    // past length.
    c.p += kBoxInfoSize;
    if (!c.has(size_t(h.sWatchSize))) { reason = "the watch record runs past the payload"; return false; }
    c.p += kWatchSize;
    if (h.sFavSize != 0 && !c.has(size_t(h.sFavNumber) * kFavListSize)) {
        reason = "the favourite lists run past the payload"; return false;
    }
    if (!favListsFit(h, data + c.p, reason)) return false;
    // The cursor moves by whole list records even when sFavSize is 0, matching the step that
    // ParsePayload takes.
    c.p += size_t(h.sFavNumber) * kFavListSize;
    // Payload left over after the lists means a favourite-name block is present. It starts
    // kFavNameBlockLead bytes before the end of the lists.
    if (c.p < h.uiOriginalSize) {
        c.p -= kFavNameBlockLead;
        if (!c.has(kFavNameBlockSize)) { reason = "the favourite-name block runs past the payload"; return false; }
    }
    return true;
}

bool checkRawPayload(const SDX_HEADER& h, const uint8_t* data, size_t length, std::string& reason) {
    if (!headerFitsTables(h, true, reason)) return false;
    const long long fixed = rawTablesLength(h);
    // headerFitsTables allows only 0 or kFavListSize as the list size, so kFavListSize stands for
    // the header's size here.
    const long long favs = h.sFavSize != 0 ? (long long)h.sFavNumber * kFavListSize : 0;
    if (fixed + favs > (long long)length) { reason = "the tables run past the payload"; return false; }
    return favListsFit(h, data + fixed, reason);
}

void stripNamePrefixes(BOX_INFO_STRUCT& box) {
    for (auto& name : box.aucFavReName) StripCharTablePrefix(name, sizeof name);
}

}  // namespace

// Runs the checks first and only then copies, so a refused payload leaves every table as it was.
// Table slots past the header's counts are filled with 0xFF bytes, and the favourite lists with
// zeros.
bool CTavrinoDoc::ParsePayload() {
    const SDX_HEADER& h = stSdxHeader;
    const uint8_t* data = aucDataBuf.data();
    const bool packed = h.uiOriginalSize != 0;
    if (packed ? !checkPackedPayload(h, data, nPayloadLength, strLastError)
               : !checkRawPayload(h, data, nPayloadLength, strLastError))
        return false;

    // From here on every copy is known to fit.
    size_t p = 0;
    std::memset(astSatellite, 0xFF, sizeof astSatellite);
    const size_t satBytes = size_t(h.sSatNumber) * size_t(h.sSatSize);
    std::memcpy(astSatellite, data, satBytes);
    p += satBytes;

    if (packed) {
        uint8_t* buf = aucDataBuf.data();
        // Each call's length was already validated by checkPackedPayload, so none of these calls
        // returns 0 here.
        for (int i = 0; i < h.sTPNumber; ++i) p += PackTransponder(&astTransponder[i], buf + p, 1, nPayloadLength - p);
        for (int i = 0; i < h.sTVNumber; ++i) p += PackProgram(&astTVProgram[i], buf + p, 1, nPayloadLength - p);
        for (int i = 0; i < h.sRadioNumber; ++i) p += PackProgram(&astRadioProgram[i], buf + p, 1, nPayloadLength - p);
    } else {
        auto copyTable = [&](void* table, size_t tableBytes, size_t bytes) {
            std::memset(table, 0xFF, tableBytes);
            std::memcpy(table, data + p, bytes);
            p += bytes;
        };
        copyTable(astTransponder, sizeof astTransponder, size_t(h.sTPNumber) * size_t(h.sTPSize));
        copyTable(astTVProgram, sizeof astTVProgram, size_t(h.sTVNumber) * size_t(h.sProgramSize));
        copyTable(astRadioProgram, sizeof astRadioProgram, size_t(h.sRadioNumber) * size_t(h.sProgramSize));
    }

    std::memset(&stBoxInfo, 0xFF, sizeof stBoxInfo);
    if (h.sBoxInfoSize != 0) std::memcpy(&stBoxInfo, data + p, size_t(h.sBoxInfoSize));
    // The raw form moves on by the header's size. The packed form skips the full record: with
    // sBoxInfoSize 100 it copies 100 bytes and then moves kBoxInfoSize bytes.
    p += packed ? size_t(kBoxInfoSize) : size_t(h.sBoxInfoSize);
    // The packed form stores group names behind a character-table code, and this removes that
    // prefix.
    if (packed) stripNamePrefixes(stBoxInfo);

    std::memset(&stWatchProg, 0xFF, sizeof stWatchProg);
    if (h.sWatchSize != 0) std::memcpy(&stWatchProg, data + p, size_t(h.sWatchSize));
    p += packed ? size_t(kWatchSize) : size_t(h.sWatchSize);

    std::memset(astFavList, 0, sizeof astFavList);
    for (int i = 0; i < h.sFavNumber; ++i) {
        if (h.sFavSize != 0) std::memcpy(&astFavList[i], data + p, kFavListSize);
        p += kFavListSize;
        // The changed flag and the reserved field are cleared whatever the file holds, and the
        // lists are rebuilt only once all of them are in place.
        astFavList[i].bFavChanged = 0;
        astFavList[i].sFavReserved = 0;
    }
    RebuildFavLists();

    if (packed && p < h.uiOriginalSize) {
        // The whole block is kept in aucFavNameBlock so that BuildPayload can write it back. The
        // names it holds replace those from the settings record, and their prefixes are stripped
        // again.
        std::memcpy(aucFavNameBlock, data + p - kFavNameBlockLead, kFavNameBlockSize);
        for (int n = 0; n < kFavGroupCount; ++n) {
            char* name = stBoxInfo.aucFavReName[n];
            const char* stored = reinterpret_cast<const char*>(aucFavNameBlock + kFavNameBlockLead + kFavNameLength * n);
            std::strncpy(name, stored, kFavNameLength);
        }
        stripNamePrefixes(stBoxInfo);
    }
    return true;
}

// ------------------------------------------------------------------------------------------
// Writing
// ------------------------------------------------------------------------------------------

size_t CTavrinoDoc::BuildPayload(int charTableCode) {
    const SDX_HEADER& h = stSdxHeader;
    // Negative header values count as 0, so the byte totals never wrap.
    const size_t satBytes = size_t(std::max<int>(h.sSatNumber, 0)) * size_t(std::max<int>(h.sSatSize, 0));
    const size_t favBytes = size_t(std::max<int>(h.sFavNumber, 0)) * size_t(std::max<int>(h.sFavSize, 0));
    if (satBytes > sizeof astSatellite || favBytes > sizeof astFavList) {
        strLastError = "the header's record sizes do not fit the tables";
        return 0;
    }

    // The total is the exact length written: each PackedLength matches what PackTransponder or
    // PackProgram writes, plus the fixed records, the lists and the name block.
    size_t total = satBytes + kBoxInfoSize + kWatchSize + favBytes + kFavNameBlockSize;
    for (int i = 0; i < h.sTPNumber; ++i) total += PackedLength(astTransponder[i]);
    for (int i = 0; i < h.sTVNumber; ++i) total += PackedLength(astTVProgram[i]);
    for (int i = 0; i < h.sRadioNumber; ++i) total += PackedLength(astRadioProgram[i]);
    // The buffer only grows, so a longer buffer left over from reading stays as it is.
    if (aucDataBuf.size() < total) aucDataBuf.resize(total);
    uint8_t* buf = aucDataBuf.data();

    size_t p = 0;
    std::memcpy(buf, astSatellite, satBytes);
    p += satBytes;
    for (int i = 0; i < h.sTPNumber; ++i) p += PackTransponder(&astTransponder[i], buf + p, 0);
    for (int i = 0; i < h.sTVNumber; ++i) p += PackProgram(&astTVProgram[i], buf + p, 0);
    for (int i = 0; i < h.sRadioNumber; ++i) p += PackProgram(&astRadioProgram[i], buf + p, 0);

    // The settings go out with each group name behind the character-table code; the names in
    // memory keep no code.
    auto* box = reinterpret_cast<BOX_INFO_STRUCT*>(buf + p);
    std::memcpy(box, &stBoxInfo, kBoxInfoSize);
    for (int n = 0; n < kFavGroupCount; ++n) {
        // The coded name is the table code in byte 0, followed by up to kFavNameSavedLength bytes
        // of the name, with zeros after it. For example, "News" gives code, 'N', 'e', 'w', 's', 0
        // and so on.
        char coded[kFavNameLength] = {};
        coded[0] = char(charTableCode);
        std::memcpy(coded + 1, stBoxInfo.aucFavReName[n], strnlen(stBoxInfo.aucFavReName[n], kFavNameSavedLength));
        std::memcpy(box->aucFavReName[n], coded, kFavNameLength);
        std::memcpy(aucFavNameBlock + kFavNameBlockLead + kFavNameLength * n, coded, kFavNameLength);
    }
    p += kBoxInfoSize;
    std::memcpy(buf + p, &stWatchProg, kWatchSize);
    p += kWatchSize;
    // favBytes comes from the header's count and size, so only the lists the header declares are
    // written.
    std::memcpy(buf + p, astFavList, favBytes);
    p += favBytes;

    // The name block starts 7 bytes early, over the end of the last favourite list: those 7
    // bytes keep the list's own values, so nothing of the list is lost.
    std::memcpy(aucFavNameBlock, buf + p - kFavNameBlockLead, kFavNameBlockLead);
    std::memcpy(buf + p - kFavNameBlockLead, aucFavNameBlock, kFavNameBlockSize);
    // The block is written over [p - lead, p + size - lead). The last lead bytes, up to p + size,
    // are zeroed so that the whole returned length is defined. On reading, leftover bytes after
    // the lists tell ParsePayload that this block is present.
    std::memset(buf + p + kFavNameBlockSize - kFavNameBlockLead, 0, kFavNameBlockLead);
    p += kFavNameBlockSize;
    return p;
}

bool CTavrinoDoc::BuildSdxFile(std::vector<uint8_t>& out) {
    const size_t payload = BuildPayload(CurrentCharTableCode());
    if (payload == 0) return false;

    // compressBound gives a buffer large enough for any payload of this length. The output is
    // shrunk to the real size afterwards.
    uLongf compressed = compressBound(uLong(payload));
    out.resize(sizeof(SDX_HEADER) + compressed);
    const int status = compress(out.data() + sizeof(SDX_HEADER), &compressed, aucDataBuf.data(), uLong(payload));
    // A result larger than the payload is refused as well, and in both cases out is cleared.
    if (status != Z_OK || compressed > payload) {
        strLastError = "the payload could not be compressed (zlib error " + std::to_string(status) + ")";
        out.clear();
        return false;
    }
    out.resize(sizeof(SDX_HEADER) + compressed);

    std::memcpy(stSdxHeader.aucTag, "CDX", 3);
    // A nonzero uiOriginalSize marks the packed form, so ReadSdxFile reads this file back through
    // checkPackedPayload. The header is copied last, so it carries the final sizes.
    stSdxHeader.uiOriginalSize = uint32_t(payload);
    stSdxHeader.uiCompressedSize = uint32_t(compressed);
    stSdxHeader.sSaveMark = kSaveMark;
    std::memcpy(out.data(), &stSdxHeader, sizeof(SDX_HEADER));
    return true;
}
