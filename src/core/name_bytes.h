// Name bytes: which bytes a stored name may hold, and how name bytes become text and back.
//
// The receiver keeps every name (program, satellite, favourite group) as 8-bit bytes in the
// character set that the character-table code names: ISO 8859 parts for 1, 2, 5, 6, 7, 9, 11
// and 15, GB 2312 for 16, ISO 8859-1 for any other code. The editor works in the set of the
// system language (CTavrinoDoc::CurrentCharTableCode) everywhere: on Open, on screen, in the
// dialogs, in the command-line tool and for names taken from outside (file names).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records.h"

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
// that Utf8ToName gives back every byte of it, also the ones the set leaves undefined:
// - a character the set defines shows as itself;
// - an undefined byte that the name rule accepts shows as its Latin-1 character (176 under
//   ISO 8859-6 as the degree sign, 0xD2 under ISO 8859-7 as "Ò"), which is also how the user
//   types it;
// - any other undefined byte (and a lone byte under GB 2312) shows as the private-use
//   character U+F700 + byte.
std::string NameToEditText(const char* bytes, size_t maxBytes, int charTableCode);

// UTF-8 text (typed into a dialog, or a file name) as name bytes in the character set:
// the characters of the set as their bytes, the stand-ins of NameToEditText as the bytes they
// stand for, and every other character (or malformed UTF-8 byte) as the visible stand-in '?',
// so that nothing vanishes unseen. NUL characters are left out. No filtering, no length limit.
std::string Utf8ToName(std::string_view utf8, int charTableCode);

// Utf8ToName for text that must arrive whole (a file read back): false, with the first
// character that the set cannot hold in `unmappable` (U+FFFD for malformed UTF-8, 0 for a NUL),
// where Utf8ToName would write '?' or leave a NUL out.
bool Utf8ToNameExactly(std::string_view utf8, int charTableCode, std::string& out, char32_t& unmappable);

// What a name field stores for an edited text: converted (Utf8ToName), filtered
// (FilterNameBytes) and cut to `maxBytes` (CutNameBytes).
std::string NameBytesFromText(std::string_view utf8, size_t maxBytes, int charTableCode);

// The 16-byte favourite-group name field for the rename dialog's text: at most
// kFavNameSavedLength bytes of NameBytesFromText, padded with NULs.
std::array<char, kFavNameLength> FavGroupNameField(std::string_view utf8, int charTableCode);
