// The character-table code that stands before each favourite-group name in a saved file.
//
// The receiver picks the 8-bit character set of a name from this code. Opening a file takes
// the code off the names and keeps it as the set the file declares; a save writes the code of
// the set the names are in (CTavrinoDoc::CurrentCharTableCode). The system language gives the
// code of a new database and of a file whose names carry none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Windows-style language identifier (primary language and region) of a locale name such as
// "ru_RU.UTF-8", "sr_RS@latin" or "C"; 0 when the locale names no known language.
uint16_t LocaleToLangId(const std::string& locale);
// The system language's identifier, from LC_ALL, LC_MESSAGES or LANG (the first one set).
uint16_t SystemLangId();

// The code for a language identifier: 6 Arabic and Farsi, 5 Cyrillic, 2 Central European,
// 7 Greek, 15 French, 11 Thai, 9 Turkish, 16 Chinese (PRC), 1 anything else.
int LangIdToCharTable(uint16_t langId);

bool IsCharTableCode(int v);

// The codes of the character sets the receiver knows, in the order the editor offers them.
inline constexpr int kKnownCharTables[] = {1, 2, 5, 6, 7, 9, 11, 15, 16};

// The character set of a code as the user reads it, translated: "Cyrillic (ISO 8859-5)".
// A code the receiver does not know names ISO 8859-1, as it reads.
std::string CharTableTitle(int code);

// Removes a leading character-table code from the NUL-terminated name in a field of
// `fieldSize` bytes: the rest of the name and its terminator move one byte to the front.
void StripCharTablePrefix(char* pszName, size_t fieldSize);
