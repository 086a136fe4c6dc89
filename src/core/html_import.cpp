#include "html_import.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "display_names.h"
#include "edit_transaction.h"
#include "file_io.h"
#include "name_bytes.h"
#include "progress.h"
#include "tavrino_doc.h"
#include "translate.h"
#include "transponder_commands.h"
#include "utf8.h"

namespace {

// ---- the byte scanners of the two bands --------------------------------------------------
//
// They read the page one byte at a time from a position, as a file is read. A number starts
// at a byte '1'-'9' and goes on with '0'-'9'; only its size against the limits matters, so it
// stops growing far above them.

constexpr int kEnd = -1;
constexpr int kNumberCeiling = 1 << 24;
constexpr int kMinFrequency = 500;       // a frequency must be above it
constexpr int kMaxFrequency = 20000;
constexpr int kMinSymbolRate = 500;      // a symbol rate must be above it
constexpr int kMaxSymbolRate = 45000;
constexpr int kFirstImportedFec = 1;     // "1/2" .. "7/8"
constexpr int kLastImportedFec = 5;
constexpr int kCBandLimit = 5000;        // listing rows below it are C band

// The scanners' results for a symbol rate.
enum SymbolRateResult { kSymbolRateEnd = 0, kSymbolRateFound = 1, kKeepLooking = 2, kNextRow = -1 };

class PageReader {
public:
    explicit PageReader(std::string_view page) : m_page(page) {}
    bool AtEnd() const { return m_position >= m_page.size(); }
    size_t Position() const { return m_position; }
    void Seek(size_t position) { m_position = position; }
    int Read() { return AtEnd() ? kEnd : static_cast<unsigned char>(m_page[m_position++]); }

    // Reads up to the first byte '1'-'9' and the digits after it. False at the end.
    bool ReadNumber(int& number, int& ender) {
        int c;
        do {
            c = Read();
            if (c == kEnd) return false;
        } while (c < '1' || c > '9');
        number = c - '0';
        while ((c = Read()) >= '0' && c <= '9') number = std::min(number * 10 + (c - '0'), kNumberCeiling);
        ender = c;
        return c != kEnd;
    }

    // Reads bytes up to and including the first one above '0' and below 0x7F (bytes with the
    // high bit set count as below '0'); kEnd at the end.
    int Skip() {
        for (;;) {
            const int c = Read();
            if (c == kEnd || (c > '0' && c < 0x7F)) return c;
        }
    }

    // Reads three bytes; false at the end. `text` gets them.
    bool ReadThree(char text[3]) {
        for (int i = 0; i < 3; ++i) {
            const int c = Read();
            if (c == kEnd) return false;
            text[i] = char(c);
        }
        return true;
    }

private:
    std::string_view m_page;
    size_t m_position = 0;
};

// 0 horizontal (H, L), 1 vertical (V, R), -1 for any other byte.
int polarisationOf(int c) {
    switch (c) {
        case 'H': case 'L': return 0;
        case 'V': case 'R': return 1;
        default: return -1;
    }
}

// The FEC entry (1-5) that three bytes spell, or 0.
int fecOf(const char* text) {
    for (int fec = kFirstImportedFec; fec <= kLastImportedFec; ++fec)
        if (std::memcmp(text, g_pszFecNames[fec], 3) == 0) return fec;
    return 0;
}

bool isAnchorEnd(const char text[3]) { return std::memcmp(text, "/A>", 3) == 0; }

// A symbol rate: "27500 - 3/4". Stores the symbol rate and FEC in `row` when found.
SymbolRateResult readSymbolRate(PageReader& reader, ImportBand band, ImportedRow& row) {
    int rate = 0, ender = 0;
    if (!reader.ReadNumber(rate, ender)) return kSymbolRateEnd;
    if (ender == ' ') {
        if (rate <= kMinSymbolRate || rate > kMaxSymbolRate) return kKeepLooking;
        const int next = reader.Read();
        if (next == kEnd) return kSymbolRateEnd;
        if (next == '-') {
            // The byte the skip reaches and the two after it: "3/4".
            char text[3];
            const int first = reader.Skip();
            const int second = reader.Read();
            const int third = reader.Read();
            if (first == kEnd || second == kEnd || third == kEnd) return kSymbolRateEnd;
            text[0] = char(first);
            text[1] = char(second);
            text[2] = char(third);
            const int fec = fecOf(text);
            if (fec == 0) return kKeepLooking;
            row.symbolRate = rate;
            row.fec = fec;
            return kSymbolRateFound;
        }
        return polarisationOf(next) >= 0 ? kNextRow : kKeepLooking;
    }
    if (ender == '<' && band == ImportBand::C) {
        // The next row's frequency, a link's text: "3840</A> R".
        const size_t afterTag = reader.Position();
        char text[3];
        if (!reader.ReadThree(text)) return kSymbolRateEnd;
        if (!isAnchorEnd(text)) {
            reader.Seek(afterTag);
            return kKeepLooking;
        }
        const int c = reader.Skip();
        if (c == kEnd) return kSymbolRateEnd;
        return polarisationOf(c) >= 0 ? kNextRow : kKeepLooking;
    }
    return kKeepLooking;
}

// A band's row: the frequency and polarisation, then its symbol rate. True when a whole row
// was found; false when this call found none (the pass calls again until the end).
bool readRow(PageReader& reader, ImportBand band, ImportedRow& row) {
    for (;;) {
        int frequency = 0, ender = 0;
        if (!reader.ReadNumber(frequency, ender)) return false;
        if (ender != (band == ImportBand::C ? '<' : ' ')) return false;
        if (frequency <= kMinFrequency || frequency > kMaxFrequency) return false;
        int letter;
        if (band == ImportBand::C) {
            char text[3];
            if (!reader.ReadThree(text)) return false;
            if (!isAnchorEnd(text)) continue;
            letter = reader.Skip();
        } else {
            letter = reader.Read();
        }
        if (letter == kEnd) return false;
        const int polarisation = polarisationOf(letter);
        if (polarisation < 0) {
            if (reader.Read() == kEnd) return false;
            continue;
        }
        const int close = reader.Read();
        if (close == kEnd) return false;
        if (close != '<') continue;

        const size_t rowStart = reader.Position();
        SymbolRateResult result;
        do {
            result = readSymbolRate(reader, band, row);
        } while (result == kKeepLooking && !reader.AtEnd());
        if (result == kSymbolRateFound) {
            row.frequency = frequency;
            row.polarisation = polarisation;
            return true;
        }
        // The next row began before a symbol rate: it is read again from here.
        if (result == kNextRow) reader.Seek(rowStart);
        return false;
    }
}

// ---- today's listing pages ---------------------------------------------------------------

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWith(std::string_view text, size_t at, std::string_view prefix) {
    return text.size() >= at + prefix.size() && text.compare(at, prefix.size(), prefix) == 0;
}

// A blank or "&nbsp;" at `at`: its length, or 0.
size_t blankAt(std::string_view page, size_t at) {
    if (at < page.size() && page[at] == ' ') return 1;
    return startsWith(page, at, "&nbsp;") ? 6 : 0;
}

// After a frequency: one blank, the polarisation letter and the end of the cell's text.
// The polarisation, or -1.
int frequencyCellAt(std::string_view page, size_t at) {
    const size_t blank = blankAt(page, at);
    if (blank == 0 || at + blank + 1 >= page.size()) return -1;
    const int polarisation = polarisationOf(static_cast<unsigned char>(page[at + blank]));
    return polarisation >= 0 && page[at + blank + 1] == '<' ? polarisation : -1;
}

// After a symbol rate: blanks and at most one dash (at least one of them), then an FEC text
// not followed by another digit. The FEC (1-5), or 0.
int fecCellAt(std::string_view page, size_t at) {
    size_t p = at;
    bool dash = false;
    for (;;) {
        if (const size_t blank = blankAt(page, p)) p += blank;
        else if (!dash && p < page.size() && page[p] == '-') {
            dash = true;
            ++p;
        } else {
            break;
        }
    }
    if (p == at || p + 3 > page.size()) return 0;
    const int fec = fecOf(page.data() + p);
    if (fec == 0 || (p + 3 < page.size() && isDigit(page[p + 3]))) return 0;
    return fec;
}

// ---- the file's name ---------------------------------------------------------------------

// Bytes of a file name as UTF-8 text: as they are when they are UTF-8, else each byte as its
// Latin-1 character, the set of the systems whose names are no UTF-8. The satellite's name
// decides alone: a name typed in UTF-8 may come with the degree sign of an older page.
std::string fileNameText(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp;
        if (ReadUtf8(bytes, i, cp)) continue;
        std::string text;
        for (const char byte : bytes) AppendUtf8(text, static_cast<unsigned char>(byte));
        return text;
    }
    return std::string(bytes);
}

std::string_view lastComponent(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The satellite of one pass: its record and rows.
struct PlannedPass {
    size_t pass;
    SATELLITE_STRUCT satellite;
    std::vector<ImportedRow> rows;
};

// ---- progress ----------------------------------------------------------------------------

// The scans of one import as one stretch of progress: each scan of the page takes the next of
// kMaxScans equal parts (the two bands' scans and the listing scan, which not every page
// needs), and the place in the page is reported about every kProgressBytes.
class ScanProgress {
public:
    ScanProgress(Progress* progress, size_t pageSize)
        : m_progress(progress), m_total(kMaxScans * std::max<int64_t>(int64_t(pageSize), 1)) {}

    // A scan of the page begins.
    void BeginScan() {
        ++m_scan;
        m_next = m_progress ? 0 : SIZE_MAX;
    }
    // The scan has come to byte `position`; false when the user cancelled.
    bool At(size_t position) {
        if (position < m_next) return true;
        m_next = position + kProgressBytes;
        return Report(std::min<int64_t>(m_scan, kMaxScans - 1) * (m_total / kMaxScans) + int64_t(position));
    }
    // Every scan is done; false when the user cancelled.
    bool Finish() { return Report(m_total); }
    bool Cancelled() const { return m_cancelled; }

private:
    static constexpr int64_t kMaxScans = 3;
    static constexpr size_t kProgressBytes = size_t(256) << 10;

    bool Report(int64_t done) {
        if (!m_cancelled && !KeepGoing(m_progress, done, m_total)) m_cancelled = true;
        return !m_cancelled;
    }

    Progress* m_progress;
    int64_t m_total;
    int64_t m_scan = -1;
    size_t m_next = SIZE_MAX;
    bool m_cancelled = false;
};

// The scanners, stopping early when `progress` is cancelled.
std::vector<ImportedRow> scanBandRows(std::string_view page, ImportBand band, ScanProgress* progress) {
    std::vector<ImportedRow> rows;
    if (progress) progress->BeginScan();
    PageReader reader(page);
    while (!reader.AtEnd()) {
        if (progress && !progress->At(reader.Position())) break;
        ImportedRow row;
        if (readRow(reader, band, row)) rows.push_back(row);
    }
    return rows;
}

std::vector<ImportedRow> scanListingRows(std::string_view page, ScanProgress* progress) {
    std::vector<ImportedRow> rows;
    if (progress) progress->BeginScan();
    bool pending = false;   // a frequency cell waits for its symbol rate
    ImportedRow row;
    size_t i = 0;
    while (i < page.size()) {
        // Numbers only, each from its first digit.
        if (page[i] < '1' || page[i] > '9' || (i > 0 && isDigit(page[i - 1]))) {
            ++i;
            continue;
        }
        if (progress && !progress->At(i)) break;
        int number = 0;
        size_t end = i;
        while (end < page.size() && isDigit(page[end])) number = std::min(number * 10 + (page[end++] - '0'), kNumberCeiling);
        i = end;
        const int polarisation = frequencyCellAt(page, end);
        if (polarisation >= 0 && number > kMinFrequency && number <= kMaxFrequency) {
            // A row without a symbol rate before the next frequency is dropped.
            row = {number, 0, polarisation, 0};
            pending = true;
            continue;
        }
        if (!pending || number <= kMinSymbolRate || number > kMaxSymbolRate) continue;
        if (const int fec = fecCellAt(page, end)) {
            row.symbolRate = number;
            row.fec = fec;
            rows.push_back(row);
            pending = false;
        }
    }
    return rows;
}

// A band's rows; `listing` keeps the listing rows of the page once they were needed.
std::vector<ImportedRow> bandRows(std::string_view page, ImportBand band, std::optional<std::vector<ImportedRow>>& listing,
                                  bool* fromListing, ScanProgress* progress = nullptr) {
    std::vector<ImportedRow> rows = scanBandRows(page, band, progress);
    if (fromListing) *fromListing = false;
    if (!rows.empty()) return rows;
    if (!listing) listing = scanListingRows(page, progress);
    for (const ImportedRow& row : *listing)
        if (BandOfFrequency(row.frequency) == band) rows.push_back(row);
    if (fromListing) *fromListing = !rows.empty();
    return rows;
}

}  // namespace

std::vector<ImportedRow> ScanBandRows(std::string_view page, ImportBand band) { return scanBandRows(page, band, nullptr); }

std::vector<ImportedRow> ScanListingRows(std::string_view page) { return scanListingRows(page, nullptr); }

std::vector<ImportedRow> ImportRows(std::string_view page, ImportBand band, bool* fromListing) {
    std::optional<std::vector<ImportedRow>> listing;
    return bandRows(page, band, listing, fromListing);
}

ImportFileName ParseImportFileName(std::string_view fileName) {
    ImportFileName name;
    const size_t at = fileName.find(" at");
    if (at == std::string_view::npos || at == 0) return name;
    name.found = true;
    name.nameText = fileNameText(fileName.substr(0, at));
    // Digits make the number, other ASCII is passed over, and a byte with the high bit set
    // (a degree sign) ends it.
    size_t p = at + 3;
    uint32_t number = 0;
    for (; p < fileName.size() && static_cast<unsigned char>(fileName[p]) < 0x80; ++p)
        if (isDigit(fileName[p])) number = number * 10 + uint32_t(fileName[p] - '0');
    name.angle = number & 0x7FF;
    const size_t direction = fileName.find_first_of("EW", p);
    name.west = direction != std::string_view::npos && fileName[direction] == 'W';
    return name;
}

ImportBand BandOfFrequency(int mhz) { return mhz < kCBandLimit ? ImportBand::C : ImportBand::Ku; }

SATELLITE_STRUCT ImportedSatelliteRecord(ImportBand band, const ImportFileName& name, int charTableCode) {
    const bool cBand = band == ImportBand::C;
    const std::string bytes = Utf8ToName(name.nameText, charTableCode);
    std::string full = cBand ? "C_" : "Ku_";
    full += CutNameBytes(bytes, cBand ? 14 : 13, charTableCode);
    return ImportedBandSatellite(band, full, name.angle, name.west);
}

SATELLITE_STRUCT ImportedBandSatellite(ImportBand band, std::string_view nameBytes, uint32_t angle, bool west) {
    SATELLITE_STRUCT satellite;
    std::memset(&satellite, 0, sizeof satellite);
    const bool cBand = band == ImportBand::C;
    // A full-length name fills all 16 bytes, without a terminator.
    std::memcpy(satellite.acSatName, nameBytes.data(), std::min(nameBytes.size(), sizeof satellite.acSatName));
    set_uiAngle(satellite, angle);
    set_bWest(satellite, west ? 1 : 0);
    set_bDualLnb(satellite, cBand ? 0 : 1);
    satellite.usLnbFreqLow = cBand ? 5150 : 9750;
    satellite.usLnbFreqHigh = cBand ? 5150 : 10600;
    set_ui22KHz(satellite, 2);
    set_uiSatFlag(satellite, 1);
    return satellite;
}

int HtmlImportResult::SatellitesAdded() const {
    return int(std::count_if(std::begin(passes), std::end(passes),
                             [](const ImportPass& p) { return p.outcome == ImportPass::Outcome::Added && p.satellite >= 0; }));
}

int HtmlImportResult::TranspondersAdded() const { return passes[0].transponders + passes[1].transponders; }

bool ReadImportPage(const std::string& path, std::string& page, std::string& error) {
    const LimitedRead read = ReadFileUpTo(path, kMaxImportPageBytes, page, error);
    if (read == LimitedRead::TooLarge) error += ": no saved page";
    return read == LimitedRead::Ok;
}

HtmlImportResult ImportSatellitesFromHtml(CTavrinoDoc& doc, const std::string& path, Progress* progress) {
    std::string page, error;
    const bool read = ReadImportPage(path, page, error);
    HtmlImportResult result = ImportSatellitesFromPage(doc, lastComponent(path), read ? &page : nullptr, progress);
    result.error = error;
    return result;
}

HtmlImportResult ImportSatellitesFromPage(CTavrinoDoc& doc, std::string_view fileName, const std::string* page,
                                          Progress* progress) {
    HtmlImportResult result;
    result.passes[0].band = ImportBand::C;
    result.passes[1].band = ImportBand::Ku;
    const ImportFileName name = ParseImportFileName(fileName);
    const int code = doc.CurrentCharTableCode();
    ScanProgress scan(progress, page ? page->size() : 0);
    // A result of nothing added, for `reason` (cancelled or noFreeId).
    const auto nothing = [](bool HtmlImportResult::*reason) {
        HtmlImportResult none;
        none.passes[0].band = ImportBand::C;
        none.passes[1].band = ImportBand::Ku;
        none.*reason = true;
        return none;
    };

    // Both passes are decided first: a band without rows adds no satellite, and a page
    // without rows adds nothing.
    std::vector<PlannedPass> planned;
    std::optional<std::vector<ImportedRow>> listing;
    int satellites = doc.stSdxHeader.sSatNumber;
    bool scanned = false;
    for (size_t p = 0; p < 2; ++p) {
        ImportPass& pass = result.passes[p];
        if (satellites >= kMaxSatellites) pass.outcome = ImportPass::Outcome::SatellitesFull;
        else if (!page) pass.outcome = ImportPass::Outcome::CannotOpen;
        else if (!name.found) pass.outcome = ImportPass::Outcome::NoPositionInName;
        if (pass.outcome != ImportPass::Outcome::Added) continue;
        std::vector<ImportedRow> rows = bandRows(*page, pass.band, listing, &pass.fromListing, &scan);
        if (scan.Cancelled()) return nothing(&HtmlImportResult::cancelled);
        scanned = true;
        pass.rows = int(rows.size());
        if (rows.empty()) {
            pass.outcome = ImportPass::Outcome::NoRows;
            continue;
        }
        planned.push_back({p, ImportedSatelliteRecord(pass.band, name, code), std::move(rows)});
        ++satellites;
    }
    if (planned.empty()) {
        result.noTransponder = scanned;
        return result;
    }

    TransponderIds ids(doc);
    int room = kTransponderCapacity - std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    size_t rows = 0;
    for (const PlannedPass& p : planned) rows += p.rows.size();
    if (size_t(ids.Free()) < std::min(rows, size_t(room))) return nothing(&HtmlImportResult::noFreeId);

    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Load Satellite from html file"));
    std::vector<TRANSPONDER_STRUCT> transponders;
    for (PlannedPass& p : planned) {
        ImportPass& pass = result.passes[p.pass];
        pass.satellite = doc.stSdxHeader.sSatNumber;
        tx.Append(TableId::Satellites, &p.satellite);
        for (const ImportedRow& row : p.rows) {
            if (room == 0) break;   // a full table takes no more rows
            TRANSPONDER_STRUCT t = NewTransponderRecord(pass.satellite);
            t.usFreq = uint16_t(row.frequency);
            t.usSymbolRate = uint16_t(row.symbolRate);
            set_uiPolar(t, uint32_t(row.polarisation));
            set_uiFEC(t, uint32_t(row.fec));
            set_uiTPId(t, uint32_t(ids.TakeLowestFree()));
            transponders.push_back(t);
            ++pass.transponders;
            --room;
        }
    }
    tx.Append(TableId::Transponders, transponders.data(), int(transponders.size()));
    // A Cancel that came at the very end still takes the step back.
    if (!scan.Finish()) return nothing(&HtmlImportResult::cancelled);
    tx.Commit();
    return result;
}
