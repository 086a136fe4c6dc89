// Name bytes: which bytes a stored name may hold, and how name bytes become text and back.
//
// The receiver keeps every name (program, satellite, favourite group) as 8-bit bytes in the
// character set that the character-table code names: ISO 8859 parts for 1, 2, 5, 6, 7, 9, 11
// and 15, GB 2312 for 16, ISO 8859-1 for any other code. A database's names are in the set of
// its own code (CTavrinoDoc::CurrentCharTableCode: the one its file declares, else the system
// language's), on Open, on screen, in the dialogs and the command-line tool; text becomes a
// name by one rule everywhere (TextToName).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/translate.h"
#include "core/records/records.h"

// The 8-bit character set of a character-table code, as an iconv name ("ISO-8859-5", "GB2312").
const char* CharsetOfCharTable(int charTableCode);

// ---- the bytes a name may hold ----------------------------------------------------------
//
// The receiver's own rule keeps the bytes 31 to 127, 176 and 192 to 254, a choice made in
// Latin-1 terms (176 is the degree sign, 192 to 254 the accented letters). Under another set a
// byte from 128 up that stands for a different character than in Latin-1 is kept as well when
// that character is printable: the Cyrillic, Polish, Greek and Thai letters at 161 to 191, the
// euro sign of ISO 8859-15, Cyrillic "џ" at 255. Under GB 2312 both bytes of every valid
// two-byte character are kept. So Latin-1 keeps exactly the receiver's rule, a symbol that the
// rule refuses in Latin-1 is refused in every set, and control bytes never pass.

// The bytes of `bytes` that a name may hold, in order (GB 2312 pairs stay whole).
std::string FilterNameBytes(std::string_view bytes, int charTableCode);
// The same rule in place, for a record's name field: keeps the accepted bytes of the first
// `length` at the front and returns how many were kept. The bytes after them are left as
// they were.
size_t FilterNameBytesInPlace(char* bytes, size_t length, int charTableCode);
// Drops from the program's name the bytes a name may not hold in the character set
// `charTableCode`; ucNameLen keeps its value. `length`, when given, is the name's length (the
// bytes before its NUL), which the caller knows.
void CleanProgramName(PROGRAM_STRUCT& program, int charTableCode, std::optional<size_t> length = std::nullopt);
// The longest start of `bytes` of at most `maxBytes` bytes that ends on a character
// boundary: a GB 2312 pair is never split.
std::string_view CutNameBytes(std::string_view bytes, size_t maxBytes, int charTableCode);

// ---- name bytes and text ------------------------------------------------------------------

// Name bytes (up to the first NUL, at most maxBytes) as UTF-8 text for the screen. A byte (or
// GB 2312 byte pair) that the set does not define shows as U+FFFD, so the user sees that
// something is there.
std::string NameToUtf8(const char* bytes, size_t maxBytes, int charTableCode);
// The same characters as code points, appended to `out` (U+FFFD where NameToUtf8 shows it).
void AppendNameCharacters(const char* bytes, size_t maxBytes, int charTableCode, std::u32string& out);

// Name bytes (up to the first NUL, at most maxBytes) as the UTF-8 text of an edit field, such
// that TextToName gives back every byte of it, also the ones the set leaves undefined and the
// ones the name rule refuses:
// - a character the set defines at a byte the rule accepts shows as itself;
// - an undefined byte that the rule accepts shows as its Latin-1 character when the set has
//   neither that character nor a nearer form of it (176 under ISO 8859-6 as the degree sign),
//   which is also how the user types it;
// - any other byte (undefined, refused by the rule, a lone byte under GB 2312) shows as the
//   private-use character U+F700 + byte.
std::string NameToEditText(const char* bytes, size_t maxBytes, int charTableCode);

// ---- text into names: one rule ---------------------------------------------------------------
//
// Wherever text becomes a name (typed in a dialog or in place, a CSV row, an order list, an
// import, a name copied from a database in another set) each character is stored as:
// 1. its bytes, when the set holds it at bytes the name rule accepts;
// 2. the byte it stands for, for the stand-ins of NameToEditText;
// 3. else its nearer form (name_fold.h) when the set holds that: "ک" as "ك" in ISO 8859-6,
//    "é" as "e" in ISO 8859-5, a no-break space as a space, a direction mark as nothing;
// 4. else it has no place: it is left out of the bytes and listed. Where a person typed the
//    text the caller refuses it, naming the character (DescribeCharacter); a bulk import
//    leaves it out and lists it.
// A NUL and malformed UTF-8 (listed as U+FFFD) have no place either.
struct NameFromText {
    std::string bytes;
    std::u32string unplaced;   // the characters left out, each once, in the order of the text
};
NameFromText TextToName(std::string_view utf8, int charTableCode);
// The bytes of TextToName alone: for text that fits the set, or where what is left out is
// found otherwise.
std::string Utf8ToName(std::string_view utf8, int charTableCode);

// TextToName for text that must arrive whole (typed, a CSV row): false, with the first
// character without a place in `unmappable` (0 for a NUL, U+FFFD for malformed UTF-8).
bool Utf8ToNameExactly(std::string_view utf8, int charTableCode, std::string& out, char32_t& unmappable);

// A character as a message names it: "ж" (U+0436), or U+0009 alone for a control.
std::string DescribeCharacter(char32_t c);
// The refusal of a typed name: %1 the character (DescribeCharacter), %2 the set (CharTableTitle).
inline constexpr char kMsgNoPlaceForCharacter[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "The names' character set, %2, has no place for %1. Please type the name without it.");

// What a name field stores for a text: TextToName, filtered (FilterNameBytes: what the
// stand-ins bring) and cut to `maxBytes` (CutNameBytes). The characters without a place are
// appended to `unplaced` when given.
std::string NameBytesFromText(std::string_view utf8, size_t maxBytes, int charTableCode,
                              std::u32string* unplaced = nullptr);

// The 16-byte favourite-group name field for a text: at most kFavNameSavedLength bytes of
// NameBytesFromText, padded with NULs.
std::array<char, kFavNameLength> FavGroupNameField(std::string_view utf8, int charTableCode,
                                                   std::u32string* unplaced = nullptr);

// ---- names between two sets (Copy to This Database, merge) -----------------------------------

// The name `bytes` of the set `fromCode` as a name of the set `toCode`: the same bytes when
// the codes name the same set; else its characters (NameToEditText) by the rule of TextToName,
// filtered and cut to `maxBytes`.
NameFromText ConvertNameBetweenSets(std::string_view bytes, int fromCode, int toCode, size_t maxBytes);
// The name of a record of a database in the set `fromCode`, for the record's copy in a
// database of the set `toCode`. A name that reads the same leaves the record as it is; a
// changed program name is stored as the channel dialog stores one (ucNameLen its length), a
// satellite name keeps the bytes after its NUL. The characters left out are appended to
// `unplaced` when given.
void ConvertProgramName(PROGRAM_STRUCT& program, int fromCode, int toCode, std::u32string* unplaced = nullptr);
void ConvertSatelliteName(SATELLITE_STRUCT& satellite, int fromCode, int toCode, std::u32string* unplaced = nullptr);
