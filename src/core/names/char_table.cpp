/*
 * Turns a locale name into a Windows-style language identifier through the kLocales table, maps
 * that identifier to a character-table code, and deals with the code byte stored in front of
 * names. SystemLangId takes the first non-empty of three environment variables and passes it to
 * LocaleToLangId. LangIdToCharTable then picks the code, and CharTableTitle names it for the user.
 * StripCharTablePrefix edits a name field in place. No state is shared between calls.
 */
#include "core/names/char_table.h"

#include <cstdlib>
#include <cstring>

#include "core/base/translate.h"

namespace {

struct LocaleLangId {
    const char* locale;   // "ll" (the language's main region) or "ll_CC"
    uint16_t langId;
};

// Every language and region the character-table choice tells apart; the first entry of a
// language stands for a locale that names no region.
constexpr LocaleLangId kLocales[] = {
    {"ar", 0x0401}, {"ar_SA", 0x0401}, {"ar_IQ", 0x0801}, {"ar_EG", 0x0C01}, {"ar_LY", 0x1001},
    {"ar_DZ", 0x1401}, {"ar_MA", 0x1801}, {"ar_TN", 0x1C01}, {"ar_OM", 0x2001}, {"ar_YE", 0x2401},
    {"ar_SY", 0x2801}, {"ar_JO", 0x2C01}, {"ar_LB", 0x3001}, {"ar_KW", 0x3401}, {"ar_AE", 0x3801},
    {"ar_BH", 0x3C01}, {"ar_QA", 0x4001},
    {"fa", 0x0429}, {"fa_IR", 0x0429},
    {"bg", 0x0402}, {"bg_BG", 0x0402}, {"ru", 0x0419}, {"ru_RU", 0x0419}, {"uk", 0x0422},
    {"uk_UA", 0x0422}, {"mk", 0x042F}, {"mk_MK", 0x042F}, {"sr", 0x0C1A}, {"sr_RS", 0x0C1A},
    {"sr_ME", 0x0C1A},
    {"cs", 0x0405}, {"cs_CZ", 0x0405}, {"hu", 0x040E}, {"hu_HU", 0x040E}, {"pl", 0x0415},
    {"pl_PL", 0x0415}, {"hr", 0x041A}, {"hr_HR", 0x041A}, {"sk", 0x041B}, {"sk_SK", 0x041B},
    {"sl", 0x0424}, {"sl_SI", 0x0424},
    {"el", 0x0408}, {"el_GR", 0x0408},
    {"fr", 0x040C}, {"fr_FR", 0x040C}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C},
    {"fr_LU", 0x140C}, {"fr_MC", 0x180C},
    {"th", 0x041E}, {"th_TH", 0x041E},
    {"tr", 0x041F}, {"tr_TR", 0x041F},
    {"zh", 0x0804}, {"zh_CN", 0x0804}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_SG", 0x1004},
    {"en", 0x0409}, {"en_US", 0x0409}, {"en_GB", 0x0809},
};

}  // namespace

uint16_t LocaleToLangId(const std::string& locale) {
    // "ll_CC.codeset@modifier": the language and region decide; Serbian in Latin script is
    // another language identifier than Serbian in Cyrillic.
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    const bool latinScript = locale.find("@latin") != std::string::npos;
    // rfind with position 0 is a prefix test. It runs before the table lookup, which would give
    // "sr_RS" the Cyrillic 0x0C1A.
    if (latinScript && base.rfind("sr", 0) == 0) return 0x081A;
    const std::string language = base.substr(0, base.find('_'));
    // An exact match wins first. Example: "fr_CA.UTF-8" has base "fr_CA" and gives 0x0C0C.
    for (const auto& entry : kLocales)
        if (base == entry.locale) return entry.langId;
    // Example: "en_AU" or "de_DE" returns 0 here, and LangIdToCharTable(0) then gives code 1.
    if (base.find('_') != std::string::npos) {
        // A region that the table does not list is another identifier of that language;
        // only the first entries above stand for a language without its region.
        return 0;
    }
    for (const auto& entry : kLocales)
        if (language == entry.locale) return entry.langId;
    // A locale such as "C" or "POSIX" matches no entry and ends here with 0.
    return 0;
}

uint16_t SystemLangId() {
    // The first variable with a non-empty value decides, even when it names no known language.
    // Example: LC_ALL="C" returns 0 even when LANG names Russian. An empty LC_ALL is skipped.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LocaleToLangId(value);
    }
    return 0;
}

int LangIdToCharTable(uint16_t langId) {
    // 0 falls to the default and gives 1, as do identifiers that the cases do not list, such as
    // Serbian Latin 0x081A and 0x0404.
    switch (langId) {
    case 0x0401: case 0x0801: case 0x0C01: case 0x1001: case 0x1401: case 0x1801:
    case 0x1C01: case 0x2001: case 0x2401: case 0x2801: case 0x2C01: case 0x3001:
    case 0x3401: case 0x3801: case 0x3C01: case 0x4001: case 0x0429:
        return 6;
    case 0x0402: case 0x0419: case 0x0422: case 0x042F: case 0x0C1A:
        return 5;
    case 0x0405: case 0x040E: case 0x0415: case 0x041A: case 0x041B: case 0x0424:
        return 2;
    case 0x0408:
        return 7;
    case 0x040C: case 0x080C: case 0x0C0C: case 0x100C: case 0x140C:
        return 15;
    case 0x041E:
        return 11;
    case 0x041F:
        return 9;
    case 0x0804:
        return 16;
    default:
        return 1;
    }
}

// Only 1 to 31 count as codes, so an empty name (first byte 0) and a name starting with a
// printable byte are left alone.
bool IsCharTableCode(int v) { return v > 0 && v < 32; }

void StripCharTablePrefix(char* pszName, size_t fieldSize) {
    if (fieldSize == 0 || !IsCharTableCode(static_cast<unsigned char>(pszName[0]))) return;
    const size_t length = strnlen(pszName, fieldSize);
    // The name and its terminator (when the field holds one) move one byte to the front.
    const size_t moved = length < fieldSize ? length : fieldSize - 1;
    std::memmove(pszName, pszName + 1, moved);
    if (length == fieldSize) pszName[fieldSize - 1] = 0;
}

std::string CharTableTitle(int code) {
    struct Title {
        const char* script;
        const char* standard;
    };
    // The lambda is called at once. The default covers code 1 and every unknown code, so those
    // read as ISO 8859-1. Only the script string goes through TavrinoTr, and the standard's name
    // is added untranslated.
    const auto title = [](int c) -> Title {
        switch (c) {
            case 2: return {TAVRINO_TRANSLATE_NOOP("Messages", "Central European"), "ISO 8859-2"};
            case 5: return {TAVRINO_TRANSLATE_NOOP("Messages", "Cyrillic"), "ISO 8859-5"};
            case 6: return {TAVRINO_TRANSLATE_NOOP("Messages", "Arabic"), "ISO 8859-6"};
            case 7: return {TAVRINO_TRANSLATE_NOOP("Messages", "Greek"), "ISO 8859-7"};
            case 9: return {TAVRINO_TRANSLATE_NOOP("Messages", "Turkish"), "ISO 8859-9"};
            case 11: return {TAVRINO_TRANSLATE_NOOP("Messages", "Thai"), "ISO 8859-11"};
            case 15: return {TAVRINO_TRANSLATE_NOOP("Messages", "Western European with the euro sign"), "ISO 8859-15"};
            case 16: return {TAVRINO_TRANSLATE_NOOP("Messages", "Simplified Chinese"), "GB 2312"};
            default: return {TAVRINO_TRANSLATE_NOOP("Messages", "Western European"), "ISO 8859-1"};
        }
    }(code);
    return TavrinoTr("Messages", title.script) + " (" + title.standard + ")";
}
