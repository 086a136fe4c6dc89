// Name bytes: the name rule and the conversions between name bytes and text.
//
// Every character set is read once through glibc iconv into look-up tables (both ways): 256
// entries for a single-byte set, 94 x 94 for the GB 2312 pairs. Showing or filtering the names
// of 20,000 programs then costs one table look-up per byte.

#include "core/names/name_bytes.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "core/base/utf8.h"
#include "core/names/name_fold.h"

const char* CharsetOfCharTable(int charTableCode) {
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

constexpr char32_t kUndefined = 0xFFFD;   // also what the screen shows for such a byte
constexpr char kReplacement[] = "\xEF\xBF\xBD";   // U+FFFD in UTF-8
// Undefined bytes travel through an edit field as U+F700 + byte: private-use characters that
// no keyboard produces, so they cannot be confused with typed text.
constexpr char32_t kByteStandInBase = 0xF700;

bool isDoubleByteSet(int charTableCode) { return charTableCode == 16; }

// The receiver's rule, in Latin-1 terms.
bool isReceiverNameByte(unsigned char b) { return (b >= 31 && b <= 127) || b == 176 || (b >= 192 && b <= 254); }

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// The code point of the one or two bytes at `in`, decoded by `cd`, or kUndefined.
char32_t decodeWithIconv(iconv_t cd, const char* in, size_t size) {
    if (cd == iconv_t(-1)) return kUndefined;
    char buffer[2];
    std::memcpy(buffer, in, size);
    char* pin = buffer;
    size_t inLeft = size;
    uint32_t out = 0;
    char* pout = reinterpret_cast<char*>(&out);
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == size_t(-1) || inLeft != 0 || outLeft != 0) return kUndefined;
    return char32_t(out);
}

// A single-byte set: the character of each byte (kUndefined where the set defines none) with
// its UTF-8 text, the byte of each character, and the name rule's verdict on each byte.
struct SingleByteSet {
    std::array<char32_t, 256> character{};
    std::array<std::array<char, 4>, 256> utf8{};
    std::array<uint8_t, 256> utf8Length{};
    std::array<bool, 256> accepted{};
    std::unordered_map<char32_t, uint8_t> byteOf;
    // The undefined bytes that read and type as their Latin-1 character (NameToEditText).
    std::array<bool, 256> latin1StandIn{};
};

// The character's bytes in a single-byte set when it has a place there: the set holds it at a
// byte the name rule accepts.
bool appendPlaced(std::string& out, char32_t cp, const SingleByteSet& set) {
    const auto found = set.byteOf.find(cp);
    if (found == set.byteOf.end() || !set.accepted[found->second]) return false;
    out += char(found->second);
    return true;
}

// The nearer form of a character that has no place, when the set holds all of it; a form
// that has no place itself may have a nearer one ("ș", "ş", "s").
template <typename AppendPlaced>
bool appendNearer(std::string& out, char32_t cp, AppendPlaced&& appendPlaced) {
    std::optional<std::u32string> form = NearerForm(cp);
    for (int step = 0; form && step < 4; ++step) {
        std::string bytes;
        const bool whole = std::all_of(form->begin(), form->end(), [&](char32_t c) { return appendPlaced(bytes, c); });
        if (whole) {
            out += bytes;
            return true;
        }
        if (form->size() != 1) return false;
        form = NearerForm((*form)[0]);
    }
    return false;
}

SingleByteSet buildSingleByteSet(const char* charset) {
    SingleByteSet set;
    iconv_t cd = iconv_open("UTF-32LE", charset);
    for (int b = 0; b < 256; ++b) {
        const char in = char(b);
        char32_t cp = decodeWithIconv(cd, &in, 1);
        if (cd == iconv_t(-1) && b < 0x80) cp = char32_t(b);
        set.character[b] = cp;
        std::string text;
        AppendUtf8(text, cp);
        std::memcpy(set.utf8[b].data(), text.data(), text.size());
        set.utf8Length[b] = uint8_t(text.size());
        // A byte that means another character than in Latin-1 is judged by that character.
        set.accepted[b] = isReceiverNameByte(uint8_t(b)) || (cp != kUndefined && cp != char32_t(b) && !isControl(cp));
        if (cp != kUndefined && b != 0) set.byteOf.emplace(cp, uint8_t(b));
    }
    if (cd != iconv_t(-1)) iconv_close(cd);
    // An undefined byte the rule keeps reads as its Latin-1 character while typing that
    // character gives the byte back: when the set has no place for the character, nor for a
    // nearer form of it.
    std::string unused;
    for (int b = 0x80; b < 256; ++b)
        set.latin1StandIn[b] = set.character[b] == kUndefined && isReceiverNameByte(uint8_t(b)) &&
                               set.byteOf.count(char32_t(b)) == 0 &&
                               !appendNearer(unused, char32_t(b), [&](std::string& out, char32_t c) {
                                   return appendPlaced(out, c, set);
                               });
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

// GB 2312: a character is a byte pair, both bytes 0xA1 to 0xFE; ASCII stays single.
constexpr unsigned kGbFirst = 0xA1;
constexpr unsigned kGbRowLength = 94;

struct DoubleByteSet {
    std::array<char32_t, kGbRowLength * kGbRowLength> character{};   // kUndefined where none
    std::unordered_map<char32_t, uint16_t> pairOf;                    // lead << 8 | trail
};

const DoubleByteSet& gb2312() {
    static const DoubleByteSet set = [] {
        DoubleByteSet built;
        iconv_t cd = iconv_open("UTF-32LE", "GB2312");
        for (unsigned lead = 0; lead < kGbRowLength; ++lead)
            for (unsigned trail = 0; trail < kGbRowLength; ++trail) {
                const char pair[2] = {char(kGbFirst + lead), char(kGbFirst + trail)};
                const char32_t cp = decodeWithIconv(cd, pair, 2);
                built.character[lead * kGbRowLength + trail] = cp;
                if (cp != kUndefined) built.pairOf.emplace(cp, uint16_t((kGbFirst + lead) << 8 | (kGbFirst + trail)));
            }
        if (cd != iconv_t(-1)) iconv_close(cd);
        return built;
    }();
    return set;
}

// One character of a name: `length` bytes (1, or 2 for a GB 2312 pair) that stand for
// `character`, or a single byte the set leaves undefined (character kUndefined).
struct NameUnit {
    size_t length;
    char32_t character;
};

NameUnit gbUnitAt(std::string_view bytes, size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) return {1, lead};
    if (i + 1 < bytes.size()) {
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (lead >= kGbFirst && lead < kGbFirst + kGbRowLength && trail >= kGbFirst && trail < kGbFirst + kGbRowLength) {
            const char32_t cp = gb2312().character[(lead - kGbFirst) * kGbRowLength + (trail - kGbFirst)];
            if (cp != kUndefined) return {2, cp};
        }
    }
    return {1, kUndefined};
}

std::string_view fieldView(const char* bytes, size_t maxBytes) { return {bytes, strnlen(bytes, maxBytes)}; }

// The Latin-1 character that an undefined byte reads and types as in an edit field, or 0 when
// it has none there (see SingleByteSet::latin1StandIn). Under GB 2312 a lone byte is half a
// character: it has none either.
char32_t latin1StandIn(unsigned char b, int charTableCode) {
    if (isDoubleByteSet(charTableCode) || !singleByteSet(charTableCode).latin1StandIn[b]) return 0;
    return char32_t(b);
}

// A character's bytes when it has a place in the set (a GB 2312 pair, or ASCII the rule keeps).
bool appendPlacedIn(std::string& out, char32_t cp, int charTableCode) {
    if (!isDoubleByteSet(charTableCode)) return appendPlaced(out, cp, singleByteSet(charTableCode));
    if (cp < 0x80) {
        if (!isReceiverNameByte(uint8_t(cp))) return false;
        out += char(cp);
        return true;
    }
    const auto& pairOf = gb2312().pairOf;
    const auto found = pairOf.find(cp);
    if (found == pairOf.end()) return false;
    out += char(found->second >> 8);
    out += char(found->second & 0xFF);
    return true;
}

}  // namespace

// ---- the name rule -----------------------------------------------------------------------

size_t FilterNameBytesInPlace(char* bytes, size_t length, int charTableCode) {
    size_t kept = 0;
    if (!isDoubleByteSet(charTableCode)) {
        const std::array<bool, 256>& accepted = singleByteSet(charTableCode).accepted;
        for (size_t i = 0; i < length; ++i)
            if (accepted[static_cast<unsigned char>(bytes[i])]) bytes[kept++] = bytes[i];
        return kept;
    }
    const std::string_view view(bytes, length);
    for (size_t i = 0; i < length;) {
        const NameUnit unit = gbUnitAt(view, i);
        // A valid pair is kept whole; a single byte (ASCII or a lone byte) by the receiver's rule.
        if (unit.length == 2 || isReceiverNameByte(static_cast<unsigned char>(bytes[i])))
            for (size_t k = 0; k < unit.length; ++k) bytes[kept++] = bytes[i + k];
        i += unit.length;
    }
    return kept;
}

void CleanProgramName(PROGRAM_STRUCT& program, int charTableCode, std::optional<size_t> knownLength) {
    char* name = program.acName;
    const size_t length = knownLength ? *knownLength : strnlen(name, sizeof program.acName);
    const size_t kept = FilterNameBytesInPlace(name, length, charTableCode);
    // The bytes of the removed characters are cleared: the packed form stores ucNameLen bytes
    // of the name, so a stale byte there would come back as a character after a reload.
    std::fill(name + kept, name + length, 0);
}

std::string FilterNameBytes(std::string_view bytes, int charTableCode) {
    std::string out(bytes);
    out.resize(FilterNameBytesInPlace(out.data(), out.size(), charTableCode));
    return out;
}

std::string_view CutNameBytes(std::string_view bytes, size_t maxBytes, int charTableCode) {
    if (bytes.size() <= maxBytes) return bytes;
    if (!isDoubleByteSet(charTableCode)) return bytes.substr(0, maxBytes);
    size_t end = 0;
    while (end < bytes.size()) {
        const size_t next = end + gbUnitAt(bytes, end).length;
        if (next > maxBytes) break;
        end = next;
    }
    return bytes.substr(0, end);
}

// ---- name bytes and text ------------------------------------------------------------------

std::string NameToUtf8(const char* bytes, size_t maxBytes, int charTableCode) {
    const std::string_view name = fieldView(bytes, maxBytes);
    std::string out;
    out.reserve(name.size() * 2);
    if (!isDoubleByteSet(charTableCode)) {
        const SingleByteSet& set = singleByteSet(charTableCode);
        for (unsigned char b : name) out.append(set.utf8[b].data(), set.utf8Length[b]);
        return out;
    }
    for (size_t i = 0; i < name.size();) {
        const NameUnit unit = gbUnitAt(name, i);
        if (unit.character == kUndefined) out += kReplacement;
        else AppendUtf8(out, unit.character);
        i += unit.length;
    }
    return out;
}

void AppendNameCharacters(const char* bytes, size_t maxBytes, int charTableCode, std::u32string& out) {
    const std::string_view name = fieldView(bytes, maxBytes);
    if (!isDoubleByteSet(charTableCode)) {
        const SingleByteSet& set = singleByteSet(charTableCode);
        for (unsigned char b : name) out += set.character[b];
        return;
    }
    for (size_t i = 0; i < name.size();) {
        const NameUnit unit = gbUnitAt(name, i);
        out += unit.character;
        i += unit.length;
    }
}

std::string NameToEditText(const char* bytes, size_t maxBytes, int charTableCode) {
    const std::string_view name = fieldView(bytes, maxBytes);
    const bool doubleByte = isDoubleByteSet(charTableCode);
    std::string out;
    out.reserve(name.size() * 3);
    for (size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        const NameUnit unit = doubleByte ? gbUnitAt(name, i) : NameUnit{1, singleByteSet(charTableCode).character[b]};
        // A character shows as itself where typing it gives its bytes back.
        const bool accepted = doubleByte ? unit.length == 2 || isReceiverNameByte(b) : singleByteSet(charTableCode).accepted[b];
        if (unit.character != kUndefined && accepted) {
            AppendUtf8(out, unit.character);
        } else {   // a single byte
            const char32_t latin1 = latin1StandIn(b, charTableCode);
            AppendUtf8(out, latin1 != 0 ? latin1 : kByteStandInBase + b);
        }
        i += unit.length;
    }
    return out;
}

// ---- text into names ----------------------------------------------------------------------

NameFromText TextToName(std::string_view utf8, int charTableCode) {
    NameFromText name;
    name.bytes.reserve(utf8.size());
    const auto placed = [charTableCode](std::string& out, char32_t c) { return appendPlacedIn(out, c, charTableCode); };
    const auto place = [&](char32_t cp) {
        if (cp == 0) return false;
        if (placed(name.bytes, cp)) return true;
        if (cp > kByteStandInBase && cp <= kByteStandInBase + 0xFF) {
            name.bytes += char(cp - kByteStandInBase);
            return true;
        }
        if (cp <= 0xFF && latin1StandIn(static_cast<unsigned char>(cp), charTableCode) != 0) {
            name.bytes += char(cp);
            return true;
        }
        return appendNearer(name.bytes, cp, placed);
    };
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        if (!ReadUtf8(utf8, i, cp)) cp = kUndefined;
        if (!place(cp) && name.unplaced.find(cp) == std::u32string::npos) name.unplaced += cp;
    }
    return name;
}

std::string Utf8ToName(std::string_view utf8, int charTableCode) { return TextToName(utf8, charTableCode).bytes; }

bool Utf8ToNameExactly(std::string_view utf8, int charTableCode, std::string& out, char32_t& unmappable) {
    NameFromText name = TextToName(utf8, charTableCode);
    out = std::move(name.bytes);
    if (name.unplaced.empty()) return true;
    unmappable = name.unplaced.front();
    return false;
}

std::string DescribeCharacter(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    if (isControl(c)) return code;
    std::string text = "\"";
    AppendUtf8(text, c);
    return text + "\" (" + code + ")";
}

std::string NameBytesFromText(std::string_view utf8, size_t maxBytes, int charTableCode, std::u32string* unplaced) {
    NameFromText name = TextToName(utf8, charTableCode);
    if (unplaced != nullptr) *unplaced += name.unplaced;
    const std::string filtered = FilterNameBytes(name.bytes, charTableCode);
    return std::string(CutNameBytes(filtered, maxBytes, charTableCode));
}

std::array<char, kFavNameLength> FavGroupNameField(std::string_view utf8, int charTableCode, std::u32string* unplaced) {
    std::array<char, kFavNameLength> field{};
    const std::string name = NameBytesFromText(utf8, size_t(kFavNameSavedLength), charTableCode, unplaced);
    std::copy(name.begin(), name.end(), field.begin());
    return field;
}

// ---- names between two sets ---------------------------------------------------------------

NameFromText ConvertNameBetweenSets(std::string_view bytes, int fromCode, int toCode, size_t maxBytes) {
    if (std::strcmp(CharsetOfCharTable(fromCode), CharsetOfCharTable(toCode)) == 0)
        return {std::string(CutNameBytes(bytes, maxBytes, toCode)), {}};
    NameFromText name = TextToName(NameToEditText(bytes.data(), bytes.size(), fromCode), toCode);
    name.bytes = std::string(CutNameBytes(FilterNameBytes(name.bytes, toCode), maxBytes, toCode));
    return name;
}

namespace {

// The converted name of a field, or none when it reads the same.
std::optional<std::string> convertedField(const char* field, size_t size, int fromCode, int toCode,
                                          std::u32string* unplaced) {
    const std::string_view name = fieldView(field, size);
    NameFromText converted = ConvertNameBetweenSets(name, fromCode, toCode, size - 1);
    if (unplaced != nullptr) *unplaced += converted.unplaced;
    if (converted.bytes == name) return std::nullopt;
    return std::move(converted.bytes);
}

}  // namespace

void ConvertProgramName(PROGRAM_STRUCT& program, int fromCode, int toCode, std::u32string* unplaced) {
    const auto name = convertedField(program.acName, sizeof program.acName, fromCode, toCode, unplaced);
    if (!name) return;
    std::memset(program.acName, 0, sizeof program.acName);
    std::memcpy(program.acName, name->data(), name->size());
    program.ucNameLen = uint8_t(name->size());
}

void ConvertSatelliteName(SATELLITE_STRUCT& satellite, int fromCode, int toCode, std::u32string* unplaced) {
    const auto name = convertedField(satellite.acSatName, sizeof satellite.acSatName, fromCode, toCode, unplaced);
    if (!name) return;
    std::memcpy(satellite.acSatName, name->data(), name->size());
    satellite.acSatName[name->size()] = 0;
}
