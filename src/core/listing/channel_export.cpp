/*
 * Turns the document's TV and radio program tables into lines of export text and writes them to a
 * file. For each table, BuildExportText first maps transponder ids to table positions. makeLine
 * then resolves each program's transponder and satellite into numbers, one formatted line and a
 * numeric sort key. The lines are stably sorted by that key and appended. The whole-document
 * overload joins the TV block, an empty line and the radio block, and WriteExportFile passes that
 * text to WriteTextFile.
 */
#include "core/listing/channel_export.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/base/file_io.h"
#include "core/document/tavrino_doc.h"

namespace {

struct EXPORT_LINE {
    int position = 0;      // tenths of a degree, East-based
    // 1 for a satellite on the west side; position has then already been turned into an east-based
    // value.
    int west = 0;
    int frequency = 0;
    int symbolRate = 0;
    int sid = 0;
    int polarisation = 0;
    double sortKey = 0;
    std::string line;
};

// Indexed by the polarisation masked to 0-3, so any stored value picks one of the four tags.
constexpr const char* kPolarisationTags[] = {"[H]", "[V]", "[L]", "[R]"};

// Transponder table position by transponder id; -1 for ids no transponder has.
std::vector<int> transponderIndexById(const CTavrinoDoc& doc) {
    std::vector<int> index(kTPIdRange, -1);
    // Walking from last to first lets each earlier transponder overwrite a later one with the same
    // id.
    for (int i = doc.stSdxHeader.sTPNumber - 1; i >= 0; --i)
        index[uiTPId(doc.astTransponder[i])] = i;   // the first transponder with an id wins
    return index;
}

EXPORT_LINE makeLine(const CTavrinoDoc& doc, const std::vector<int>& tpIndex, const PROGRAM_STRUCT& program,
                     TableKind kind) {
    EXPORT_LINE e;
    e.sid = program.usServiceId;
    // An id beyond the index table, or one that no transponder has, gives -1 and leaves the
    // numeric fields at 0.
    const int tp = program.usTPId < tpIndex.size() ? tpIndex[program.usTPId] : -1;
    if (tp >= 0) {
        // A program without its transponder, or a transponder without its satellite, gets
        // 0 for what does not exist.
        const TRANSPONDER_STRUCT& t = doc.astTransponder[tp];
        e.frequency = t.usFreq;
        e.symbolRate = t.usSymbolRate;
        e.polarisation = int(uiPolar(t));
        const uint32_t sat = uiSatIndex(t);
        // The satellite index must lie both within the array and below the header's satellite
        // count.
        if (sat < uint32_t(kMaxSatellites) && int(sat) < doc.stSdxHeader.sSatNumber) {
            const SATELLITE_STRUCT& s = doc.astSatellite[sat];
            e.west = int(bWest(s));
            // Example: a west angle of 50 gives position 3550, while an east angle of 192 stays
            // 192.
            e.position = e.west ? 3600 - int(uiAngle(s)) : int(uiAngle(s));
        }
    }
    // Example: position 192, frequency 11494 and sid 28006 give 192 + 0.11494 + 0.000028006 =
    // 192.114968006. Position decides first, then frequency, then service id.
    e.sortKey = (double(e.position) + double(e.frequency) * 1e-5) + double(e.sid) * 1e-9;

    char numbers[96];
    // Example: "T:192:11494:22000:28006:1:", followed by the polarisation tag and the name.
    std::snprintf(numbers, sizeof numbers, "T:%d:%d:%d:%d:1:", e.position, e.frequency, e.symbolRate, e.sid);
    e.line = numbers;
    e.line += kPolarisationTags[e.polarisation & 3];
    // Radio lines get an extra "[R]" after the polarisation tag.
    if (kind == TableKind::Radio) e.line += "[R]";
    // strnlen stops at the field's size when the name fills it without a terminating 0.
    e.line.append(program.acName, strnlen(program.acName, sizeof program.acName));
    e.line += '\n';
    return e;
}

}  // namespace

void BuildExportText(const CTavrinoDoc& doc, const PROGRAM_STRUCT* pTable, int nCount, std::string& strOut,
                     TableKind kind) {
    const std::vector<int> tpIndex = transponderIndexById(doc);
    std::vector<EXPORT_LINE> lines;
    // A negative count reserves nothing and adds no line.
    lines.reserve(size_t(std::max(nCount, 0)));
    for (int i = 0; i < nCount; ++i) lines.push_back(makeLine(doc, tpIndex, pTable[i], kind));
    // The sort is stable, so lines with equal keys keep their table order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const EXPORT_LINE& a, const EXPORT_LINE& b) { return a.sortKey < b.sortKey; });
    // Appends without clearing strOut, which lets the whole-document overload gather both tables
    // in one string.
    for (const EXPORT_LINE& e : lines) strOut += e.line;
}

std::string BuildExportText(const CTavrinoDoc& doc) {
    std::string text;
    BuildExportText(doc, doc.astTVProgram, doc.stSdxHeader.sTVNumber, text, TableKind::TV);
    text += '\n';
    BuildExportText(doc, doc.astRadioProgram, doc.stSdxHeader.sRadioNumber, text, TableKind::Radio);
    return text;
}

bool WriteExportFile(const CTavrinoDoc& doc, const std::string& strPath, std::string& error) {
    return WriteTextFile(strPath, BuildExportText(doc), error);
}

std::string WithExportExtension(const std::string& path) {
    // Example: "list" becomes "list.txt", while "list.txt.bak" is returned unchanged.
    return path.find(".txt") == std::string::npos ? path + ".txt" : path;
}
