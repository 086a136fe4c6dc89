// Display names: option-name tables, tree labels and the name-byte conversion.
//
// Name conversion goes through glibc iconv. The single-byte sets are converted once into
// 256-entry tables (both ways), so formatting the names of 20,000 programs costs one table
// look-up per byte; GB 2312 keeps one cached iconv descriptor per direction and thread.

#include "display_names.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_map>

const char* const g_pszTreeRootNames[4] = {"All Services", "Antenna", "Channel List", "FAV List"};

// FormatSatelliteLabel uses only the first two entries; the rest serve other lookups by LNB type.
const char* const g_pszLnbTypeNames[18] = {
    "Universal", "9750/10750", "5150/5750", "5750/5150", "Unicable A", "Unicable B",
    "Unicable C", "05150",      "05750",     "09750",     "10600",      "10700",
    "10750",     "11300",      "11475",     "User Single", "User Dual", "User define"};

const char* const g_pszDiseqcNames[8] = {"None", "LNB1", "LNB2", "LNB3", "LNB4", "Burst A", "Burst B", "Auto"};

const char* const g_pszPolarisationNames[2] = {"HOR", "VER"};

const char* const g_pszFecNames[7] = {"Auto", "1/2", "2/3", "3/4", "5/6", "7/8", "8/9"};

// The padding spaces are part of each name, so every entry has the same width.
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
    // strnlen stops at `size`, so a field filled to its end without a NUL is taken whole.
    return std::string(field, strnlen(field, size));
}

// Entry `index` of a name table, or the index in decimal beyond its end.
template <size_t N>
std::string tableName(const char* const (&table)[N], uint32_t index) {
    // Out-of-range indexes show as numbers instead of reading past the table:
    // tableName(g_pszFecNames, 9) gives "9".
    return index < N ? std::string(table[index]) : std::to_string(index);
}

}  // namespace

std::string FormatSatelliteLabel(const SATELLITE_STRUCT& satellite, int index, bool allowShortForm) {
    const std::string name = fieldText(satellite.acSatName, sizeof satellite.acSatName);
    // The shown index is 1-based: index 0 gives "| 1 | name |".
    std::string label = "| " + std::to_string(index + 1) + " | " + name + " |";
    // For these two names the short form stops here, with no LNB, DiSEqC or motor column.
    if (allowShortForm && (name == "DVB-T" || name == "DVB-C")) return label;

    label += ' ';
    // A single LNB shows its low frequency padded to five digits, e.g. 9750 becomes "09750"; a
    // dual LNB shows a type name.
    if (!bDualLnb(satellite)) {
        char low[16];
        std::snprintf(low, sizeof low, "%05d", int(satellite.usLnbFreqLow));
        label += low;
    } else {
        // A high frequency of 10600 picks entry 0 of the LNB type table; any other high frequency
        // picks entry 1.
        label += g_pszLnbTypeNames[satellite.usLnbFreqHigh == 10600 ? 0 : 1];
    }
    label += " | ";
    label += tableName(g_pszDiseqcNames, uiDiseqc(satellite));
    label += " |";
    // Only motor values 1 and 2 add a column; any other value leaves the label ending in " |".
    switch (uiMotor(satellite)) {
        case 1: label += " Motor | "; break;
        case 2: label += " Usal | "; break;
        default: break;
    }
    return label;
}

std::string PolarisationName(uint32_t polar) {
    // Values 0 and 1 come from the table, 2 and 3 are the letters L and R, and anything above 3
    // prints as its number.
    switch (polar) {
        case 2: return "L";
        case 3: return "R";
        default: return tableName(g_pszPolarisationNames, polar);
    }
}

std::string FecName(uint32_t fec) { return tableName(g_pszFecNames, fec); }

std::string FormatTransponderLabel(const TRANSPONDER_STRUCT& transponder, int number) {
    char head[48];
    std::snprintf(head, sizeof head, "%02d | %d | ", number, int(transponder.usFreq));
    char rate[24];
    std::snprintf(rate, sizeof rate, " | %d | ", int(transponder.usSymbolRate));
    // For example number 5, frequency 11747, polarisation 1, symbol rate 27500 and FEC 3 give "05
    // | 11747 | VER | 27500 | 3/4".
    return head + PolarisationName(uiPolar(transponder)) + rate + FecName(uiFEC(transponder));
}

bool IsAcceptedNameByte(unsigned char c) { return (c >= 31 && c <= 127) || c == 176 || (c >= 192 && c <= 254); }

// ---------------------------------------------------------------------------------------
// Name conversion
// ---------------------------------------------------------------------------------------

const char* CharsetOfCharTable(int charTableCode) {
    // Unknown codes fall back to the same set as code 1; code 16 is the only double-byte set.
    switch (charTableCode) {
        case 1: return "ISO-8859-1";
        case 2: return "ISO-8859-2";
        case 5: return "ISO-8859-5";
        case 6: return "ISO-8859-6";
        case 7: return "ISO-8859-7";
        case 9: return "ISO-8859-9";
        case 11: return "ISO-8859-11";
        case 15: return "ISO-8859-15";
        case 16: return "GB2312";
        default: return "ISO-8859-1";
    }
}

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";   // U+FFFD in UTF-8

// Must agree with CharsetOfCharTable: this is the code that names GB2312 and so must bypass the
// single-byte tables.
bool isDoubleByteSet(int charTableCode) { return charTableCode == 16; }

// Appends code point cp as UTF-8.
void appendUtf8(std::string& out, char32_t cp) {
    // One to four bytes by range; e.g. U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) =
    // 0xA9.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 sequence at text[i]; advances i. Returns false for a malformed sequence
// (i then steps past one byte).
bool readUtf8(const std::string& text, size_t& i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    if (lead < 0x80) { cp = lead; ++i; return true; }
    if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1F; extra = 1; }
    else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0F; extra = 2; }
    else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07; extra = 3; }
    else { ++i; return false; }
    // The last byte of the sequence, at i + extra, must exist; a sequence cut off by the end of
    // the text skips only its lead byte.
    if (i + size_t(extra) >= text.size()) { ++i; return false; }
    for (int k = 1; k <= extra; ++k) {
        // On a bad continuation byte only the lead is skipped, so the next byte is read again as a
        // possible lead.
        if ((byte(i + k) & 0xC0) != 0x80) { ++i; return false; }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    i += size_t(extra) + 1;
    // When the value is too small for its length, above U+10FFFF or a surrogate, i has already
    // moved past the whole sequence: C0 80 decodes to 0, below the two-byte minimum 0x80, and i
    // moves by two.
    return cp >= kMin[extra] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// The two tables of one single-byte set: the UTF-8 text of each byte (U+FFFD where the set
// defines none) and the byte of each code point the set holds.
struct SingleByteSet {
    // Each entry holds up to four UTF-8 bytes with no terminator; `length` gives how many of them
    // count.
    std::array<std::array<char, 4>, 256> utf8{};
    std::array<uint8_t, 256> length{};
    std::unordered_map<char32_t, uint8_t> byteOf;
};

SingleByteSet buildSingleByteSet(const char* charset) {
    SingleByteSet set;
    iconv_t cd = iconv_open("UTF-32LE", charset);
    for (int b = 0; b < 256; ++b) {
        char32_t cp = 0xFFFD;
        // If the set cannot be opened, bytes below 0x80 map to themselves and every other byte to
        // U+FFFD.
        if (cd != iconv_t(-1)) {
            char in = char(b);
            char* pin = &in;
            size_t inLeft = 1;
            uint32_t out = 0;
            char* pout = reinterpret_cast<char*>(&out);
            size_t outLeft = sizeof out;
            // Shift state is reset before each byte, so every byte is converted on its own.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // A byte counts only if it produced exactly one 32-bit code point; a failure or no
            // output leaves U+FFFD.
            if (iconv(cd, &pin, &inLeft, &pout, &outLeft) != size_t(-1) && outLeft == 0) cp = char32_t(out);
        } else if (b < 0x80) {
            cp = char32_t(b);
        }
        std::string text;
        appendUtf8(text, cp);
        std::memcpy(set.utf8[b].data(), text.data(), text.size());
        set.length[b] = uint8_t(text.size());
        // Byte 0 and U+FFFD stay out of the reverse map, so Utf8ToName never writes a NUL or maps
        // the replacement back; emplace keeps the first byte, which is the lowest, when two bytes
        // give the same code point.
        if (cp != 0xFFFD && b != 0) set.byteOf.emplace(cp, uint8_t(b));
    }
    if (cd != iconv_t(-1)) iconv_close(cd);
    return set;
}

const SingleByteSet& singleByteSet(int charTableCode) {
    // Every code maps to one of these eight sets; built once, on first use (thread-safe).
    static const std::array<SingleByteSet, 8> sets = [] {
        static constexpr int kCodes[8] = {1, 2, 5, 6, 7, 9, 11, 15};
        std::array<SingleByteSet, 8> all;
        for (int k = 0; k < 8; ++k) all[k] = buildSingleByteSet(CharsetOfCharTable(kCodes[k]));
        return all;
    }();
    // The indexes follow the order of kCodes; code 1 and every unknown code share sets[0],
    // matching the fallback of CharsetOfCharTable.
    switch (charTableCode) {
        case 2: return sets[1];
        case 5: return sets[2];
        case 6: return sets[3];
        case 7: return sets[4];
        case 9: return sets[5];
        case 11: return sets[6];
        case 15: return sets[7];
        default: return sets[0];
    }
}

// One iconv descriptor, opened on first use in each thread and kept for the thread's life.
class CachedIconv {
public:
    // If iconv_open fails, m_cd holds iconv_t(-1); ok() is then false and the destructor closes
    // nothing.
    CachedIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CachedIconv() {
        if (ok()) iconv_close(m_cd);
    }
    CachedIconv(const CachedIconv&) = delete;
    CachedIconv& operator=(const CachedIconv&) = delete;
    bool ok() const { return m_cd != iconv_t(-1); }
    // Converts [in, in + size); stops at the first byte it cannot convert. Returns the bytes
    // consumed; the output is appended.
    size_t convert(const char* in, size_t size, std::string& out) {
        // State is reset so nothing left from the previous call affects this input.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* pin = const_cast<char*>(in);
        size_t inLeft = size;
        char buffer[256];
        while (inLeft > 0) {
            char* pout = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &pin, &inLeft, &pout, &outLeft);
            out.append(buffer, size_t(pout - buffer));
            // E2BIG only means the 256-byte buffer is full: the output is already flushed and the
            // loop goes on. Any other error stops at the byte that failed, and the consumed count
            // tells the caller where.
            if (rc == size_t(-1) && errno != E2BIG) break;
        }
        return size - inLeft;
    }

private:
    iconv_t m_cd;
};

CachedIconv& gbToUtf8() {
    // One descriptor per thread, because an iconv descriptor carries conversion state; it is
    // closed when the thread ends.
    thread_local CachedIconv cd("UTF-8", "GB2312");
    return cd;
}

CachedIconv& utf8ToGb() {
    thread_local CachedIconv cd("GB2312", "UTF-8");
    return cd;
}

std::string doubleByteToUtf8(const char* bytes, size_t length) {
    std::string out;
    out.reserve(length * 2);
    CachedIconv& cd = gbToUtf8();
    size_t i = 0;
    while (i < length) {
        // Plain ASCII runs need no conversion.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            out += bytes[i++];
            continue;
        }
        size_t end = i;
        while (end < length && static_cast<unsigned char>(bytes[end]) >= 0x80) ++end;
        while (i < end) {
            // Without a working descriptor nothing is consumed, so every high byte becomes a
            // replacement.
            const size_t used = cd.ok() ? cd.convert(bytes + i, end - i, out) : 0;
            i += used;
            // For a run of three high bytes where the first two form a character, convert consumes
            // two and stops, and the third becomes one U+FFFD.
            if (i < end) {   // a byte the set cannot decode (or a lone lead byte)
                out += kReplacement;
                ++i;
            }
        }
    }
    return out;
}

std::string utf8ToDoubleByte(const std::string& utf8) {
    std::string out;
    CachedIconv& cd = utf8ToGb();
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t start = i;
        char32_t cp = 0;
        // A malformed sequence is dropped; readUtf8 has already moved i past it.
        if (!readUtf8(utf8, i, cp)) continue;
        if (cp < 0x80) {
            out += char(cp);
            continue;
        }
        std::string converted;
        // A character the set cannot hold is dropped whole: partial output stays in `converted`
        // and is appended only when the full sequence was consumed.
        if (cd.ok() && cd.convert(utf8.data() + start, i - start, converted) == i - start) out += converted;
    }
    return out;
}

}  // namespace

std::string NameToUtf8(const char* bytes, size_t maxBytes, int charTableCode) {
    // A NUL ends the name earlier than maxBytes.
    const size_t length = strnlen(bytes, maxBytes);
    if (isDoubleByteSet(charTableCode)) return doubleByteToUtf8(bytes, length);
    const SingleByteSet& set = singleByteSet(charTableCode);
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // One table look-up per byte, appending one to four bytes.
        out.append(set.utf8[b].data(), set.length[b]);
    }
    return out;
}

std::string Utf8ToName(const std::string& utf8, int charTableCode) {
    if (isDoubleByteSet(charTableCode)) return utf8ToDoubleByte(utf8);
    const SingleByteSet& set = singleByteSet(charTableCode);
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        // NUL and any code point the set lacks are dropped without a marker.
        if (!readUtf8(utf8, i, cp) || cp == 0) continue;
        const auto found = set.byteOf.find(cp);
        if (found != set.byteOf.end()) out += char(found->second);
    }
    return out;
}
