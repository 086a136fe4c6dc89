#include "core/imports/html_import.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/base/file_io.h"
#include "core/base/progress.h"
#include "core/base/utf8.h"
#include "core/document/satellite_band.h"
#include "core/names/display_names.h"
#include "core/names/name_bytes.h"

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
SymbolRateResult readSymbolRate(PageReader& reader, ImportBand band, SourceTransponder& row) {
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
bool readRow(PageReader& reader, ImportBand band, SourceTransponder& row) {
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

// The position the file's name gives, as a satellite's.
OrbitalPosition satellitePosition(const ImportFileName& name) {
    return {OrbitalPosition::Kind::Satellite, uint16_t(name.angle), name.west};
}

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
std::vector<SourceTransponder> scanBandRows(std::string_view page, ImportBand band, ScanProgress* progress) {
    std::vector<SourceTransponder> rows;
    if (progress) progress->BeginScan();
    PageReader reader(page);
    while (!reader.AtEnd()) {
        if (progress && !progress->At(reader.Position())) break;
        SourceTransponder row;
        if (readRow(reader, band, row)) rows.push_back(row);
    }
    return rows;
}

std::vector<SourceTransponder> scanListingRows(std::string_view page, ScanProgress* progress) {
    std::vector<SourceTransponder> rows;
    if (progress) progress->BeginScan();
    bool pending = false;   // a frequency cell waits for its symbol rate
    SourceTransponder row;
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
std::vector<SourceTransponder> bandRows(std::string_view page, ImportBand band,
                                        std::optional<std::vector<SourceTransponder>>& listing, bool* fromListing,
                                        ScanProgress* progress = nullptr) {
    std::vector<SourceTransponder> rows = scanBandRows(page, band, progress);
    if (fromListing) *fromListing = false;
    if (!rows.empty()) return rows;
    if (!listing) listing = scanListingRows(page, progress);
    for (const SourceTransponder& row : *listing)
        if (BandOfFrequency(row.frequency) == band) rows.push_back(row);
    if (fromListing) *fromListing = !rows.empty();
    return rows;
}

}  // namespace

std::vector<SourceTransponder> ScanBandRows(std::string_view page, ImportBand band) {
    return scanBandRows(page, band, nullptr);
}

std::vector<SourceTransponder> ScanListingRows(std::string_view page) { return scanListingRows(page, nullptr); }

std::vector<SourceTransponder> ImportRows(std::string_view page, ImportBand band, bool* fromListing) {
    std::optional<std::vector<SourceTransponder>> listing;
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
    return NewBandSatellite(cBand ? SatelliteBand::C : SatelliteBand::Ku, full, satellitePosition(name));
}

bool ReadImportPage(const std::string& path, std::string& page, std::string& error) {
    const LimitedRead read = ReadFileUpTo(path, kMaxImportPageBytes, page, error);
    if (read == LimitedRead::TooLarge) error += ": no saved page";
    return read == LimitedRead::Ok;
}

ListingPage ReadListingPage(std::string_view fileName, const std::string* pageText, int charTableCode,
                            Progress* progress) {
    ListingPage read;
    const ImportFileName name = ParseImportFileName(fileName);
    if (!pageText) read.status = ListingPage::Status::CannotOpen;
    else if (!name.found) read.status = ListingPage::Status::NoPositionInName;
    if (read.status != ListingPage::Status::Read) return read;

    const std::string_view page = *pageText;
    ScanProgress scan(progress, page.size());
    std::optional<std::vector<SourceTransponder>> listing;
    for (const ImportBand band : {ImportBand::C, ImportBand::Ku}) {
        SourceSatellite& satellite = read.source.satellites.emplace_back();
        satellite.name = name.nameText;
        satellite.position = satellitePosition(name);
        satellite.band = band == ImportBand::C ? SatelliteBand::C : SatelliteBand::Ku;
        satellite.record = ImportedSatelliteRecord(band, name, charTableCode);
        satellite.transponders = bandRows(page, band, listing, &read.fromListing[size_t(band)], &scan);
        if (scan.Cancelled()) break;
    }
    if (!scan.Finish()) return ListingPage{ListingPage::Status::Cancelled, {}, {}};
    return read;
}
