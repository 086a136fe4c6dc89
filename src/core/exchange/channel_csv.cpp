/*
 * Turns one table into CSV text, writes that text to a file, adds the ".csv" extension when it is
 * missing, and holds the slower parsers that the header's inline cell readers fall back on.
 * BuildChannelCsv first asks CsvRowWriter for the header and for each row's largest possible size,
 * allocates that much once, then has the writer fill it row by row. ParseCsvAudioCell splits a
 * cell on ";" and ":" in one pass and looks up language names in a static index that is built on
 * the first call.
 */
#include "core/exchange/channel_csv.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "core/base/file_io.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/csv_row_writer.h"
#include "core/names/display_names.h"

namespace {

constexpr std::string_view kCsvExtension = ".csv";

}  // namespace

std::string BuildChannelCsv(const CTavrinoDoc& doc, TableKind kind) {
    const CsvRowWriter writer(doc, kind, doc.CurrentCharTableCode());
    // Written through a pointer into memory that is never cleared first: a full table is some
    // 2 MB of short cells.
    size_t capacity = writer.Header().size();
    // The buffer is sized from the header plus each row's MaxRowSize and 2 bytes for CR LF, so the
    // raw writes below stay inside it as long as no row exceeds its MaxRowSize.
    for (int i = 0; i < writer.Count(); ++i) capacity += writer.MaxRowSize(i) + 2;
    const auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    char* w = buffer.get();
    w += writer.Header().copy(w, writer.Header().size());
    for (int i = 0; i < writer.Count(); ++i) {
        w = writer.WriteRow(w, i);
        *w++ = '\r';
        *w++ = '\n';
    }
    // Only the bytes actually written go into the string, not the whole capacity.
    return {buffer.get(), size_t(w - buffer.get())};
}

bool WriteChannelCsvFile(const CTavrinoDoc& doc, TableKind kind, const std::string& path, std::string& error) {
    const std::string text = BuildChannelCsv(doc, kind);
    return WriteFileReplacing(path, text.data(), text.size(), error);
}

std::string WithCsvExtension(const std::string& path) {
    if (path.size() >= kCsvExtension.size()) {
        const std::string_view end = std::string_view(path).substr(path.size() - kCsvExtension.size());
        // The path's end is lower-cased and compared with the lower-case extension: "LIST.CSV"
        // comes back as it is, while "list.txt" becomes "list.txt.csv".
        if (std::equal(end.begin(), end.end(), kCsvExtension.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return path;
    }
    return path + std::string(kCsvExtension);
}

// ---- reading cells back -------------------------------------------------------------------

namespace {

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The same ASCII word, capitals or not.
bool isWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (lowerAscii(text[i]) != lowerAscii(word[i])) return false;
    return true;
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

bool ParseCsvNumberWithBlanks(std::string_view text, uint32_t max, uint32_t& value) {
    text = TrimCsvBlanks(text);
    // With at most 10 digits the value stays below 10^10, which fits in uint64_t, so the
    // accumulation cannot overflow before `max` is checked.
    if (text.empty() || text.size() > 10) return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + uint64_t(c - '0');
    }
    if (v > max) return false;
    value = uint32_t(v);
    return true;
}

bool ParseCsvYesNoWord(std::string_view text, bool emptyIsNo, bool& value) {
    text = TrimCsvBlanks(text);
    // Any capitalisation is accepted ("Yes", "NO"). On failure `value` is left untouched.
    if (isWord(text, kCsvYes)) value = true;
    else if (isWord(text, kCsvNo) || (emptyIsNo && text.empty())) value = false;
    else return false;
    return true;
}

bool ParseCsvAudioCell(std::string_view text, std::vector<CsvAudioEntry>& entries, int& defaultEntry,
                       std::string& reason) {
    // The language names in lower case, matched against the cell's word in lower case; the
    // names of each length and first letter together, so that a word is compared with one or two.
    struct Languages {
        std::array<std::string, std::size(g_pszLanguageNames)> names;
        std::array<std::vector<uint8_t>, 32 * 32> byLengthAndFirst;
        // The bucket is (length & 31) * 32 + (lower-cased first letter & 31). For "English" that
        // is 7 * 32 + ('e' & 31 = 5) = 229. Lengths 32 apart share a bucket, which is why Find
        // compares the sizes again. `word` must not be empty.
        static size_t Bucket(std::string_view word) { return (word.size() & 31) * 32 + (lowerAscii(word[0]) & 31); }
        // The language number of `word` (not empty); -1 for none.
        int Find(std::string_view word) const {
            for (const uint8_t i : byLengthAndFirst[Bucket(word)]) {
                const std::string& lower = names[i];
                if (lower.size() != word.size()) continue;
                size_t k = 0;
                while (k < lower.size() && lowerAscii(word[k]) == lower[k]) ++k;
                if (k == lower.size()) return i;
            }
            return -1;
        }
    };
    // Built once, on the first call. A language without a name is left out of every bucket, so it
    // can only be given by its number.
    static const Languages kLanguages = [] {
        Languages languages;
        for (size_t i = 0; i < languages.names.size(); ++i) {
            for (const char* c = g_pszLanguageNames[i]; *c != 0; ++c) languages.names[i] += lowerAscii(*c);
            if (!languages.names[i].empty())
                languages.byLengthAndFirst[Languages::Bucket(languages.names[i])].push_back(uint8_t(i));
        }
        return languages;
    }();
    // Entries may already be in the vector. The default index and the entry limit both count from
    // `first`, that is, only the entries of this cell.
    const size_t first = entries.size();
    defaultEntry = 0;
    bool marked = false;
    // One pass over the cell: each entry up to its ";", with the places of its colons.
    for (size_t i = 0, number = 1; i < text.size(); ++number) {
        const size_t start = i;
        size_t colons[3] = {};
        int colonCount = 0;
        for (; i < text.size() && text[i] != ';'; ++i)
            if (text[i] == ':' && colonCount++ < 3) colons[colonCount - 1] = i - start;
        std::string_view entry = text.substr(start, i - start);
        // This can step one past the end; the loop condition then stops, so a trailing ";" yields
        // no extra entry.
        ++i;   // past the ";"
        const auto fail = [&](const std::string& what) {
            reason = "audio entry " + std::to_string(number) + " " + inQuotes(TrimCsvBlanks(entry)) + ": " + what;
            return false;
        };
        if (colonCount != 2) {
            if (colonCount == 0 && TrimCsvBlanks(entry).empty()) continue;   // an empty entry: "a;;b", "a;"
            return fail("not PID:language:mode (such as 101:English:stereo)");
        }
        std::string_view pid = TrimCsvBlanks(entry.substr(0, colons[0]));
        // A leading "*" marks the default, which is stored as its index among this cell's entries.
        // For "101:a:stereo;*102:b:left" the default is 1.
        if (!pid.empty() && pid.front() == kCsvDefaultAudioMark) {
            if (marked) return fail("a second entry marked " + inQuotes(std::string(1, kCsvDefaultAudioMark)) + " as the default");
            marked = true;
            defaultEntry = int(entries.size() - first);
            pid.remove_prefix(1);
        }
        CsvAudioEntry parsed;
        if (!ParseCsvNumber(pid, kNoPid, parsed.pid)) return fail("the PID is not a number from 0 to 8191");
        const std::string_view language = TrimCsvBlanks(entry.substr(colons[0] + 1, colons[1] - colons[0] - 1));
        // A name is tried first, then a number from 0 to 255. "English" gives its index in the
        // list, "7" gives 7.
        const int name = language.empty() ? -1 : kLanguages.Find(language);
        if (name >= 0) parsed.language = uint32_t(name);
        else if (!ParseCsvNumber(language, bitsMask(8), parsed.language))
            return fail(inQuotes(language) + " is no language name, nor a number from 0 to 255");
        const std::string_view mode = TrimCsvBlanks(entry.substr(colons[1] + 1));
        const auto modeName = std::find_if(kCsvAudioModes.begin(), kCsvAudioModes.end(),
                                           [&](const char* n) { return isWord(mode, n); });
        // Mode names are tried first, then a number up to 3, the largest value two bits hold.
        if (modeName != kCsvAudioModes.end()) parsed.mode = uint32_t(modeName - kCsvAudioModes.begin());
        else if (!ParseCsvNumber(mode, bitsMask(2), parsed.mode))
            return fail("the mode " + inQuotes(mode) + " is not stereo, left or right");
        // This is checked before the push, so the entry one beyond kMaxAudioEntries fails. Entries
        // already appended from this cell stay in `entries`.
        if (entries.size() - first == size_t(kMaxAudioEntries)) {
            reason = "more than " + std::to_string(kMaxAudioEntries) + " audio entries";
            return false;
        }
        entries.push_back(parsed);
    }
    return true;
}
