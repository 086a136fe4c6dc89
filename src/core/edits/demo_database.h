// The demo database: something to look at and try for a user who has no receiver at hand.
//
// Eight satellites at well-known orbital positions (invented names), each with a few dozen
// transponders' worth of channels: about 250 TV and 50 radio programs whose invented names come
// from the languages those positions serve, in Latin-1 with its accents, Polish and Czech,
// Cyrillic, Greek and Chinese. Seven favourite groups are filled and named.
//
// Names are bytes in the character set of the document's character-table code (the system
// language's), so a name is stored in its own script only where that set holds every one of its
// characters, and in a plain Latin form otherwise: under ISO 8859-1 the French, German, Spanish
// and Nordic names keep their accents and the Russian ones read "Novosti Dnya"; under ISO
// 8859-5 the Russian names are Cyrillic, under ISO 8859-7 the Greek ones Greek, under GB 2312
// the Chinese ones Chinese. Within one set the database is the same on every run.
#pragma once

#include <string>

class CTavrinoDoc;

// Makes the demo database in `doc` as File > New would begin one at `path` (".sdx" appended
// as New does), with every record added through one edit step. The database is not saved: it
// counts as modified, as a new database does.
void BuildDemoDatabase(CTavrinoDoc& doc, const std::string& path);
