// The bytes a name may hold in each character set, the cut that keeps GB 2312 pairs whole,
// and the conversions of name bytes to screen text, to edit text and back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/names/name_bytes.h"

namespace {

// Builds a one-byte string. Converting through char keeps the byte's bit pattern, so values above
// 127 compare equal to the escaped bytes in the literals.
std::string bytes1(int b) { return std::string(1, char(b)); }

// These are the bytes the receiver keeps under the Latin-1 rule: 31 to 127, the degree sign 176,
// and 192 to 254. For example, 0xE9 (233) is kept, while 0xA9 (169), 255 and 30 are not.
bool isReceiverByte(int b) { return (b >= 31 && b <= 127) || b == 176 || (b >= 192 && b <= 254); }

// ------------------------------------------------------------------------------------------
// The name rule
// ------------------------------------------------------------------------------------------

TEST(NameRule, Latin1KeepsExactlyTheReceiversBytes) {
    // Code 1 and the other codes 0, 3 and 42 must all give the same result byte by byte. Byte 0 is
    // skipped because it is not a name character.
    for (int code : {1, 0, 3, 42}) {   // unknown codes read as Latin-1
        for (int b = 1; b < 256; ++b) {
            EXPECT_EQ(FilterNameBytes(bytes1(b), code), isReceiverByte(b) ? bytes1(b) : "")
                << "code " << code << " byte " << b;
        }
    }
    // Trace of this check: 0x05 is below 31, 0x85 is 133, 0xA1 is 161 and 0xFF is 255, so all four
    // are dropped. C, a, f, 0xE9 (233) and 0xB0 (176) remain.
    EXPECT_EQ(FilterNameBytes("\x05" "Caf\xE9\x85\xA1\xB0\xFF", 1), "Caf\xE9\xB0");
}

// Each set keeps the bytes that always pass (31 to 127, 176, 192 to 254) and refuses the controls
// 1 to 30 and 0x80 to 0x9F. Between those, each set decides for itself. For ISO 8859-9, nothing
// beyond the Latin-1 rule is kept.
TEST(NameRule, EverySetKeepsItsLettersAndRefusesControls) {
    const struct {
        int code;
        const char* what;
        std::string kept;      // letters and signs of the set that the Latin-1 rule alone drops
        std::string refused;   // Latin-1's symbols where the set has them too, undefined bytes
    } cases[] = {
        {2, "ISO 8859-2", "\xA1\xA3\xA6\xAC\xAF\xB1\xB3\xB6\xBC\xBF\xB9\xBB\xBE", "\xA0\xA4\xA7\xA8\xAD\xB4\xB8"},
        {5, "ISO 8859-5", "\xB1\xB2\xB3\xBF\xA1\xA4\xA6\xA7\xAE\xAF\xFF", "\xA0\xAD"},
        {6, "ISO 8859-6", "\xAC\xBB\xBF", "\xA0\xA4\xAD\xA1\xB1\xFF"},
        {7, "ISO 8859-7", "\xB6\xB8\xB9\xBA\xBC\xBE\xBF\xA4", "\xA3\xA6\xAB\xB1\xBB\xBD\xAE\xFF"},
        {9, "ISO 8859-9", "", "\xA1\xA3\xAB\xB1\xBF\xFF"},
        {11, "ISO 8859-11", "\xA1\xA2\xB0\xBE\xBF", "\xA0\xFF"},
        {15, "ISO 8859-15", "\xA6\xA8\xB4\xB8\xBC\xBD\xBE\xA4", "\xA1\xA3\xA7\xAB\xB1\xBF\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FilterNameBytes(c.kept, c.code), c.kept);
        EXPECT_EQ(FilterNameBytes(c.refused, c.code), "");
        // Bytes that are neither controls nor always kept (160 to 175, 177 to 191, and 255) are
        // skipped by this loop. Only the per-set kept and refused lists cover them.
        for (int b = 1; b < 256; ++b) {
            const bool control = b <= 30 || (b >= 0x80 && b <= 0x9F);
            if (control || isReceiverByte(b)) {
                EXPECT_EQ(FilterNameBytes(bytes1(b), c.code), control ? "" : bytes1(b)) << b;
            }
        }
    }
}

// Under code 16 the pair rule comes before the single-byte rule. A valid pair is kept whole even
// when its second byte is below 192. A pair outside the rows is dropped as two bytes, so
// "A\xAA\xA1B" gives "AB". A lone byte falls back to the Latin-1 rule: 0xD6 (214) stays, while
// 0xB5 (181) goes.
TEST(NameRule, Gb2312KeepsWholeCharactersAndTheReceiversSingleBytes) {
    const struct { const char* what; std::string bytes; std::string kept; } cases[] = {
        {"Chinese text", "CCTV \xD6\xD0\xD1\xEB\xB5\xE7\xCA\xD3\xCC\xA8", "CCTV \xD6\xD0\xD1\xEB\xB5\xE7\xCA\xD3\xCC\xA8"},
        {"pair with bytes below 192", "\xB5\xE7\xA1\xA2", "\xB5\xE7\xA1\xA2"},
        {"pair outside the GB 2312 rows", "A\xAA\xA1" "B", "AB"},
        {"lone byte the receiver keeps, at the end", "\xD6\xD0\xD6", "\xD6\xD0\xD6"},
        {"lone byte below 192 before ASCII", "\xB5" "A", "A"},
        {"controls", "\x05" "A\x85\x1E", "A"},
        {"degree sign alone", "\xB0", "\xB0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterNameBytes(c.bytes, 16), c.kept) << c.what;
}

TEST(NameRule, FilteringInPlaceKeepsTheBytesAtTheFront) {
    char field[] = "A\x85" "B\xA1" "C";
    // The call returns the new length, 3. Only the first three places are rewritten, so the last
    // two bytes keep their old values 0xA1 and C. Callers must use the returned length, not the
    // buffer's contents. The 5 excludes the literal's terminating NUL.
    EXPECT_EQ(FilterNameBytesInPlace(field, 5, 1), 3u);
    EXPECT_EQ(std::string(field, 5), "ABC\xA1" "C");
}

// The cut takes whole characters up to the byte limit. With pairs of two bytes, a limit of 5 or 4
// keeps two pairs (4 bytes), and a limit of 1 keeps nothing.
TEST(NameRule, CutNeverSplitsATwoByteCharacter) {
    const std::string chinese = "\xD6\xD0\xD1\xEB\xB5\xE7";   // 中央电
    EXPECT_EQ(CutNameBytes(chinese, 5, 16), "\xD6\xD0\xD1\xEB");
    EXPECT_EQ(CutNameBytes(chinese, 4, 16), "\xD6\xD0\xD1\xEB");
    // One ASCII byte plus one pair makes 3 bytes. The next pair would end at byte 5, so it is left
    // out under the limit of 4.
    EXPECT_EQ(CutNameBytes("A" + chinese, 4, 16), "A\xD6\xD0");
    EXPECT_EQ(CutNameBytes(chinese, 6, 16), chinese);
    EXPECT_EQ(CutNameBytes(chinese, 1, 16), "");
    // 0xD6 is not paired with the following 'A', so it counts as a one-byte character and the cut
    // at 2 keeps it together with 'A'.
    EXPECT_EQ(CutNameBytes("\xD6" "ABC", 2, 16), "\xD6" "A") << "a lone byte is one character";
    EXPECT_EQ(CutNameBytes(chinese, 5, 5), "\xD6\xD0\xD1\xEB\xB5") << "single-byte sets cut anywhere";
}

// ------------------------------------------------------------------------------------------
// Name bytes and text
// ------------------------------------------------------------------------------------------

struct NameCase {
    const char* what;
    int code;
    std::string bytes;
    std::string utf8;
};

// For defined bytes, the screen text and the edit text are the same, and Utf8ToName must restore
// the exact bytes. Code 0 and code 42 both read as Latin-1.
TEST(NameConversion, BytesToUtf8AndBack) {
    const NameCase cases[] = {
        {"ASCII with any code", 0, "BBC One", "BBC One"},
        {"Cyrillic, code 5", 5, "\xBF\xD5\xE0\xD2\xEB\xD9\x20\xDA\xD0\xDD\xD0\xDB", "Первый канал"},
        {"Latin-1, code 1", 1, "Caf\xE9 T\xD6N", "Café TÖN"},
        {"Latin-2, code 2", 2, "\xA3\xF3" "d\xBC \xA6l\xB1z" "ak", "Łódź Ślązak"},
        {"Arabic, code 6", 6, "\xC7\xE4\xCC\xD2\xEA\xD1\xC9\xBF", "الجزيرة؟"},
        {"Greek, code 7", 7, "\xBF\xF1\xE1", "Ώρα"},
        {"Turkish, code 9", 9, "T\xFCrk\xE7" "e \xDE\xF0\xFD", "Türkçe Şğı"},
        {"Thai, code 11", 11, "\xAA\xE8\xCD\xA7 3", "ช่อง 3"},
        {"Latin-9, code 15", 15, "\xBC" "uvre \xA4", "Œuvre €"},
        {"GB2312, code 16", 16, "CCTV \xD6\xD0\xD1\xEB\xB5\xE7\xCA\xD3\xCC\xA8", "CCTV 中央电视台"},
        {"unknown code as Latin-1", 42, "\xE9", "é"},
    };
    for (const NameCase& c : cases) {
        // 28 is the field size. It is longer than every case, so only the NUL at the end of c_str
        // stops the reading.
        EXPECT_EQ(NameToUtf8(c.bytes.c_str(), 28, c.code), c.utf8) << c.what;
        EXPECT_EQ(NameToEditText(c.bytes.c_str(), 28, c.code), c.utf8) << c.what;
        EXPECT_EQ(Utf8ToName(c.utf8, c.code), c.bytes) << c.what;
    }
}

// Reading stops at the first NUL or at the given length, whichever comes first, so a field filled
// to its end needs no terminator.
TEST(NameConversion, StopsAtNulAndAtTheFieldEnd) {
    const char field[4] = {'A', 'B', 'C', 'D'};   // no terminator
    EXPECT_EQ(NameToUtf8(field, sizeof field, 1), "ABCD");
    EXPECT_EQ(NameToEditText(field, sizeof field, 1), "ABCD");
    EXPECT_EQ(NameToUtf8("AB\0CD", 5, 1), "AB");
    EXPECT_EQ(NameToUtf8("ABCDEF", 3, 16), "ABC");
    // The length of 3 splits the second pair. In edit text the lone 0xD1 becomes U+F7D1 (U+F700
    // plus the byte), so the byte is not lost. Screen text shows U+FFFD for such a byte instead.
    EXPECT_EQ(NameToEditText("\xD6\xD0\xD1\xEB", 3, 16), "中\xEF\x9F\x91") << "half a pair at the field end";
    EXPECT_EQ(NameToUtf8("", 28, 5), "");
}

TEST(NameConversion, UndefinedBytesShowTheReplacementCharacter) {
    // 0xDB is not defined in ISO 8859-11, nor 0xA1 in ISO 8859-6.
    EXPECT_EQ(NameToUtf8("A\xDB" "B", 28, 11), "A\xEF\xBF\xBD" "B");
    EXPECT_EQ(NameToUtf8("\xA1", 28, 6), "\xEF\xBF\xBD");
    // A lone GB2312 lead byte before ASCII, and one at the end.
    EXPECT_EQ(NameToUtf8("\xD6" "A\xD6", 28, 16), "\xEF\xBF\xBD" "A\xEF\xBF\xBD");
    // A byte pair outside the GB2312 rows: one replacement character per byte.
    EXPECT_EQ(NameToUtf8("\xA1\xA1\xAA\xA1x", 28, 16), "\xE3\x80\x80\xEF\xBF\xBD\xEF\xBF\xBDx");
}

// TextToName drops each character that has no place in the set and lists it once, in the order it
// is first seen. "Жук Жир" therefore lists Ж, у, к, и, р, and keeps only the space. Malformed
// UTF-8 is listed as U+FFFD, once for all of its bad sequences.
TEST(TextToName, CharactersWithoutAPlaceAreLeftOutAndListed) {
    const struct {
        const char* what;
        int code;
        std::string text;
        std::string bytes;
        std::u32string unplaced;
    } cases[] = {
        {"Cyrillic in Latin-1", 1, "Привет TV", " TV", U"Привет"},
        {"each listed once", 1, "Жук Жир", " ", U"Жукир"},
        {"no euro sign in GB 2312", 16, "中文 €", "\xD6\xD0\xCE\xC4 ", U"€"},
        {"no trade mark sign in ISO 8859-2", 2, "Sport™", "Sport", U"™"},
        {"Thai in Cyrillic", 5, "ก", "", U"ก"},
        {"no degree sign in ISO 8859-5: its byte 176 is А", 5, "°А", "\xB0", U"°"},
        {"a tab is no blank of a name", 1, "Das\tErste", "DasErste", U"\t"},
        {"malformed UTF-8, listed as U+FFFD", 1, "a\xC3" "b\xFF" "c", "abc", U"\uFFFD"},
        {"a cut sequence at the end", 16, "a\xE4\xB8", "a", U"\uFFFD"},
        {"a NUL would end the name", 1, std::string("a\0b", 3), "ab", std::u32string(1, U'\0')},
        {"Latin-1 symbols the receiver's rule refuses", 1, "\xC2\xA9 \xC2\xB1", " ", U"©±"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NameFromText name = TextToName(c.text, c.code);
        EXPECT_EQ(name.bytes, c.bytes);
        EXPECT_EQ(name.unplaced, c.unplaced);
        std::string exact;
        char32_t first = 0;
        // The exact conversion must fail on the same input and report the first character that is
        // listed.
        EXPECT_FALSE(Utf8ToNameExactly(c.text, c.code, exact, first));
        EXPECT_EQ(first, c.unplaced.front());
    }
}

// Every case here must leave nothing unplaced, because a letter the set lacks is replaced by a
// near form. Examples are Œ to OE, ß to ss, a Farsi letter to an Arabic one, and a full-width
// letter to ASCII.
TEST(TextToName, ALetterTheSetLacksBecomesItsNearestLetter) {
    const struct {
        const char* what;
        int code;
        const char* text;
        std::string bytes;
    } cases[] = {
        {"Farsi kaf and yeh as the Arabic set's", 6, "شبکه ورزش فارسی", "\xD4\xC8\xE3\xE7 \xE8\xD1\xD2\xD4 \xE1\xC7\xD1\xD3\xEA"},
        {"Farsi pe, che, zhe, gaf", 6, "پچژگ", "\xC8\xCC\xD2\xE3"},
        {"a joiner shows nothing", 6, "می‌خواهم", "\xE5\xEA\xCE\xE8\xC7\xE7\xE5"},
        {"Persian and Arabic-Indic digits", 6, "۱۹ ٤٥", "19 45"},
        {"a Latin letter in the Arabic set: the base letter, not the byte 252", 6, "Süd", "Sud"},
        {"the degree sign keeps the receiver's byte 176 in the Arabic set", 6, "7°W", "7\xB0W"},
        {"Czech in Latin-1: what it has stays", 1, "Česká", "Cesk\xE1"},
        {"Czech in Cyrillic", 5, "Česká", "Ceska"},
        {"Turkish in Latin-1", 1, "Şanlıurfa", "Sanliurfa"},
        {"Romanian comma below as the cedilla of ISO 8859-2", 2, "Știri", "\xAAtiri"},
        {"... and without it in Latin-1", 1, "Știri", "Stiri"},
        {"ligatures and sharp s", 5, "Œuvre Straße", "OEuvre Strasse"},
        {"Latin-9 has Œ", 15, "Œuvre", "\xBCuvre"},
        {"pinyin ü with a tone in Latin-1", 1, "Lǖ", "L\xFC"},
        {"Vietnamese", 1, "Việt Nam", "Viet Nam"},
        {"Ukrainian ghe", 5, "Ґ", "\xB3"},
        {"typographic quotes, dashes and dots", 1, "“Kino” – Nova…", "\"Kino\" - Nova..."},
        {"guillemets and a no-break space the rule refuses", 1, "«Kino»\u00A0TV", "\"Kino\" TV"},
        {"full-width letters where the set has none", 1, "ＣＣＴＶ", "CCTV"},
        {"... and GB 2312 has them", 16, "ＣＣ", "\xA3\xC3\xA3\xC3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NameFromText name = TextToName(c.text, c.code);
        EXPECT_EQ(name.bytes, c.bytes);
        EXPECT_EQ(name.unplaced, U"");
    }
}

TEST(TextToName, ACharacterIsDescribedByItselfAndItsCodePoint) {
    // A printable character is quoted and followed by its code point in uppercase hex with at
    // least four digits, so U+1F4FA keeps five digits. A tab gives only the code point.
    EXPECT_EQ(DescribeCharacter(U'ж'), "\"ж\" (U+0436)");
    EXPECT_EQ(DescribeCharacter(U'\t'), "U+0009");
    EXPECT_EQ(DescribeCharacter(0x1F4FA), "\"📺\" (U+1F4FA)");
}

TEST(NameConversion, FileNameBecomesNameBytesOfTheActiveSet) {
    // What the listing import takes from a saved page's file name.
    const NameCase cases[] = {
        {"degree sign in Latin-1", 1, "Astra 19.2\xB0" "E", "Astra 19.2°E"},
        {"degree sign in Greek", 7, "Hellas Sat 39\xB0" "E", "Hellas Sat 39°E"},
        {"degree sign where ISO 8859-6 has none: the receiver's 176", 6, "\xD9\xD1\xC8\xD3\xC7\xCA 7\xB0W", "عربسات 7°W"},
        {"Cyrillic", 5, "\xC0\xD0\xE1\xE1\xD2\xD5\xE2", "Рассвет"},
        {"Chinese", 16, "\xD6\xD0\xD0\xC7 6B", "中星 6B"},
    };
    // The degree sign under code 6 maps to the receiver's byte 176, even though ISO 8859-6 does
    // not define it.
    for (const NameCase& c : cases) EXPECT_EQ(Utf8ToName(c.utf8, c.code), c.bytes) << c.what;
}

// Every byte from 1 to 255 is wrapped between A and z. A byte that merges with a neighbour or gets
// lost would then change the string. Byte 0 is left out because c_str would end there.
TEST(EditText, EveryByteComesBackUnchangedInEverySet) {
    for (int code : {1, 2, 5, 6, 7, 9, 11, 15, 16}) {
        for (int b = 1; b < 256; ++b) {
            const std::string name = "A" + bytes1(b) + "z";
            const std::string text = NameToEditText(name.c_str(), 28, code);
            EXPECT_EQ(Utf8ToName(text, code), name) << "code " << code << " byte " << b;
        }
    }
    // GB 2312: pairs, lone bytes and a lone byte before a pair.
    for (const std::string name : {"\xD6\xD0\xB5\xE7", "\xB5" "A\xD6", "\xAA\xA1\xD6\xD0", "\xFF\xD6\xD0"})
        EXPECT_EQ(Utf8ToName(NameToEditText(name.c_str(), 28, 16), 16), name);
}

// Byte 176 under ISO 8859-6 reads as ° because the set has no nearer form of it, and typing °
// gives 176 back.
TEST(EditText, UndefinedBytesReadAsTheirLatin1CharacterWhereTheSetHasNoNearerForm) {
    EXPECT_EQ(NameToEditText("7\xB0W", 28, 6), "7°W") << "176 under ISO 8859-6: no nearer form of the degree sign";
    EXPECT_EQ(Utf8ToName("7°W", 6), "7\xB0W");
    // A letter with a nearer form in the set is typed as that form: the byte travels as a
    // private-use character.
    const NameCase cases[] = {
        {"0xD2 under ISO 8859-7", 7, "\xC1\xD2\xC3", "Α\uF7D2Γ"},
        {"0xDB under ISO 8859-11", 11, "\xA1\xDB", "ก\uF7DB"},
        {"0xFC under ISO 8859-6", 6, "S\xFC" "d", "S\uF7FC" "d"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(NameToEditText(c.bytes.c_str(), 28, c.code), c.utf8) << c.what;
        EXPECT_EQ(Utf8ToName(c.utf8, c.code), c.bytes) << c.what;
    }
    // Typing the Latin-1 letter itself gives its base letter instead. This is why edit text sends
    // such bytes as private-use characters.
    EXPECT_EQ(Utf8ToName("ΑÒΓ", 7), "\xC1O\xC3");
    EXPECT_EQ(Utf8ToName("กÛ", 11), "\xA1U");
}

TEST(EditText, OtherUndefinedBytesTravelAsPrivateUseCharacters) {
    EXPECT_EQ(NameToEditText("\xA1", 28, 6), "\xEF\x9E\xA1");   // U+F7A1
    EXPECT_EQ(NameToEditText("\xFF", 28, 7), "\xEF\x9F\xBF");   // U+F7FF
    // So do the bytes the name rule refuses: typing their characters would give other bytes.
    EXPECT_EQ(NameToEditText("\xAB" "A\t", 28, 1), "\uF7AB" "A\uF709");
    EXPECT_EQ(NameToEditText("\xD6" "A", 28, 16), "\xEF\x9F\x96" "A") << "a lone GB 2312 byte";
    EXPECT_EQ(Utf8ToName("\xEF\x9E\xA1", 6), "\xA1");
}

// ------------------------------------------------------------------------------------------
// What a name field stores
// ------------------------------------------------------------------------------------------

TEST(NameField, FavouriteGroupFieldFromTheRenameText) {
    // The field is 16 bytes long, with at most 14 name bytes followed by NUL padding. Trace:
    // fifteen letters are cut to 14. Nine Chinese characters (18 bytes) keep seven pairs (14
    // bytes). "A" plus pairs keeps six pairs (13 bytes), since a seventh pair would end at 15. The
    // tab and ± are dropped, while ° and é stay.
    const struct { const char* what; int code; std::string text; std::string stored; } cases[] = {
        {"Latin-1 letters, tab and symbols", 1, "Sport\tTV ±°é", "SportTV \xB0\xE9"},
        {"a character Latin-1 cannot hold is left out", 1, "Sport™", "Sport"},
        {"Farsi letters in the Arabic set", 6, "شبکه ورزش", "\xD4\xC8\xE3\xE7 \xE8\xD1\xD2\xD4"},
        {"Cyrillic", 5, "Первый канал", "\xBF\xD5\xE0\xD2\xEB\xD9\x20\xDA\xD0\xDD\xD0\xDB"},
        {"Polish", 2, "Łódź Ślązak", "\xA3\xF3" "d\xBC \xA6l\xB1z" "ak"},
        {"degree sign under code 6", 6, "Nilesat 7°W", "Nilesat 7\xB0W"},
        {"Chinese is cut on a character boundary at 14 bytes", 16, "中央电视台新闻频道",
         "\xD6\xD0\xD1\xEB\xB5\xE7\xCA\xD3\xCC\xA8\xD0\xC2\xCE\xC5"},
        {"A then Chinese: 13 bytes, no half character", 16, "A中央电视台新闻频道",
         "A\xD6\xD0\xD1\xEB\xB5\xE7\xCA\xD3\xCC\xA8\xD0\xC2"},
        {"fifteen Latin letters", 1, "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMN"},
        {"empty", 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto field = FavGroupNameField(c.text, c.code);
        // The expected value pads the stored bytes with NULs up to 16, so the returned field must
        // be exactly 16 bytes long.
        EXPECT_EQ(std::string(field.data(), field.size()), c.stored + std::string(16 - c.stored.size(), '\0'));
    }
}

// ------------------------------------------------------------------------------------------
// Names between two sets
// ------------------------------------------------------------------------------------------

TEST(NamesBetweenSets, ANameKeepsItsCharactersWhereTheOtherSetHasThem) {
    const struct {
        const char* what;
        int from, to;
        std::string bytes, converted;
        std::u32string unplaced;
    } cases[] = {
        {"the same set: the same bytes, also undefined ones", 6, 6, "\xC7\xA1\xFF", "\xC7\xA1\xFF", U""},
        {"codes of one set: the same bytes", 1, 3, "\xE9\xA4", "\xE9\xA4", U""},
        {"Cyrillic into GB 2312", 5, 16, "\xBC\xD8\xE0", "\xA7\xAE\xA7\xDA\xA7\xE2", U""},
        {"Latin-1 into Cyrillic: without accents", 1, 5, "Caf\xE9", "Cafe", U""},
        {"Cyrillic into Latin-1: left out and listed", 5, 1, "\xBC\xD8\xE0 TV", " TV", U"Мир"},
        {"an undefined byte travels as it is", 6, 1, "A\xC0", "A\xC0", U""},
        {"cut to the field on a character boundary", 5, 16, "\xBC\xD8\xE0", "\xA7\xAE\xA7\xDA", U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the case whose label starts with "cut" uses a limit of 5 bytes. Its three letters
        // become three pairs (6 bytes), and only two whole pairs (4 bytes) fit.
        const size_t limit = std::string(c.what).find("cut") == 0 ? 5 : 27;
        const NameFromText name = ConvertNameBetweenSets(c.bytes, c.from, c.to, limit);
        EXPECT_EQ(name.bytes, c.converted);
        EXPECT_EQ(name.unplaced, c.unplaced);
    }
}

TEST(NamesBetweenSets, ARecordKeepsItsBytesUnlessItsNameChanges) {
    PROGRAM_STRUCT program{};
    std::memcpy(program.acName, "Caf\xE9\0\xAA", 6);   // a stale byte after the NUL
    program.ucNameLen = 6;
    PROGRAM_STRUCT same = program;
    // é is the same byte in Latin-9, so the whole record, including the stale 0xAA after the NUL
    // and the length of 6, must stay byte for byte the same.
    ConvertProgramName(same, 1, 15);
    EXPECT_EQ(std::memcmp(&same, &program, sizeof program), 0) << "é is the same in Latin-9";
    std::u32string unplaced;
    ConvertProgramName(program, 1, 5, &unplaced);
    // When the name changes, the whole 28-byte name field is rewritten, "Cafe" followed by zeros,
    // and the length becomes 4.
    EXPECT_EQ(std::string(program.acName, sizeof program.acName), std::string("Cafe") + std::string(24, '\0'));
    EXPECT_EQ(program.ucNameLen, 4);
    EXPECT_EQ(unplaced, U"");

    SATELLITE_STRUCT satellite{};
    std::memcpy(satellite.acSatName, "\xBC\xD8\xE0 1\0\x77", 7);
    ConvertSatelliteName(satellite, 5, 1, &unplaced);
    // The satellite name is overwritten only by the new bytes and their NUL. The old characters '
    // ', '1', the old NUL and 0x77 beyond it stay in place, unlike the program field.
    EXPECT_EQ(std::string(satellite.acSatName, 7), std::string(" 1\0 1\0\x77", 7)) << "the bytes after the NUL stay";
    EXPECT_EQ(unplaced, U"Мир");
}

}  // namespace
