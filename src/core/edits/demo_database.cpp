/*
 * Fills a new document with a demo database of eight fictional satellites, each with its own TV
 * and radio channels, all added as one undo step. servicesOf expands each satellite's channels
 * into services, adding HD and +1 variants. BuildDemoDatabase packs these services six to a
 * transponder and takes carriers from a shared table. Each name is encoded in the document's
 * character set, or falls back to a plain Latin form when the set cannot show it. Favourite bits
 * come from each channel's genre plus a regular pick, and the favourite lists and group names are
 * filled after the program tables.
 */
#include "core/edits/demo_database.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/base/translate.h"
#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"
#include "core/names/name_bytes.h"

namespace {

// ---- what the demo holds --------------------------------------------------------------------

// Audio languages: positions in the language-name table of the channel dialog.
enum Language : uint8_t {
    // Only these languages appear in the demo. audioEntry stores each value unchanged beside the
    // PID.
    kCatalan = 10, kChinese = 12, kCzech = 15, kDanish = 16, kDutch = 17, kEnglish = 18, kFrench = 21,
    kGerman = 23, kGreek = 24, kItalian = 30, kNorwegian = 41, kPolish = 43, kPortuguese = 44, kRussian = 46,
    kSpanish = 48, kSwedish = 51, kUkrainian = 56,
};

// What a channel shows; it decides the favourite groups.
enum class Genre { General, Film, Music, News, Sport, Kids, Docs };

struct DemoChannel {
    Genre genre;
    Language language;
    const char* name;            // UTF-8, in the channel's own script
    // When null, plainLatin derives the fallback from name. This only helps scripts it has letters
    // for, so the non-Latin channels give plain explicitly.
    const char* plain = nullptr; // a Latin form for sets that cannot hold the name (else derived)
};

struct DemoSatellite {
    const char* name;
    // Example: 192 is 19.2 degrees. Together with west, this is passed straight to the satellite
    // record.
    uint32_t angle;   // tenths of a degree
    bool west;
    std::span<const DemoChannel> tv;
    std::span<const DemoChannel> radio;
};

using G = Genre;

// Array order is table order. It also sets which channel gets an HD variant (every second entry)
// and which services share a transponder.
constexpr DemoChannel kLumasat1NTv[] = {
    {G::General, kGerman, "Nordlicht TV"},       {G::News, kGerman, "Tagesblick 24"},
    {G::Film, kGerman, "Kinowelt Süd"},          {G::Sport, kGerman, "Sportarena"},
    {G::Kids, kGerman, "Märchenkanal"},          {G::Docs, kGerman, "Wissen Plus"},
    {G::General, kGerman, "Hafenstadt TV"},      {G::Music, kGerman, "Klangfabrik"},
    {G::Film, kGerman, "Filmpalast Zwei"},       {G::General, kGerman, "Fernsehküche"},
    {G::Docs, kGerman, "Zeitreise Doku"},        {G::News, kGerman, "Börsenblick"},
    {G::General, kFrench, "Télé Lumière"},       {G::Film, kFrench, "Cinéma Rive"},
    {G::News, kFrench, "Info Continu"},          {G::Kids, kFrench, "Récré Télé"},
    {G::Sport, kFrench, "Élan Sports"},          {G::Music, kFrench, "Mélodie TV"},
    {G::General, kSpanish, "Canal Peñón"},       {G::News, kSpanish, "Noticias Año"},
    {G::Film, kSpanish, "Cine Alborada"},        {G::Music, kSpanish, "Música Ñandú"},
};
constexpr DemoChannel kLumasat1NRadio[] = {
    {G::Music, kGerman, "Klassik Fünf"},    {G::General, kGerman, "Welle Nord"},
    {G::News, kGerman, "Inforadio Süd"},    {G::Music, kFrench, "Radio Mistral"},
    {G::Music, kFrench, "Fréquence Azur"},  {G::News, kFrench, "Radio Actualité"},
    {G::General, kSpanish, "Radio Sierra"}, {G::Music, kSpanish, "Onda Guitarra"},
};

constexpr DemoChannel kCorvidaTv[] = {
    {G::General, kItalian, "Rete Aurora"},         {G::News, kItalian, "Telegiornale Più"},
    {G::Film, kItalian, "Cinema Città"},           {G::Sport, kItalian, "Calcio Sette"},
    {G::Kids, kItalian, "Bimbi Allegri"},          {G::Docs, kItalian, "Scoperta Natura"},
    {G::Music, kItalian, "Canzone Più"},           {G::General, kPortuguese, "Televisão Maré"},
    {G::News, kPortuguese, "Notícias Já"},         {G::Film, kPortuguese, "Tela Cinéfila"},
    {G::General, kPolish, "Telewizja Łódka"},      {G::News, kPolish, "Wiadomości Dziś"},
    {G::Sport, kPolish, "Sport Śląsk"},            {G::Kids, kPolish, "Bajkowo"},
    {G::General, kCzech, "Český Dvůr"},            {G::Docs, kCzech, "Příroda Plus"},
    {G::General, kChinese, "青山电视", "Qingshan TV"}, {G::Film, kChinese, "星河影院", "Xinghe Yingyuan"},
    {G::Kids, kChinese, "彩虹少儿", "Caihong Shaoer"}, {G::News, kChinese, "明珠新闻", "Mingzhu Xinwen"},
};
constexpr DemoChannel kCorvidaRadio[] = {
    {G::Music, kItalian, "Radio Melodia"},      {G::News, kItalian, "Radio Notizie"},
    {G::General, kPortuguese, "Rádio Saudade"}, {G::Music, kPolish, "Radio Jazz Łąka"},
    {G::General, kCzech, "Rádio Dvůr"},         {G::Music, kChinese, "星河音乐", "Xinghe Yinyue"},
};

constexpr DemoChannel kBrightstarTv[] = {
    {G::General, kEnglish, "Channel Harbour"}, {G::General, kEnglish, "Northern One"},
    {G::Film, kEnglish, "Film Vault"},         {G::Film, kEnglish, "Film Vault Classics"},
    {G::News, kEnglish, "News Line 24"},       {G::News, kEnglish, "World Desk"},
    {G::Sport, kEnglish, "Pitchside"},         {G::Sport, kEnglish, "Racing Green"},
    {G::Kids, kEnglish, "Kids Kingdom"},       {G::Kids, kEnglish, "Toon Parade"},
    {G::Docs, kEnglish, "Wild Horizons"},      {G::Docs, kEnglish, "History Lane"},
    {G::Music, kEnglish, "Jukebox TV"},        {G::Music, kEnglish, "Chart Attack"},
    {G::General, kEnglish, "Quiz Parlour"},    {G::General, kEnglish, "Garden & Home"},
    {G::General, kEnglish, "Café Britannia"},  {G::General, kEnglish, "Crème Cuisine"},
};
constexpr DemoChannel kBrightstarRadio[] = {
    {G::Music, kEnglish, "Radio Meadow"},      {G::Music, kEnglish, "Classic Oak"},
    {G::News, kEnglish, "Talk Harbour"},       {G::General, kEnglish, "Café Lounge FM"},
    {G::Music, kEnglish, "Jazz Cellar"},       {G::News, kEnglish, "Newsroom FM"},
    {G::Music, kEnglish, "Rock Quay"},         {G::General, kEnglish, "Country Lane"},
};

constexpr DemoChannel kLumasat3CTv[] = {
    {G::News, kDutch, "Nieuwsblik"},           {G::General, kDutch, "Polder TV"},
    {G::Film, kDutch, "Filmhuis Één"},         {G::Kids, kDutch, "Kinderkrant"},
    {G::Sport, kDutch, "Sportkantine"},        {G::Music, kDutch, "Muziekdoos"},
    {G::General, kDanish, "Kanal Øresund"},    {G::General, kNorwegian, "Fjordkanalen"},
    {G::Film, kSwedish, "Bio Åsen"},           {G::News, kSwedish, "Nyheter Nord"},
    {G::Kids, kSwedish, "Barnkanalen Sol"},    {G::Sport, kSwedish, "Sport Fjäll"},
    {G::Docs, kSwedish, "Naturkanalen"},       {G::General, kDanish, "TV Hygge"},
    {G::Music, kSwedish, "Musik Skärgård"},    {G::General, kDanish, "Kanal Æble"},
};
constexpr DemoChannel kLumasat3CRadio[] = {
    {G::Music, kDutch, "Radio Tulp"},          {G::News, kDutch, "Nieuws FM"},
    {G::Music, kSwedish, "Radio Sjö"},         {G::General, kSwedish, "Fjällradion"},
    {G::Music, kDanish, "Klassisk Ø"},         {G::News, kDanish, "Radio Nyhed"},
};

constexpr DemoChannel kVeliaTv[] = {
    {G::General, kSpanish, "Canal Alcázar"},     {G::Film, kSpanish, "Cine Lucero"},
    {G::News, kSpanish, "Telediario Brújula"},   {G::Kids, kSpanish, "Peques Tren"},
    {G::Sport, kSpanish, "Gol Montaña"},         {G::Docs, kSpanish, "Historia Viva"},
    {G::Music, kSpanish, "Ritmo Latino"},        {G::General, kCatalan, "Televisió Mar"},
    {G::News, kCatalan, "Notícies Ara"},         {G::General, kFrench, "Télé Provence Soleil"},
    {G::Film, kFrench, "Ciné Étoile"},           {G::News, kFrench, "L'Écho TV"},
    {G::Music, kFrench, "Chanson Télé"},         {G::Kids, kFrench, "Pirouette"},
    {G::Docs, kFrench, "Découverte"},            {G::General, kSpanish, "Canal Andaluz Sol"},
};
constexpr DemoChannel kVeliaRadio[] = {
    {G::Music, kSpanish, "Radio Flamenco Sol"}, {G::News, kSpanish, "Radio Brújula"},
    {G::Music, kSpanish, "Onda Azul"},          {G::General, kFrench, "Radio Pétanque"},
    {G::Music, kFrench, "Chanson FM"},          {G::News, kFrench, "Écho Radio"},
};

constexpr DemoChannel kAtlantiaTv[] = {
    {G::General, kFrench, "Atlantique Télé"},  {G::News, kFrench, "Grand Écran Info"},
    {G::Film, kFrench, "Cinéclub Marée"},      {G::Sport, kFrench, "Voile & Surf"},
    {G::Kids, kFrench, "Mômes TV"},            {G::Docs, kFrench, "Océan Découverte"},
    {G::Music, kFrench, "Musique Île"},        {G::General, kFrench, "Bretagne Embruns"},
    {G::Film, kFrench, "Polar Cinéma"},        {G::News, kFrench, "Météo Côte"},
    {G::General, kFrench, "Boutique Télé"},    {G::General, kFrench, "Île de Beauté TV"},
};
constexpr DemoChannel kAtlantiaRadio[] = {
    {G::Music, kFrench, "Radio Goéland"}, {G::News, kFrench, "Info Marée"},
    {G::Music, kFrench, "Mélodie Côte"},  {G::General, kFrench, "Radio Phare"},
};

constexpr DemoChannel kSevernayaTv[] = {
    {G::General, kRussian, "Северное Сияние", "Severnoe Siyanie"},
    {G::News, kRussian, "Новости Дня", "Novosti Dnya"},
    {G::Film, kRussian, "Кинодом", "Kinodom"},
    {G::Sport, kRussian, "Спорт Арена", "Sport Arena"},
    {G::Kids, kRussian, "Мультляндия", "Multlyandiya"},
    {G::Docs, kRussian, "Открытия", "Otkrytiya"},
    {G::Music, kRussian, "Музыка Волги", "Muzyka Volgi"},
    {G::General, kRussian, "Уральский Край", "Uralskiy Kray"},
    {G::Film, kRussian, "Кино Классика", "Kino Klassika"},
    {G::News, kRussian, "Сибирь Сегодня", "Sibir Segodnya"},
    {G::General, kRussian, "Домашний Очаг", "Domashniy Ochag"},
    {G::Docs, kRussian, "Тайга ТВ", "Taiga TV"},
    {G::Kids, kRussian, "Сказочный", "Skazochny"},
    {G::General, kUkrainian, "Київ Вечірній", "Kyiv Vechirniy"},
    {G::General, kUkrainian, "Дніпро ТБ", "Dnipro TB"},
    {G::News, kUkrainian, "Новини Поділля", "Novyny Podillya"},
};
constexpr DemoChannel kSevernayaRadio[] = {
    {G::Music, kRussian, "Радио Волна", "Radio Volna"},
    {G::News, kRussian, "Радио Новости", "Radio Novosti"},
    {G::Music, kRussian, "Песни Степи", "Pesni Stepi"},
    {G::General, kRussian, "Радио Клён", "Radio Klyon"},
    {G::Music, kUkrainian, "Ретро Хвиля", "Retro Khvylya"},
};

constexpr DemoChannel kEgeoTv[] = {
    {G::General, kGreek, "Αιγαίο TV", "Aigaio TV"},
    {G::News, kGreek, "Ειδήσεις 24", "Eidiseis 24"},
    {G::Film, kGreek, "Σινεμά Ακτή", "Sinema Akti"},
    {G::Sport, kGreek, "Αθλητικό Κανάλι", "Athlitiko Kanali"},
    {G::Kids, kGreek, "Παιδικός Κόσμος", "Paidikos Kosmos"},
    {G::Docs, kGreek, "Ιστορία Plus", "Istoria Plus"},
    {G::Music, kGreek, "Μουσική Θάλασσα", "Mousiki Thalassa"},
    {G::General, kGreek, "Ορίζοντας", "Orizontas"},
    {G::General, kGreek, "Ελιά TV", "Elia TV"},
    {G::News, kGreek, "Κρήτη Σήμερα", "Kriti Simera"},
    {G::General, kGreek, "Κυκλάδες", "Kyklades"},
};
constexpr DemoChannel kEgeoRadio[] = {
    {G::Music, kGreek, "Ράδιο Μελτέμι", "Radio Meltemi"},
    {G::News, kGreek, "Ράδιο Ενημέρωση", "Radio Enimerosi"},
    {G::Music, kGreek, "Ρεμπέτικο FM", "Rebetiko FM"},
    {G::General, kGreek, "Ράδιο Λιμάνι", "Radio Limani"},
};

// The position in this array becomes the satellite index. It sets the DiSEqC or motor choice in
// satelliteRecord, the thousands digit of each service id and the carrier run's starting offset.
constexpr DemoSatellite kSatellites[] = {
    {"Lumasat 1N", 192, false, kLumasat1NTv, kLumasat1NRadio},
    {"Corvida 13B", 130, false, kCorvidaTv, kCorvidaRadio},
    {"Brightstar 2F", 282, false, kBrightstarTv, kBrightstarRadio},
    {"Lumasat 3C", 235, false, kLumasat3CTv, kLumasat3CRadio},
    {"Velia 9B", 90, false, kVeliaTv, kVeliaRadio},
    {"Atlantia 5W", 50, true, kAtlantiaTv, kAtlantiaRadio},
    {"Severnaya 36E", 360, false, kSevernayaTv, kSevernayaRadio},
    {"Egeo 39E", 390, false, kEgeoTv, kEgeoRadio},
};

// Ku-band carriers as the positions broadcast them: MHz, polarisation (0 H, 1 V), kS/s, FEC
// (2 "2/3", 3 "3/4", 4 "5/6"). Each satellite takes a run of them, from its own start.
struct Carrier {
    uint16_t frequency;
    uint8_t polar;
    uint16_t symbolRate;
    uint8_t fec;
};
// Indexed modulo kCarrierCount (32). Satellite s starts at carrier 5 * s, so a satellite with more
// than five transponders shares carriers with the next one, and runs wrap back to the start past
// the last entry.
constexpr Carrier kCarriers[] = {
    {10714, 0, 22000, 4}, {10744, 0, 22000, 4}, {10773, 0, 22000, 4}, {10788, 1, 22000, 4},
    {10832, 0, 22000, 4}, {10862, 0, 22000, 4}, {10921, 0, 22000, 4}, {11023, 0, 23500, 2},
    {11097, 1, 27500, 3}, {11244, 1, 22000, 4}, {11303, 0, 27500, 3}, {11362, 0, 22000, 2},
    {11494, 0, 22000, 2}, {11538, 1, 22000, 4}, {11597, 1, 22000, 4}, {11627, 1, 22000, 4},
    {11739, 1, 27500, 3}, {11778, 1, 27500, 3}, {11836, 0, 27500, 3}, {11914, 0, 27500, 3},
    {11954, 0, 27500, 3}, {12051, 1, 27500, 3}, {12109, 0, 27500, 3}, {12188, 0, 27500, 3},
    {12226, 1, 27500, 3}, {12304, 0, 27500, 3}, {12363, 1, 29900, 3}, {12460, 0, 27500, 3},
    {12515, 0, 22000, 4}, {12545, 0, 22000, 4}, {12603, 0, 22000, 4}, {12692, 0, 22000, 4},
};
constexpr int kCarrierCount = int(std::size(kCarriers));

// Services on one transponder, as a multiplex of the demo carries them.
constexpr int kServicesPerTransponder = 6;

// The favourite groups the demo fills, with their names: one per genre, then the user's own
// picks (every ninth TV and every fifth radio program).
constexpr const char* kGroupNames[] = {"Movie", "Music", "News", "Sport", "Kids", "Docs", "Picks"};
// kPicksGroup is the index of "Picks" in kGroupNames, and the genre groups 0-5 come before it.
constexpr int kPicksGroup = 6;
constexpr int kPicksEveryTv = 9;
constexpr int kPicksEveryRadio = 5;

// The returned indices match the order of kGroupNames. General channels return -1 and get only the
// picks bit, if any.
int groupOfGenre(Genre genre) {
    switch (genre) {
        case Genre::Film: return 0;
        case Genre::Music: return 1;
        case Genre::News: return 2;
        case Genre::Sport: return 3;
        case Genre::Kids: return 4;
        case Genre::Docs: return 5;
        case Genre::General: break;
    }
    return -1;
}

// ---- names ----------------------------------------------------------------------------------

// The Latin letters with accents of the demo's names and their plain forms.
constexpr const char* kPlainLetters[][2] = {
    {"à", "a"}, {"á", "a"}, {"â", "a"}, {"ä", "ae"}, {"å", "aa"}, {"æ", "ae"}, {"ą", "a"}, {"ç", "c"},
    {"č", "c"}, {"è", "e"}, {"é", "e"}, {"ê", "e"}, {"ë", "e"}, {"ę", "e"}, {"ě", "e"}, {"í", "i"},
    {"î", "i"}, {"ï", "i"}, {"ł", "l"}, {"ñ", "n"}, {"ń", "n"}, {"ó", "o"}, {"ô", "o"}, {"ö", "oe"},
    {"ø", "oe"}, {"ř", "r"}, {"ś", "s"}, {"š", "s"}, {"ú", "u"}, {"ü", "ue"}, {"ů", "u"}, {"ý", "y"},
    {"ž", "z"}, {"ã", "a"}, {"õ", "o"}, {"ò", "o"}, {"ù", "u"}, {"ß", "ss"}, {"À", "A"}, {"Å", "Aa"},
    {"Æ", "Ae"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"Î", "I"}, {"Ö", "Oe"}, {"Ø", "Oe"}, {"Ü", "Ue"},
    {"Č", "C"}, {"Ł", "L"}, {"Ś", "S"}, {"Š", "S"}, {"Ž", "Z"}, {"Ř", "R"}, {"Ñ", "N"},
};

// The name with its accented Latin letters in plain form.
std::string plainLatin(std::string_view name) {
    std::string out;
    // At each position the first table entry that matches wins. Bytes that match nothing,
    // including the UTF-8 bytes of Cyrillic or Greek letters, are copied one at a time unchanged.
    // Example: "Märchenkanal" becomes "Maerchenkanal".
    for (size_t i = 0; i < name.size();) {
        bool replaced = false;
        for (const auto& letter : kPlainLetters) {
            const std::string_view accented = letter[0];
            if (name.substr(i, accented.size()) == accented) {
                out += letter[1];
                i += accented.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += name[i++];
    }
    return out;
}

// The name bytes of `text` in the set `code` when the set shows every character of it as it
// is, within `maxBytes`; else those of `plain`.
std::string nameBytes(const std::string& text, const std::string& plain, size_t maxBytes, int code) {
    const std::string bytes = NameBytesFromText(text, maxBytes, code);
    // Round trip: the encoded bytes are decoded back and compared with the input. Any character
    // the set lacks, or a cut at maxBytes, makes the comparison fail and selects the plain form
    // instead.
    if (NameToUtf8(bytes.data(), bytes.size(), code) == text) return bytes;
    return NameBytesFromText(plain, maxBytes, code);
}

// ---- records ----------------------------------------------------------------------------------

// A satellite as Add Antenna makes one, with a universal LNB (9750/10600, 22 kHz on Auto) on
// tuner 1: the first four on DiSEqC LNB1 to LNB4, the others on a USALS positioner.
SATELLITE_STRUCT satelliteRecord(const DemoSatellite& demo, int index) {
    SATELLITE_STRUCT s;
    // All fields start at zero, so only the values set below differ from an empty record.
    std::memset(&s, 0, sizeof s);
    // Copies at most one byte less than the field, so the zeroed last byte always ends the name.
    std::memcpy(s.acSatName, demo.name, std::min(std::strlen(demo.name), sizeof s.acSatName - 1));
    s.usLnbFreqLow = 9750;
    s.usLnbFreqHigh = 10600;
    set_uiAngle(s, demo.angle);
    set_uiTuner(s, 1);
    set_bDualLnb(s, 1);
    set_ui22KHz(s, 2);
    // The first four entries of kSatellites (indices 0-3) take DiSEqC inputs 1-4. The rest are set
    // to motor mode 2.
    if (index < 4) set_uiDiseqc(s, uint32_t(index + 1));
    else set_uiMotor(s, 2);
    set_bWest(s, demo.west ? 1 : 0);
    set_uiSatFlag(s, 1);
    return s;
}

// A transponder as Add Transponder makes one: the marker, no texts, no extra block.
TRANSPONDER_STRUCT transponderRecord(const Carrier& carrier, int satellite, int tpId) {
    TRANSPONDER_STRUCT t;
    // Everything not set below, such as texts and the extra block, stays zero.
    std::memset(&t, 0, sizeof t);
    t.usMagic = kTransponderMagic;
    t.usFreq = carrier.frequency;
    t.usSymbolRate = carrier.symbolRate;
    set_uiPolar(t, carrier.polar);
    set_uiFEC(t, carrier.fec);
    set_uiSatIndex(t, uint32_t(satellite));
    set_uiTPId(t, uint32_t(tpId));
    return t;
}

// Keeps the PID to its low 13 bits and lets withBits combine it with the language value at bit 18,
// 8 bits wide.
uint32_t audioEntry(int pid, Language language) { return withBits(uint32_t(pid) & 0x1FFF, 18, 8, language); }

// A program as Add Channel makes one, with the PIDs of service `slot` of its multiplex:
// video 0x100 + 0x10 * slot, audio after it (radio: audio 0x700 + 0x10 * slot, no video).
PROGRAM_STRUCT programRecord(const DemoChannel& channel, const std::string& nameBytes, bool radio, int slot,
                             uint16_t serviceId, int tpId) {
    PROGRAM_STRUCT p;
    std::memset(&p, 0, sizeof p);
    p.uiMagic = kProgramMagic;
    // Same cut as for satellite names, so acName stays NUL-terminated. ucNameLen is then taken
    // from what was actually kept.
    std::memcpy(p.acName, nameBytes.data(), std::min(nameBytes.size(), sizeof p.acName - 1));
    p.ucNameLen = uint8_t(std::strlen(p.acName));
    p.usServiceId = serviceId;
    p.usTPId = uint16_t(tpId);
    // slot runs from 0 to 5, so PMT PIDs run from 0x40 to 0x45 within each transponder.
    p.sPmtPid = int16_t(0x40 + slot);
    if (radio) {
        // Example: slot 2 gives audio PID 0x720, which also serves as the PCR PID.
        const int audio = 0x700 + 0x10 * slot;
        p.sVideoPid = kNoPid;
        p.sPcrPid = int16_t(audio);
        p.sTxtPid = kNoPid;
        set_bNoVideo(p, 1);
        p.ucAudioNumber = 1;
        p.auiAudio[0] = audioEntry(audio, channel.language);
    } else {
        // Example: slot 3 gives video 0x130, own audio 0x131, English audio 0x132 and teletext
        // 0x135.
        const int video = 0x100 + 0x10 * slot;
        p.sVideoPid = int16_t(video);
        p.sPcrPid = int16_t(video);
        // Every other channel has teletext.
        p.sTxtPid = serviceId % 2 == 0 ? int16_t(video + 5) : kNoPid;
        p.ucAudioNumber = 1;
        p.auiAudio[0] = audioEntry(video + 1, channel.language);
        // Films and sport carry an English track beside their own.
        if ((channel.genre == Genre::Film || channel.genre == Genre::Sport) && channel.language != kEnglish) {
            p.auiAudio[1] = audioEntry(video + 2, kEnglish);
            p.ucAudioNumber = 2;
        }
        // Half of the film and sport channels are scrambled.
        if ((channel.genre == Genre::Film || channel.genre == Genre::Sport) && serviceId % 2 == 1) set_uiCAS(p, 0x8000);
    }
    return p;
}

// One service of the demo before it becomes a record: a channel, or a variant of one.
struct Service {
    const DemoChannel* channel;
    // The suffix is appended to both the native and the plain name before encoding.
    const char* suffix;   // "" for the channel itself, " HD" or " +1" for its variants
    bool radio;
};

// The services of a satellite in the order its multiplexes carry them: each TV channel, its
// HD variant for every second one and a "+1" for every film channel, then the radio channels.
std::vector<Service> servicesOf(const DemoSatellite& satellite) {
    // Example: Lumasat 1N has 22 TV channels, 11 HD variants (indices 0, 2, ... 20), 4 film +1
    // variants and 8 radio channels. That makes 45 services, which fill 8 transponders.
    std::vector<Service> services;
    for (const DemoChannel& channel : satellite.tv) services.push_back({&channel, "", false});
    for (size_t i = 0; i < satellite.tv.size(); i += 2) services.push_back({&satellite.tv[i], " HD", false});
    for (const DemoChannel& channel : satellite.tv)
        if (channel.genre == Genre::Film) services.push_back({&channel, " +1", false});
    for (const DemoChannel& channel : satellite.radio) services.push_back({&channel, "", true});
    return services;
}

}  // namespace

void BuildDemoDatabase(CTavrinoDoc& doc, const std::string& path) {
    // The database is created before reading the character table code and opening the transaction,
    // so both apply to the new document.
    doc.NewDatabase(path);
    const int code = doc.CurrentCharTableCode();
    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Demo Database"));

    std::vector<SATELLITE_STRUCT> satellites;
    std::vector<TRANSPONDER_STRUCT> transponders;
    // Program records and genres are kept side by side, so genres[k][i] describes programs[k][i]
    // when the favourite bits are set.
    std::vector<PROGRAM_STRUCT> programs[2];   // TV, radio
    std::vector<Genre> genres[2];
    for (int s = 0; s < int(std::size(kSatellites)); ++s) {
        const DemoSatellite& demo = kSatellites[s];
        satellites.push_back(satelliteRecord(demo, s));
        const std::vector<Service> services = servicesOf(demo);
        for (size_t i = 0; i < services.size(); ++i) {
            // Each run of six services shares a transponder. Slot 0 opens a new one, and every
            // satellite's first service has slot 0.
            const int slot = int(i % kServicesPerTransponder);
            if (slot == 0) {
                // The ids are handed out from 0 in table order, as Add Transponder does.
                const Carrier& carrier = kCarriers[(s * 5 + int(i) / kServicesPerTransponder) % kCarrierCount];
                // The id is the table size before the push, so ids are 0, 1, 2 and so on across
                // all satellites.
                transponders.push_back(transponderRecord(carrier, s, int(transponders.size())));
            }
            const Service& service = services[i];
            // This is the transponder pushed at the latest slot 0, which always belongs to the
            // current satellite.
            const int tpId = int(transponders.size()) - 1;
            const DemoChannel& channel = *service.channel;
            // Both forms get the same suffix and the same limit of one byte less than acName.
            const std::string name =
                nameBytes(channel.name + std::string(service.suffix),
                          (channel.plain != nullptr ? std::string(channel.plain) : plainLatin(channel.name)) + service.suffix,
                          sizeof(PROGRAM_STRUCT::acName) - 1, code);
            // Example: satellite 1, tpId 9, slot 2 gives 2000 + 90 + 3 = 2093. tpId % 100 keeps
            // the middle part to two digits.
            const auto serviceId = uint16_t(1000 * (s + 1) + 10 * (tpId % 100) + slot + 1);
            programs[service.radio].push_back(programRecord(channel, name, service.radio, slot, serviceId, tpId));
            genres[service.radio].push_back(channel.genre);
        }
    }
    // Satellites and transponders are appended before any program refers to them by transponder
    // id.
    tx.Append(TableId::Satellites, satellites.data(), int(satellites.size()));
    tx.Append(TableId::Transponders, transponders.data(), int(transponders.size()));

    // Favourite bits first, then the programs, then their keys into the lists in table order,
    // as the channel dialog keeps bits and lists in step.
    for (const TableKind kind : kTableKinds) {
        const int picksEvery = IsRadio(kind) ? kPicksEveryRadio : kPicksEveryTv;
        // Picks count positions across a kind's whole table, all satellites together. TV positions
        // 0, 9, 18 and so on, and radio positions 0, 5, 10 and so on, are picked.
        for (size_t i = 0; i < programs[TableIndex(kind)].size(); ++i) {
            uint32_t mask = 0;
            if (const int group = groupOfGenre(genres[TableIndex(kind)][i]); group >= 0) mask |= 1u << group;
            if (i % size_t(picksEvery) == 0) mask |= 1u << kPicksGroup;
            set_uiFavMask(programs[TableIndex(kind)][i], mask);
        }
        // Appended only after the masks are set, so the stored records carry their favourite bits.
        tx.Append(ProgramTableId(kind), programs[TableIndex(kind)].data(), int(programs[TableIndex(kind)].size()));
        // Each set bit adds the program's key to that group's list. Lists are therefore filled in
        // table order and match the bits.
        for (const PROGRAM_STRUCT& program : programs[TableIndex(kind)])
            for (int g = 0; g < kFavGroupCount; ++g)
                if (uiFavMask(program) >> g & 1u) tx.AddToFav(g, programKey(program), kind);
    }
    // Only the seven named groups get a name. Each name is encoded in the document's character
    // set.
    for (int g = 0; g < int(std::size(kGroupNames)); ++g) {
        const auto field = FavGroupNameField(kGroupNames[g], code);
        std::memcpy(tx.FavName(g), field.data(), field.size());
        // As a receiver hands its lists over: no change pending.
        tx.FavList(g).bFavChanged = 0;
    }
    // Committing once makes the whole demo a single undo step named "Demo Database".
    tx.Commit();
}
