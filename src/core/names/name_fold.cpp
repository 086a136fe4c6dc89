// The nearer forms: a sorted table of single characters and ranges, and the base letters of
// the Latin blocks in rows of sixteen.

#include "core/names/name_fold.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/base/utf8.h"

namespace {

struct FoldRange {
    char32_t first;
    char32_t last;
    const char* to;          // UTF-8: what each character of the range stands for ("" nothing)
    bool counting = false;   // the range maps onto as many characters, counting up from `to`
};

// Sorted by code point, no overlaps (checked below).
constexpr FoldRange kFolds[] = {
    {0x00A0, 0x00A0, " "},          // no-break space
    {0x00AB, 0x00AB, "\""},         // «
    {0x00AD, 0x00AD, ""},           // soft hyphen
    {0x00B2, 0x00B3, "2", true},    // ² ³
    {0x00B9, 0x00B9, "1"},          // ¹
    {0x00BB, 0x00BB, "\""},         // »
    {0x00C6, 0x00C6, "AE"},         // Æ
    {0x00DF, 0x00DF, "ss"},         // ß
    {0x00E6, 0x00E6, "ae"},         // æ
    {0x0132, 0x0132, "IJ"},         // Ĳ
    {0x0133, 0x0133, "ij"},         // ĳ
    {0x0152, 0x0152, "OE"},         // Œ
    {0x0153, 0x0153, "oe"},         // œ
    {0x01A0, 0x01A0, "O"},          // Ơ (Vietnamese)
    {0x01A1, 0x01A1, "o"},          // ơ
    {0x01AF, 0x01AF, "U"},          // Ư
    {0x01B0, 0x01B0, "u"},          // ư
    {0x01CD, 0x01CD, "A"},          // Ǎ (pinyin)
    {0x01CE, 0x01CE, "a"},          // ǎ
    {0x01CF, 0x01CF, "I"},          // Ǐ
    {0x01D0, 0x01D0, "i"},          // ǐ
    {0x01D1, 0x01D1, "O"},          // Ǒ
    {0x01D2, 0x01D2, "o"},          // ǒ
    {0x01D3, 0x01D3, "U"},          // Ǔ
    {0x01D4, 0x01D4, "u"},          // ǔ
    {0x01D5, 0x01D5, "Ü"},          // Ǖ Ǘ Ǚ Ǜ: Ü with a tone mark
    {0x01D6, 0x01D6, "ü"},          // ǖ ǘ ǚ ǜ
    {0x01D7, 0x01D7, "Ü"},
    {0x01D8, 0x01D8, "ü"},
    {0x01D9, 0x01D9, "Ü"},
    {0x01DA, 0x01DA, "ü"},
    {0x01DB, 0x01DB, "Ü"},
    {0x01DC, 0x01DC, "ü"},
    {0x0218, 0x0218, "Ş"},          // Ș: Romanian comma below, written with a cedilla
    {0x0219, 0x0219, "ş"},          // ș
    {0x021A, 0x021A, "Ţ"},          // Ț
    {0x021B, 0x021B, "ţ"},          // ț
    {0x037E, 0x037E, ";"},          // Greek question mark
    {0x0400, 0x0400, "Е"},          // Ѐ
    {0x040D, 0x040D, "И"},          // Ѝ
    {0x0450, 0x0450, "е"},          // ѐ
    {0x045D, 0x045D, "и"},          // ѝ
    {0x0490, 0x0490, "Г"},          // Ґ (Ukrainian)
    {0x0491, 0x0491, "г"},          // ґ
    {0x061C, 0x061C, ""},           // Arabic letter mark
    {0x0660, 0x0669, "0", true},    // Arabic-Indic digits
    {0x066B, 0x066B, "."},          // Arabic decimal separator
    {0x066C, 0x066C, ","},          // Arabic thousands separator
    {0x0671, 0x0671, "ا"},          // ٱ alef wasla
    {0x0679, 0x0679, "ت"},          // ٹ (Urdu)
    {0x067E, 0x067E, "ب"},          // پ (Farsi)
    {0x0686, 0x0686, "ج"},          // چ (Farsi)
    {0x0688, 0x0688, "د"},          // ڈ (Urdu)
    {0x0691, 0x0691, "ر"},          // ڑ (Urdu)
    {0x0698, 0x0698, "ز"},          // ژ (Farsi)
    {0x06A9, 0x06A9, "ك"},          // ک Farsi kaf
    {0x06AF, 0x06AF, "ك"},          // گ (Farsi)
    {0x06BA, 0x06BA, "ن"},          // ں (Urdu)
    {0x06BE, 0x06BE, "ه"},          // ھ (Urdu)
    {0x06C0, 0x06C0, "ه"},          // ۀ (Farsi)
    {0x06C1, 0x06C1, "ه"},          // ہ (Urdu)
    {0x06C3, 0x06C3, "ة"},          // ۃ (Urdu)
    {0x06CC, 0x06CC, "ي"},          // ی Farsi yeh
    {0x06D2, 0x06D2, "ي"},          // ے (Urdu)
    {0x06D5, 0x06D5, "ه"},          // ە
    {0x06F0, 0x06F9, "0", true},    // Persian digits
    {0x1E9E, 0x1E9E, "SS"},         // ẞ
    {0x2000, 0x200A, " "},          // typographic spaces
    {0x200B, 0x200F, ""},           // zero-width space, joiners, direction marks
    {0x2010, 0x2015, "-"},          // hyphens and dashes
    {0x2018, 0x201B, "'"},          // single quotes
    {0x201C, 0x201F, "\""},         // double quotes
    {0x2026, 0x2026, "..."},        // …
    {0x202A, 0x202E, ""},           // direction embeddings and overrides
    {0x202F, 0x202F, " "},          // narrow no-break space
    {0x205F, 0x205F, " "},          // medium mathematical space
    {0x2060, 0x2060, ""},           // word joiner
    {0x2066, 0x2069, ""},           // direction isolates
    {0x2212, 0x2212, "-"},          // minus sign
    {0x3000, 0x3000, " "},          // ideographic space
    {0xFEFF, 0xFEFF, ""},           // byte-order mark
    {0xFF01, 0xFF5E, "!", true},    // full-width ASCII
};

constexpr bool sortedWithoutOverlaps() {
    for (size_t i = 0; i < std::size(kFolds); ++i) {
        if (kFolds[i].first > kFolds[i].last) return false;
        if (i > 0 && kFolds[i - 1].last >= kFolds[i].first) return false;
    }
    return true;
}
static_assert(sortedWithoutOverlaps());

// The base letter of each code point of a Latin block, '.' where it has none (or one the
// table above gives): the letter without its accent, cedilla, ogonek, caron, breve, dot or
// stroke.
struct LatinBlock {
    char32_t first;
    std::string_view bases;
};

constexpr LatinBlock kLatinBlocks[] = {
    {0x00C0,
     "AAAAAA.CEEEEIIII"    // U+00C0 ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ
     "DNOOOOO.OUUUUY.."    // U+00D0 ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
     "aaaaaa.ceeeeiiii"    // U+00E0 àáâãäåæçèéêëìíîï
     "dnooooo.ouuuuy.y"    // U+00F0 ðñòóôõö÷øùúûüýþÿ
     "AaAaAaCcCcCcCcDd"    // U+0100 ĀāĂăĄąĆćĈĉĊċČčĎď
     "DdEeEeEeEeEeGgGg"    // U+0110 ĐđĒēĔĕĖėĘęĚěĜĝĞğ
     "GgGgHhHhIiIiIiIi"    // U+0120 ĠġĢģĤĥĦħĨĩĪīĬĭĮį
     "Ii..JjKkkLlLlLlL"    // U+0130 İıĲĳĴĵĶķĸĹĺĻļĽľĿ
     "lLlNnNnNn.NnOoOo"    // U+0140 ŀŁłŃńŅņŇňŉŊŋŌōŎŏ
     "Oo..RrRrRrSsSsSs"    // U+0150 ŐőŒœŔŕŖŗŘřŚśŜŝŞş
     "SsTtTtTtUuUuUuUu"    // U+0160 ŠšŢţŤťŦŧŨũŪūŬŭŮů
     "UuUuWwYyYZzZzZzs"},  // U+0170 ŰűŲųŴŵŶŷŸŹźŻżŽžſ
    {0x1E00,
     "AaBbBbBbCcDdDdDd"    // U+1E00 ḀḁḂḃḄḅḆḇḈḉḊḋḌḍḎḏ
     "DdDdEeEeEeEeEeFf"    // U+1E10 ḐḑḒḓḔḕḖḗḘḙḚḛḜḝḞḟ
     "GgHhHhHhHhHhIiIi"    // U+1E20 ḠḡḢḣḤḥḦḧḨḩḪḫḬḭḮḯ
     "KkKkKkLlLlLlLlMm"    // U+1E30 ḰḱḲḳḴḵḶḷḸḹḺḻḼḽḾḿ
     "MmMmNnNnNnNnOoOo"    // U+1E40 ṀṁṂṃṄṅṆṇṈṉṊṋṌṍṎṏ
     "OoOoPpPpRrRrRrRr"    // U+1E50 ṐṑṒṓṔṕṖṗṘṙṚṛṜṝṞṟ
     "SsSsSsSsSsTtTtTt"    // U+1E60 ṠṡṢṣṤṥṦṧṨṩṪṫṬṭṮṯ
     "TtUuUuUuUuUuVvVv"    // U+1E70 ṰṱṲṳṴṵṶṷṸṹṺṻṼṽṾṿ
     "WwWwWwWwWwXxXxYy"    // U+1E80 ẀẁẂẃẄẅẆẇẈẉẊẋẌẍẎẏ
     "ZzZzZzhtwy......"    // U+1E90 ẐẑẒẓẔẕẖẗẘẙẚẛẜẝẞẟ
     "AaAaAaAaAaAaAaAa"    // U+1EA0 ẠạẢảẤấẦầẨẩẪẫẬậẮắ
     "AaAaAaAaEeEeEeEe"    // U+1EB0 ẰằẲẳẴẵẶặẸẹẺẻẼẽẾế
     "EeEeEeEeIiIiOoOo"    // U+1EC0 ỀềỂểỄễỆệỈỉỊịỌọỎỏ
     "OoOoOoOoOoOoOoOo"    // U+1ED0 ỐốỒồỔổỖỗỘộỚớỜờỞở
     "OoOoUuUuUuUuUuUu"    // U+1EE0 ỠỡỢợỤụỦủỨứỪừỬửỮữ
     "UuYyYyYyYy......"},  // U+1EF0 ỰựỲỳỴỵỶỷỸỹỺỻỼỽỾỿ
};

std::u32string decoded(std::string_view utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        if (ReadUtf8(utf8, i, cp)) out += cp;
    }
    return out;
}

}  // namespace

std::optional<std::u32string> NearerForm(char32_t c) {
    const auto range = std::lower_bound(std::begin(kFolds), std::end(kFolds), c,
                                        [](const FoldRange& r, char32_t cp) { return r.last < cp; });
    if (range != std::end(kFolds) && range->first <= c) {
        std::u32string text = decoded(range->to);
        if (range->counting) text[0] += c - range->first;
        return text;
    }
    for (const LatinBlock& block : kLatinBlocks) {
        if (c < block.first || c - block.first >= block.bases.size()) continue;
        const char base = block.bases[c - block.first];
        if (base != '.') return std::u32string(1, char32_t(base));
    }
    return std::nullopt;
}
